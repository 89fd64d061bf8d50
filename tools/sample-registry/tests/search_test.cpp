// Searches by name ignore case and accents, also in doubly encoded names, and keep the
// registry filters.
#include <gtest/gtest.h>

#include "support/fetch_answer.h"

namespace sample_registry::testing {
namespace {

// Searches by name and compares the codes that different spellings bring back. The fixture gives
// each test a fresh server and codesFor, which turns an establishment search into the list of its
// codes in answer order, so two searches agree only if rows and order are the same. Further tests
// cover empty and unmatched names, registry filters, an ampersand in the name, and the pharmacy
// and drugstore searches.
constexpr auto kRows = "establecimientos/establecimientoReducido";

class NameSearch : public ::testing::Test {
  protected:
    QStringList codesFor(const QString& resource) {
        return fieldOfRows(fetchAnswer(server, resource), kRows, "codigo");
    }
    RegistryProcess server;
};

TEST_F(NameSearch, FindsTheSameRowsWithOrWithoutAccentsAndCapitals) {
    ASSERT_EQ(server.failure(), "");
    // "clínica" as the app encodes it, and spellings a user may type instead.
    const QStringList expected = codesFor("establecimiento/buscar?nombre=cl%C3%ADnica");
    // Without a fair number of rows, spellings that all found nothing would agree.
    ASSERT_GT(expected.size(), 10);
    // "%C3%8D" is the capital Í and "%C3%AD" the small í, so accents are tried in both cases.
    for (const char* spelling : {"clinica", "CLINICA", "CL%C3%8DNICA", "Cl%C3%ADnIcA"}) {
        EXPECT_EQ(codesFor(QString("establecimiento/buscar?nombre=") + spelling), expected)
            << spelling;
    }
}

TEST_F(NameSearch, FindsDoublyEncodedNamesByTheirPlainSpelling) {
    ASSERT_EQ(server.failure(), "");
    // The registry stores these names with each accented letter encoded twice.
    const XmlElement answer =
        fetchAnswer(server, "establecimiento/buscar?nombre=policlinica%20senora");
    const QStringList names = fieldOfRows(answer, kRows, "nombre");
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        // The letter í is the bytes C3 AD in UTF-8. Taking each byte for a character and encoding
        // it again gives C3 83 C2 AD, the form expected here. The search sees through it, but the
        // listing must return the name as stored, not mended.
        EXPECT_TRUE(
            name.startsWith(QString::fromUtf8("Policl\xC3\x83\xC2\xADnica Se\xC3\x83\xC2\xB1ora")))
            << name.toStdString();
    }
    // The correctly accented capitals must find the same rows as the plain spelling.
    EXPECT_EQ(codesFor("establecimiento/buscar?nombre=POLICL%C3%8DNICA%20SE%C3%91ORA"),
              fieldOfRows(answer, kRows, "codigo"));
}

TEST_F(NameSearch, EmptyNameFindsEveryEstablishment) {
    ASSERT_EQ(server.failure(), "");
    const XmlElement answer = fetchAnswer(server, "establecimiento/buscar?nombre=");
    // An empty name is no filter at all, so the whole sample of 2000 is listed.
    EXPECT_EQ(answer.textAt("cantidadDeResultados"), "2000");
    EXPECT_EQ(answer.all(kRows).size(), 2000u);
}

TEST_F(NameSearch, NoMatchIsRegisterNotFoundWithoutRows) {
    ASSERT_EQ(server.failure(), "");
    const XmlElement answer = fetchAnswer(server, "establecimiento/buscar?nombre=xyzzy");
    EXPECT_EQ(answer.textAt("resultado"), "REGISTER_NOT_FOUND");
    EXPECT_EQ(answer.textAt("cantidadDeResultados"), "0");
    // The wrapping element is left out too, unlike an empty services list, which keeps its
    // "prestaciones".
    EXPECT_FALSE(answer.at("establecimientos"));
}

TEST_F(NameSearch, RegistryFilterKeepsOnlyItsMembers) {
    ASSERT_EQ(server.failure(), "");
    const QStringList all = codesFor("establecimiento/buscar?nombre=centro");
    for (const char* flag : {"redPELUNA", "sistemaNacionalSangre", "programaCaspul"}) {
        const QStringList members =
            codesFor(QString("establecimiento/buscar?nombre=centro&%1=SI").arg(flag));
        ASSERT_FALSE(members.isEmpty()) << flag;
        // Strictly fewer than the search by name alone: a server that ignored the flag would
        // return lists of equal size.
        EXPECT_LT(members.size(), all.size()) << flag;
        for (const QString& code : members.mid(0, 15)) {
            const XmlElement record = fetchAnswer(server, "establecimiento/" + code);
            // The flag has the same name in the query and in the record, so one string serves for
            // both.
            EXPECT_EQ(record.textAt(QString("participaciones/") + flag), "SI")
                << code.toStdString();
        }
    }
}

TEST_F(NameSearch, NamesWithAmpersandsArriveWhole) {
    ASSERT_EQ(server.failure(), "");
    // "%26" is the typed "&": it must search for "&", not start a new query pair.
    const std::pair<const char*, const char*> searches[] = {
        {"establecimiento/buscar?nombre=%26", kRows},
        {"farmacia/buscar?nombre=%26", "farmacias/farmaciaReducida"}};
    for (const auto& [resource, rows] : searches) {
        const QStringList names = fieldOfRows(fetchAnswer(server, resource), rows, "nombre");
        ASSERT_FALSE(names.isEmpty()) << resource;
        // The "&" must stand between spaces in every name found. Were the parameter cut at the
        // ampersand, the search would be for an empty name and bring back names without one.
        for (const QString& name : names) EXPECT_TRUE(name.contains(" & ")) << name.toStdString();
    }
}

TEST_F(NameSearch, PharmaciesAndDrugstoresIgnoreAccentsToo) {
    ASSERT_EQ(server.failure(), "");
    // codesFor reads establishment rows only; this takes the row path as well, for the other two
    // registries.
    const auto codes = [&](const QString& resource, const char* rows) {
        return fieldOfRows(fetchAnswer(server, resource), rows, "codigo");
    };
    const QStringList pharmacies =
        codes("farmacia/buscar?nombre=farmacia%20do%C3%B1a", "farmacias/farmaciaReducida");
    ASSERT_FALSE(pharmacies.isEmpty());
    EXPECT_EQ(codes("farmacia/buscar?nombre=FARMACIA%20DONA", "farmacias/farmaciaReducida"),
              pharmacies);
    const QStringList drugstores =
        codes("drogueria/buscar?nombre=drogueria", "droguerias/drogueriaReducida");
    // The first search leaves out the accent and this one has it, in capitals; both must give the
    // same drugstores in the same order.
    EXPECT_EQ(codes("drogueria/buscar?nombre=DROGUER%C3%8DA", "droguerias/drogueriaReducida"),
              drugstores);
    // Guards the comparison above against two empty lists.
    EXPECT_GT(drugstores.size(), 10);
}

}  // namespace
}  // namespace sample_registry::testing
