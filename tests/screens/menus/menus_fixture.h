#pragma once

#include <string>

#include "screens/menus/search_screen.h"
#include "tests/screens/support/app_fixture.h"

namespace zv::screens::test_support {

using shell::RegistryTag;

// Answers as the registry services write them.
inline std::string answer(const std::string& body) {
    return "<?xml version=\"1.0\"?><respuesta>" + body + "</respuesta>";
}
inline std::string establishmentRows(const char* element, int count) {
    std::string rows;
    for (int i = 1; i <= count; ++i) {
        rows += "<" + std::string(element) + "><codigo>" + std::to_string(i) +
                "</codigo><nombre>Centro " + std::to_string(i) + "</nombre></" + element + ">";
    }
    return rows;
}
inline std::string nearestAnswer(int count) {
    return answer("<resultado>OK</resultado><establecimientos>" +
                  establishmentRows("establecimientoLocalizado", count) + "</establecimientos>");
}

// The app with moves of the search screens: type into a mode's field, press its "Buscar", tap
// a tab, leave for another registry.
class MenusFixture : public AppFixture {
  protected:
    SearchScreen* search() { return dynamic_cast<SearchScreen*>(host().current().get()); }

    void openSearch(RegistryTag tag) {
        const auto module = shell::moduleName(shell::ScreenKind::Search, tag);
        if (module == shell::firstScreen(tag)) {
            openFirst(tag);
        } else {
            open(tag, {shell::firstScreen(tag), module});
        }
    }
    void typeIn(std::size_t mode, const std::string& text) {
        p.type(search()->controls().at(mode).field, text);
    }
    // Presses the "Buscar" that is on show.
    void pressBuscar() { ASSERT_TRUE(tapText("Buscar")); }
    void tapTab(const std::string& tab) { ASSERT_TRUE(tapText(tab)); }

    // Leaves the registry's screen as a home row does.
    void leaveForHome() {
        host().gotoScene("homeScene", engine::SceneEffect::CrossFade);
        settle();
    }

    std::string lastAlert() const {
        return p.alertsShown.empty() ? std::string() : p.alertsShown.back().message;
    }
};

}  // namespace zv::screens::test_support
