#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/group.h"
#include "engine/scope.h"
#include "kit/scroll/scroll_view.h"
#include "shell/state/app_state.h"

namespace zv::shell {

struct NewsImagePair {
    std::string rest, pressed;
};

struct NewsTopImage {
    std::string path;
    double width = 0, height = 0;
    // The image's colour beside its label, laid beside it across a wider screen.
    engine::Color color{255, 255, 255, 255};
};

struct NewsViewOptions {
    // The items to show. When the list is empty the strip appends its fallback items to this very
    // list, so they stay for the rest of the run. Without a list the strip keeps its own.
    RecordList* newsData = nullptr;
    // The y of the detail panel's top edge.
    double topBoundary = 100;
    // Where the detail panel is put; the panel does not open without it.
    std::weak_ptr<engine::Group> groupToInsertDetailNews;
    NewsImagePair background{"assets/home/backNews.png", "assets/home/backNews.png"};
    NewsTopImage topImage{"assets/home/topNews.png", 320, 18, {0x0B, 0x6E, 0x79, 255}};
    NewsImagePair nextButtonImage{"assets/home/nextButton.png", "assets/home/nextButtonOn.png"};
    NewsImagePair prevButtonImage{"assets/home/prevButton.png", "assets/home/prevButtonOn.png"};
};

// `newsView`, the strip at the foot of the home screen: one news item at a time between a previous
// and a next button, moving on by itself every 10 s with a cross-fade. A tap on its body opens a
// panel above it with the whole item in a scroll view; the next tap closes it.
//
// The strip lays its children out in content x (so x = 0 centres it on the visible screen) with
// its top edge at y = 0; the caller sets its y.
class NewsView : public engine::Group {
    struct Token {};

  public:
    static constexpr double kAdvanceMs = 10000;
    static constexpr double kFadeOutMs = 500;
    static constexpr double kFadeInMs = 750;

    static std::shared_ptr<NewsView> make(AppState& state, NewsViewOptions options = {});
    NewsView(Token, AppState& state, NewsViewOptions options);

    // Move one item on or back, wrapping at the ends; false, and nothing happens, with one item
    // or none.
    bool ShowNextNews();
    bool ShowPrevNews();
    // Open and close the detail panel.
    void ShowMoreNews();
    void HideMoreNews();
    // One item's group: its headline and its date.
    std::shared_ptr<engine::Group> CreateNews(const Record& item);
    // Every item's group, transparent but the first.
    void SetupNews();
    // SetupNews, then the count to the next advance starts.
    void Init();
    // Stops everything the strip started: its check, its fades and an open panel.
    void clean();

    const std::vector<std::shared_ptr<engine::Group>>& newsList() const { return newsList_; }
    // The current item, counting from 1.
    std::size_t currentIndex() const { return current_ + 1; }
    bool advancing() const { return advancing_; }
    const std::shared_ptr<kit::ScrollView>& panel() const { return panel_; }
    // The top image and the body: what the strip covers at the foot of the screen.
    double stripHeight() const { return options_.topImage.height + bodyHeight_; }

  private:
    void build();
    bool show(int step);
    void HomeLoop();
    void startLoop();
    void stopLoop();
    void armAdvance();
    void cancelAdvance();
    void closePanel();

    AppState& state_;
    NewsViewOptions options_;
    RecordList items_;
    std::vector<std::shared_ptr<engine::Group>> newsList_;
    std::size_t current_ = 0;
    double lastChange_ = 0;
    double bodyHeight_ = 0;
    double textLeft_ = 0, textRight_ = 0;
    // Its advance, fades and buttons: all end with the strip.
    engine::Scope scope_;
    bool advancing_ = false;
    // The timer of the next advance while the strip advances by itself (and has two items or more).
    std::optional<engine::TimerId> advance_;
    std::shared_ptr<kit::ScrollView> panel_;
};

}  // namespace zv::shell
