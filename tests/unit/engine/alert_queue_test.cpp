// Alerts open one at a time, in the order they were asked for, each closed by its own button with
// its own handler.
#include "engine/alert_queue.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace zv::engine;

namespace {

struct Step {
    std::string show;  // asks for this alert; empty: closes the open one with `button`
    int button = 0;
    std::string open;  // the alert open afterwards, "" for none
    std::string ran;   // every handler run so far, title and button: "A0 B1"
};

struct Order {
    const char* name;
    std::vector<Step> steps;
    // The alert that an alert's handler asks for.
    std::map<std::string, std::string> handlerShows = {};
};

const Order kOrders[] = {
    {"OneAlert", {{"A", 0, "A", ""}, {"", 0, "", "A0"}}},
    {"TwoInARow", {{"A", 0, "A", ""}, {"B", 0, "A", ""}, {"", 0, "B", "A0"}, {"", 0, "", "A0 B0"}}},
    {"EachButtonItsOwnHandler",
     {{"A", 0, "A", ""}, {"B", 0, "A", ""}, {"", 1, "B", "A1"}, {"", 0, "", "A1 B0"}}},
    {"AThirdAskedWhileTheSecondShows",
     {{"A", 0, "A", ""},
      {"B", 0, "A", ""},
      {"", 0, "B", "A0"},
      {"C", 0, "B", "A0"},
      {"", 0, "C", "A0 B0"},
      {"", 0, "", "A0 B0 C0"}}},
    {"OneAskedFromTheFirstsHandlerWaitsBehindTheSecond",
     {{"A", 0, "A", ""},
      {"B", 0, "A", ""},
      {"", 0, "B", "A0"},
      {"", 0, "C", "A0 B0"},
      {"", 0, "", "A0 B0 C0"}},
     {{"A", "C"}}},
    {"OneAskedFromTheOnlyAlertsHandlerOpensAfterIt",
     {{"A", 0, "A", ""}, {"", 0, "C", "A0"}, {"", 0, "", "A0 C0"}},
     {{"A", "C"}}},
    {"ClosedWithoutAButtonRunsNoHandlerAndTheNextOpens",
     {{"A", 0, "A", ""},
      {"B", 0, "A", ""},
      {"", AlertQueue::kNoButton, "B", ""},
      {"", 0, "", "B0"}}},
};

class AlertQueueOrders : public ::testing::TestWithParam<Order> {};

TEST_P(AlertQueueOrders, OpenOneAtATimeInTheOrderAsked) {
    const Order& order = GetParam();
    std::vector<std::string> opened;  // what the platform opened, in order
    std::vector<AlertQueue::Closed> closers;
    AlertQueue queue([&](const Alert& alert, AlertQueue::Closed closed) {
        opened.push_back(alert.title);
        closers.push_back(std::move(closed));
    });
    std::string ran;
    std::function<Alert(const std::string&)> alertOf = [&](const std::string& title) {
        return Alert{title, "", {"Aceptar", "Cancelar"}, [&, title](int button) {
                         ran += (ran.empty() ? "" : " ") + title + std::to_string(button);
                         const auto asks = order.handlerShows.find(title);
                         if (asks != order.handlerShows.end()) queue.show(alertOf(asks->second));
                     }};
    };
    std::size_t closes = 0;
    for (std::size_t i = 0; i < order.steps.size(); ++i) {
        const Step& step = order.steps[i];
        SCOPED_TRACE("step " + std::to_string(i + 1));
        if (!step.show.empty()) {
            queue.show(alertOf(step.show));
        } else {
            ASSERT_EQ(closers.size(), closes + 1) << "no alert is open to close";
            closers.back()(step.button);
            ++closes;
            // A second report of the same closing changes nothing.
            closers[closes - 1](0);
        }
        EXPECT_EQ(queue.open() ? queue.open()->title : "", step.open);
        // The platform has exactly the open alert open: one more than it has closed.
        EXPECT_EQ(opened.size(), closes + (step.open.empty() ? 0 : 1));
        if (!step.open.empty() && !opened.empty()) {
            EXPECT_EQ(opened.back(), step.open);
        }
        EXPECT_EQ(ran, step.ran);
    }
    EXPECT_EQ(queue.waiting(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Orders, AlertQueueOrders, ::testing::ValuesIn(kOrders),
                         [](const auto& info) { return std::string(info.param.name); });

// An alert with no handler still closes, and the platform may report a closing at once (it had
// no window to show the alert in).
TEST(AlertQueue, ClosedAtOnceOpensTheNextAtOnce) {
    std::vector<std::string> opened;
    AlertQueue queue([&](const Alert& alert, AlertQueue::Closed closed) {
        opened.push_back(alert.title);
        closed(AlertQueue::kNoButton);
    });
    queue.show({"A", "", {}, {}});
    queue.show({"B", "", {}, {}});
    EXPECT_EQ(opened, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(queue.open(), nullptr);
    EXPECT_EQ(queue.waiting(), 0u);
}

}  // namespace
