// Every request the app sends is answered with the elements the app reads.
#include <gtest/gtest.h>

#include "support/app_reader.h"
#include "support/fetch_answer.h"
#include "support/http_get.h"
#include "support/sample_data.h"

namespace sample_registry::testing {
namespace {

// Describes one request of the app, the success word it must bring and the elements that must be
// in the answer. The table of cases feeds a parameterised test, which sends each request to a
// fresh server and checks the same paths twice: in the parsed XML and through the app's reader.
// Two plain tests add paths that must give 404 and the limit on news items. Resources are
// functions, called only inside the test body, because several take their code from the sample
// data.
struct RouteCase {
    const char* name;
    std::function<QString()> resource;  // built late: the codes come from the data
    QString resultado;
    QStringList paths;  // elements that the app reads, found along each path's first matches
};

// Picks an establishment with the optional parts filled in, so the paths checked on it can be
// demanded outright. A record without a postal code, for one, would fail "domicilio/codigoPostal"
// through no fault of the server. Each optional is tested before it is dereferenced, so the order
// of the conditions matters.
QString fullEstablishment() {
    return establishmentCode([](const Establishment& e) {
        return e.camas && e.participaciones && !e.participaciones->empty() && e.telefonos[0] &&
               e.coordenadasDeMapa && e.coordenadasDeMapa->nivelZoom && e.domicilio &&
               e.domicilio->codigoPostal && e.gln && e.prestaciones.size() > 1 && e.nombre &&
               !e.nombre->isEmpty();
    });
}

// Every case expects "OK" except Ministry, whose answer carries "NO_ERROR". A path such as
// "Noticias/Noticia/titulo" is followed through the first match at each step, so it is the first
// row that must hold the element.
const RouteCase kRoutes[] = {
    {"News",
     [] { return "noticia/buscar?cantidad=10"; },
     "OK",
     {"Noticias/Noticia/titulo", "Noticias/Noticia/fecha", "Noticias/Noticia/detalle"}},
    {"EstablishmentSearch",
     [] { return "establecimiento/buscar?nombre=hospital"; },
     "OK",
     {"cantidadDeResultados", "establecimientos/establecimientoReducido/codigo",
      "establecimientos/establecimientoReducido/nombre",
      "establecimientos/establecimientoReducido/provincia"}},
    {"Nearest",
     [] { return "establecimiento/buscarCercanos?latitud=-31.42&longitud=-64.18&cantidad=20"; },
     "OK",
     {"establecimientos/establecimientoLocalizado/codigo",
      "establecimientos/establecimientoLocalizado/nombre",
      "establecimientos/establecimientoLocalizado/provincia",
      "establecimientos/establecimientoLocalizado/distancia"}},
    {"EstablishmentLookup",
     [] { return "establecimiento/" + fullEstablishment(); },
     "OK",
     {"nombre", "codigo", "gln", "tipologia", "categoriaDeLaTipologia", "dependencia",
      "origenDelFinanciamiento", "regionSanitaria", "domicilio/direccion", "domicilio/codigoPostal",
      "localidad", "provincia", "telefono1/tipo", "telefono1/numero", "participaciones",
      "coordenadasDeMapa/latitud", "coordenadasDeMapa/longitud", "coordenadasDeMapa/nivelZoom"}},
    {"Services",
     [] { return "establecimiento/prestaciones/" + fullEstablishment(); },
     "OK",
     {"prestaciones/prestacion/nombre", "prestaciones/prestacion/disponible"}},
    {"Beds",
     [] { return "establecimiento/camas/" + fullEstablishment(); },
     "OK",
     {"totalCamasFuncionando", "totalCamasHabilitadas", "totalCamasDisponibles",
      "camasTerapiaIntensivaAdultosHabilitadas", "camasUsoTransitorioFuncionando",
      "camasInternacionProlongadaDisponibles"}},
    {"EstablishmentCount",
     [] { return "establecimiento/cantidadEstablecimientos?provincia=2"; },
     "OK",
     {"ItemList/item/descripcion", "ItemList/item/cantidad", "ItemList/item/porcentaje",
      "cantidadTotal"}},
    {"PharmacyListing",
     [] { return "farmacia/buscar?provincia=2"; },
     "OK",
     {"cantidadDeResultados", "farmacias/farmaciaReducida/codigo",
      "farmacias/farmaciaReducida/nombre", "farmacias/farmaciaReducida/provincia"}},
    {"PharmacyLookup",
     [] { return "farmacia/" + sampleData().pharmacies[0].codigo; },
     "OK",
     {"nombre", "localidad", "tipologia", "categoriaTipologia", "dependencia",
      "domicilio/direccion", "provincia", "coordenadasDeMapa/latitud"}},
    {"DrugstoreListing",
     [] { return "drogueria/buscar?dependencia=23"; },
     "OK",
     {"cantidadDeResultados", "droguerias/drogueriaReducida/codigo",
      "droguerias/drogueriaReducida/nombre", "droguerias/drogueriaReducida/provincia"}},
    {"DrugstoreLookup",
     [] { return "drogueria/" + sampleData().drugstores[0].codigo; },
     "OK",
     {"nombre", "tipologia", "dependencia", "origenDelFinanciamiento", "domicilio/direccion",
      "provincia", "coordenadasDeMapa/longitud"}},
    {"Ministry",
     [] { return "ministerio/4"; },
     "NO_ERROR",
     {"nombre", "localidad", "ministroDeSalud", "domicilio/direccion", "provincia",
      "coordenadasDeMapa/latitud"}},
    {"ProfessionalListing",
     [] { return "profesional/buscar"; },
     "OK",
     {"profesionales/profesional/apellido", "profesionales/profesional/nombre",
      "profesionales/profesional/codigo", "profesionales/profesional/tipoDocumento",
      "profesionales/profesional/numeroDocumento",
      "profesionales/profesional/matriculas/matricula/profesion",
      "profesionales/profesional/matriculas/matricula/matricula",
      "profesionales/profesional/matriculas/matricula/jurisdiccion",
      "profesionales/profesional/matriculas/matricula/estado"}},
    {"LicenceCount",
     [] { return "profesional/cantidadMatriculas?"; },
     "OK",
     {"ItemList/item/descripcion", "ItemList/item/cantidad", "cantidadTotal"}},
};

// Prints the case by name in failures; the struct holds a function, which has no readable form.
void PrintTo(const RouteCase& route, std::ostream* out) {
    *out << route.name;
}

class Route : public ::testing::TestWithParam<RouteCase> {};

// Transport, status and content type come first, then the content. The body is fetched with
// httpGet and not fetchAnswer because the status and the header are checked as well.
TEST_P(Route, AnswersWithTheElementsTheAppReads) {
    RegistryProcess server;
    ASSERT_EQ(server.failure(), "");
    const RouteCase& route = GetParam();
    const HttpResult result = httpGet(server.service(route.resource()));
    ASSERT_TRUE(result.ok()) << result.errorText.toStdString();
    EXPECT_EQ(result.status, 200);
    // Compared as a whole, so a change in the spacing or capitals of the header value fails too.
    EXPECT_EQ(result.contentType, "application/xml; charset=UTF-8");
    const auto answer = readXml(result.body);
    // A body that doesn't parse ends the test here; the checks below dereference the answer.
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->textAt("resultado"), route.resultado);
    for (const QString& path : route.paths) {
        EXPECT_TRUE(answer->at(path)) << "missing " << path.toStdString();
    }

    // The same reads through the app's own reader.
    const AppReading app = readAsTheApp(result.body);
    // The reader's own error text is shown if it gives one, otherwise "no element".
    ASSERT_TRUE(app.answer) << app.error.value_or("no element");
    EXPECT_EQ(textOf(app.answer->field("resultado")), route.resultado);
    for (const QString& path : route.paths) {
        // An element can be in the XML and still be out of the app's reach once its reader has
        // simplified the tree, which the first loop wouldn't notice.
        EXPECT_FALSE(firstAlong(*app.answer, path).isAbsent())
            << "app misses " << path.toStdString();
    }
}

// Names each test after its case instead of its index, as in
// "EveryRequest/Route.AnswersWithTheElementsTheAppReads/News". GoogleTest requires these names to
// be unique and made of letters, digits and underscores, which binds the name of any new case.
INSTANTIATE_TEST_SUITE_P(EveryRequest, Route, ::testing::ValuesIn(kRoutes),
                         [](const auto& info) { return std::string(info.param.name); });

// A path that is no service gives status 404, unlike a code that names nothing, which gives 200
// with REGISTER_NOT_FOUND.
TEST(Route, OtherPathsAreNotFound) {
    RegistryProcess server;
    ASSERT_EQ(server.failure(), "");
    // Whole paths, hence url() and not service(). Among them are an unknown resource, an unknown
    // action, a prefix without "services" and a beds lookup with one segment too many.
    for (const char* path : {"/", "/zelbor/services/rest/", "/zelbor/services/rest/hospital/buscar",
                             "/zelbor/services/rest/noticia/todas", "/zelbor/rest/ministerio/1",
                             "/zelbor/services/rest/establecimiento/camas/1/2"}) {
        const HttpResult result = httpGet(server.url(path));
        EXPECT_EQ(result.status, 404) << path;
    }
}

TEST(Route, NewsGivesAtMostTheItemsAskedFor) {
    RegistryProcess server;
    ASSERT_EQ(server.failure(), "");
    const XmlElement all = fetchAnswer(server, "noticia/buscar?cantidad=10");
    const auto items = all.all("Noticias/Noticia");
    // Ten are asked for but the sample holds five, so the number asked for is a limit and not a
    // promise.
    ASSERT_EQ(items.size(), 5u);
    for (const XmlElement* item : items) {
        // The line breaks of the text must survive the XML. An item without a detail reads as
        // empty and fails as well.
        EXPECT_TRUE(item->textAt("detalle").value_or("").contains('\n'));
    }
    // Below the five available, the limit decides: 2 asked, 2 given.
    EXPECT_EQ(fetchAnswer(server, "noticia/buscar?cantidad=2").all("Noticias/Noticia").size(), 2u);
}

}  // namespace
}  // namespace sample_registry::testing
