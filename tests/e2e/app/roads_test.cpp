// Every road of the app as a person walks it: the Qt platform (offscreen) against the sample
// registry, fingers on the window, and what the registry received. A road is a row of data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/road_steps.h"

namespace zv::e2e {
namespace {

// Holds no state of its own: the road comes in as the parameter and the test body starts a new
// AppDriver, so a road cannot lean on what another one did.
class Roads : public ::testing::TestWithParam<Road> {};

TEST_P(Roads, APersonGetsWhereTheRoadLeads) {
    AppDriver app;
    ASSERT_EQ(app.failure(), "");
    const auto& road = GetParam();
    for (std::size_t i = 0; i < road.steps.size(); ++i) {
        const auto& s = road.steps[i];
        // A failed step ends the road at once, since the later steps count on the screen it should
        // have reached. The message counts steps from 1.
        ASSERT_TRUE(walk(app, s)) << "step " << i + 1 << " " << describe(s) << " on "
                                  << app.currentScreen() << ", showing: " << shownList(app);
    }
    // Checked once the last step is done: a road must not leave an alert open or a request still
    // shown as under way.
    EXPECT_TRUE(app.openAlerts().empty());
    EXPECT_FALSE(app.platform().activityIndicator().active());
}

// GoogleTest makes this part of the test's name, so road names may hold only letters, digits and
// underscores, and no two roads may share one.
std::string nameOf(const ::testing::TestParamInfo<Road>& info) {
    return info.param.name;
}

std::string menuOf(const std::string& reg) {
    std::string m = reg;
    // Scene names begin in lower case: "Tirva" gives "tirvaScene". The cast is there because
    // tolower is undefined for negative char values.
    m[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(m[0])));
    return m + "Scene";
}

// The registries whose home rows carry these titles.
struct Establishment {
    std::string home, reg, suffix;
};
// The suffix is what the establishment adds to the query of a search, with its leading "&". TIRVA
// adds nothing, so its requests end right after the common parameters.
const Establishment kEstablishments[] = {{"TIRVA", "Tirva", ""},
                                         {"PeluNa", "Peluna", "&redPELUNA=SI"},
                                         {"HALVIK", "Halvik", "&sistemaNacionalSangre=SI"},
                                         {"CASPUL", "Caspul", "&programaCaspul=SI"}};

// The tabs of an establishment's detail, each opened once, the map last.
std::vector<Step> detailTabs(const std::string& third, Step afterMap) {
    // The step given as afterMap runs while the map tab is the last one opened; the tap on
    // "General" then returns to the first tab before the road goes on.
    return {tap("Prestaciones"), shows("PRESTACIONES"), tap(third), map("Mapas"), afterMap,
            tap("General")};
}

std::vector<Road> establishmentRoads() {
    std::vector<Road> roads;
    for (const auto& e : kEstablishments) {
        // TIRVA's roads take the pictures of the README.
        const auto picture = [&](const std::string& name) {
            // Other establishments get a check in place of the picture, so their roads keep the
            // same number of steps: picture("menu") becomes shows("HALVIK") for HALVIK. Peluna is
            // named apart because its home row reads "PeluNa" while its screens show "PELUNA".
            return e.reg == "Tirva" ? shot(name) : shows(e.reg == "Peluna" ? "PELUNA" : e.home);
        };
        const std::string list = "listView" + e.reg + "Scene", detail = "detail" + e.reg + "Scene";
        // The space closing the sent text is the one before the protocol version in the request
        // line, so the query must end there. TIRVA's "nombre=hospital " does not match a line that
        // goes on with "&redPELUNA=SI".
        std::vector<Step> search{
            home(e.home), screen(menuOf(e.reg)), picture("menu"), tap("Buscar Establecimiento"),
            screen("buscar" + e.reg + "Scene"), type("hospital"), picture("search"), tap("Buscar"),
            sent("GET /zelbor/services/rest/establecimiento/buscar?nombre=hospital" + e.suffix +
                 " "),
            screen(list), picture("list"),
            // The second: TIRVA's first hospital is one of those the sample data leave without a
            // map position, and the road ends on the map.
            row(2), sent("/establecimiento/camas/"), screen(detail), picture("detail")};
        for (auto& s : detailTabs("Camas", picture("map"))) search.push_back(s);
        // Two back keys undo the two openings one by one: detail to list, then list to search.
        for (auto s : {back(), screen(list), back(), screen("buscar" + e.reg + "Scene")})
            search.push_back(s);
        roads.push_back({e.reg + "SearchListDetailAndBack", search});

        // The province comes from the picker sheet, not from typing. The report is a tab beside
        // the list, so the road must return to "Listado" before it can tap a row.
        roads.push_back({e.reg + "ListingWithItsReport",
                         {home(e.home), screen(menuOf(e.reg)), tap("Listados & Reportes"),
                          screen("listadosReportes" + e.reg + "Scene"), tap("Provincia"),
                          picture("listing"), pick("Buenos Aires"), tap("Buscar"),
                          sent("establecimiento/cantidadEstablecimientos?"), screen(list),
                          tap("Reporte"), showsPart("Porcentaje: "), picture("report"),
                          tap("Listado"), firstRow(), screen(detail)}});

        // The coordinates are part of the expected request, so the position the app reports must
        // be exactly this one. The list was opened straight from the menu, so the second back key
        // lands there and not on a search screen.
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

// Five rows of one screen lead to the same list and detail scenes, so only the request tells them
// apart. CAPS and HOSPITALES differ in tipologia alone, and the closing space keeps further
// parameters from slipping in.
std::vector<Road> locatorRoads() {
    const std::pair<const char*, const char*> rows[] = {
        {"PELUNA", "&redPELUNA=SI"},
        {"HALVIK", "&sistemaNacionalSangre=SI"},
        {"CASPUL", "&programaCaspul=SI"},
        {"CAPS", "&tipologia=50&dependencia=21"},
        {"HOSPITALES", "&tipologia=10&dependencia=21"}};
    std::vector<Road> roads;
    for (const auto& [title, suffix] : rows) {
        roads.push_back(
            {std::string("Locator") + title,
             {home("GEOTIRVA"), screen("geoTirvaScene"), tap(title),
              sent(std::string("&cantidad=20") + suffix + " "), screen("listViewGeoTirvaScene"),
              firstRow(), screen("detailGeoTirvaScene"), map("Mapas"), back(),
              screen("listViewGeoTirvaScene")}});
    }
    return roads;
}

// Both outlets walk the same three roads; the table holds the words and the resource in which they
// differ.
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
        roads.push_back(
            {o.reg + "ByName",
             {home(o.home), screen(menuOf(o.reg)), tap(o.search), screen(search), type("a"),
              tap("Buscar"), sent(o.resource + "/buscar?nombre=a "), screen(list), firstRow(),
              screen(detail), map("Mapa"), back(), screen(list)}});
        // A code leads straight to the detail with no list between, so one back key returns to the
        // search. The "Código" tab is tapped before typing because the step types into the first
        // field on show.
        roads.push_back({o.reg + "ByCode",
                         {home(o.home), tap(o.search), screen(search), tap("Código"),
                          type(o.reg == "Quibo" ? "70100001" : "80100001"), tap("Buscar"),
                          sent(o.resource + "/"), screen(detail), back(), screen(search)}});
        roads.push_back(
            {o.reg + "Listing",
             {home(o.home), tap(o.listing), screen("listados" + o.reg + "Scene"), tap("Provincia"),
              pick("Buenos Aires"), tap("Buscar"), sent(o.resource + "/buscar?provincia=2"),
              screen(list), firstRow(), screen(detail)}});
    }
    return roads;
}

// These roads share too little to be built from a table. One tap on "Buscar" in the Moldek listing
// must send two requests, the list and the count for its report. The ministry is reached by typing
// 3 or by choosing Catamarca, and both must send the same request.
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

// The screens of the home screen's own rows. These roads take the README's other pictures.
std::vector<Road> shellRoads() {
    // Looked for at the start and tapped after the scroll, so both steps must use the very same
    // text.
    const std::string headline = "Campaña de vacunación antigripal 2024";
    return {
        {"HomeAndItsNews",
         {screen("homeScene"), shows(headline), shot("home"), scrollUp(260), shows("GEOTIRVA"),
          shot("home-list"), tap(headline), shows("15/04/2024"), shot("news")}},
        {"Message", {home("MENSAJES"), screen("messageScene"), shot("message")}},
        {"About", {home("ZELBOR VORIVI"), screen("aboutScene"), shot("about")}},
    };
}

// Gathers the families into one list. Their names meet here, so they must differ across families
// as well as within one.
std::vector<Road> allRoads() {
    std::vector<Road> roads;
    for (auto family : {establishmentRoads(), locatorRoads(), outletRoads(),
                        professionalAndMinistryRoads(), shellRoads()}) {
        roads.insert(roads.end(), family.begin(), family.end());
    }
    return roads;
}

// The list is built while the tests are registered, before any of them runs, so the functions that
// make roads can only describe steps and must not need a running app.
INSTANTIATE_TEST_SUITE_P(EveryFamily, Roads, ::testing::ValuesIn(allRoads()), nameOf);

}  // namespace
}  // namespace zv::e2e
