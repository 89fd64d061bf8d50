#pragma once

#include <array>
#include <string_view>

#include "shell/about/about_screen.h"
#include "shell/message/message_screen.h"

namespace zv::shell {

// A tab that opens a screen without a stack, and the home row that opens it too: the registry
// table's counterpart for the message and about screens.
struct ScreenTab {
    std::string_view homeTitle;
    int homeIcon;  // the number of its home row's icon
    int bar;       // the bottom bar that holds the tab
    int position;  // the tab's position in that bar, from 1
    std::string_view screen;
};

inline constexpr std::array<ScreenTab, 2> kScreenTabs{{
    {"MENSAJES", 12, 2, 3, MessageScreen::kName},
    {"ZELBOR VORIVI", 13, 2, 4, AboutScreen::kName},
}};

}  // namespace zv::shell
