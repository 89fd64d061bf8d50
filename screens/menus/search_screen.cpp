/*
 * Builds a registry's search screen from its SearchTable and turns a press or a row tap into one
 * request. Controls for the modes are built up front at the same place, and showMode() decides
 * which set is visible and takes touches. Typed codes and province rows meet in lookUp(), while
 * name searches are sent from search(). Answers come back through answered(), which reads pending_
 * to choose between the result list and the detail screen. Mode numbers in mode_ and the tab ids
 * start at 1, whereas indexes into controls_ and the table's modes start at 0.
 */
#include "screens/menus/search_screen.h"

#include "kit/request/request_channel.h"
#include "kit/text/percent_encode.h"
#include "kit/ui/nav_bar.h"
#include "kit/ui/visible_screen.h"
#include "screens/menus/row_content.h"
#include "shell/navigation/chrome.h"

namespace zv::screens {

namespace {

constexpr double kControlGap = 25;
constexpr double kFieldWidth = 240;
const engine::Color kControlText{76, 76, 76, 255};

// The constructor and build() both ask this function, so the screen's back setting and the bar's
// back handler agree.
shell::BackButton backFor(shell::RegistryTag tag) {
    // The ministries' search is the first screen of its stack: nothing lies beneath it.
    return shell::firstScreen(tag) == shell::moduleName(shell::ScreenKind::Search, tag)
               ? shell::BackButton::None
               : shell::BackButton::Shown;
}

struct ProvinceRow {
    std::string_view title;
    int code;
};

// Shows the row's number under its name: the fourth province reads "Código: 4".
std::shared_ptr<engine::DisplayObject> provinceRow(const ProvinceRow& row) {
    auto group = engine::Group::make();
    const std::string subtitle = "Código: " + std::to_string(row.code);
    addRowTexts(*group, {.title = row.title,
                         .subtitle = subtitle,
                         .left = 40,
                         .titleMiddle = 20,
                         .subtitleSize = 12});
    return group;
}

}  // namespace

// table_ is a reference into the static tables of searchTable(), so it outlives the screen.
SearchScreen::SearchScreen(shell::ScreenKey key, shell::AppState& state, shell::RegistryTag tag)
    : StackScreen(key, state, tag, backFor(tag)), table_(searchTable(tag)) {
    setClearsFocusOnBack(true);
}

void SearchScreen::build() {
    insert(shell::whitePage(state_));
    // Stays empty when the search is the first screen of its stack, so the bar is then made
    // without a back action.
    kit::ButtonHandler back;
    if (backFor(tag_) == shell::BackButton::Shown) {
        back = guard([this](const engine::TouchEvent&) { return GoBack(); });
    }
    navBar_ = shell::navigationBar(state_, shell::registry(tag_).title, std::move(back));
    insert(navBar_);

    kit::TabBarOptions tabs{
        .onRelease = guard([this](const engine::TouchEvent& e) { return switchMode(e); }),
        .size = 16,
        .offset = 0};
    // The three lists grow together, one entry per mode. Tab order must equal mode order, because
    // switchMode() matches a tab's id with index + 1.
    for (const auto& m : table_.modes) {
        tabs.tabs.emplace_back(m.tab);
        tabs.defaultImages.emplace_back(table_.tabImage);
        tabs.overImages.emplace_back(table_.tabOverImage);
    }
    tabBar_ = kit::newTabBar(state_.engine, std::move(tabs));
    // newTabBar puts it at the screen's left edge; it goes right under the navigation bar.
    tabBar_->setY(kit::navBarBottom(*navBar_) - tabBar_->localBounds().yMin);
    insert(tabBar_);

    const double top = tabBar_->contentBounds().yMax;
    // Sized before the loop because the builders fill controls_[index] in place instead of
    // appending.
    controls_.resize(table_.modes.size());
    for (std::size_t i = 0; i < table_.modes.size(); ++i) {
        if (table_.modes[i].kind == SearchKind::Province) {
            SetupList(i, top);
        } else {
            buildFieldMode(i, top);
        }
        // The first mode matches the initial mode_ of 1. The others are hidden without a fade, so
        // they do not flash up when the screen opens.
        showMode(i, i == 0, Change::AtOnce);
    }
}

// Stacks caption, field and button downwards, each placed from the measured bottom of the one
// before, so the order of the steps matters. With a caption ending at 140, the field starts at
// 165; if it is 30 high it ends at 195 and the button starts at 220.
void SearchScreen::buildFieldMode(std::size_t index, double top) {
    auto& c = controls_[index];
    const auto& m = table_.modes[index];
    const auto screen = state_.visibleScreen();
    const double middle = screen.centreX();
    const bool android = engine().platform().platformName() == "Android";

    c.caption = kit::newButton(state_.engine, {.defaultImage = std::string(table_.captionImage),
                                               .over = std::string(table_.captionImage),
                                               .text = std::string(m.caption),
                                               .size = 16,
                                               .textColor = kControlText,
                                               .emboss = true});
    c.caption->setPosition(middle, top - c.caption->localBounds().yMin);
    // The caption bar is one plain colour across: its images stretch over the visible width,
    // while the caption on them keeps its size.
    for (const auto& image : {c.caption->defaultImage(), c.caption->overImage()}) {
        if (image) kit::spanAcross(*image, screen.seenFrom(middle));
    }
    insert(c.caption);

    c.field =
        engine::TextInput::make(engine::TextInputKind::SingleLine, kFieldWidth, android ? 40 : 30);
    c.field->setFont(engine::kSystemFontBold, android ? 14 : 18);
    // With the top centre as reference point, the y set next is the field's top edge and needs no
    // yMin correction, unlike the buttons.
    c.field->setReferencePoint(engine::ReferencePoint::TopCenter);
    c.field->setPosition(middle, c.caption->contentBounds().yMax + kControlGap);
    c.field->setListener(guard([this](const engine::TextInputEvent& event) {
        if (event.phase == engine::TextInputPhase::Submitted ||
            event.phase == engine::TextInputPhase::Ended) {
            setKeyboardFocus(nullptr);
        }
    }));
    insert(c.field);
    engine().platform().widgets().attach(c.field);

    c.button = kit::newButton(
        state_.engine,
        {.defaultImage = "assets/elements/searchButton/searchBtn.png",
         .over = "assets/elements/searchButton/searchBtn.png",
         .text = "Buscar",
         .size = 16,
         .textColor = kControlText,
         .emboss = true,
         .onRelease = guard([this, index](const engine::TouchEvent&) { return search(index); })});
    c.button->setPosition(
        middle, c.field->contentBounds().yMax + kControlGap - c.button->localBounds().yMin);
    insert(c.button);
}

// Numbers the provinces from 1 in list order: ++code runs before the value is stored, so "CABA"
// gets 1 and "Buenos Aires" 2. That number is what a tap looks up, so it must follow the order of
// MinistryProvinceList().
void SearchScreen::SetupList(std::size_t index, double top) {
    std::vector<ProvinceRow> rows;
    int code = 0;
    for (const auto title : MinistryProvinceList()) rows.push_back({title, ++code});
    auto& list = controls_[index].list;
    list =
        fixedRowList<ProvinceRow>(state_, tag_, std::move(rows), top,
                                  guard([this, index](const kit::RowTouch<ProvinceRow>& touch) {
                                      // The list at index 1 answers only while mode_ is 2. A tap
                                      // in another mode or during a request is consumed without
                                      // sending anything.
                                      if (mode_ != static_cast<int>(index) + 1 || hasRequestOut())
                                          return true;
                                      lookUp(std::to_string(touch.record.code));
                                      return true;
                                  }),
                                  provinceRow);
    insert(list);
}

void SearchScreen::Init() {
    if (!tabBar_->tabs().empty()) tabBar_->selected(*tabBar_->tabs().front());
    // build() inserted the modes' controls after the bars, which puts them on top. Raising the
    // bars again keeps them above a scrolling list.
    toFront(*navBar_);
    toFront(*tabBar_);
}

// Applies one mode's state to whichever controls it has. A field mode has no list and the province
// mode has nothing but a list, hence the null checks.
void SearchScreen::showMode(std::size_t index, bool shown, Change change) {
    auto& c = controls_[index];
    const double alpha = shown ? 1 : 0;
    // Only the marked mode takes input, also while its controls are still fading.
    for (const std::shared_ptr<engine::DisplayObject>& o :
         {std::shared_ptr<engine::DisplayObject>(c.caption),
          std::shared_ptr<engine::DisplayObject>(c.button),
          std::shared_ptr<engine::DisplayObject>(c.list)}) {
        if (!o) continue;
        o->setTouchEnabled(shown);
        if (change == Change::Fade) {
            scope().fade(o, {.time = kFadeMs, .alpha = alpha});
        } else {
            o->setAlpha(alpha);
        }
    }
    // The text field is not faded: it appears or disappears at once, even when the change is a
    // Fade. Its text is left alone, so an entry is still there on return to its tab.
    if (c.field) {
        c.field->setVisible(shown);
        c.field->setTouchEnabled(shown);
    }
}

bool SearchScreen::switchMode(const engine::TouchEvent& event) {
    // Focus is dropped before the checks below, so even a press on the tab already marked closes
    // the entry.
    setKeyboardFocus(nullptr);
    const auto tab = kit::ImageButton::from(event);
    // Covers an event that yields no button as well as a press on the current tab; neither
    // restarts the fades.
    if (!tab || tab->id == mode_) return true;
    mode_ = tab->id;
    tabBar_->selected(*tab);
    // Fades from an earlier switch may still be running on the same objects and would work against
    // the ones started below.
    CancelTransitions();
    // Goes through all modes, not just the old and new one, so that a quick series of switches
    // still ends with one shown. For tab 2 of 4, index 1 is shown and 0, 2 and 3 are hidden.
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        showMode(i, static_cast<int>(i) + 1 == mode_, Change::Fade);
    }
    return true;
}

// The order of the checks decides what the user is told: wrong mode, unavailable search, empty
// entry, request already out. Each ends the press with true and sends nothing.
bool SearchScreen::search(std::size_t index) {
    if (mode_ != static_cast<int>(index) + 1) return true;
    const auto& m = table_.modes[index];
    if (m.kind == SearchKind::Unavailable) {
        kit::showNotice(engine(), "No disponible");
        return true;
    }
    // An empty entry is told at once, even while a request is out.
    const std::string text = controls_[index].field->text();
    // A mode with an empty emptyAlert lets an empty entry through to the request; TIRVA's two
    // modes rely on this.
    if (text.empty() && !m.emptyAlert.empty()) {
        kit::showNotice(engine(), std::string(m.emptyAlert));
        return true;
    }
    // One request out: a press while it is out changes nothing, not even how its answer is read.
    if (hasRequestOut()) return true;
    if (m.kind == SearchKind::Name) {
        std::string query = "nombre=" + kit::percentEncode(text);
        if (table_.nameFiltered) query += shell::RegistryFilterSuffix(tag_);
        pending_ = SearchKind::Name;
        send(table_.nameResource, query, [this](const shell::Record& answer) { answered(answer); });
    } else {
        // Only a Code mode gets here: Unavailable has returned above, and a Province mode has no
        // button that calls search().
        lookUp(text);
    }
    return true;
}

// Shared by typed codes and tapped provinces. The code becomes the last part of the resource path
// and the query stays empty, so row 4 asks for "ministerio/" followed by the segment for "4".
void SearchScreen::lookUp(const std::string& code) {
    const auto segment = kit::codeSegment(code);
    if (!segment) {
        // "." and ".." would address the resource itself or its parent: nothing is sent.
        kit::showNotice(engine(), std::string(table_.notFound));
        return;
    }
    pending_ = SearchKind::Code;
    send(std::string(table_.codeResource) + *segment, {},
         [this](const shell::Record& answer) { answered(answer); });
}

// Decides by pending_ and not by mode_, because the tab can be switched while the request is out.
// A name answer arriving after a switch to the code tab must still be read as a list.
void SearchScreen::answered(const shell::Record& answer) {
    if (pending_ == SearchKind::Name) {
        nameAnswered(answer);
    } else {
        recordAnswered(answer);
    }
}

void SearchScreen::nameAnswered(const shell::Record& answer) {
    const auto rows = answer.path({table_.listElement, table_.rowElement}).asList();
    if (answer.field("cantidadDeResultados") == "0" || rows.empty()) {
        kit::showNotice(engine(), "No se encontraron resultados");
        return;
    }
    // Stored before the push: the result list reads them while it is built.
    state_.dataTable(tag_) = shell::RecordList(rows.begin(), rows.end());
    // For registries without this flag the report table is left untouched.
    if (table_.emptiesReport) state_.reportTable(tag_).clear();
    PushScreen(shell::moduleName(shell::ScreenKind::ListView, tag_));
}

void SearchScreen::recordAnswered(const shell::Record& answer) {
    if (!kit::isFoundRecord(answer)) {
        kit::showNotice(engine(), std::string(table_.notFound));
        return;
    }
    // Written before the push, so that the detail screen finds the record in place when it is
    // made.
    state_.detailTable(tag_) = answer;
    PushScreen(shell::moduleName(shell::ScreenKind::Detail, tag_));
}

// Clears the lists but keeps the entries of controls_. Indexes therefore stay valid, and
// showMode() skips the pointers that are now null.
void SearchScreen::cleanScreen() {
    for (auto& c : controls_) {
        if (c.list) c.list->cleanUp(kit::KeepBar::Yes);
        c.list.reset();
    }
}

}  // namespace zv::screens
