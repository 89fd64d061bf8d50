// Lookups by code: the success word, the ministries' numbering, codes that name nothing.
#include <gtest/gtest.h>

#include "support/fetch_answer.h"
#include "support/http_get.h"
#include "support/sample_data.h"

namespace sample_registry::testing {
namespace {

// Looks records up by code and checks mostly the word in "resultado", which tells found from not
// found. The codes are picked from the sample data by a property, such as having beds, so the
// tests rest on what a record holds and not on a fixed code. A lookup that finds nothing is still
// an ordinary answer with status 200. Each test starts its own server, and the first starts one
// for each success word.
QString withBeds() {
    return establishmentCode([](const Establishment& e) { return e.camas.has_value(); });
}
QString withoutBeds() {
    return establishmentCode([](const Establishment& e) { return !e.camas; });
}

TEST(Lookup, SuccessWordIsTheOneChosen) {
    for (const QString word : {"OK", "NO_ERROR"}) {
        // "OK" is run without any argument, which also checks that it is the word used when none
        // is chosen.
        RegistryProcess server(word == "OK" ? QStringList{} : QStringList{"--success-word", word});
        ASSERT_EQ(server.failure(), "");
        const Dataset& data = sampleData();
        // One lookup from each of the three registries whose word follows the option.
        for (const QString& resource :
             {"establecimiento/" + withBeds(), "farmacia/" + data.pharmacies[7].codigo,
              "drogueria/" + data.drugstores[7].codigo}) {
            EXPECT_EQ(fetchAnswer(server, resource).textAt("resultado"), word)
                << resource.toStdString();
        }
        // These carry a word of their own whichever is chosen.
        EXPECT_EQ(fetchAnswer(server, "ministerio/1").textAt("resultado"), "NO_ERROR");
        EXPECT_EQ(
            fetchAnswer(server, "establecimiento/prestaciones/" + withBeds()).textAt("resultado"),
            "OK");
        EXPECT_EQ(fetchAnswer(server, "establecimiento/camas/" + withBeds()).textAt("resultado"),
                  "OK");
    }
}

TEST(Lookup, MinistryCodesAreTheProvinceNumbersOfTheMinistriesSearch) {
    RegistryProcess server;
    ASSERT_EQ(server.failure(), "");
    // Row 4 is Córdoba and row 6 Chaco here, unlike the listing filters' province codes.
    const std::pair<const char*, QString> rows[] = {{"1", "CABA"},
                                                    {"4", "Córdoba"},
                                                    {"6", "Chaco"},
                                                    {"8", "Entre Ríos"},
                                                    {"24", "Tierra del Fuego"}};
    for (const auto& [code, province] : rows) {
        const XmlElement answer = fetchAnswer(server, QString("ministerio/") + code);
        EXPECT_EQ(answer.textAt("resultado"), "NO_ERROR") << code;
        EXPECT_EQ(answer.textAt("provincia"), province) << code;
    }
    // The rows above check the names of a few; this checks that no number from 1 to 24 is missing.
    for (int code = 1; code <= 24; ++code) {
        EXPECT_EQ(fetchAnswer(server, "ministerio/" + QString::number(code)).textAt("resultado"),
                  "NO_ERROR");
    }
}

TEST(Lookup, CodesThatNameNothingAreRegisterNotFound) {
    RegistryProcess server;
    ASSERT_EQ(server.failure(), "");
    // Typed codes arrive percent-encoded as one path segment, "/" and "?" included.
    for (const char* code :
         {"", "0", "25", "abc", "a%2Fb", "4%3Fx%3D1", "%23", "1%202", "%C3%B1"}) {
        // Each code is tried on all six lookups. "4%3Fx%3D1" is the typed "4?x=1" and "1%202" is
        // "1 2": neither may be cut short and found as ministry 4 or 1. The empty code leaves the
        // path ending in "/".
        for (const char* resource : {"establecimiento/", "farmacia/", "drogueria/", "ministerio/",
                                     "establecimiento/prestaciones/", "establecimiento/camas/"}) {
            const HttpResult result = httpGet(server.service(QString(resource) + code));
            EXPECT_EQ(result.status, 200) << resource << code;
            const auto answer = readXml(result.body);
            // Ends the test on unreadable XML, because the next line dereferences the answer.
            ASSERT_TRUE(answer) << resource << code;
            EXPECT_EQ(answer->textAt("resultado"), "REGISTER_NOT_FOUND") << resource << code;
        }
    }
}

TEST(Lookup, EstablishmentsWithoutInpatientCareHaveNoBeds) {
    RegistryProcess server;
    ASSERT_EQ(server.failure(), "");
    EXPECT_EQ(fetchAnswer(server, "establecimiento/camas/" + withoutBeds()).textAt("resultado"),
              "REGISTER_NOT_FOUND");
    // The establishment itself is found, so the word above speaks of its beds and not of an
    // unknown code.
    EXPECT_EQ(fetchAnswer(server, "establecimiento/" + withoutBeds()).textAt("resultado"), "OK");
}

TEST(Lookup, ServicesListMayBeEmptyOrHoldOne) {
    RegistryProcess server;
    ASSERT_EQ(server.failure(), "");
    for (std::size_t count : {0u, 1u}) {
        const QString code = establishmentCode(
            [count](const Establishment& e) { return e.prestaciones.size() == count; });
        const XmlElement answer = fetchAnswer(server, "establecimiento/prestaciones/" + code);
        EXPECT_EQ(answer.textAt("resultado"), "OK");
        // The wrapping element must be there even with no services inside. The size check alone
        // can't tell, since a missing wrapper also gives 0 matches.
        EXPECT_TRUE(answer.at("prestaciones"));
        EXPECT_EQ(answer.all("prestaciones/prestacion").size(), count);
    }
}

}  // namespace
}  // namespace sample_registry::testing
