// The nearest search returns the closest establishments that pass its filters, nearest first.
#include <gtest/gtest.h>

#include <algorithm>

#include "great_circle.h"
#include "support/fetch_answer.h"
#include "support/sample_data.h"

namespace sample_registry::testing {
namespace {

// Asks for the establishments nearest to a fixed point and compares the answer with distances
// worked out here from the same sample data. nearestQuery builds the request, with any further
// filters as a suffix, and fieldOfRows draws codes and distances out of the rows in answer order.
// The tests cover the order, the filters, records without a position and positions that can't be
// read.
constexpr auto kRows = "establecimientos/establecimientoLocalizado";
// A point in the city of Córdoba, where establishments of every kind lie.
constexpr double kLatitude = -31.4201;
constexpr double kLongitude = -64.1888;

// The suffix follows the count directly, so it must begin with "&": a count of 20 and
// "&redPELUNA=SI" end the query in "cantidad=20&redPELUNA=SI". It is filled in last, so a percent
// sign in it can't be taken for a place marker.
QString nearestQuery(int count, const QString& suffix = {}) {
    return QString("establecimiento/buscarCercanos?latitud=%1&longitud=%2&cantidad=%3%4")
        .arg(kLatitude, 0, 'g', 14)
        .arg(kLongitude, 0, 'g', 14)
        .arg(count)
        .arg(suffix);
}

// GoogleTest builds a new fixture for each test, so each has a fresh server, already started when
// the body checks failure().
class Nearest : public ::testing::Test {
  protected:
    RegistryProcess server;
};

TEST_F(Nearest, ReturnsTheClosestEstablishmentsNearestFirst) {
    ASSERT_EQ(server.failure(), "");
    const XmlElement answer = fetchAnswer(server, nearestQuery(20));
    const QStringList codes = fieldOfRows(answer, kRows, "codigo");
    const QStringList distances = fieldOfRows(answer, kRows, "distancia");
    ASSERT_EQ(codes.size(), 20);

    // Every establishment with a known place, measured here, ordered by distance.
    std::vector<std::pair<double, QString>> all;
    for (const auto& e : sampleData().establishments) {
        if (!e.place.known) continue;
        all.emplace_back(greatCircleKm(kLatitude, kLongitude, e.place.latitude, e.place.longitude),
                         e.codigo);
    }
    // Pairs sort by distance and then by code, so two establishments at the same distance are
    // expected in code order.
    std::sort(all.begin(), all.end());
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(codes[i], all[static_cast<std::size_t>(i)].second) << "row " << i;
        // In kilometres. The margin lets through a distance rounded to two decimals, which is off
        // by at most 0.005.
        EXPECT_NEAR(distances[i].toDouble(), all[static_cast<std::size_t>(i)].first, 0.006);
        if (i > 0) {
            EXPECT_LE(distances[i - 1].toDouble(), distances[i].toDouble());
        }
    }
}

TEST_F(Nearest, KeepsToTheKindAsked) {
    ASSERT_EQ(server.failure(), "");
    // Each kind of the locator, and what the records it finds must hold.
    const std::pair<QString, std::vector<std::pair<QString, QString>>> kinds[] = {
        {"&redPELUNA=SI", {{"participaciones/redPELUNA", "SI"}}},
        {"&sistemaNacionalSangre=SI", {{"participaciones/sistemaNacionalSangre", "SI"}}},
        {"&programaCaspul=SI", {{"participaciones/programaCaspul", "SI"}}},
        {"&tipologia=50&dependencia=21",
         {{"tipologia", "Establecimiento de salud sin internación de diagnóstico y tratamiento"},
          {"dependencia", "Provincial"}}},
        {"&tipologia=10&dependencia=21",
         {{"tipologia", "Establecimiento de salud con internación general"},
          {"dependencia", "Provincial"}}},
    };
    for (const auto& [suffix, expected] : kinds) {
        const QStringList codes =
            fieldOfRows(fetchAnswer(server, nearestQuery(20, suffix)), kRows, "codigo");
        // All 20 must come back, so the filter has to apply before the count: taking the nearest
        // 20 first and filtering afterwards would leave fewer whenever one of them didn't fit.
        ASSERT_EQ(codes.size(), 20) << suffix.toStdString();
        for (const QString& code : codes) {
            const XmlElement record = fetchAnswer(server, "establecimiento/" + code);
            for (const auto& [element, value] : expected) {
                EXPECT_EQ(record.textAt(element), value)
                    << suffix.toStdString() << " " << code.toStdString();
            }
        }
    }
}

TEST_F(Nearest, LeavesOutEstablishmentsWithoutAPosition) {
    ASSERT_EQ(server.failure(), "");
    // Asks for more than the 2000 establishments there are, so the count cuts nothing off and only
    // a missing position can keep one out.
    const QStringList codes = fieldOfRows(fetchAnswer(server, nearestQuery(5000)), kRows, "codigo");
    int withoutPosition = 0;
    for (const auto& e : sampleData().establishments) {
        if (e.place.known) continue;
        ++withoutPosition;
        EXPECT_FALSE(codes.contains(e.codigo)) << e.codigo.toStdString();
    }
    EXPECT_GT(withoutPosition, 0);
    EXPECT_EQ(codes.size() + withoutPosition, 2000);
}

TEST_F(Nearest, UnreadablePositionFindsNothing) {
    ASSERT_EQ(server.failure(), "");
    // A latitude that is no number, one left out, and both given but empty.
    for (const char* query :
         {"latitud=abc&longitud=-64", "longitud=-64&cantidad=20", "latitud=&longitud="}) {
        const XmlElement answer =
            fetchAnswer(server, QString("establecimiento/buscarCercanos?") + query);
        EXPECT_EQ(answer.textAt("resultado"), "REGISTER_NOT_FOUND") << query;
        EXPECT_TRUE(answer.all(kRows).empty()) << query;
    }
}

}  // namespace
}  // namespace sample_registry::testing
