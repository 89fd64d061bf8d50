/*
 * Ties what a screen starts to the screen's own lifetime. Handlers are wrapped by the scope's
 * guard before they are handed on, and starting work is refused once the scope is closed. Leaving
 * closes the scope and cancels pending work, while clean() repeats that, ends the scope and undoes
 * the popup and focus this screen set.
 */
#include "shell/navigation/app_screen.h"

namespace zv::shell {

AppScreen::AppScreen(ScreenKey, AppState& state) : state_(state), scope_(state.engine) {}

void AppScreen::endWork() {
    lookup_.cancel();
    // Aborts the request out and switches the indicator off when this screen switched it on.
    if (channel_) channel_->cancel();
}

// Closing the scope comes first, so isLive() is already false while the pending work is cancelled.
// Work scheduled to run until the scope's end, such as the delayed back step, survives this and
// stops only in clean().
void AppScreen::leave() {
    scope_.close();
    setTouchEnabled(false);
    endWork();
}

void AppScreen::clean() {
    leave();
    scope_.end();
    closeWebPopup();
    // An arriving screen can be built before this one is cleaned, so the focus is cleared only if
    // this screen's last call set it.
    if (focusSet_) engine().platform().widgets().setKeyboardFocus(nullptr);
    focusSet_ = false;
    cleanScreen();
}

bool AppScreen::send(std::string_view resourcePath, std::string_view query,
                     kit::RequestChannel::AnswerHandler onAnswer, kit::OnFailure onFailure,
                     std::function<void()> afterFailure) {
    if (!isLive()) return false;
    // An empty handler stays empty instead of being wrapped, so the channel can still tell that
    // none was given.
    kit::RequestChannel::AnswerHandler answered;
    if (onAnswer) answered = guard(std::move(onAnswer));
    std::function<void()> failed;
    if (afterFailure) failed = guard(std::move(afterFailure));
    return channel().send(resourcePath, query, std::move(answered), onFailure, std::move(failed));
}

// Made on first use; until then hasRequestOut() and endWork() treat the null pointer as nothing to
// do.
kit::RequestChannel& AppScreen::channel() {
    if (!channel_) {
        channel_ = std::make_unique<kit::RequestChannel>(engine(), state_.settings.serviceBase);
    }
    return *channel_;
}

void AppScreen::locate(kit::PositionHandler handler) {
    if (!isLive()) return;
    lookup_ = kit::GetUserGeoLocation(engine(), guard(std::move(handler)));
}

void AppScreen::showWebPopup(const std::string& page, const std::string& query,
                             engine::Bounds rect) {
    if (!isLive()) return;
    engine().platform().webPopup().show(page, query, rect);
    popupOpen_ = true;
}

void AppScreen::closeWebPopup() {
    if (!popupOpen_) return;
    popupOpen_ = false;
    engine().platform().webPopup().close();
}

void AppScreen::setKeyboardFocus(const std::shared_ptr<engine::TextInput>& input) {
    // Giving focus needs a live screen, but clearing it is allowed even after leaving.
    if (input && !isLive()) return;
    engine().platform().widgets().setKeyboardFocus(input);
    focusSet_ = input != nullptr;
}

}  // namespace zv::shell
