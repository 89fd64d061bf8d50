// The generated data: deterministic, of the sizes asked for, and holding the awkward cases
// the app has to cope with.
#include <gtest/gtest.h>

#include <set>

#include "establishment_answers.h"
#include "outlet_answers.h"
#include "provinces.h"
#include "support/sample_data.h"

namespace sample_registry::testing {
namespace {

// Records are compared through the answers built from them, so a difference counts when it would
// reach a client.
TEST(Data, SameSeedSameData) {
    const Dataset again = makeDataset();
    const Dataset other = makeDataset(kDefaultSeed + 1);
    const Dataset& data = sampleData();
    // The loop below indexes `again` by the size of `data`, so a difference in size has to end the
    // test first.
    ASSERT_EQ(again.establishments.size(), data.establishments.size());
    bool differs = false;
    for (std::size_t i = 0; i < data.establishments.size(); ++i) {
        const QByteArray answer = establishmentAnswer(&data.establishments[i], "OK");
        EXPECT_EQ(establishmentAnswer(&again.establishments[i], "OK"), answer) << i;
        // One differing answer is enough to show that the seed matters; single records may well
        // agree under both seeds.
        differs = differs || establishmentAnswer(&other.establishments[i], "OK") != answer;
    }
    EXPECT_TRUE(differs);
    for (std::size_t i = 0; i < data.pharmacies.size(); ++i) {
        EXPECT_EQ(outletAnswer(&again.pharmacies[i], "OK", pharmacyNames()),
                  outletAnswer(&data.pharmacies[i], "OK", pharmacyNames()));
    }
}

TEST(Data, SizesAndUniqueCodes) {
    const Dataset& data = sampleData();
    EXPECT_EQ(data.establishments.size(), 2000u);
    EXPECT_EQ(data.pharmacies.size(), 300u);
    EXPECT_EQ(data.drugstores.size(), 80u);
    EXPECT_EQ(data.ministries.size(), 24u);
    EXPECT_EQ(data.professionals.size(), 1500u);
    EXPECT_EQ(data.news.size(), 5u);
    // A repeated code would leave the index with fewer entries than the list has records, so equal
    // sizes show that the codes are unique.
    EXPECT_EQ(static_cast<std::size_t>(data.establishmentIndex.size()), data.establishments.size());
    EXPECT_EQ(static_cast<std::size_t>(data.pharmacyIndex.size()), data.pharmacies.size());
    EXPECT_EQ(static_cast<std::size_t>(data.drugstoreIndex.size()), data.drugstores.size());
    // Sets drop repeats, so a size of 24 means that 24 different provinces occur, however unevenly
    // the records are spread.
    std::set<int> provincesWithEstablishments;
    std::set<int> provincesWithPharmacies;
    for (const auto& e : data.establishments) provincesWithEstablishments.insert(e.provinceIndex);
    for (const auto& p : data.pharmacies) provincesWithPharmacies.insert(p.provinceIndex);
    EXPECT_EQ(provincesWithEstablishments.size(), 24u);
    EXPECT_EQ(provincesWithPharmacies.size(), 24u);
    for (const auto& professional : data.professionals) {
        EXPECT_GE(professional.matriculas.size(), 1u);
        EXPECT_LE(professional.matriculas.size(), 3u);
    }
    for (const auto& item : data.news) EXPECT_TRUE(item.detalle.contains('\n'));
}

TEST(Data, HoldsTheCasesTheAppMustCopeWith) {
    const Dataset& data = sampleData();
    const QChar doublyEncodedLead(0x00C3);  // "Ã": the first half of a doubly encoded letter
    // Each counter belongs to one awkward case. The conditions below are added as 0 or 1, and one
    // record may raise several counters.
    int doublyEncoded = 0, withEnye = 0, nullLatitude = 0, noPosition = 0, emptyName = 0,
        noProvince = 0, emptyMemberships = 0, emptyPhone = 0, noZoom = 0, bedsWithGap = 0;
    for (const auto& e : data.establishments) {
        // A missing name is treated as empty here, which does no harm when looking for a letter.
        // emptyName has to tell the two apart and so asks the optional itself.
        const QString name = e.nombre.value_or("");
        doublyEncoded += name.contains(doublyEncodedLead);
        withEnye += name.contains(QString("ñ"));
        emptyName += e.nombre && e.nombre->isEmpty();
        noProvince += !e.provincia;
        noPosition += !e.coordenadasDeMapa;
        // Three separate cases of position: none at all, one whose latitude is the text "null",
        // and one without a zoom level. The test before && keeps an absent position from being
        // dereferenced.
        nullLatitude += e.coordenadasDeMapa && e.coordenadasDeMapa->latitud == "null";
        noZoom += e.coordenadasDeMapa && !e.coordenadasDeMapa->nivelZoom;
        emptyMemberships += e.participaciones && e.participaciones->empty();
        // The third phone is there but has neither type nor number, which differs from having no
        // third phone.
        emptyPhone += e.telefonos[2] && !e.telefonos[2]->tipo && !e.telefonos[2]->numero;
        if (e.camas) {
            // Stays false when beds are recorded without a count for camasGeneralesDisponibles.
            // Establishments with no bed record do not count as a gap.
            bool general = false;
            for (const auto& [element, count] : e.camas->counts) {
                general = general || element == "camasGeneralesDisponibles";
            }
            bedsWithGap += !general;
        }
    }
    // Presence is all that matters, so the generator may change how often a case occurs as long as
    // none vanishes.
    for (int count : {doublyEncoded, withEnye, nullLatitude, noPosition, emptyName, noProvince,
                      emptyMemberships, emptyPhone, noZoom, bedsWithGap}) {
        EXPECT_GT(count, 0);
    }
    int pharmaciesDoublyEncoded = 0;
    for (const auto& p : data.pharmacies) {
        pharmaciesDoublyEncoded += p.nombre.value_or("").contains(doublyEncodedLead);
    }
    EXPECT_GT(pharmaciesDoublyEncoded, 0);
}

TEST(Data, PlacesLieInTheirProvince) {
    for (const auto& e : sampleData().establishments) {
        // A record without a known position has no coordinates to compare.
        if (!e.place.known) continue;
        const Province& province = provinces()[static_cast<std::size_t>(e.provinceIndex)];
        // The limit is a box, not a circle: each axis may stray by up to `spread`. A province at
        // latitude -34 with a spread of 2 allows -36 to -32, and 1e-6 absorbs rounding.
        EXPECT_LE(std::abs(e.place.latitude - province.latitude), province.spread + 1e-6);
        EXPECT_LE(std::abs(e.place.longitude - province.longitude), province.spread + 1e-6);
    }
}

}  // namespace
}  // namespace sample_registry::testing
