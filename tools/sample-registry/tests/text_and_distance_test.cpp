// The comparison form of names and the great-circle distance.
#include <gtest/gtest.h>

#include "great_circle.h"
#include "invented_names.h"
#include "search_text.h"

namespace sample_registry {
namespace {

// The key drops case and accents but keeps other signs: "°", "&" and the full stop survive.
// Composed, decomposed and doubly encoded spellings of a name must all give the same key.
TEST(SearchKey, FoldsCaseAccentsAndDoubleEncoding) {
    const std::pair<QString, QString> cases[] = {
        {"Clínica", "clinica"},
        {"CLÍNICA", "clinica"},
        {doublyEncoded("Clínica"), "clinica"},
        {"Ñandú", "nandu"},
        {doublyEncoded("PEÑA Güemes"), "pena guemes"},
        {QString::fromUtf8("Co\xCC\x81rdoba"), "cordoba"},  // combining acute accent
        {"Centro N° 5 & Cía.", "centro n° 5 & cia."},
        {"", ""},
    };
    for (const auto& [text, key] : cases) EXPECT_EQ(searchKey(text), key) << text.toStdString();
}

// Repair has to tell real accented letters from doubly encoded ones, so it must leave the first
// unchanged and restore the second.
TEST(SearchKey, LeavesCorrectTextAsItIs) {
    for (const QString text : {"Río Negro", "Tucumán", "Entre Ríos", "Ciudad"}) {
        EXPECT_EQ(repairDoubleEncoding(text), text);
        EXPECT_EQ(repairDoubleEncoding(doublyEncoded(text)), text);
    }
}

TEST(GreatCircle, KnownDistances) {
    struct Case {
        double lat1, lon1, lat2, lon2, km;
    };
    // With a radius of 6371 km, one degree is 2π · 6371 / 360 = 111.195 km. The polar pair lies
    // 0.1 degree either side of the pole, hence 0.2 · 111.195 = 22.24 km.
    const Case cases[] = {
        {-34.6, -58.4, -34.6, -58.4, 0.0},
        {0, 0, 1, 0, 111.195},                            // one degree of a meridian
        {0, 0, 0, 180, 20015.1},                          // half the equator
        {-34.6037, -58.3816, -31.4201, -64.1888, 646.4},  // two cities, about 646 km apart
        {89.9, 0, 89.9, 180, 22.24},                      // across the pole
    };
    for (const Case& c : cases) {
        // The tolerance is 0.2 % plus 10 m, about 1.3 km for the two cities; the fixed part leaves
        // room for rounding where the distance is zero.
        EXPECT_NEAR(greatCircleKm(c.lat1, c.lon1, c.lat2, c.lon2), c.km, c.km * 0.002 + 0.01);
        // Swapping the two points must not change the distance.
        EXPECT_NEAR(greatCircleKm(c.lat2, c.lon2, c.lat1, c.lon1), c.km, c.km * 0.002 + 0.01);
    }
}

}  // namespace
}  // namespace sample_registry
