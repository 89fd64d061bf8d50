#pragma once

#include <string>
#include <vector>

#include "app/app_driver.h"

namespace zv::e2e {

// One thing a person does or sees on a road.
struct Step {
    enum class Kind {
        Home,       // taps the home row with this title (from the home screen)
        Tap,        // taps the shown text
        TapStart,   // taps the first shown text that begins with this
        Type,       // types into the first text field on show
        Screen,     // the screen on show is this module
        Shows,      // this text is on show
        ShowsPart,  // a text on show holds this
        Sent,       // the registry received a request line holding this
        Back,       // the back key
        Popup,      // the map page is open
        Alert,      // an alert with this message is open (and is closed)
        Row,        // taps the row with this number (from 1) of the list on show
        Pick,       // turns the open picker sheet to this label and releases "Seleccionar"
        Map,        // taps the map tab with this label and the map page opens
        Shot,       // saves the window as this name in $ZV_SCREENSHOT_DIR, when it is set
        ScrollUp,   // drags the screen's middle up by this many points
    };
    Kind kind;
    std::string text;
};

inline Step home(std::string t) {
    return {Step::Kind::Home, std::move(t)};
}
inline Step tap(std::string t) {
    return {Step::Kind::Tap, std::move(t)};
}
inline Step tapStart(std::string t) {
    return {Step::Kind::TapStart, std::move(t)};
}
inline Step type(std::string t) {
    return {Step::Kind::Type, std::move(t)};
}
inline Step screen(std::string t) {
    return {Step::Kind::Screen, std::move(t)};
}
inline Step shows(std::string t) {
    return {Step::Kind::Shows, std::move(t)};
}
inline Step showsPart(std::string t) {
    return {Step::Kind::ShowsPart, std::move(t)};
}
inline Step sent(std::string t) {
    return {Step::Kind::Sent, std::move(t)};
}
inline Step back() {
    return {Step::Kind::Back, {}};
}
inline Step popup() {
    return {Step::Kind::Popup, {}};
}
inline Step alert(std::string t) {
    return {Step::Kind::Alert, std::move(t)};
}
inline Step row(std::size_t n) {
    return {Step::Kind::Row, std::to_string(n)};
}
inline Step firstRow() {
    return row(1);
}
inline Step pick(std::string t) {
    return {Step::Kind::Pick, std::move(t)};
}
inline Step map(std::string t) {
    return {Step::Kind::Map, std::move(t)};
}
inline Step shot(std::string t) {
    return {Step::Kind::Shot, std::move(t)};
}
inline Step scrollUp(int points) {
    return {Step::Kind::ScrollUp, std::to_string(points)};
}

struct Road {
    std::string name;
    std::vector<Step> steps;
};

// What a step is called in a failure message.
std::string describe(const Step& s);
// The texts on show, quoted, for a failure message.
std::string shownList(AppDriver& app);
// Carries out one step; false when the app did not do what the step expects.
bool walk(AppDriver& app, const Step& s);

}  // namespace zv::e2e
