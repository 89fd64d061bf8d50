#include "shell/home/home_screen.h"

#include "engine/image.h"
#include "engine/shapes.h"
#include "kit/ui/row_lines.h"
#include "kit/ui/visible_screen.h"
#include "shell/bars/bottom_bars.h"
#include "shell/navigation/chrome.h"

namespace zv::shell {

namespace {

constexpr double kTitleSize = 20;
constexpr double kSubtitleSize = 10;
constexpr int kTitleBytes = 28;
constexpr int kSubtitleBytes = 42;
constexpr double kIconLeft = 30;
constexpr double kRowMiddle = 30;
constexpr double kIconGap = 5;

// The top bar image's colours: the status band, the bar below it and the rule at its foot.
constexpr double kStatusBandHeight = 20;
constexpr double kFootRuleHeight = 1;
const engine::Color kStatusBandColor{0x08, 0x53, 0x5B, 255};
const engine::Color kTopBarColor{0x0B, 0x6E, 0x79, 255};

// The top bar: its image keeps the design's width, as stretching would distort the emblem and
// the name on it, and lies centred on bands of its own colours across the visible screen.
std::shared_ptr<engine::Group> topBar(const kit::VisibleScreen& screen, double height) {
    auto group = engine::Group::make();
    const double top = screen.top();
    // The status band's colour is laid across the whole height and the bar's over it, leaving
    // the band above and the rule below.
    group->insert(kit::spanningRectangle(screen, top, height, kStatusBandColor));
    group->insert(kit::spanningRectangle(screen, top + kStatusBandHeight,
                                         height - kStatusBandHeight - kFootRuleHeight,
                                         kTopBarColor));
    auto image = engine::Image::make("assets/home/homeTopBar.png", 320, height);
    image->setReferencePoint(engine::ReferencePoint::TopCenter);
    image->setPosition(screen.centreX(), top);
    group->insert(image);
    return group;
}

// A row's content: the icon, the title beside it and the subtitle under the title, or the title
// alone on the icon's middle.
std::shared_ptr<engine::DisplayObject> buildRow(const HomeEntry& entry) {
    auto group = engine::Group::make();
    auto icon = engine::Image::make(entry.thumbnail);
    icon->setReferencePoint(engine::ReferencePoint::CenterLeft);
    // In row coordinates: the row is the design's width, centred on the visible screen.
    icon->setPosition(kIconLeft, kRowMiddle);
    group->insert(icon);
    const auto iconBox = icon->boundsInParent();
    const double left = iconBox.xMax + kIconGap;

    // Alone, the title lies on the icon's middle; with a subtitle, the two span the icon.
    kit::RowLines lines{.left = left,
                        .title = {.text = entry.title,
                                  .size = kTitleSize,
                                  .bytes = kTitleBytes,
                                  .anchor = engine::ReferencePoint::CenterLeft,
                                  .y = kRowMiddle}};
    if (entry.subtitle) {
        lines.title.anchor = engine::ReferencePoint::TopLeft;
        lines.title.y = iconBox.yMin;
        lines.subtitle = kit::RowLine{.text = *entry.subtitle,
                                      .size = kSubtitleSize,
                                      .bytes = kSubtitleBytes,
                                      .anchor = engine::ReferencePoint::BottomLeft,
                                      .y = iconBox.yMax};
    }
    kit::addRowLines(*group, lines);
    return group;
}

}  // namespace

HomeScreen::HomeScreen(ScreenKey key, AppState& state) : AppScreen(key, state) {}

void HomeScreen::build() {
    const auto screen = state_.visibleScreen();
    insert(whitePage(state_));
    topBar_ = topBar(screen, kTopBarHeight);
    insert(topBar_);

    newsPanel_ = engine::Group::make();
    insert(newsPanel_);

    news_ = NewsView::make(state_, {.newsData = &state_.newsData,
                                    .topBoundary = screen.top() + kTopBarHeight,
                                    .groupToInsertDetailNews = newsPanel_});
    // The strip rests on the screen's bottom edge.
    news_->setY(screen.bottom() - news_->stripHeight());
    insert(news_);
}

void HomeScreen::Init() {
    SetupList();
    ReorderLayer();
}

void HomeScreen::SetupList() {
    const auto screen = state_.visibleScreen();
    list_ = kit::RowList::make<HomeEntry>(
        state_.engine, {.data = homeEntries(),
                        // The resting image is the one named "_over".
                        .defaultImage = "assets/elements/list2/listItemBg_over.png",
                        .overImage = "assets/elements/list2/listItemBg.png",
                        .onRelease = guard([this](const kit::RowTouch<HomeEntry>& touch) {
                            return open(touch.record);
                        }),
                        .top = screen.top() + kTopBarHeight,
                        .bottom = screen.top() + news_->stripHeight(),
                        .backgroundColor = engine::Color{255, 255, 255, 0},
                        .maxItems = 50,
                        .callback = [](const HomeEntry& entry) { return buildRow(entry); }});
    list_->setX(screen.left());
    list_->addScrollBar();
    insert(list_);
}

void HomeScreen::ReorderLayer() {
    const std::shared_ptr<engine::DisplayObject> layers[] = {list_, newsPanel_, topBar_, news_};
    for (const auto& layer : layers) {
        if (layer) toFront(*layer);
    }
}

bool HomeScreen::open(const HomeEntry& entry) {
    auto& bar = state_.bar(entry.bar);
    // The bar shows the same marking as after a tap on that tab: that one tab alone.
    markTab(bar, entry.position);
    bar.setVisible(true);
    const std::string screen =
        entry.registry ? state_.sceneTable(*entry.registry).back() : entry.screen;
    // This screen leaves here: nothing of it may be touched afterwards.
    state_.engine.scenes().gotoScene(screen, engine::SceneEffect::CrossFade);
    return true;
}

void HomeScreen::cleanScreen() {
    if (list_) list_->cleanUp(kit::KeepBar::Yes);
    list_.reset();
    if (news_) news_->clean();
}

}  // namespace zv::shell
