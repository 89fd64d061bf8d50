/*
 * Draws the provinces, positions, addresses and phones that generated records are made of. Each
 * draw advances the caller's Random, so adding, removing or reordering one changes everything
 * generated after it from the same seed.
 */
#include "record_parts.h"

#include "invented_names.h"
#include "provinces.h"

namespace sample_registry {

namespace {

// Rough shares of the population, in the order of provinces().
const std::vector<int> kProvinceWeights = {7, 38, 1, 9, 3, 3, 1, 3, 1, 2, 1, 1,
                                           5, 3,  2, 2, 3, 2, 1, 1, 8, 2, 4, 1};

QString coordinate(double value) {
    // Six fixed decimals, so -34.61 is written "-34.610000"; placeOf() reads the same form back.
    return QString::number(value, 'f', 6);
}

}  // namespace

int pickProvince(Random& random, int recordIndex, int evenlyUntil) {
    const int count = static_cast<int>(provinces().size());
    // This branch makes no draw. With `evenlyUntil` at 48, records 0 to 47 give each province two.
    if (recordIndex < evenlyUntil) return recordIndex % count;
    int total = 0;
    for (int weight : kProvinceWeights) total += weight;
    // The weights add up to 104, so the roll is 0 to 103. A roll of 50 goes to 43, 5, 4 and then
    // -5, which picks index 3.
    int roll = random.below(total);
    for (int i = 0; i < count; ++i) {
        roll -= kProvinceWeights[static_cast<std::size_t>(i)];
        if (roll < 0) return i;
    }
    return count - 1;
}

MapPosition positionIn(int provinceIndex, Random& random) {
    const Province& province = provinces()[static_cast<std::size_t>(provinceIndex)];
    // The factor lies in [-1, 1), so Buenos Aires, at -36.40 with a spread of 1.80, gets latitudes
    // from -38.20 to about -34.60.
    const double latitude = province.latitude + (random.unit() * 2 - 1) * province.spread;
    const double longitude = province.longitude + (random.unit() * 2 - 1) * province.spread;
    MapPosition position{coordinate(latitude), coordinate(longitude), std::nullopt};
    if (!random.percent(15)) position.nivelZoom = QString::number(random.between(12, 17));
    return position;
}

Place placeOf(const std::optional<MapPosition>& position) {
    if (!position) return {};
    bool latitudeOk = false;
    bool longitudeOk = false;
    Place place;
    place.latitude = position->latitud.toDouble(&latitudeOk);
    place.longitude = position->longitud.toDouble(&longitudeOk);
    // A coordinate text of "null" fails to parse and leaves the place unknown.
    place.known = latitudeOk && longitudeOk;
    return place;
}

Address someAddress(Random& random) {
    Address address{streetAddress(random), std::nullopt};
    if (!random.percent(6)) {
        address.codigoPostal =
            QString(QChar('A' + random.below(26))) + QString::number(random.between(1000, 9999));
    }
    return address;
}

Phones somePhones(Random& random, bool emptyThird) {
    static const std::vector<QString> kinds = {"Fijo", "Fax", "Celular", "Guardia", "Turnos"};
    Phones phones;
    const int chances[4] = {88, 40, 15, 6};
    for (int i = 0; i < 4; ++i) {
        if (random.percent(chances[i])) {
            phones[static_cast<std::size_t>(i)] = Phone{random.pick(kinds), phoneNumber(random)};
        }
    }
    // Done after the draws, so the flag does not shift later random values. `Phone{}` is a present
    // entry with no parts, unlike an absent one.
    if (emptyThird) phones[2] = Phone{};
    return phones;
}

int weightedCode(Random& random, const std::vector<std::pair<int, int>>& codeWeights) {
    int total = 0;
    for (const auto& [code, weight] : codeWeights) total += weight;
    // The weights must add up to more than zero. Pairs {10, 3} and {20, 1} give code 10 for rolls
    // 0 to 2 and code 20 for 3.
    int roll = random.below(total);
    for (const auto& [code, weight] : codeWeights) {
        roll -= weight;
        if (roll < 0) return code;
    }
    return codeWeights.back().first;
}

}  // namespace sample_registry
