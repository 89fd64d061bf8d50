// What "Buscar" sends on each of the seven listings for each combination of chosen rows: only the
// chosen pairs, in row order, then the registry's filter suffix; nothing and an alert without a
// criterion.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/screens/listings/listing_fixture.h"

namespace zv::screens {
namespace {

using shell::RegistryTag;

// The row counts from 0. Picks are applied in order, and a later one on the same row replaces the
// earlier. In "Co\xCC\x81rdoba" the accent is a separate combining mark after the "o", so the same
// word typed with a single "ó" is a different string.
struct Choice {
    std::size_t row;
    std::string label;
};

// The name becomes part of the test's name, so it must be unique in the suite and made of letters,
// digits and underscores.
struct QueryCase {
    std::string name;
    RegistryTag tag;
    std::vector<Choice> choices;
    std::string path;  // empty: nothing is sent and the missing-criteria alert shows
};

// Gives 61 cases: four establishment listings with eleven sets of choices, two outlets with five,
// and seven for professionals. Classification and typology share one parameter, the finer choice
// replacing the coarser: "Sin Internación" sends 50, and with "De Diagnóstico" added it sends 51.
std::vector<QueryCase> queryCases() {
    std::vector<QueryCase> cases;
    // The suffix follows the chosen pairs. "Provincial" on Peluna gives
    // "establecimiento/buscar?dependencia=21&redPELUNA=SI".
    const std::pair<RegistryTag, std::string> establishments[] = {
        {RegistryTag::Tirva, ""},
        {RegistryTag::Peluna, "&redPELUNA=SI"},
        {RegistryTag::Halvik, "&sistemaNacionalSangre=SI"},
        {RegistryTag::Caspul, "&programaCaspul=SI"}};
    // Rows: 0 Clasificación, 1 Tipología, 2 Dependencia, 3 Provincia.
    const std::pair<std::vector<Choice>, std::string> establishmentChoices[] = {
        {{}, ""},
        {{{0, "Con Internación"}}, "tipologia=10"},
        {{{0, "Sin Internación"}}, "tipologia=50"},
        {{{0, "Sin Internación"}, {1, "De Diagnóstico"}}, "tipologia=51"},
        {{{2, "Provincial"}}, "dependencia=21"},
        {{{3, "CABA"}}, "provincia=1"},
        {{{3, "Chaco"}}, "provincia=4"},
        {{{2, "Provincial"}, {3, "Co\xCC\x81rdoba"}}, "dependencia=21&provincia=6"},
        {{{0, "Con Internación"},
          {1, "Internación Esp. en Pediatría"},
          {2, "Privado"},
          {3, "Co\xCC\x81rdoba"}},
         "tipologia=11&dependencia=23&provincia=6"},
        // Set back to "Seleccione", a row adds nothing; so does a classification set back.
        {{{2, "Privado"}, {2, "Seleccione"}, {3, "Salta"}}, "provincia=17"},
        {{{0, "Con Internación"}, {0, "Seleccione"}}, ""},
    };
    for (const auto& [tag, suffix] : establishments) {
        int n = 0;
        // Without a chosen pair the path stays empty even where the registry has a suffix: the
        // suffix alone is no criterion. The number restarts for each registry, whose name keeps
        // the test names apart.
        for (const auto& [choices, pairs] : establishmentChoices) {
            cases.push_back({std::string(shell::registry(tag).name) + "_" + std::to_string(n++),
                             tag, choices,
                             pairs.empty() ? "" : "establecimiento/buscar?" + pairs + suffix});
        }
    }
    const std::pair<RegistryTag, std::string> outlets[] = {{RegistryTag::Quibo, "farmacia"},
                                                           {RegistryTag::Dunek, "drogueria"}};
    // Rows: 0 Dependencia, 1 Provincia.
    const std::pair<std::vector<Choice>, std::string> outletChoices[] = {
        {{}, ""},
        {{{0, "Provincial"}}, "dependencia=21"},
        {{{1, "Chaco"}}, "provincia=4"},
        {{{0, "Municipal"}, {1, "Corrientes"}}, "dependencia=22&provincia=7"},
        {{{1, "Chaco"}, {1, "Seleccione"}}, ""},
    };
    // The two outlets differ in the resource before "/buscar" and add no suffix.
    for (const auto& [tag, resource] : outlets) {
        int n = 0;
        for (const auto& [choices, pairs] : outletChoices) {
            cases.push_back({std::string(shell::registry(tag).name) + "_" + std::to_string(n++),
                             tag, choices, pairs.empty() ? "" : resource + "/buscar?" + pairs});
        }
    }
    // Rows: 0 T. Formación, 1 Formación, 2 Provincia. A kind alone sends its first training.
    const std::pair<std::vector<Choice>, std::string> professionalChoices[] = {
        {{}, ""},
        {{{0, "Auxiliarato"}}, "profesion=32"},
        {{{0, "Grado Universitario"}}, "profesion=1"},
        {{{0, "Tecnicatura"}, {1, "Técnico óptico"}, {2, "Chaco"}}, "profesion=27&provincia=4"},
        {{{2, "CABA"}}, "provincia=1"},
        {{{0, "Grado Universitario"}, {1, "Saneamiento ambiental"}}, "profesion=53"},
        {{{0, "Auxiliarato"}, {0, "Seleccione"}}, ""},
    };
    int n = 0;
    // The kind of training has no parameter of its own. "Tecnicatura" with "Técnico óptico" sends
    // "profesion=27" alone, and setting the kind back to "Seleccione" removes the pair again.
    for (const auto& [choices, pairs] : professionalChoices) {
        cases.push_back({"Moldek_" + std::to_string(n++), RegistryTag::Moldek, choices,
                         pairs.empty() ? "" : "profesional/buscar?" + pairs});
    }
    return cases;
}

// The fixture is already a gtest test class, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class FilterQueries : public test_support::ListingFixture,
                      public ::testing::WithParamInterface<QueryCase> {};

TEST_P(FilterQueries, SendOnlyTheChosenPairs) {
    const auto& c = GetParam();
    openListing(c.tag);
    for (const auto& choice : c.choices) choose(choice.row, choice.label);
    // Counted after the choices, so the difference below is what the press on "Buscar" sends.
    const auto requestsBefore = p.requests().size();
    tapSearch();
    if (c.path.empty()) {
        EXPECT_EQ(p.requests().size(), requestsBefore);
        ASSERT_EQ(p.alertsShown.size(), 1u);
        EXPECT_EQ(p.alertsShown[0].title, "Aviso");
        EXPECT_EQ(p.alertsShown[0].message, "Criterios de filtrado no establecidos");
        EXPECT_FALSE(p.indicatorOn());
        return;
    }
    // This has to stop the test on failure: with no new request, the path read next would belong
    // to an earlier one or to none.
    ASSERT_EQ(p.requests().size(), requestsBefore + 1);
    EXPECT_EQ(lastRequestPath(), c.path);
    EXPECT_TRUE(p.indicatorOn());
    EXPECT_TRUE(p.alertsShown.empty());
}

INSTANTIATE_TEST_SUITE_P(SevenListings, FilterQueries, ::testing::ValuesIn(queryCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zv::screens
