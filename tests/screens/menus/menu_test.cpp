// The registry menus and the locator: their buttons and rows, and the nearest-establishments flow.
#include <gtest/gtest.h>

#include "menus_fixture.h"
#include "screens/menus/locator_screen.h"
#include "screens/menus/menu_screen.h"

namespace zv::screens::test_support {
namespace {

using shell::ScreenKind;

// A menu button and the kind of screen it opens; the scene name is worked out from the kind and
// the registry.
struct MenuPush {
    RegistryTag tag;
    const char* label;
    ScreenKind opens;
};

class MenuButtons : public MenusFixture, public ::testing::WithParamInterface<MenuPush> {};

// Follows one button there and back. The scene stack and the screen on show are both checked at
// each end, since either could change without the other.
TEST_P(MenuButtons, PushTheirScreenOverAFreshMenu) {
    const auto& c = GetParam();
    openFirst(c.tag);
    const std::string menu = shell::firstScreen(c.tag);
    const std::string target = shell::moduleName(c.opens, c.tag);
    ASSERT_TRUE(tapText(c.label));
    settle();
    // Compares the whole stack, so a target pushed twice or a menu that was replaced would fail
    // here.
    EXPECT_EQ(state->sceneTable(c.tag), (shell::SceneStack{menu, target}));
    EXPECT_EQ(host().currentName(), target);
    // Back (the Android key of the pushed screen) shows the menu again, built anew.
    ASSERT_TRUE(p.key("back", engine::KeyPhase::Up));
    settle();
    EXPECT_EQ(state->sceneTable(c.tag), (shell::SceneStack{menu}));
    // The name in the stack does not show what was built, so the type of the current screen is
    // checked too.
    EXPECT_NE(dynamic_cast<MenuScreen*>(host().current().get()), nullptr);
    EXPECT_TRUE(p.showsText("CONSULTAS"));
    EXPECT_TRUE(p.requests().size() <= 1);  // the splash's news at most
}

// No name function is given, so gtest numbers the cases from 0 in this order; a case inserted in
// the middle shifts the numbers after it.
INSTANTIATE_TEST_SUITE_P(
    Registries, MenuButtons,
    ::testing::Values(MenuPush{RegistryTag::Tirva, "Listados & Reportes", ScreenKind::Listing},
                      MenuPush{RegistryTag::Tirva, "Buscar Establecimiento", ScreenKind::Search},
                      MenuPush{RegistryTag::Peluna, "Listados & Reportes", ScreenKind::Listing},
                      MenuPush{RegistryTag::Peluna, "Buscar Establecimiento", ScreenKind::Search},
                      MenuPush{RegistryTag::Halvik, "Buscar Establecimiento", ScreenKind::Search},
                      MenuPush{RegistryTag::Caspul, "Listados & Reportes", ScreenKind::Listing},
                      MenuPush{RegistryTag::Quibo, "Listado de Farmacias", ScreenKind::Listing},
                      MenuPush{RegistryTag::Quibo, "Buscar Farmacia", ScreenKind::Search},
                      MenuPush{RegistryTag::Dunek, "Listado de Droguerías", ScreenKind::Listing},
                      MenuPush{RegistryTag::Dunek, "Buscar Droguería", ScreenKind::Search},
                      MenuPush{RegistryTag::Moldek, "Listados & Reportes", ScreenKind::Listing},
                      MenuPush{RegistryTag::Moldek, "Buscar Profesional", ScreenKind::Search}));

TEST_F(MenusFixture, OnlyTheEstablishmentMenusOfferTheNearest) {
    for (auto tag :
         {RegistryTag::Tirva, RegistryTag::Peluna, RegistryTag::Halvik, RegistryTag::Caspul,
          RegistryTag::Quibo, RegistryTag::Dunek, RegistryTag::Moldek}) {
        openFirst(tag);
        // The four registries of establishments. The pharmacy, drugstore and professional menus
        // must not show the button.
        const bool establishments = tag == RegistryTag::Tirva || tag == RegistryTag::Peluna ||
                                    tag == RegistryTag::Halvik || tag == RegistryTag::Caspul;
        EXPECT_EQ(p.showsText(MenuScreen::kNearestLabel), establishments)
            << shell::registry(tag).name;
        // The title shows that the menu did open; otherwise a missing button could just mean a
        // missing screen.
        EXPECT_TRUE(p.showsText(std::string(shell::registry(tag).title)));
    }
}

// A nearest search from a menu button or a locator row.
struct NearestCase {
    RegistryTag opened;   // the stack the screen is in
    const char* pressed;  // the button label or row title
    const char* ending;   // what the query ends with after "&cantidad=20"
    RegistryTag filled;   // whose dataTable the answer fills
    // True for the menu cases and false for the locator rows, where the stored report has to
    // survive the search.
    bool emptiesReport;
};

class NearestSearch : public MenusFixture, public ::testing::WithParamInterface<NearestCase> {};

// Walks through the whole flow: press, wait for the position, one request, the answer stored, the
// list pushed. The indicator must be on from the press until the answer has been handled.
TEST_P(NearestSearch, SendsItsFilterLastAndOpensItsList) {
    const auto& c = GetParam();
    // Puts a report in place first, so that emptying it can be told from leaving it alone.
    state->reportTable(c.filled) = {shell::Record::Text("earlier report")};
    openFirst(c.opened);
    ASSERT_TRUE(tapText(c.pressed));
    EXPECT_TRUE(p.indicatorOn());  // while the position is awaited
    // Counted after the press and before the position, so the request is shown to wait for the
    // position.
    const auto before = p.requests().size();
    p.deliverPosition(-34.5, -65);
    ASSERT_EQ(p.requests().size(), before + 1);
    // The filter comes after the count: for the CAPS row the query ends in
    // "&cantidad=20&tipologia=50&dependencia=21". The whole numbers lose their decimals, so -65.0
    // is sent as -65.
    EXPECT_EQ(lastRequestPath(),
              "establecimiento/buscarCercanos?latitud=-34.5&longitud=-65"
              "&cantidad=20" +
                  std::string(c.ending));
    p.respondLast(nearestAnswer(1));
    settle();
    EXPECT_FALSE(p.indicatorOn());
    ASSERT_EQ(state->dataTable(c.filled).size(), 1u);
    EXPECT_EQ(state->dataTable(c.filled)[0].field("codigo"), "1");
    EXPECT_EQ(state->reportTable(c.filled).empty(), c.emptiesReport);
    const auto list = shell::moduleName(ScreenKind::ListView, c.filled);
    // The list is named after the registry that was filled but pushed on the stack that was open.
    // In the cases below the two are the same.
    EXPECT_EQ(state->sceneTable(c.opened), (shell::SceneStack{shell::firstScreen(c.opened), list}));
    EXPECT_EQ(host().currentName(), list);
}

// The same filter serves a menu and its locator row, for example "&redPELUNA=SI" from both. What
// differs is where the answer goes: a locator row fills GeoTirva's table, not that of the registry
// it names.
INSTANTIATE_TEST_SUITE_P(
    MenusAndRows, NearestSearch,
    ::testing::Values(
        NearestCase{RegistryTag::Tirva, MenuScreen::kNearestLabel, "", RegistryTag::Tirva, true},
        NearestCase{RegistryTag::Peluna, MenuScreen::kNearestLabel, "&redPELUNA=SI",
                    RegistryTag::Peluna, true},
        NearestCase{RegistryTag::Halvik, MenuScreen::kNearestLabel, "&sistemaNacionalSangre=SI",
                    RegistryTag::Halvik, true},
        NearestCase{RegistryTag::Caspul, MenuScreen::kNearestLabel, "&programaCaspul=SI",
                    RegistryTag::Caspul, true},
        NearestCase{RegistryTag::GeoTirva, "PELUNA", "&redPELUNA=SI", RegistryTag::GeoTirva, false},
        NearestCase{RegistryTag::GeoTirva, "HALVIK", "&sistemaNacionalSangre=SI",
                    RegistryTag::GeoTirva, false},
        NearestCase{RegistryTag::GeoTirva, "CASPUL", "&programaCaspul=SI", RegistryTag::GeoTirva,
                    false},
        NearestCase{RegistryTag::GeoTirva, "CAPS", "&tipologia=50&dependencia=21",
                    RegistryTag::GeoTirva, false},
        NearestCase{RegistryTag::GeoTirva, "HOSPITALES", "&tipologia=10&dependencia=21",
                    RegistryTag::GeoTirva, false}));

TEST_F(MenusFixture, PositionsGoIntoTheQueryAsQueriesWriteNumbers) {
    struct Position {
        double latitude, longitude;
        const char* query;
    };
    // The expected texts match printf's %.14g: trailing zeros go, at most 14 significant digits
    // stay, and a value under 0.0001 takes an exponent, so 0.00005 becomes 5e-05. In the third
    // position the final digits 6789 are rounded to 679.
    const Position positions[] = {
        {-24.0, -65.0, "latitud=-24&longitud=-65"},
        {-24.78, -65.41, "latitud=-24.78&longitud=-65.41"},
        // 15 significant digits go in with 14.
        {-34.6037123456789, -58.3815912345678,
         "latitud=-34.603712345679&longitud=-58.381591234568"},
        {0.00005, 12.0, "latitud=5e-05&longitud=12"},
    };
    openFirst(RegistryTag::Tirva);
    for (const auto& pos : positions) {
        ASSERT_TRUE(tapText(MenuScreen::kNearestLabel));
        p.deliverPosition(pos.latitude, pos.longitude);
        EXPECT_EQ(lastRequestPath(),
                  "establecimiento/buscarCercanos?" + std::string(pos.query) + "&cantidad=20");
        // An answer without establishments opens no list, so the menu stays on screen and the next
        // position can start from the same button.
        p.respondLast(answer("<resultado>OK</resultado>"));
    }
}

TEST_F(MenusFixture, AFailedPositionShowsTwoAlertsAndSendsNothing) {
    for (auto tag : {RegistryTag::Peluna, RegistryTag::GeoTirva}) {
        openFirst(tag);
        // The loop runs for two registries, so earlier alerts are dropped to make the count of two
        // hold for each round.
        p.alertsShown.clear();
        const auto before = p.requests().size();
        ASSERT_TRUE(tapText(tag == RegistryTag::GeoTirva ? "CAPS" : MenuScreen::kNearestLabel));
        p.deliverLocationError("1", "Location services are off");
        // Both alerts are recorded as soon as the error arrives, even though the second only opens
        // once the first is dismissed.
        ASSERT_EQ(p.alertsShown.size(), 2u);
        EXPECT_EQ(p.alertsShown[0].title, "GPS Location Error");
        EXPECT_EQ(p.alertsShown[0].message, "Location services are off");
        EXPECT_EQ(p.alertsShown[1].title, "Atención");
        EXPECT_EQ(p.alertsShown[1].message, "No se encontro su localización");
        EXPECT_EQ(p.alertsShown[1].buttons, std::vector<std::string>{"Aceptar"});
        // One at a time, the platform's message first.
        ASSERT_NE(p.openAlert(), nullptr);
        EXPECT_EQ(p.openAlert()->title, "GPS Location Error");
        p.pressAlertButton();
        ASSERT_NE(p.openAlert(), nullptr);
        EXPECT_EQ(p.openAlert()->title, "Atención");
        p.pressAlertButton();
        EXPECT_EQ(p.openAlert(), nullptr);
        EXPECT_EQ(p.requests().size(), before);
        EXPECT_FALSE(p.indicatorOn());
        // The stack still holds just the first screen, so no list was opened.
        EXPECT_EQ(state->sceneTable(tag).size(), 1u);
    }
}

TEST_F(MenusFixture, NearestAnswersWithTwentyOrNoEstablishments) {
    struct Outcome {
        std::string answer;
        std::size_t rows;  // 0: the no-establishments alert, nothing changed
        const char* alert;
    };
    // Rows count only with the result word OK: the cases with REGISTER_NOT_FOUND and with no
    // result word carry two rows each and still end in the alert. OK with an empty or absent list
    // is also a failure. A body that cannot be read as an answer, or an empty one, is reported as
    // a connection error instead.
    const Outcome outcomes[] = {
        {nearestAnswer(20), 20, ""},
        {answer("<resultado>OK</resultado><establecimientos/>"), 0,
         "No se encontro establecimientos"},
        {answer("<resultado>OK</resultado>"), 0, "No se encontro establecimientos"},
        {answer("<resultado>REGISTER_NOT_FOUND</resultado>" +
                establishmentRows("establecimientoLocalizado", 2)),
         0, "No se encontro establecimientos"},
        {answer("<establecimientos>" + establishmentRows("establecimientoLocalizado", 2) +
                "</establecimientos>"),
         0, "No se encontro establecimientos"},
        {"<html>Bad gateway", 0, "Error de Conexión"},
        {"", 0, "Error de Conexión"},
    };
    for (const auto& o : outcomes) {
        // What an earlier name search left stays unless the nearest search succeeds.
        state->dataTableCaspul = {shell::Record::Text("earlier")};
        openFirst(RegistryTag::Caspul);
        p.alertsShown.clear();
        ASSERT_TRUE(tapText(MenuScreen::kNearestLabel));
        p.deliverPosition(-31.4, -64.18);
        p.respondLast(o.answer);
        settle();
        EXPECT_FALSE(p.indicatorOn());
        if (o.rows > 0) {
            EXPECT_EQ(state->dataTableCaspul.size(), o.rows);
            EXPECT_TRUE(p.alertsShown.empty());
        } else {
            // One row is the "earlier" record stored above; none of the failing answers holds
            // exactly one, so a size of 1 means the table was left alone.
            EXPECT_EQ(state->dataTableCaspul.size(), 1u) << o.answer;
            EXPECT_EQ(lastAlert(), o.alert) << o.answer;
            EXPECT_EQ(state->sceneTableCaspul, (shell::SceneStack{"caspulScene"}));
        }
    }
}

TEST_F(MenusFixture, ATransportErrorLeavesTheLocatorAsItWas) {
    openFirst(RegistryTag::GeoTirva);
    ASSERT_TRUE(tapText("HOSPITALES"));
    p.deliverPosition(-24.78, -65.41);
    // The request just sent is the last one, so its index is the count less one.
    p.failRequest(p.requests().size() - 1);
    EXPECT_EQ(lastAlert(), "Error de Conexión");
    EXPECT_FALSE(p.indicatorOn());
    EXPECT_TRUE(state->dataTableGeoTirva.empty());
    EXPECT_EQ(state->sceneTableGeoTirva, (shell::SceneStack{"geoTirvaScene"}));
}

// Presses the same button three times: at the start, while the position is awaited and while the
// request is out. Only the first press may have an effect.
TEST_F(MenusFixture, OneNearestFlowAtATimeFromPressToAnswer) {
    for (auto tag : {RegistryTag::Halvik, RegistryTag::GeoTirva}) {
        openFirst(tag);
        const char* press = tag == RegistryTag::GeoTirva ? "CASPUL" : MenuScreen::kNearestLabel;
        const auto before = p.requests().size();
        ASSERT_TRUE(tapText(press));
        // While the position is awaited, and while the request is out.
        ASSERT_TRUE(tapText(press));
        // A second flow would have added a listener of its own, and one position would then send
        // two requests.
        EXPECT_EQ(p.locationListenerCount(), 1u);
        p.deliverPosition(-24.78, -65.41);
        ASSERT_TRUE(tapText(press));
        // The listener is gone once the position has arrived, and the third press must not add a
        // new one while the request is out.
        EXPECT_EQ(p.locationListenerCount(), 0u);
        EXPECT_EQ(p.requests().size(), before + 1);
        p.respondLast(nearestAnswer(2));
        settle();
        // The first screen and a single list: the ignored presses left nothing behind that could
        // push a second one.
        EXPECT_EQ(state->sceneTable(tag).size(), 2u);
    }
}

TEST_F(MenusFixture, LocatorRowsShowTheirTextsCut) {
    openFirst(RegistryTag::GeoTirva);
    // The two cut texts come to 35 bytes each in UTF-8: 32 bytes of text, with two for each
    // accented letter, and three dots. "Centros CASPUL más Cercanos" has 28 bytes and stays whole.
    for (const char* shown :
         {"PELUNA", "HALVIK", "CASPUL", "CAPS", "HOSPITALES", "Centros de vacunación más Cerc...",
          "Centros de donación de sangre m...", "Centros CASPUL más Cercanos", "Más Cercanos"}) {
        EXPECT_TRUE(p.showsText(shown)) << shown;
    }
    // The thumbnail sits 40 from the row's left edge, the list at the screen's.
    auto* locator = dynamic_cast<LocatorScreen*>(host().current().get());
    // The cast gives null if another screen is current, so this has to stop the test before the
    // list is read.
    ASSERT_NE(locator, nullptr);
    EXPECT_EQ(locator->list()->x(), state->screenX);
}

}  // namespace
}  // namespace zv::screens::test_support
