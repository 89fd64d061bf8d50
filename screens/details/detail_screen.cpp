/*
 * Runs a registry's detail screen from its layout. build() fetches the record and places the bars,
 * narrowing bounds_ as each takes its room; Init() then creates the row views inside those bounds,
 * so it depends on build() having run. A tab release goes through tabReleased() to showTab(),
 * which fades the views and opens or closes the map page. Tab ids count from 1 while the layout's
 * lists count from 0, and a null entry in views_ stands for a view that the record has no data
 * for.
 */
#include "screens/details/detail_screen.h"

#include "kit/request/request_channel.h"
#include "kit/ui/image_button.h"
#include "kit/ui/nav_bar.h"
#include "screens/details/map_page.h"
#include "shell/navigation/chrome.h"

namespace zv::screens {

namespace {

constexpr double kFadeMs = 350;

}  // namespace

DetailScreen::DetailScreen(shell::ScreenKey key, shell::AppState& state, shell::RegistryTag tag)
    : StackScreen(key, state, tag, shell::BackButton::Shown), layout_(detailLayout(tag)) {}

// Decides both the tab's label in build() and whether Init() creates the view, so the two agree.
bool DetailScreen::recordHolds(const DetailViewSpec& view) const {
    return view.needs.empty() || !elementAt(record_, {view.needs}).isAbsent();
}

void DetailScreen::build() {
    record_ = state_.detailTable(tag_);
    bottomBarHeight_ = state_.barHeight(shell::registry(tag_).bar);
    insert(shell::whitePage(state_));

    navBar_ = shell::navigationBar(state_, shell::registry(tag_).title,
                                   guard([this](const engine::TouchEvent&) { return GoBack(); }));
    insert(navBar_);
    bounds_ = {.top = kit::navBarBottom(*navBar_), .bottom = state_.screenY + bottomBarHeight_};
    // Without tabs tabBar_ stays null, and the rows start right under the navigation bar.
    if (layout_.tabs.empty()) return;

    kit::TabBarOptions options{
        .onRelease = guard([this](const engine::TouchEvent& e) { return tabReleased(e); }),
        .size = 12,
        .offset = 0};
    for (const auto& tab : layout_.tabs) {
        // The map tab's -1 must be tested first, as it is no valid index into the views.
        const bool hasView = tab.view < 0 || recordHolds(layout_.views[tab.view]);
        options.tabs.emplace_back(hasView ? tab.label : tab.labelWithoutView);
        options.defaultImages.emplace_back(layout_.tabImage);
        options.overImages.emplace_back(layout_.tabOverImage);
    }
    tabBar_ = kit::newTabBar(engine(), std::move(options));
    // Its top edge on the navigation bar's bottom edge.
    tabBar_->setY(bounds_.top - tabBar_->localBounds().yMin);
    insert(tabBar_);
    // The marked tab, currentTab_ and the one view that Init() leaves opaque must all name the
    // first tab.
    tabBar_->selected(*tabBar_->tabs().front());
    currentTab_ = 1;
    bounds_.top = tabBar_->contentBounds().yMax;
}

void DetailScreen::Init() {
    // The views are built last first, so the first lies on top; all but the first start hidden.
    views_.assign(layout_.views.size(), nullptr);
    // The test comes before the decrement, so three views are visited as 2, 1, 0 and the unsigned
    // index never wraps inside the loop.
    for (std::size_t i = layout_.views.size(); i-- > 0;) {
        const auto& layout = layout_.views[i];
        if (!recordHolds(layout)) continue;
        auto view = makeRowView(state_, record_, layout.rows, bounds_);
        view->setAlpha(i == 0 ? 1 : 0);
        insert(view);
        views_[i] = std::move(view);
    }
    // Content scrolled upward passes beneath the bars.
    toFront(*navBar_);
    if (tabBar_) toFront(*tabBar_);
}

bool DetailScreen::tabReleased(const engine::TouchEvent& event) {
    const auto tab = kit::ImageButton::from(event);
    if (!tab || tab->id < 1 || tab->id > static_cast<int>(layout_.tabs.size())) return false;
    const auto& shows = layout_.tabs[tab->id - 1];
    if (shows.view >= 0 && !views_[shows.view]) {
        // A tab without its view only tells so; nothing else changes.
        kit::showNotice(engine(), "No se encontraron imagenes");
        return true;
    }
    // Releasing the tab already on show must not restart its fades or reopen the map page.
    if (tab->id == currentTab_) return true;
    showTab(tab->id);
    return true;
}

void DetailScreen::showTab(int id) {
    const auto& shows = layout_.tabs[id - 1];
    currentTab_ = id;
    tabBar_->selected(*tabBar_->tabs()[id - 1]);
    // Ends fades left from an earlier switch, which could otherwise work against the ones started
    // below on the same views.
    CancelTransitions();
    for (std::size_t i = 0; i < views_.size(); ++i) {
        const auto& view = views_[i];
        // For the map tab shows.view is -1, which matches no index, so every visible view fades
        // out.
        if (!view || static_cast<int>(i) == shows.view) continue;
        // Tests the alpha and not the previous tab, so after quick switches each half-faded view
        // is still taken down to 0.
        if (view->alpha() != 0) scope().fade(view, {.time = kFadeMs, .alpha = 0.0});
    }
    if (shows.view >= 0) {
        // From its present alpha, so a quick switch back carries on from where it stood.
        scope().fade(views_[shows.view], {.time = kFadeMs, .alpha = 1.0});
        CloseMapPage();
    } else {
        OpenMapPage(record_, *navBar_, *tabBar_, bottomBarHeight_);
    }
}

void DetailScreen::OpenMapPage(const shell::Record& record, const engine::Group& navBar,
                               const engine::DisplayObject& tabBar, double bottomBarHeight) {
    // Without a query no page is opened, and the notice is all that appears.
    const auto query = mapPageQuery(record);
    if (!query) {
        kit::showNotice(engine(), "No se encontraron cordenadas de mapa");
        return;
    }
    showWebPopup(kMapPage, *query,
                 mapPageRect(state_, kit::navBarHeight(navBar), tabBar.contentBounds().yMax,
                             tabBar.height(), bottomBarHeight));
}

void DetailScreen::CloseMapPage() {
    closeWebPopup();
}

void DetailScreen::cleanScreen() {
    // clean() has ended the scope's fades and closed the page already; this keeps the order
    // visible here and drops the views.
    CancelTransitions();
    CloseMapPage();
    for (auto& view : views_) {
        // Views that the record did not call for are null here.
        if (view) view->cleanUp();
        view.reset();
    }
}

}  // namespace zv::screens
