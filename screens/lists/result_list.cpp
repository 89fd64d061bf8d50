/*
 * Shows a registry's stored records as a scrolling list and opens the detail screen from a tapped
 * row. build() places the bars and works out the content area, and Init() then fills it with the
 * list and, where there is one, the report, so build() has to run first. The member entry decides
 * the row text and which of three ways leads to the detail record. All three store that record in
 * the registry's detail table before pushing the screen, which is named by kind and tag alone.
 */
#include "screens/lists/result_list.h"

#include "kit/ui/nav_bar.h"
#include "screens/lists/row_lines.h"
#include "shell/navigation/chrome.h"

namespace zv::screens {

ResultList::ResultList(shell::ScreenKey key, shell::AppState& state, shell::RegistryTag tag)
    : StackScreen(key, state, tag, shell::BackButton::Shown),
      member_(listMember(tag)),
      fetch_(
          state.engine, state.detailTable(tag),
          [this](const std::string& path, kit::RequestChannel::AnswerHandler onAnswer,
                 std::function<void()> afterFailure) {
              return send(path, {}, std::move(onAnswer), kit::OnFailure::Alert,
                          std::move(afterFailure));
          },
          [this] { PushScreen(shell::moduleName(shell::ScreenKind::Detail, tag_)); }) {}

void ResultList::build() {
    const auto& r = shell::registry(tag_);
    insert(shell::whitePage(state_));
    navBar_ = shell::navigationBar(state_, r.title,
                                   guard([this](const engine::TouchEvent&) { return GoBack(); }));
    insert(navBar_);
    top_ = kit::navBarBottom(*navBar_);
    // Tabs appear only for a registry that keeps a report and has one stored. In that case the
    // content starts below the tab bar instead of the navigation bar, for rows and report alike.
    if (r.hasReport && !state_.reportTable(tag_).empty()) {
        report_.emplace(state_, scope(), top_);
        insert(report_->tabBar());
        top_ = report_->bottom();
    }
    bottom_ = state_.screenY + state_.barHeight(r.bar);
}

void ResultList::Init() {
    SetupList();
    if (report_) SetupScrollView();
    // List and report were inserted after the bars and would cover them; raising the bars again
    // lets the rows scroll beneath.
    toFront(*navBar_);
    if (report_) toFront(*report_->tabBar());
}

void ResultList::SetupList() {
    // Copied so that the row callback captures a plain value and does not depend on the screen.
    const RowLines lines = member_.lines;
    list_ = kit::RowList::make<shell::Record>(
        engine(), {.data = state_.dataTable(tag_),
                   .defaultImage = "assets/elements/list/listItemBg.png",
                   .overImage = "assets/elements/list/listItemBg_over.png",
                   .onRelease = guard([this](const kit::RowTouch<shell::Record>& touch) {
                       return rowTapped(touch);
                   }),
                   .top = top_,
                   .bottom = bottom_,
                   .backgroundColor = engine::Color{255, 255, 255, 0},
                   .maxItems = kFirstRows,
                   .callback = [lines](const shell::Record& record) {
                       return rowContent(rowText(lines, record));
                   }});
    list_->setX(state_.visibleScreen().left());
    list_->addScrollBar();
    insert(list_);
}

void ResultList::SetupScrollView() {
    // The list is handed over for the cross-fade, so SetupList() has to come first.
    insert(report_->SetupScrollView(state_.reportTable(tag_), top_, bottom_, list_));
}

void ResultList::cleanScreen() {
    if (list_) list_->cleanUp(kit::KeepBar::Yes);
    list_.reset();
    if (report_) report_->cleanUp();
}

bool ResultList::rowTapped(const kit::RowTouch<shell::Record>& touch) {
    switch (member_.tap) {
        case RowTap::FetchEstablishment:
            // The result is ignored: a tap during a running chain simply starts nothing.
            fetch_(touch.record);
            break;
        case RowTap::LookUpRecord:
            lookUp(touch.record);
            break;
        case RowTap::OwnRecord:
            // The very record the row shows, shared with the list.
            state_.detailTable(tag_) = touch.record;
            PushScreen(shell::moduleName(shell::ScreenKind::Detail, tag_));
            break;
    }
    return true;
}

void ResultList::lookUp(const shell::Record& summary) {
    // Drops taps while a request is out, so a second lookup cannot overwrite the detail record or
    // push a second screen.
    if (hasRequestOut()) return;
    const auto code = kit::codeSegment(summary.field("codigo").textView());
    if (!code) return kit::showNotice(engine(), kNoDetail);
    // The path is the member's prefix plus the code segment, for example "farmacia/" and "123"
    // give "farmacia/123". The detail record is replaced only once a record was found, so a failed
    // lookup leaves the former one in place.
    send(std::string(member_.lookupPath) + *code, {}, [this](const kit::SimplifiedElement& answer) {
        if (!kit::isFoundRecord(answer)) return kit::showNotice(engine(), kNoDetail);
        state_.detailTable(tag_) = answer;
        PushScreen(shell::moduleName(shell::ScreenKind::Detail, tag_));
    });
}

}  // namespace zv::screens
