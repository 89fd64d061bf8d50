// The filter option tables and the listing table: sizes, the rows whose codes or bytes are easy to
// get wrong, and that every registry with a listing resolves to its family.
#include <gtest/gtest.h>

#include <string>

#include "screens/listings/establishment_options.h"
#include "screens/listings/listing_screen.h"
#include "screens/listings/listing_table.h"
#include "screens/listings/province_options.h"
#include "screens/listings/training_options.h"
#include "tests/screens/support/app_fixture.h"

namespace zv::screens {
namespace {

struct TableCase {
    const char* name;
    const FilterOptionTable* table;
    int parentRow;  // 1 for a plain or parent table
    std::size_t size;
    int row;  // a known row, from 1
    const char* label;
    std::optional<std::string_view> code;
};

class OptionTables : public ::testing::TestWithParam<TableCase> {};

TEST_P(OptionTables, HoldTheirRows) {
    const auto& c = GetParam();
    const auto options = c.table->offered(c.parentRow);
    ASSERT_EQ(options.size(), c.size);
    const auto& option = options[static_cast<std::size_t>(c.row - 1)];
    EXPECT_EQ(option.label, c.label);
    EXPECT_EQ(option.code, c.code);
    // Only a plain or parent table starts with "Seleccione", and only that row has no code,
    // except the kind of training "Tecnicatura", which has none either.
    for (std::size_t i = 0; i < options.size(); ++i) {
        const bool first = i == 0 && !c.table->isDependent();
        EXPECT_EQ(options[i].label == "Seleccione", first) << options[i].label;
        if (!first && options[i].label != "Tecnicatura") {
            EXPECT_TRUE(options[i].code) << options[i].label;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, OptionTables,
    ::testing::Values(
        TableCase{"classification", &ClassificationOptions, 1, 3, 3, "Sin Internación", "2"},
        TableCase{"typology_A", &TypologyOptions, 2, 6, 5,
                  "Internación Esp. en otras Especialidades", "14"},
        TableCase{"typology_B_unaccented", &TypologyOptions, 3, 4, 1,
                  "De Diagnostico y Tratamiento", "50"},
        TableCase{"typology_B_accented", &TypologyOptions, 3, 4, 2, "De Diagnóstico", "51"},
        TableCase{"dependency", &DependencyOptions, 1, 14, 14, "Servicio Penitenciario Provincial",
                  "32"},
        TableCase{"province_Cordoba", &ProvinceOptions, 1, 25, 5, "Co\xCC\x81rdoba", "6"},
        TableCase{"province_Chaco", &ProvinceOptions, 1, 25, 7, "Chaco", "4"},
        TableCase{"province_last", &ProvinceOptions, 1, 25, 25, "Tierra del Fuego", "24"},
        TableCase{"training_type_without_code", &TrainingTypeOptions, 1, 4, 4, "Tecnicatura", {}},
        TableCase{"training_A_last_of_26", &TrainingOptions, 2, 26, 26, "Saneamiento ambiental",
                  "53"},
        TableCase{"training_B", &TrainingOptions, 3, 19, 1, "Auxiliar en enfermería", "32"},
        TableCase{"training_C", &TrainingOptions, 4, 29, 13, "Técnico óptico", "27"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OptionTables, KeysAndBytes) {
    EXPECT_EQ(ClassificationOptions.wsName, "");
    EXPECT_EQ(TrainingTypeOptions.wsName, "");
    EXPECT_EQ(TypologyOptions.wsName, "tipologia");
    EXPECT_EQ(DependencyOptions.wsName, "dependencia");
    EXPECT_EQ(ProvinceOptions.wsName, "provincia");
    EXPECT_EQ(TrainingOptions.wsName, "profesion");
    // The two provinces written with a combining accent, byte for byte.
    EXPECT_EQ(ProvinceOptions.value[4].label.size(), 9u);
    EXPECT_EQ(ProvinceOptions.value[8].label, "Entre Ri\xCC\x81os");
    EXPECT_EQ(ProvinceOptions.value[8].label.size(), 12u);
    // A dependent table offers nothing under its parent's "Seleccione" or past its sub-lists.
    EXPECT_TRUE(TypologyOptions.offered(1).empty());
    EXPECT_TRUE(TypologyOptions.offered(4).empty());
}

TEST(ListingTable, EveryRegistryWithAListingHasItsFamily) {
    int listings = 0;
    for (const auto& r : shell::kRegistries) {
        if (!r.has(shell::ScreenKind::Listing)) continue;
        ++listings;
        const auto& family = listingFamily(r.tag);
        EXPECT_EQ(family.hasCountReport(), r.hasReport) << r.name;
        EXPECT_FALSE(family.rows.empty()) << r.name;
        // A dependent row lies right below a parent row.
        for (std::size_t i = 0; i < family.rows.size(); ++i) {
            if (family.rows[i].role != RowRole::Dependent) continue;
            ASSERT_GT(i, 0u);
            EXPECT_EQ(family.rows[i - 1].role, RowRole::Parent) << r.name;
            EXPECT_TRUE(family.rows[i].table->isDependent()) << r.name;
        }
    }
    EXPECT_EQ(listings, 7);
}

class ListingModules : public test_support::AppFixture {};

TEST_F(ListingModules, EveryListingIsARealScreen) {
    for (const auto& r : shell::kRegistries) {
        if (!r.has(shell::ScreenKind::Listing)) continue;
        open(r.tag,
             {shell::firstScreen(r.tag), shell::moduleName(shell::ScreenKind::Listing, r.tag)});
        auto* screen = dynamic_cast<ListingScreen*>(current());
        ASSERT_NE(screen, nullptr) << r.name;
        EXPECT_EQ(screen->rows().size(), listingFamily(r.tag).rows.size());
        EXPECT_TRUE(p.showsText(std::string(listingFamily(r.tag).caption))) << r.name;
        EXPECT_TRUE(p.showsText(std::string(r.title))) << r.name;
        EXPECT_TRUE(p.showsText("Buscar")) << r.name;
    }
}

}  // namespace
}  // namespace zv::screens
