// The map tab: the page's address, the alert without a position, the popup's rectangle and its
// closing on every road out of the screen.
#include "screens/details/map_page.h"

#include <gtest/gtest.h>

#include "kit/ui/image_button.h"
#include "shell/state/bottom_bar.h"
#include "tests/screens/details/detail_fixture.h"
#include "tests/screens/details/records.h"

namespace zv::screens::test_support {
namespace {

using shell::RegistryTag;

// The name is pasted into the XML as it stands, so a caller that wants a bare ampersand writes
// "&amp;". The position is a whole element, or an empty string for a record that has none.
shell::Record placeNamed(const std::string& name, const std::string& position) {
    return recordOf("<farmacia><nombre>" + name + "</nombre>" + position + "</farmacia>");
}

// The zoom of 16 differs from the 15 that the query carries when the element is absent, so a query
// that ignored the record's own zoom would fail.
const std::string kPosition =
    "<coordenadasDeMapa><latitud>-24.7859</latitud><longitud>-65.4117</longitud>"
    "<nivelZoom>16</nivelZoom></coordenadasDeMapa>";

// The values stand between "$" signs, so a "$" inside a title has to be encoded: "$1" goes as
// "%241" and cannot be taken for the closing sign. The signs around the values stay bare.
TEST(MapPageQuery, EncodesEveryValueBetweenItsSigns) {
    struct Case {
        std::string name, title;
    };
    // The entity in the second case is decoded when the record is read, before the query is built:
    // "A &amp; B" becomes "A & B", and only then "A%20%26%20B".
    for (const auto& c :
         {Case{"Hospital San Roque", "Hospital%20San%20Roque"},
          Case{"A &amp; B $1 #2", "A%20%26%20B%20%241%20%232"},
          Case{"Clínica Señor", "Cl%C3%ADnica%20Se%C3%B1or"}, Case{"a=b?c/d", "a%3Db%3Fc%2Fd"}}) {
        EXPECT_EQ(mapPageQuery(placeNamed(c.name, kPosition)),
                  "latitude=$-24.7859$&longitude=$-65.4117$&zoom=$16$&title=$" + c.title + "$")
            << c.name;
    }
    // The title goes as received: no letter repair.
    const auto query = mapPageQuery(placeNamed("Cl\xC3\x83\xC2\xADnica", kPosition));
    // The four bytes are encoded one by one. With the letter repaired first, the title would read
    // "Cl%C3%ADnica".
    EXPECT_EQ(query->substr(query->find("&title=")), "&title=$Cl%C3%83%C2%ADnica$");
}

// Absent, empty and "null" are three different things here. An absent zoom gives 15 and an absent
// name an empty title, while an empty latitude or zoom is sent as "$$". A coordinate that is
// missing or holds the text "null" leaves no query at all.
TEST(MapPageQuery, ZoomAndTitleDefaultsAndTheMissingPositions) {
    EXPECT_EQ(
        mapPageQuery(recordOf("<x><coordenadasDeMapa><latitud>1.5</latitud><longitud>2</longitud>"
                              "</coordenadasDeMapa></x>")),
        "latitude=$1.5$&longitude=$2$&zoom=$15$&title=$$");
    EXPECT_EQ(mapPageQuery(placeNamed("",
                                      "<coordenadasDeMapa><latitud></latitud><longitud>2</longitud>"
                                      "<nivelZoom></nivelZoom></coordenadasDeMapa>")),
              "latitude=$$&longitude=$2$&zoom=$$&title=$$");
    for (const std::string& position :
         {std::string("<coordenadasDeMapa><latitud>null</latitud><longitud>2</longitud>"
                      "</coordenadasDeMapa>"),
          std::string("<coordenadasDeMapa><latitud>1</latitud><longitud>null</longitud>"
                      "</coordenadasDeMapa>"),
          std::string("<coordenadasDeMapa><latitud>1</latitud></coordenadasDeMapa>"),
          std::string("<coordenadasDeMapa/>"), std::string("")}) {
        EXPECT_FALSE(mapPageQuery(placeNamed("X", position))) << position;
    }
}

// A screen wider than the content area: the views start at screenX, left of the content's edge.
class MapTab : public DetailFixture {
  protected:
    // With screenX at -40, a popup laid out from the content's own left edge at 0 fails the xMin
    // check; with screenX at 0 the two would look alike.
    MapTab() : DetailFixture({.metrics = {.screenX = -40}}) {}
    // Positions count from 1, as in the registry, and the list from 0, hence the subtraction. The
    // list's at() throws on a position that has no tab.
    void tapBottomTab(int bar, int position) {
        const auto b = state->bar(bar).list.at(position - 1)->contentBounds();
        p.tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
        settle();
    }
};

TEST_F(MapTab, OpensThePageOverTheViewAreaDownToTheBottomBar) {
    struct Case {
        RegistryTag tag;
        std::string xml, tab;
        int bar;
    };
    // The cases differ in what the rectangle and the tap depend on: GeoTirva ends at the second
    // bottom bar, and the ministry's tab is called "Mapa" instead of "Mapas".
    for (const auto& c : {Case{RegistryTag::Tirva, kFullEstablishment, "Mapas", 1},
                          Case{RegistryTag::GeoTirva, kFullEstablishment, "Mapas", 2},
                          Case{RegistryTag::Ministerio, kFullMinistry, "Mapa", 1}}) {
        auto& screen = openDetail(c.tag, recordOf(c.xml));
        tapTab(c.tab);
        ASSERT_TRUE(p.popup) << c.tab;
        EXPECT_EQ(p.popup->page, "mapGeoLocated.html");
        // The expected query comes from the same function, so this checks that the page receives
        // it unchanged; its spelling is covered by the MapPageQuery tests.
        EXPECT_EQ(p.popup->query, mapPageQuery(recordOf(c.xml)));
        const auto rect = p.popup->rect;
        // Over the views, which start at the visible screen's left edge.
        EXPECT_EQ(rect.xMin, state->screenX);
        EXPECT_EQ(rect.width(), state->screenWidth);
        // Y grows downwards: the popup's top is the tab bar's lower edge, and its bottom, checked
        // next, is the bottom bar's upper edge.
        EXPECT_NEAR(rect.yMin, screen.tabBar()->contentBounds().yMax, 1e-9);
        EXPECT_NEAR(rect.yMax, state->bar(c.bar).contentBounds().yMin, 1e-9) << c.bar;
        // The views fade out beneath it.
        settle();
        EXPECT_EQ(screen.views()[0]->alpha(), 0);
        tapTab("General");
        EXPECT_FALSE(p.popup);
    }
    // One opening for each of the three cases: going back to "General" closes the page without
    // opening another.
    EXPECT_EQ(p.popupsOpened, 3);
}

TEST_F(MapTab, ANameWithAStrayByteReachesThePageAsUtf8AndTheRowsAsReceived) {
    // A Latin-1 "ñ", which the reader passes through unchanged.
    const std::string name = "Farmacia Espa\xF1ola";
    std::string xml = kFullPharmacy;
    // The 16 is the length of "FARMACIA CENTRAL", so the tags around the name stay whole.
    xml.replace(xml.find("FARMACIA CENTRAL"), 16, name);
    auto& screen = openDetail(RegistryTag::Quibo, recordOf(xml));
    const auto rows = rowTexts(*screen.views().front());
    ASSERT_FALSE(rows.empty());
    EXPECT_NE(rows.front().find(name), std::string::npos) << rows.front();
    tapTab("Mapa");
    ASSERT_TRUE(p.popup);
    // The page decodes its query as UTF-8: the stray byte goes as U+FFFD, the rest as it was.
    const auto& query = p.popup->query;
    // F1 would begin a longer UTF-8 sequence, but the "o" after it cannot continue one. That
    // single byte becomes EF BF BD, and the "o" is kept.
    EXPECT_EQ(query.substr(query.find("&title=")), "&title=$Farmacia%20Espa%EF%BF%BDola$");
    EXPECT_EQ(query.substr(0, query.find("&title=")),
              "latitude=$-31.41$&longitude=$-64.18$&zoom=$15$");
    // The replacement is made for the page's query alone; the stored record still holds the F1
    // byte.
    EXPECT_EQ(state->detailTable(RegistryTag::Quibo).field("nombre").text(), name);
}

TEST_F(MapTab, WithoutAPositionAlertsOnceAndKeepsTheTab) {
    std::string xml = kFullEstablishment;
    // The 17 characters are the nine of the opening tag and the eight of the number. The closing
    // tag stays, so the latitude reads "null" and the longitude is still there.
    xml.replace(xml.find("<latitud>-24.7859"), 17, "<latitud>null");
    auto& screen = openDetail(RegistryTag::Caspul, recordOf(xml));
    tapTab("Mapas");
    settle();
    ASSERT_EQ(p.alertsShown.size(), 1u);
    EXPECT_EQ(p.alertsShown[0].title, "Aviso");
    EXPECT_EQ(p.alertsShown[0].message, "No se encontraron cordenadas de mapa");
    EXPECT_EQ(p.alertsShown[0].buttons, std::vector<std::string>{"OK"});
    EXPECT_FALSE(p.popup);
    // The tab counts as chosen although no page opened, which is why the second tap on it below
    // raises no second alert.
    EXPECT_EQ(screen.currentTab(), 4);
    EXPECT_EQ(screen.tabBar()->highlight()->id, 4);
    // An entry of views() may be null, so each one is checked before its alpha is read.
    for (const auto& view : screen.views()) {
        if (view) {
            EXPECT_EQ(view->alpha(), 0);
        }
    }
    tapTab("Mapas");  // the current tab: nothing again
    EXPECT_EQ(p.alertsShown.size(), 1u);
    tapTab("General");
    settle();
    EXPECT_EQ(screen.views()[0]->alpha(), 1);

    // A pharmacy without coordinates at all: the same alert.
    openDetail(RegistryTag::Quibo, recordOf("<farmacia><nombre>F</nombre></farmacia>"));
    tapTab("Mapa");
    // The fixture's list of alerts runs on through the test: one from the establishment and one
    // from this pharmacy.
    EXPECT_EQ(p.alertsShown.size(), 2u);
    EXPECT_FALSE(p.popup);
}

TEST_F(MapTab, EveryRoadOutClosesThePage) {
    enum class Road { BackButton, BackKey, HomeTab };
    // Each round opens a new detail screen, so the road before it must have taken both the page
    // and the screen away.
    for (Road road : {Road::BackButton, Road::BackKey, Road::HomeTab}) {
        openDetail(RegistryTag::Tirva, recordOf(kFullEstablishment));
        tapTab("Mapas");
        ASSERT_TRUE(p.popup);
        switch (road) {
            case Road::BackButton: {
                // The back button lies at the navigation bar's left end.
                const auto b = p.boundsOfText("TIRVA");
                ASSERT_TRUE(b);
                // The title "TIRVA" supplies only the height of the tap; the x of 12 is what hits
                // the button.
                p.tap(12, (b->yMin + b->yMax) / 2);
                settle();
                break;
            }
            case Road::BackKey:
                EXPECT_TRUE(p.key("back", engine::KeyPhase::Up));
                settle();
                break;
            case Road::HomeTab:
                tapBottomTab(1, 1);
                break;
        }
        EXPECT_FALSE(p.popup) << static_cast<int>(road);
        EXPECT_EQ(detail(), nullptr) << static_cast<int>(road);
    }
}

TEST_F(MapTab, ComingBackThroughTheBottomTabShowsGeneralWithoutPage) {
    openDetail(RegistryTag::Tirva, recordOf(kFullEstablishment));
    tapTab("Mapas");
    tapBottomTab(1, 1);  // home
    ASSERT_FALSE(p.popup);
    const auto tirva = shell::registry(RegistryTag::Tirva);
    state->bar(1).setVisible(true);
    // The registry's position counts from 1 as well, so it goes to the helper unchanged.
    tapBottomTab(1, tirva.position);
    ASSERT_NE(detail(), nullptr);
    EXPECT_EQ(detail()->currentTab(), 1);
    EXPECT_EQ(detail()->views()[0]->alpha(), 1);
    EXPECT_FALSE(p.popup);
}

TEST_F(MapTab, BackActsOnceAndIsDroppedWhenAnotherRoadWins) {
    openDetail(RegistryTag::Quibo, recordOf(kFullPharmacy));
    // This is a copy, so it still shows the stack as it was after the key has taken an entry off.
    const auto before = state->sceneTable(RegistryTag::Quibo);
    EXPECT_TRUE(p.key("back", engine::KeyPhase::Up));
    EXPECT_FALSE(p.key("back", engine::KeyPhase::Up));  // the screen has left: the key is not its
    // The stack is shorter before anything settles, while the scene on show is compared only after
    // settle().
    EXPECT_EQ(state->sceneTable(RegistryTag::Quibo).size(), before.size() - 1);
    settle();
    EXPECT_EQ(host().currentName(), before.front());

    // Back, then the home tab within the 10 ms: home stays on show.
    openDetail(RegistryTag::Quibo, recordOf(kFullPharmacy));
    EXPECT_TRUE(p.key("back", engine::KeyPhase::Up));
    const auto b = state->bar(1).list.at(0)->contentBounds();
    // Nothing settles between the key and this touch, so the step back is still waiting when the
    // home tab is chosen. A settle() here would let it finish first, and the two roads would no
    // longer compete.
    p.touch(engine::TouchPhase::Began, (b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    p.touch(engine::TouchPhase::Ended, (b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    settle();
    EXPECT_EQ(host().currentName(), "homeScene");
}

}  // namespace
}  // namespace zv::screens::test_support
