#include "shell/home/news_view.h"

#include "engine/image.h"
#include "engine/paragraph.h"
#include "kit/scroll/scroll_stack.h"
#include "kit/ui/image_button.h"
#include "kit/ui/visible_screen.h"
#include "shell/texts/fallback_news.h"

namespace zv::shell {

namespace {

constexpr const char* kFont = "ebrima";
constexpr double kHeadlineSize = 12;
constexpr double kDateSize = 10;
constexpr double kDateGap = 5;
constexpr double kPanelHeadlineSize = 18;
constexpr double kPanelTextSize = 14;
constexpr double kPanelHeadlineGap = 10;
constexpr double kPanelGap = 5;
// The panel's white backing reaches this far below its content.
constexpr double kPanelBackingExtra = 30;

std::string fieldText(const Record& item, const char* name) {
    const auto value = item.field(name);
    return value.isText() ? value.text() : std::string();
}

}  // namespace

std::shared_ptr<NewsView> NewsView::make(AppState& state, NewsViewOptions options) {
    auto view = std::make_shared<NewsView>(Token{}, state, std::move(options));
    view->build();
    view->Init();
    return view;
}

NewsView::NewsView(Token, AppState& state, NewsViewOptions options)
    : state_(state), options_(std::move(options)), scope_(state.engine) {
    if (options_.newsData) {
        if (options_.newsData->empty()) *options_.newsData = texts::fallbackNews();
        items_ = *options_.newsData;
    } else {
        items_ = texts::fallbackNews();
    }
}

void NewsView::build() {
    auto& engine = state_.engine;
    const auto screen = state_.visibleScreen();
    const auto& top = options_.topImage;
    // The top image keeps its size, as it carries a label, and lies centred on a band of its
    // own colour across the visible screen.
    auto header = engine::Group::make();
    header->insert(kit::spanningRectangle(screen, 0, top.height, top.color));
    auto topImage = engine::Image::make(top.path, top.width, top.height);
    topImage->setReferencePoint(engine::ReferencePoint::TopCenter);
    topImage->setPosition(screen.centreX(), 0);
    header->insert(topImage);
    insert(header);

    auto body =
        kit::newButton(engine, {.defaultImage = options_.background.rest,
                                .over = options_.background.pressed,
                                .onRelease = scope_.guard([this](const engine::TouchEvent&) {
                                    panel_ ? HideMoreNews() : ShowMoreNews();
                                    return true;
                                })});
    bodyHeight_ = body->height();
    const double middle = top.height + bodyHeight_ / 2;
    // The body spans the visible screen, as the side buttons and the text between them do, so
    // the text lies on it on every shape of screen; its image is one plain colour and stretches
    // unseen.
    body->setY(middle);
    kit::spanAcross(*body, screen);
    insert(body);

    auto sideButton = [&](const NewsImagePair& images, bool (NewsView::*step)()) {
        auto button = kit::newButton(
            engine, {.defaultImage = images.rest,
                     .over = images.pressed,
                     .onRelease = scope_.guard([this, step](const engine::TouchEvent&) {
                         (this->*step)();
                         return true;
                     })});
        insert(button);
        return button;
    };
    auto next = sideButton(options_.nextButtonImage, &NewsView::ShowNextNews);
    next->setPosition(screen.right() - next->width() / 2, middle);
    auto prev = sideButton(options_.prevButtonImage, &NewsView::ShowPrevNews);
    prev->setPosition(screen.left() + prev->width() / 2, middle);
    textLeft_ = screen.left() + prev->width();
    textRight_ = screen.right() - next->width();
}

std::shared_ptr<engine::Group> NewsView::CreateNews(const Record& item) {
    const double width = state_.visibleScreen().width() - 30;
    auto group = engine::Group::make();
    auto headline = engine::Paragraph::make(
        fieldText(item, "titulo"),
        {.width = width, .font = kFont, .size = kHeadlineSize, .lineSpace = 1});
    headline->setTextColor({0, 0, 0, 255});
    headline->setReferencePoint(engine::ReferencePoint::TopLeft);
    headline->setPosition(textLeft_, options_.topImage.height);
    group->insert(headline);

    auto date =
        engine::Paragraph::make(fieldText(item, "fecha"), {.width = width,
                                                           .font = kFont,
                                                           .size = kDateSize,
                                                           .lineSpace = 1,
                                                           .align = engine::TextAlign::Right});
    date->setTextColor({0, 0, 0, 255});
    date->setReferencePoint(engine::ReferencePoint::TopRight);
    date->setPosition(textRight_, headline->boundsInParent().yMax + kDateGap);
    group->insert(date);
    return group;
}

void NewsView::SetupNews() {
    for (const auto& item : items_) {
        auto group = CreateNews(item);
        group->setAlpha(0);
        insert(group);
        newsList_.push_back(std::move(group));
    }
    if (!newsList_.empty()) newsList_.front()->setAlpha(1);
}

void NewsView::Init() {
    SetupNews();
    lastChange_ = state_.engine.now();
    startLoop();
}

bool NewsView::ShowNextNews() {
    return show(1);
}

bool NewsView::ShowPrevNews() {
    return show(-1);
}

bool NewsView::show(int step) {
    const std::size_t n = newsList_.size();
    if (n <= 1) return false;
    scope_.CancelTransitions();
    std::vector<std::shared_ptr<engine::Group>> showing;
    for (const auto& item : newsList_) {
        if (item->alpha() > 0) showing.push_back(item);
    }
    current_ = (current_ + n + step) % n;
    lastChange_ = state_.engine.now();
    if (advancing_) armAdvance();
    // A fade-out of the new item (a quick next, then previous) ends before its fade-in, which
    // then brings it to full opacity.
    for (const auto& item : showing) {
        scope_.fade(item, {.time = kFadeOutMs, .easing = engine::Easing::InExpo, .alpha = 0.0});
    }
    scope_.fade(newsList_[current_],
                {.time = kFadeInMs, .easing = engine::Easing::InExpo, .alpha = 1.0});
    return true;
}

void NewsView::HomeLoop() {
    advance_.reset();
    // The strip moves on once more than the interval has passed: a timer that falls due at the
    // very end of it looks again at the next step.
    if (state_.engine.now() - lastChange_ > kAdvanceMs) {
        ShowNextNews();
    } else {
        armAdvance();
    }
}

void NewsView::startLoop() {
    if (advancing_ || !scope_.isOpen()) return;
    advancing_ = true;
    armAdvance();
}

void NewsView::stopLoop() {
    advancing_ = false;
    cancelAdvance();
}

void NewsView::armAdvance() {
    cancelAdvance();
    if (newsList_.size() <= 1) return;
    // One timer for the moment the count runs out, re-armed at each change, instead of a look at
    // the clock every frame: a still home screen then steps no frame at all. An overdue count
    // (the panel stayed open) runs out at the next step.
    const double left = lastChange_ + kAdvanceMs - state_.engine.now();
    if (const auto id = scope_.after(left, [this] { HomeLoop(); })) advance_ = id;
}

void NewsView::cancelAdvance() {
    if (advance_) scope_.cancelTimer(*advance_);
    advance_.reset();
}

void NewsView::ShowMoreNews() {
    auto holder = options_.groupToInsertDetailNews.lock();
    if (panel_ || !scope_.isOpen() || !holder || newsList_.empty()) return;
    stopLoop();
    const Record& item = items_[current_];
    const auto screen = state_.visibleScreen();
    kit::ScrollStack stack(state_.engine,
                           {.top = options_.topBoundary, .bottom = screen.top() + stripHeight()});
    auto part = [&](const char* field, double size, engine::TextAlign align, double gap) {
        const std::string& text = fieldText(item, field);
        if (text.empty()) return;
        auto paragraph = engine::Paragraph::make(text, {.width = screen.width() - 30,
                                                        .font = kFont,
                                                        .size = size,
                                                        .lineSpace = 1,
                                                        .align = align});
        paragraph->setTextColor({0, 0, 0, 255});
        paragraph->setReferencePoint(engine::ReferencePoint::TopLeft);
        stack.add(std::move(paragraph), screen.left(), gap);
    };
    part("titulo", kPanelHeadlineSize, engine::TextAlign::Center, kPanelHeadlineGap);
    part("fecha", kPanelTextSize, engine::TextAlign::Left, kPanelGap);
    part("detalle", kPanelTextSize, engine::TextAlign::Left, kPanelGap);

    // Only as tall as the item: below a short item the home rows stay in sight and take taps.
    auto view = stack.finish({.extra = kPanelBackingExtra});
    holder->insert(view);
    panel_ = std::move(view);
}

void NewsView::HideMoreNews() {
    if (!panel_) return;
    closePanel();
    // The time of the last change stands, so an overdue strip moves on at the next step.
    startLoop();
}

void NewsView::closePanel() {
    if (!panel_) return;
    panel_->cleanUp();
    panel_->removeSelf();
    panel_.reset();
}

void NewsView::clean() {
    scope_.end();
    advancing_ = false;
    advance_.reset();
    closePanel();
}

}  // namespace zv::shell
