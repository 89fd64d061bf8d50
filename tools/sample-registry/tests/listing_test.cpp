// Filtered listings and their count reports agree, and every listed record fits the filters.
#include <gtest/gtest.h>

#include "support/fetch_answer.h"

namespace sample_registry::testing {
namespace {

// Starts a server for each test, asks it for a listing and for the matching count report with the
// same query, and compares the two. Count reports are reduced by totalsOf to a stated total and
// the sums over their items, so that a report is held both to itself and to the listing. Filters
// are sent as codes while answers hold names, so the tables pair a query with the text to expect.
// Where the listed rows are too brief to prove a filter, the full record of some of them is
// fetched by code.
constexpr auto kEstablishmentRows = "establecimientos/establecimientoReducido";

struct CountTotals {
    // Stays -1 when the report has no total, a value no listing size can equal, so a missing total
    // is not taken for a count of 0.
    int total = -1;
    int sumOfItems = 0;
    double sumOfShares = 0;
};

// Adds up the items beside the stated total. An item without a readable count or share adds 0,
// which leaves the sum short and makes the comparison fail. A report without items gives sums of
// 0.
CountTotals totalsOf(const XmlElement& report) {
    CountTotals totals;
    totals.total = report.textAt("cantidadTotal").value_or("-1").toInt();
    for (const XmlElement* item : report.all("ItemList/item")) {
        totals.sumOfItems += item->textAt("cantidad").value_or("").toInt();
        totals.sumOfShares += item->textAt("porcentaje").value_or("").toDouble();
    }
    return totals;
}

struct EstablishmentFilter {
    const char* query;
    // The first of each pair may be a path into nested elements, as "participaciones/redPELUNA";
    // the second is the exact text expected there.
    std::vector<std::pair<QString, QString>> recordHolds;  // element of each listed record
};

// GoogleTest finds this overload through the parameter's namespace, so it must stay beside the
// struct. Failures then show the query rather than raw bytes.
void PrintTo(const EstablishmentFilter& filter, std::ostream* out) {
    *out << filter.query;
}

class EstablishmentListing : public ::testing::TestWithParam<EstablishmentFilter> {};

TEST_P(EstablishmentListing, CountReportAgreesAndRowsFitTheFilter) {
    RegistryProcess server;
    ASSERT_EQ(server.failure(), "");
    const QString query = GetParam().query;
    const XmlElement listing = fetchAnswer(server, "establecimiento/buscar?" + query);
    const XmlElement report =
        fetchAnswer(server, "establecimiento/cantidadEstablecimientos?" + query);
    const QStringList codes = fieldOfRows(listing, kEstablishmentRows, "codigo");

    // A missing count element compares unequal to any number, so it fails here too.
    EXPECT_EQ(listing.textAt("cantidadDeResultados"), QString::number(codes.size()));
    const CountTotals totals = totalsOf(report);
    EXPECT_EQ(totals.total, codes.size());
    EXPECT_EQ(totals.sumOfItems, codes.size());
    // An empty listing has no shares to add, and its sum of 0 would miss 100. The margin accepts
    // sums such as 99.96 or 100.04.
    if (!codes.isEmpty()) {
        EXPECT_NEAR(totals.sumOfShares, 100.0, 0.05);
    }
    // The counts above cover the whole listing; the records are fetched for the first 25 codes at
    // most, one request each. mid() returns fewer when the list is shorter.
    for (const QString& code : codes.mid(0, 25)) {
        const XmlElement record = fetchAnswer(server, "establecimiento/" + code);
        for (const auto& [element, value] : GetParam().recordHolds) {
            // One generated record leaves out its province, on purpose.
            if (element == "provincia" && !record.at("provincia")) continue;
            EXPECT_EQ(record.textAt(element), value)
                << code.toStdString() << " " << element.toStdString();
        }
    }
}

// Province numbers here are those of the listing filters: 4 is Chaco and 6 Córdoba, the other way
// round from the ministerio lookups. Entries with two or three parts check that filters narrow
// together, since each record must hold every value named.
const EstablishmentFilter kEstablishmentFilters[] = {
    {"provincia=1", {{"provincia", "CABA"}}},
    {"provincia=6", {{"provincia", "Córdoba"}}},
    {"provincia=4&dependencia=22", {{"provincia", "Chaco"}, {"dependencia", "Municipal"}}},
    {"dependencia=21&provincia=6&redPELUNA=SI",
     {{"dependencia", "Provincial"},
      {"provincia", "Córdoba"},
      {"participaciones/redPELUNA", "SI"}}},
    {"tipologia=11&dependencia=23",
     {{"tipologia", "Establecimiento de salud con internación especializada en pediatría"},
      {"dependencia", "Privado"}}},
    {"provincia=1&sistemaNacionalSangre=SI",
     {{"provincia", "CABA"}, {"participaciones/sistemaNacionalSangre", "SI"}}},
    {"tipologia=50&programaCaspul=SI",
     {{"tipologia", "Establecimiento de salud sin internación de diagnóstico y tratamiento"},
      {"participaciones/programaCaspul", "SI"}}},
};

// Each entry runs as a test of its own, with its own server. These tests are registered under
// "Filters/EstablishmentListing", so the plain TEST below can use the same suite name.
INSTANTIATE_TEST_SUITE_P(Filters, EstablishmentListing, ::testing::ValuesIn(kEstablishmentFilters));

TEST(EstablishmentListing, UnknownCodesListNothing) {
    RegistryProcess server;
    ASSERT_EQ(server.failure(), "");
    // Two numbers that match nothing and one text that is no number. Each must list nothing; a
    // server that ignored a filter it can't match would return every establishment instead.
    for (const char* query : {"dependencia=99", "provincia=25", "tipologia=abc"}) {
        const XmlElement listing = fetchAnswer(server, QString("establecimiento/buscar?") + query);
        EXPECT_EQ(listing.textAt("resultado"), "REGISTER_NOT_FOUND") << query;
        EXPECT_EQ(listing.textAt("cantidadDeResultados"), "0") << query;
        const XmlElement report =
            fetchAnswer(server, QString("establecimiento/cantidadEstablecimientos?") + query);
        EXPECT_EQ(report.textAt("cantidadTotal"), "0") << query;
        // The report must leave the items out altogether, not hold one with a count of 0.
        EXPECT_TRUE(report.all("ItemList/item").empty()) << query;
    }
}

TEST(OutletListing, RowsFitDependencyAndProvince) {
    RegistryProcess server;
    ASSERT_EQ(server.failure(), "");
    const std::pair<QString, QString> registries[] = {
        {"farmacia", "farmacias/farmaciaReducida"}, {"drogueria", "droguerias/drogueriaReducida"}};
    for (const auto& [resource, rows] : registries) {
        // The query is empty after "?", so nothing is filtered and the count is that of the whole
        // registry.
        const XmlElement all = fetchAnswer(server, resource + "/buscar?");
        const int total = all.textAt("cantidadDeResultados").value_or("").toInt();
        EXPECT_EQ(total, resource == "farmacia" ? 300 : 80);

        const XmlElement chaco = fetchAnswer(server, resource + "/buscar?provincia=4");
        const QStringList provinces = fieldOfRows(chaco, rows, "provincia");
        // An empty list would pass the next check, as 0 equals 0, so it has to end the test here.
        ASSERT_FALSE(provinces.isEmpty()) << resource.toStdString();
        EXPECT_EQ(provinces.count("Chaco"), provinces.size());

        const XmlElement both =
            fetchAnswer(server, resource + "/buscar?dependencia=23&provincia=2");
        const QStringList codes = fieldOfRows(both, rows, "codigo");
        ASSERT_FALSE(codes.isEmpty()) << resource.toStdString();
        // Both filters must hold at once: a private outlet elsewhere, or a public one in Buenos
        // Aires, fails one of the two checks.
        for (const QString& code : codes.mid(0, 15)) {
            const XmlElement record = fetchAnswer(server, resource + "/" + code);
            EXPECT_EQ(record.textAt("dependencia"), "Privado");
            EXPECT_EQ(record.textAt("provincia"), "Buenos Aires");
        }
    }
}

TEST(ProfessionalListing, LicenceCountMatchesTheListedLicences) {
    RegistryProcess server;
    ASSERT_EQ(server.failure(), "");
    const XmlElement all = fetchAnswer(server, "profesional/buscar");
    const auto professionals = all.all("profesionales/profesional");
    ASSERT_EQ(professionals.size(), 1500u);
    // The report counts licences, not people: two professionals with 1 and 3 licences add 4 to
    // this sum.
    int licences = 0;
    for (const XmlElement* professional : professionals) {
        const auto own = professional->all("matriculas/matricula");
        EXPECT_GE(own.size(), 1u);
        EXPECT_LE(own.size(), 3u);
        licences += static_cast<int>(own.size());
    }
    const CountTotals totals = totalsOf(fetchAnswer(server, "profesional/cantidadMatriculas?"));
    EXPECT_EQ(totals.total, licences);
    EXPECT_EQ(totals.sumOfItems, licences);

    // Physicians ("14") licensed in Buenos Aires ("2"): every listed one has such a licence.
    const XmlElement filtered = fetchAnswer(server, "profesional/buscar?profesion=14&provincia=2");
    int matching = 0;
    for (const XmlElement* professional : filtered.all("profesionales/profesional")) {
        int own = 0;
        for (const XmlElement* licence : professional->all("matriculas/matricula")) {
            // Training and place are tested on the same licence. A physician's licence in Córdoba
            // and a nurse's in Buenos Aires do not make a match between them.
            const bool physician =
                licence->textAt("profesion").value_or("").compare("Médico", Qt::CaseInsensitive) ==
                0;
            if (physician && licence->textAt("jurisdiccion") == "Buenos Aires") ++own;
        }
        // A listed professional without a fitting licence fails here, while one with two such
        // licences adds 2 to the expected total.
        EXPECT_GE(own, 1);
        matching += own;
    }
    // Without this, an empty listing and a report of 0 would agree and prove nothing.
    EXPECT_GT(matching, 0);
    EXPECT_EQ(
        totalsOf(fetchAnswer(server, "profesional/cantidadMatriculas?profesion=14&provincia=2"))
            .total,
        matching);
}

// The professional listing filters by the chosen training (`profesion`) and province
// (`provincia`), each alone or both: every listed professional holds a licence that fits, and the
// count report counts exactly those licences.
struct ProfessionalFilter {
    const char* query;
    QString profession;    // empty: any
    QString jurisdiction;  // empty: any
    // When false, the test expects no rows, REGISTER_NOT_FOUND and a count of 0, and the two names
    // above play no part.
    bool findsSome;
};

void PrintTo(const ProfessionalFilter& filter, std::ostream* out) {
    *out << filter.query;
}

class ProfessionalFilters : public ::testing::TestWithParam<ProfessionalFilter> {};

// Counts the fitting licences in the listing itself and holds the report to that number. When
// nothing is found the loop doesn't run, so the report must say 0.
TEST_P(ProfessionalFilters, ListOnlyFittingLicences) {
    const ProfessionalFilter& f = GetParam();
    RegistryProcess server;
    ASSERT_EQ(server.failure(), "");
    const XmlElement list = fetchAnswer(server, QString("profesional/buscar?") + f.query);
    const auto professionals = list.all("profesionales/profesional");
    EXPECT_EQ(professionals.empty(), !f.findsSome);
    EXPECT_EQ(list.textAt("resultado"), f.findsSome ? "OK" : "REGISTER_NOT_FOUND");
    int fitting = 0;
    for (const XmlElement* professional : professionals) {
        int own = 0;
        for (const XmlElement* licence : professional->all("matriculas/matricula")) {
            // An empty expectation accepts any licence: for "provincia=1" every training counts,
            // as long as the licence is from CABA. Capitals in the training's name don't matter,
            // but the place must match exactly.
            const bool trained =
                f.profession.isEmpty() || licence->textAt("profesion")
                                                  .value_or("")
                                                  .compare(f.profession, Qt::CaseInsensitive) == 0;
            const bool there =
                f.jurisdiction.isEmpty() || licence->textAt("jurisdiccion") == f.jurisdiction;
            if (trained && there) ++own;
        }
        EXPECT_GE(own, 1);
        fitting += own;
    }
    const XmlElement report =
        fetchAnswer(server, QString("profesional/cantidadMatriculas?") + f.query);
    EXPECT_EQ(totalsOf(report).total, fitting);
}

INSTANTIATE_TEST_SUITE_P(
    TrainingAndProvince, ProfessionalFilters,
    ::testing::Values(ProfessionalFilter{"profesion=32", "Auxiliar en enfermería", "", true},
                      ProfessionalFilter{"provincia=1", "", "CABA", true},
                      ProfessionalFilter{"profesion=15&provincia=6", "Enfermero", "Córdoba", true},
                      // A training no professional of the sample holds.
                      ProfessionalFilter{"profesion=27&provincia=4", "", "", false}));

}  // namespace
}  // namespace sample_registry::testing
