// The answers as the app's own XML reader sees them: the shapes its list rule, status tests and
// text repair rely on, and the fault modes failing the way the app's convention expects.
#include "support/app_reader.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/http_get.h"
#include "support/registry_process.h"
#include "support/sample_data.h"

namespace sample_registry::testing {
namespace {

using zv::kit::SimplifiedElement;

// GoogleTest builds a new fixture for each test, and with it a new RegistryProcess. The tests
// assert that failure() is empty before they read, so a server that did not come up is reported
// once and not as a row of failed reads.
class AppReader : public ::testing::Test {
  protected:
    // The app's reading of a resource; absent fails the test.
    SimplifiedElement read(const QString& resource) {
        const HttpResult result = httpGet(server.service(resource));
        EXPECT_TRUE(result.ok()) << resource.toStdString();
        const AppReading reading = readAsTheApp(result.body);
        EXPECT_TRUE(reading.answer)
            << resource.toStdString() << ": " << reading.error.value_or("no element");
        // EXPECT does not end the test, so a default element stands in for the absent answer and
        // the caller's chain of path() and field() can go on.
        return reading.answer.value_or(SimplifiedElement{});
    }
    RegistryProcess server;
};

TEST_F(AppReader, ListRuleMakesOneRowAListOfOne) {
    ASSERT_EQ(server.failure(), "");
    const auto rows = [&](int count) {
        return read(QString(
                        "establecimiento/buscarCercanos?latitud=-34.6&longitud=-58.4&cantidad=%1")
                        .arg(count))
            .path({"establecimientos", "establecimientoLocalizado"});
    };
    // One row reads as a record, not as a list, and asList() has to turn it into a list of one.
    // Code that loops over rows can then treat 1 and 20 alike.
    EXPECT_TRUE(rows(1).isRecord());
    EXPECT_EQ(rows(1).asList().size(), 1u);
    EXPECT_EQ(rows(20).asList().size(), 20u);
    const SimplifiedElement none = read("establecimiento/buscar?nombre=xyzzy");
    EXPECT_TRUE(none.field("resultado") == "REGISTER_NOT_FOUND");
    EXPECT_TRUE(none.field("cantidadDeResultados") == "0");
    // A listing without rows gives an empty list as well, so a loop over it needs no check of its
    // own.
    EXPECT_TRUE(none.path({"establecimientos", "establecimientoReducido"}).asList().empty());
}

TEST_F(AppReader, ServicesListsOfNoneAndOne) {
    ASSERT_EQ(server.failure(), "");
    for (std::size_t count : {0u, 1u, 5u}) {
        // The establishment is picked by its number of services in the sample data, so the
        // expected count is known before the request is made.
        const QString code = establishmentCode(
            [count](const Establishment& e) { return e.prestaciones.size() == count; });
        const SimplifiedElement answer = read("establecimiento/prestaciones/" + code);
        EXPECT_TRUE(answer.field("resultado") == "OK");
        const SimplifiedElement services = answer.path({"prestaciones", "prestacion"}).asList();
        // A wrong size ends the test here; with an empty list the loop below would pass without
        // checking anything.
        ASSERT_EQ(services.size(), count);
        for (const SimplifiedElement service : services) {
            EXPECT_TRUE(service.field("disponible") == "SI" || service.field("disponible") == "NO");
        }
    }
}

TEST_F(AppReader, LicencesReadAsListsWithTheirNestedNumber) {
    ASSERT_EQ(server.failure(), "");
    const SimplifiedElement professionals =
        read("profesional/buscar").path({"profesionales", "profesional"}).asList();
    // The search has no filter, so it returns all 1500 generated professionals.
    ASSERT_EQ(professionals.size(), 1500u);
    std::size_t single = 0;
    for (const SimplifiedElement professional : professionals) {
        const SimplifiedElement licences = professional.path({"matriculas", "matricula"});
        // Adds 1 for a professional with a single licence, whose `matriculas` holds a record
        // instead of a list.
        single += licences.isRecord();
        for (const SimplifiedElement licence : licences.asList()) {
            EXPECT_TRUE(licence.field("matricula").isText());  // the number inside `matricula`
            EXPECT_FALSE(licence.field("profesion").isAbsent());
        }
    }
    // Shows that the one-licence shape did occur among the rows just read.
    EXPECT_GT(single, 0u);
}

TEST_F(AppReader, EmptyAndMissingElementsStayApart) {
    ASSERT_EQ(server.failure(), "");
    // The predicate picks an establishment from the sample data and the same one is then read over
    // HTTP, so each check compares a known state of the data with what arrives.
    const auto recordWhere = [&](const std::function<bool(const Establishment&)>& wanted) {
        return read("establecimiento/" + establishmentCode(wanted));
    };
    const SimplifiedElement emptyGln =
        recordWhere([](const Establishment& e) { return e.gln && e.gln->isEmpty(); });
    EXPECT_TRUE(emptyGln.field("gln") == "");
    EXPECT_TRUE(
        recordWhere([](const Establishment& e) { return !e.cuit; }).field("cuit").isAbsent());

    // telefonos[2] counts from zero and is sent as `telefono3`. A phone that is present but has no
    // number arrives as an empty element, without a `numero` inside.
    const SimplifiedElement emptyPhone = recordWhere(
        [](const Establishment& e) { return e.telefonos[2] && !e.telefonos[2]->numero; });
    EXPECT_TRUE(emptyPhone.field("telefono3") == "");
    EXPECT_TRUE(emptyPhone.path({"telefono3", "numero"}).isAbsent());

    const SimplifiedElement noMemberships = recordWhere(
        [](const Establishment& e) { return e.participaciones && e.participaciones->empty(); });
    EXPECT_TRUE(noMemberships.field("participaciones") == "");

    // Here "null" is a text of four letters in the data. It has to arrive as that text, neither
    // empty nor absent.
    const SimplifiedElement nullLatitude = recordWhere([](const Establishment& e) {
        return e.coordenadasDeMapa && e.coordenadasDeMapa->latitud == "null";
    });
    EXPECT_TRUE(nullLatitude.path({"coordenadasDeMapa", "latitud"}) == "null");
}

TEST_F(AppReader, TextsArriveAsTheRegistryStoresThem) {
    ASSERT_EQ(server.failure(), "");
    // The "&" is escaped on the wire and decoded by the reader.
    const SimplifiedElement withAmpersand =
        read("farmacia/buscar?nombre=%26").path({"farmacias", "farmaciaReducida"}).asList();
    // Guards item(0) below. The query holds %26 because a bare "&" would separate two parameters.
    ASSERT_FALSE(withAmpersand.empty());
    EXPECT_TRUE(textOf(withAmpersand.item(0).field("nombre")).endsWith(" & Hijos"));

    // A doubly encoded "í" reaches the app as the four bytes its repair looks for.
    const SimplifiedElement doubly = read("establecimiento/buscar?nombre=policlinica")
                                         .path({"establecimientos", "establecimientoReducido"})
                                         .asList();
    // The search word has neither the accent nor the damage, so the row is found only if the
    // server compares repaired names.
    ASSERT_FALSE(doubly.empty());
    EXPECT_NE(doubly.item(0).field("nombre").text().find("Policl\xC3\x83\xC2\xADnica"),
              std::string::npos);

    // Line breaks of the news bodies survive.
    const SimplifiedElement news = read("noticia/buscar?cantidad=10").path({"Noticias", "Noticia"});
    // Ten are asked for, but the data holds five.
    ASSERT_EQ(news.asList().size(), 5u);
    EXPECT_NE(news.item(0).field("detalle").text().find('\n'), std::string::npos);
}

TEST_F(AppReader, FaultyAnswersAreUnreadableOrEmpty) {
    ASSERT_EQ(server.failure(), "");
    // The path after the mode is a valid resource, so what goes wrong is the doing of the fault.
    const auto reading = [&](const char* mode) {
        return readAsTheApp(
            httpGet(server.url(QString("/fault/%1/zelbor/services/rest/ministerio/3").arg(mode)))
                .body);
    };
    const AppReading empty = reading("empty");
    EXPECT_FALSE(empty.error);
    EXPECT_FALSE(empty.answer);  // no element: the app's "Error de Conexión"

    const AppReading malformed = reading("malformed");
    ASSERT_TRUE(malformed.error);
    // rfind from position 0 tests for a prefix. The element named after it depends on where the
    // answer was cut, so it is left out.
    EXPECT_EQ(malformed.error->rfind("XmlParser: unclosed ", 0), 0u) << *malformed.error;

    const AppReading html = reading("html");
    ASSERT_TRUE(html.error);
    // `meta` is still open when the closing tag of `head` comes; the reader names the open element
    // first.
    EXPECT_EQ(*html.error, "XmlParser: trying to close meta with head");
}

}  // namespace
}  // namespace sample_registry::testing
