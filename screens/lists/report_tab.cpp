/*
 * Switches a result list between its rows and a count report by cross-fading two views that stay
 * in place. The constructor builds the tab bar, SetupScrollView() lays out the report and
 * remembers the rows, and a tab release then goes through released() to show(). Both views are
 * held by shared pointer until cleanUp(), and show() skips whichever is not set.
 */
#include "screens/lists/report_tab.h"

#include <string>
#include <string_view>

#include "kit/scroll/scroll_stack.h"
#include "kit/ui/paragraph_elements.h"

namespace zv::screens {

namespace {

constexpr const char* kTabImage = "assets/elements/toolBar1/toolBarBtn_1.png";
constexpr const char* kTabOverImage = "assets/elements/toolBar1/toolBarBtn_1_over.png";
constexpr double kTabSize = 16;
constexpr double kFirstY = 10;
constexpr double kTitleSize = 14;
constexpr double kDetailSize = 12;
constexpr double kLineGap = 5;
constexpr double kItemGap = 20;

}  // namespace

ReportTab::ReportTab(shell::AppState& state, engine::Scope& scope, double top)
    : state_(state), scope_(scope) {
    tabBar_ = kit::newTabBar(
        state.engine,
        {.tabs = {"Listado", "Reporte"},
         .defaultImages = {kTabImage, kTabImage},
         .overImages = {kTabOverImage, kTabOverImage},
         .onRelease = scope.guard([this](const engine::TouchEvent& e) { return released(e); }),
         .size = kTabSize,
         .offset = 0});
    // Corrects for a bar whose own bounds do not start at 0: with top 100 and yMin -20, y becomes
    // 120 and the upper edge lands on 100.
    tabBar_->setY(top - tabBar_->localBounds().yMin);
    tabBar_->selected(*tabBar_->tabs().front());
}

double ReportTab::bottom() const {
    return tabBar_->boundsInParent().yMax;
}

std::shared_ptr<kit::ScrollView> ReportTab::SetupScrollView(
    const shell::RecordList& report, double top, double bottom,
    std::shared_ptr<engine::DisplayObject> rows) {
    rows_ = std::move(rows);
    kit::ScrollStack stack(state_.engine, {.top = top, .bottom = bottom}, kFirstY);
    auto add = [&](std::shared_ptr<engine::Group> paragraph, double gap) {
        stack.add(std::move(paragraph), state_.visibleScreen().left(), gap);
    };
    for (const auto& item : report) {
        if (const auto d = item.field("descripcion"); !d.isAbsent()) {
            std::string_view text = d.textView();
            // Drops a single leading space, so " Salta" becomes "Salta"; a second space would
            // stay. The view points into the item's text, and the title gets its own copy.
            if (!text.empty() && text.front() == ' ') text.remove_prefix(1);
            add(kit::CreateTitleElement(state_.engine,
                                        {.titleText = std::string(text), .titleSize = kTitleSize}),
                kLineGap);
        }
        if (const auto c = item.field("cantidad"); !c.isAbsent()) {
            add(kit::CreateDetailElement(state_.engine, {.detailText = "Cantidad: " + c.text(),
                                                         .detailSize = kDetailSize}),
                kLineGap);
        }
        if (const auto p = item.field("porcentaje"); !p.isAbsent()) {
            add(kit::CreateDetailElement(
                    state_.engine,
                    {.detailText = "Porcentaje: " + p.text() + " %", .detailSize = kDetailSize}),
                kItemGap);
        }
    }
    view_ = stack.finish({});
    // Hidden and deaf to touches from the start, matching current_, which begins as Listado.
    // Without the second call the transparent report would lie over the rows and could take their
    // touches.
    view_->setAlpha(0);
    view_->setTouchEnabled(false);
    return view_;
}

bool ReportTab::released(const engine::TouchEvent& event) {
    const auto tab = kit::ImageButton::from(event);
    if (!tab) return true;
    // The View values 1 and 2 double as tab ids, so the order of the tabs and the enum must change
    // together.
    const auto view = static_cast<View>(tab->id);
    // The tab already current, or the highlight laid over it: nothing changes.
    if (view == current_ || (view != View::Listado && view != View::Reporte)) return true;
    tabBar_->selected(*tab);
    show(view);
    return true;
}

void ReportTab::show(View view) {
    current_ = view;
    const bool list = view == View::Listado;
    if (rows_) rows_->setTouchEnabled(list);
    if (view_) view_->setTouchEnabled(!list);
    // Ends a fade still running from an earlier tap. Going to "Reporte" and back within 350 ms
    // would otherwise leave two fades pulling the same view towards 0 and 1. The scope is the
    // screen's, so its other transitions are cancelled too.
    scope_.CancelTransitions();
    if (view_) scope_.fade(view_, {.time = kFadeMs, .alpha = list ? 0.0 : 1.0});
    if (rows_) scope_.fade(rows_, {.time = kFadeMs, .alpha = list ? 1.0 : 0.0});
}

// Only the report view is cleaned up here; the rows belong to the caller, and just the reference
// to them is dropped.
void ReportTab::cleanUp() {
    if (view_) view_->cleanUp();
    view_.reset();
    rows_.reset();
}

}  // namespace zv::screens
