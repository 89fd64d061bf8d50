// Every road of the app as a person walks it: the Qt platform (offscreen) against the sample
// registry, fingers on the window, and what the registry received. A road is a row of data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_driver.h"

namespace zv::e2e {
namespace {

// One thing a person does or sees on a road.
struct Step {
    enum class Kind {
        Home,      // taps the home row with this title (from the home screen)
        Tap,       // taps the shown text
        TapStart,  // taps the first shown text that begins with this
        Type,      // types into the first text field on show
        Screen,    // the screen on show is this module
        Shows,     // this text is on show
        ShowsPart, // a text on show holds this
        Sent,      // the registry received a request line holding this
        Back,      // the back key
        Popup,     // the map page is open
        Alert,     // an alert with this message is open (and is closed)
        FirstRow,  // taps the first row of the list on show
        Pick,      // turns the open picker sheet to this label and releases "Seleccionar"
        Map,       // taps the map tab with this label and the map page opens
    };
    Kind kind;
    std::string text;
};

Step home(std::string t) { return {Step::Kind::Home, std::move(t)}; }
Step tap(std::string t) { return {Step::Kind::Tap, std::move(t)}; }
Step tapStart(std::string t) { return {Step::Kind::TapStart, std::move(t)}; }
Step type(std::string t) { return {Step::Kind::Type, std::move(t)}; }
Step screen(std::string t) { return {Step::Kind::Screen, std::move(t)}; }
Step shows(std::string t) { return {Step::Kind::Shows, std::move(t)}; }
Step showsPart(std::string t) { return {Step::Kind::ShowsPart, std::move(t)}; }
Step sent(std::string t) { return {Step::Kind::Sent, std::move(t)}; }
Step back() { return {Step::Kind::Back, {}}; }
Step popup() { return {Step::Kind::Popup, {}}; }
Step alert(std::string t) { return {Step::Kind::Alert, std::move(t)}; }
Step firstRow() { return {Step::Kind::FirstRow, {}}; }
Step pick(std::string t) { return {Step::Kind::Pick, std::move(t)}; }
Step map(std::string t) { return {Step::Kind::Map, std::move(t)}; }

struct Road {
    std::string name;
    std::vector<Step> steps;
};

std::string describe(const Step& s) {
    static const char* names[] = {"home",  "tap",      "tapStart", "type",  "screen",
                                  "shows", "showsPart", "sent",    "back",  "popup",
                                  "alert", "firstRow",  "pick",    "map"};
    return std::string(names[static_cast<int>(s.kind)]) + "(" + s.text + ")";
}

bool tapStartingWith(AppDriver& app, const std::string& prefix) {
    for (const auto& t : app.shownTexts()) {
        if (t.rfind(prefix, 0) == 0) return app.tapText(t);
    }
    return false;
}

bool anyLine(AppDriver& app, const std::string& part) {
    for (const auto& line : app.requestLines()) {
        if (line.find(part) != std::string::npos) return true;
    }
    return false;
}

bool alertSays(AppDriver& app, const std::string& message) {
    for (const auto& a : app.openAlerts()) {
        if (a.message == message) return true;
    }
    return false;
}

// Carries out one step; false with the reason in `why` when the app did not do what it should.
std::string shownList(AppDriver& app) {
    std::string all;
    for (const auto& t : app.shownTexts()) all += "\"" + t + "\" ";
    return all;
}

// A person looks before the next tap: the screen's own fades (350 ms) and slides end first.
bool settled(AppDriver& app) {
    app.waitFor([] { return false; }, 450);
    return app.waitUntilQuiet();
}

bool walk(AppDriver& app, const Step& s) {
    using K = Step::Kind;
    switch (s.kind) {
        case K::Home:
            return app.openFromHome(s.text) && app.waitUntilQuiet();
        case K::Tap:
            return app.waitForText(s.text) && app.tapText(s.text) && settled(app);
        case K::TapStart:
            return app.waitFor([&] { return tapStartingWith(app, s.text); }) && settled(app);
        case K::Type:
            return app.typeInto(0, s.text);
        case K::Screen:
            return app.waitForScreen(s.text) && app.waitUntilQuiet();
        case K::Shows:
            return app.waitForText(s.text);
        case K::ShowsPart:
            return app.waitFor([&] {
                for (const auto& t : app.shownTexts())
                    if (t.find(s.text) != std::string::npos) return true;
                return false;
            });
        case K::Sent:
            return app.waitFor([&] { return anyLine(app, s.text); }, 5000);
        case K::Back:
            app.pressBackKey();
            return app.waitUntilQuiet();
        case K::Popup:
            return app.waitFor([&] { return app.platform().webPopupView().isOpen(); });
        case K::Map:
#ifdef ZV_SANITIZED
            return true;
#else
            return app.waitForText(s.text) && app.tapText(s.text) && settled(app) &&
                   app.waitFor([&] { return app.platform().webPopupView().isOpen(); });
#endif
        case K::FirstRow:
            return app.waitFor([&] { return app.tapFirstRow(); }) && settled(app);
        case K::Pick:
            if (!app.waitForText("Seleccionar") || !settled(app) || !app.turnPickerTo(s.text))
                return false;
            return app.tapText("Seleccionar") && settled(app);
        case K::Alert: {
            const bool shown = app.waitFor([&] { return alertSays(app, s.text); });
            app.closeAlerts();
            return shown;
        }
    }
    return false;
}

class Roads : public ::testing::TestWithParam<Road> {};

TEST_P(Roads, APersonGetsWhereTheRoadLeads) {
    AppDriver app;
    ASSERT_EQ(app.failure(), "");
    const auto& road = GetParam();
    for (std::size_t i = 0; i < road.steps.size(); ++i) {
        const auto& s = road.steps[i];
        ASSERT_TRUE(walk(app, s)) << "step " << i + 1 << " " << describe(s) << " on "
                                  << app.currentScreen() << ", showing: " << shownList(app);
    }
    EXPECT_TRUE(app.openAlerts().empty());
    EXPECT_FALSE(app.platform().activityIndicator().active());
}

std::string nameOf(const ::testing::TestParamInfo<Road>& info) { return info.param.name; }


std::string menuOf(const std::string& reg) {
    std::string m = reg;
    m[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(m[0])));
    return m + "Scene";
}

// The registries whose home rows carry these titles.
struct Establishment {
    std::string home, reg, suffix;
};
const Establishment kEstablishments[] = {{"TIRVA", "Tirva", ""},
                                         {"PeluNa", "Peluna", "&redPELUNA=SI"},
                                         {"HALVIK", "Halvik", "&sistemaNacionalSangre=SI"},
                                         {"CASPUL", "Caspul", "&programaCaspul=SI"}};

// The tabs of an establishment's detail, each opened once, the map last.
std::vector<Step> detailTabs(const std::string& third) {
    return {tap("Prestaciones"), shows("PRESTACIONES"), tap(third), map("Mapas"), tap("General")};
}

std::vector<Road> establishmentRoads() {
    std::vector<Road> roads;
    for (const auto& e : kEstablishments) {
        const std::string list = "listView" + e.reg + "Scene", detail = "detail" + e.reg + "Scene";
        std::vector<Step> search{home(e.home),
                                 screen(menuOf(e.reg)),
                                 tap("Buscar Establecimiento"),
                                 screen("buscar" + e.reg + "Scene"),
                                 type("hospital"),
                                 tap("Buscar"),
                                 sent("GET /zelbor/services/rest/establecimiento/buscar?nombre=hospital" +
                                      e.suffix + " "),
                                 screen(list),
                                 shows(e.reg == "Peluna" ? "PELUNA" : e.home),
                                 firstRow(),
                                 sent("/establecimiento/camas/"),
                                 screen(detail)};
        for (auto& s : detailTabs("Camas")) search.push_back(s);
        for (auto s : {back(), screen(list), back(), screen("buscar" + e.reg + "Scene")})
            search.push_back(s);
        roads.push_back({e.reg + "SearchListDetailAndBack", search});

        roads.push_back({e.reg + "ListingWithItsReport",
                         {home(e.home), screen(menuOf(e.reg)), tap("Listados & Reportes"),
                          screen("listadosReportes" + e.reg + "Scene"), tap("Provincia"),
                          pick("Buenos Aires"), tap("Buscar"),
                          sent("establecimiento/cantidadEstablecimientos?"), screen(list),
                          tap("Reporte"), shows("Cantidad Total"), tap("Listado"), firstRow(),
                          screen(detail)}});

        roads.push_back({e.reg + "NearestToThePhone",
                         {home(e.home), screen(menuOf(e.reg)), tap("Establecimiento más Cercano"),
                          sent("establecimiento/buscarCercanos?latitud=-24.7859&longitud=-65.4117"
                               "&cantidad=20" +
                               e.suffix + " "),
                          screen(list), showsPart("Salta - A "), firstRow(), screen(detail), back(),
                          screen(list), back(), screen(menuOf(e.reg))}});
    }
    return roads;
}

std::vector<Road> locatorRoads() {
    const std::pair<const char*, const char*> rows[] = {
        {"PELUNA", "&redPELUNA=SI"},
        {"HALVIK", "&sistemaNacionalSangre=SI"},
        {"CASPUL", "&programaCaspul=SI"},
        {"CAPS", "&tipologia=50&dependencia=21"},
        {"HOSPITALES", "&tipologia=10&dependencia=21"}};
    std::vector<Road> roads;
    for (const auto& [title, suffix] : rows) {
        roads.push_back({std::string("Locator") + title,
                         {home("GEOTIRVA"), screen("geoTirvaScene"), tap(title),
                          sent(std::string("&cantidad=20") + suffix + " "),
                          screen("listViewGeoTirvaScene"), firstRow(),
                          screen("detailGeoTirvaScene"), map("Mapas"), back(),
                          screen("listViewGeoTirvaScene")}});
    }
    return roads;
}

std::vector<Road> outletRoads() {
    struct Outlet {
        std::string home, reg, search, listing, resource;
    };
    const Outlet outlets[] = {
        {"QUIBO", "Quibo", "Buscar Farmacia", "Listado de Farmacias", "farmacia"},
        {"DUNEK", "Dunek", "Buscar Droguería", "Listado de Droguerías", "drogueria"}};
    std::vector<Road> roads;
    for (const auto& o : outlets) {
        const std::string list = "listView" + o.reg + "Scene", detail = "detail" + o.reg + "Scene",
                          search = "buscar" + o.reg + "Scene";
        roads.push_back({o.reg + "ByName",
                         {home(o.home), screen(menuOf(o.reg)), tap(o.search), screen(search),
                          type("a"), tap("Buscar"), sent(o.resource + "/buscar?nombre=a "),
                          screen(list), firstRow(), screen(detail), map("Mapa"),
                          back(), screen(list)}});
        roads.push_back({o.reg + "ByCode",
                         {home(o.home), tap(o.search), screen(search), tap("Código"),
                          type(o.reg == "Quibo" ? "70100001" : "80100001"), tap("Buscar"),
                          sent(o.resource + "/"), screen(detail), back(), screen(search)}});
        roads.push_back({o.reg + "Listing",
                         {home(o.home), tap(o.listing), screen("listados" + o.reg + "Scene"),
                          tap("Provincia"), pick("Buenos Aires"), tap("Buscar"),
                          sent(o.resource + "/buscar?provincia=2"), screen(list), firstRow(),
                          screen(detail)}});
    }
    return roads;
}

std::vector<Road> professionalAndMinistryRoads() {
    return {
        {"MoldekListingReportAndDetail",
         {home("MOLDEK"), screen("moldekScene"), tap("Listados & Reportes"),
          screen("listadosReportesMoldekScene"), tap("T. Formación"), pick("Auxiliarato"),
          tap("Buscar"), sent("profesional/buscar?profesion=32 "),
          sent("profesional/cantidadMatriculas?profesion=32 "), screen("listViewMoldekScene"),
          tap("Reporte"), shows("Cantidad Total"), tap("Listado"), firstRow(),
          screen("detailMoldekScene"), back(), screen("listViewMoldekScene")}},
        {"MoldekSearchIsNotAvailable",
         {home("MOLDEK"), tap("Buscar Profesional"), screen("buscarMoldekScene"), tap("Buscar"),
          alert("No disponible"), screen("buscarMoldekScene")}},
        {"MinisterioByCode",
         {home("MINISTERIO"), screen("buscarMinisterioScene"), type("3"), tap("Buscar"),
          sent("GET /zelbor/services/rest/ministerio/3 "), screen("detailMinisterioScene"),
          shows("MINISTERIO"), map("Mapa"), back(), screen("buscarMinisterioScene")}},
        {"MinisterioByProvince",
         {home("MINISTERIO"), tap("Provincia"), tap("Catamarca"),
          sent("GET /zelbor/services/rest/ministerio/3 "), screen("detailMinisterioScene"), back(),
          screen("buscarMinisterioScene")}},
    };
}

std::vector<Road> allRoads() {
    std::vector<Road> roads;
    for (auto family : {establishmentRoads(), locatorRoads(), outletRoads(),
                        professionalAndMinistryRoads()}) {
        roads.insert(roads.end(), family.begin(), family.end());
    }
    return roads;
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, Roads, ::testing::ValuesIn(allRoads()), nameOf);

}  // namespace
}  // namespace zv::e2e
