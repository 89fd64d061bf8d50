// The large mode: every listing answers 50,000 rows, and its count report agrees. The answers
// are read as the app reads them.
#include <gtest/gtest.h>

#include "support/app_reader.h"
#include "support/http_get.h"
#include "support/registry_process.h"

namespace sample_registry::testing {
namespace {

// Each test starts its own server with "--large" and reads answers through readLarge, which
// fetches a resource, records a failure if the request or the reading goes wrong, and still
// returns an element. A failed read gives back an empty element, so the test goes on to its
// comparisons instead of stopping. One test expects the enlarged listings and count report, the
// other the answers that must keep their ordinary size.
zv::kit::SimplifiedElement readLarge(const RegistryProcess& server, const QString& resource) {
    const HttpResult result = httpGet(server.service(resource));
    EXPECT_TRUE(result.ok()) << resource.toStdString();
    const AppReading reading = readAsTheApp(result.body);
    EXPECT_TRUE(reading.answer) << resource.toStdString();
    return reading.answer.value_or(zv::kit::SimplifiedElement{});
}

TEST(LargeMode, ListingsHoldFiftyThousandRows) {
    RegistryProcess server({"--large"});
    ASSERT_EQ(server.failure(), "");
    struct Listing {
        QString resource;
        std::string list;
        std::string row;
    };
    const Listing listings[] = {
        {"establecimiento/buscar?provincia=24", "establecimientos", "establecimientoReducido"},
        {"farmacia/buscar?provincia=24", "farmacias", "farmaciaReducida"},
    };
    for (const Listing& listing : listings) {
        const zv::kit::SimplifiedElement answer = readLarge(server, listing.resource);
        // The stated count and the rows are checked apart: an answer that announces 50000 but
        // carries fewer rows fails on the second check.
        EXPECT_TRUE(answer.field("cantidadDeResultados") == "50000");
        EXPECT_EQ(answer.field(listing.list).field(listing.row).asList().size(), 50000u)
            << listing.resource.toStdString();
    }
    const auto report = readLarge(server, "establecimiento/cantidadEstablecimientos?provincia=24");
    EXPECT_TRUE(report.field("cantidadTotal") == "50000");
}

TEST(LargeMode, LeavesSearchesWithoutMatchesAndNearestAlone) {
    RegistryProcess server({"--large"});
    ASSERT_EQ(server.failure(), "");
    EXPECT_TRUE(
        readLarge(server, "establecimiento/buscar?nombre=xyzzy").field("cantidadDeResultados") ==
        "0");
    // Twenty are asked for and twenty must come back, not 50,000.
    const auto nearest = readLarge(
        server, "establecimiento/buscarCercanos?latitud=-34.6&longitud=-58.4&cantidad=20");
    EXPECT_EQ(nearest.path({"establecimientos", "establecimientoLocalizado"}).asList().size(), 20u);
}

}  // namespace
}  // namespace sample_registry::testing
