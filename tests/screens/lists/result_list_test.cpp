// The result lists of every registry: the frame (bars, margins, tabs), the first page and the
// paging, and the two row lines for full, missing and empty fields.
#include <gtest/gtest.h>

#include "engine/text.h"
#include "shell/state/bottom_bar.h"
#include "tests/screens/lists/list_fixture.h"

namespace zv::screens {
namespace {

using shell::RegistryTag;
using test_support::establishments;
using test_support::ListFixture;
using test_support::records;

// A single item is enough: the frame depends on whether a report is stored, not on what it says.
const shell::RecordList kReport =
    records("<item><descripcion>Hospital</descripcion><cantidad>3</cantidad></item>", "item");

// Pairs a registry with the frame its list should have. Where tabsWithReport is false, a stored
// report must leave the list without tabs.
struct FrameCase {
    RegistryTag tag;
    bool tabsWithReport;  // a stored report gives the list its tabs
    int bar;              // the bottom bar whose height stays free
};

class ResultListFrame : public ListFixture, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(ResultListFrame, EveryRegistryListHasItsBarsMarginsAndTabsOnlyWithAReport) {
    const auto c = GetParam();
    const auto& r = shell::registry(c.tag);
    // Both rounds run for every registry, so the ones without tabs are also tried with a report in
    // store.
    for (bool withReport : {false, true}) {
        SCOPED_TRACE(withReport ? "with a report" : "without a report");
        openList(c.tag, establishments(3), withReport ? kReport : shell::RecordList{});
        ASSERT_NE(list(), nullptr);
        EXPECT_TRUE(p.showsText(std::string(r.title)));
        // Tabs need both a stored report and a registry that shows it. GeoTirva with a report
        // gives true && false, so no tabs are expected.
        const bool tabs = withReport && c.tabsWithReport;
        EXPECT_EQ(p.showsText("Listado"), tabs);
        EXPECT_EQ(p.showsText("Reporte"), tabs);
        EXPECT_EQ(list()->reportTab() != nullptr, tabs);
        // The rows start right under the navigation bar, or under the tabs.
        const auto nav = p.boundsOfText(std::string(r.title));
        ASSERT_TRUE(nav);
        // With tabs, the rows' top margin is compared with the lower edge of the tab bar. Without
        // them it is compared with the upper edge of the rows' own content, and the check against
        // the title below places it under the navigation bar.
        const double under = tabs ? list()->reportTab()->tabBar()->contentBounds().yMax
                                  : rows().contentBounds().yMin;
        EXPECT_DOUBLE_EQ(rows().top(), under);
        EXPECT_GT(rows().top(), nav->yMax);
        EXPECT_DOUBLE_EQ(rows().bottom(), state->barHeight(c.bar));
        // Without this, a bar height of 0 would let the margin check above pass with no room kept
        // free.
        EXPECT_GT(state->barHeight(c.bar), 0);
        // True when exactly one side holds: with a report, empty() is false and withReport true;
        // without one, it is the other way round.
        EXPECT_TRUE(state->reportTable(c.tag).empty() != withReport);  // read, never changed
    }
}

INSTANTIATE_TEST_SUITE_P(Registries, ResultListFrame,
                         ::testing::Values(FrameCase{RegistryTag::Tirva, true, 1},
                                           FrameCase{RegistryTag::Peluna, true, 1},
                                           FrameCase{RegistryTag::Halvik, true, 1},
                                           FrameCase{RegistryTag::Caspul, true, 1},
                                           FrameCase{RegistryTag::GeoTirva, false, 2},
                                           FrameCase{RegistryTag::Quibo, false, 1},
                                           FrameCase{RegistryTag::Dunek, false, 1},
                                           FrameCase{RegistryTag::Moldek, true, 1}),
                         [](const auto& info) {
                             return std::string(shell::registry(info.param.tag).name);
                         });

class ResultListPaging : public ListFixture {};

// With 120 records there are plenty left after each pull, so the steps 50, 55 and 60 come from the
// page sizes and not from the end of the data.
TEST_F(ResultListPaging, FiftyRowsAtFirstThenFiveAtEachRestAtTheLowerEnd) {
    openList(RegistryTag::Tirva, establishments(120));
    EXPECT_EQ(rows().rowCount(), 50u);
    pullPastLowerEnd();
    EXPECT_EQ(rows().rowCount(), 55u);
    pullPastLowerEnd();
    EXPECT_EQ(rows().rowCount(), 60u);
    // Finding the text of record 60 shows that the added rows continue the list instead of
    // repeating earlier records.
    EXPECT_TRUE(p.showsText("Hospital 60"));
}

// The edge case of the first page: 50 records fill it exactly, so the pull finds nothing left to
// add.
TEST_F(ResultListPaging, ExactlyFiftyRecordsBuildAllRowsAndPagingAddsNone) {
    openList(RegistryTag::Peluna, establishments(50));
    EXPECT_EQ(rows().rowCount(), 50u);
    pullPastLowerEnd();
    EXPECT_EQ(rows().rowCount(), 50u);
}

// No records is a valid result: the screen is still built, with its title and a row count of 0.
TEST_F(ResultListPaging, AnEmptyResultShowsTheBarsAndNoRows) {
    openList(RegistryTag::Caspul, {});
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(rows().rowCount(), 0u);
    EXPECT_TRUE(p.showsText("CASPUL"));
}

TEST_F(ResultListPaging, BackFromTheDetailRebuildsTheFirstFiftyRowsFromTheTop) {
    openList(RegistryTag::Moldek, records("<profesional><apellido>A</apellido></profesional>"
                                          "<profesional><apellido>B</apellido></profesional>",
                                          "profesional"));
    auto many = state->dataTableMoldek;
    // Two records plus 70 copies of the first make 72, enough for the first 50 rows and a further
    // page of five.
    for (int i = 0; i < 70; ++i) many.push_back(many.front());
    openList(RegistryTag::Moldek, many);
    // The pull brings the count to 55, so the return from the detail has a grown, scrolled list to
    // reset.
    pullPastLowerEnd();
    EXPECT_EQ(rows().rowCount(), 55u);
    // The list rests at its lower end: the last row is in sight.
    tapRow(55);
    settle();
    EXPECT_EQ(top(RegistryTag::Moldek), "detailMoldekScene");
    EXPECT_TRUE(current()->GoBack());
    settle();
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(rows().rowCount(), 50u);
    // A position equal to the top margin means that the list is not scrolled.
    EXPECT_DOUBLE_EQ(rows().y(), rows().top());
}

// One summary record and the two lines its row should show. The xml holds a single record, and
// rowName is the element that wraps it.
struct RowCase {
    const char* name;
    RegistryTag tag;
    const char* xml;  // one summary row
    const char* rowName;
    const char* first;
    const char* second;
};

class ResultListRows : public ListFixture, public ::testing::WithParamInterface<RowCase> {
  protected:
    // The two texts of row `id`'s content, first line first.
    std::pair<std::shared_ptr<engine::Text>, std::shared_ptr<engine::Text>> lines(std::size_t id) {
        // Row ids count from 1 and the stored rows from 0, so id 1 reads index 0.
        const auto& row = rows().row(id - 1);
        // The content group is the row's last child; whatever else the row holds comes before it.
        auto content = std::dynamic_pointer_cast<engine::Group>(row->children().back());
        EXPECT_TRUE(content && content->numChildren() == 2);
        // The expectation above records a failure but does not stop. The empty pair returned here
        // then fails the caller's assertion before a text is read.
        if (!content || content->numChildren() != 2) return {};
        return {std::dynamic_pointer_cast<engine::Text>(content->child(0)),
                std::dynamic_pointer_cast<engine::Text>(content->child(1))};
    }
};

TEST_P(ResultListRows, ShowTheirTwoLinesCasedAndCutAsTheirListDoes) {
    const auto& c = GetParam();
    openList(c.tag, records(c.xml, c.rowName));
    ASSERT_EQ(rows().rowCount(), 1u);
    const auto [first, second] = lines(1);
    ASSERT_TRUE(first && second);
    // The limit counts UTF-8 bytes with the three dots included. "Hospital De Niños Santis" takes
    // 25 bytes, since the ñ needs two, and the dots make 28. For a drugstore, "DROGUERIA CENTRAL
    // DEL " is 22 bytes, and the dots make 25.
    EXPECT_EQ(first->text(), c.first);
    // The second line is joined first and cut afterwards. "10700012345678 - Santiago Del Es" is 32
    // bytes and the dots make 35, so the distance at the end of that row is lost entirely.
    EXPECT_EQ(second->text(), c.second);
    // In the row's frame both lines start at 40 and meet on the line 30 under the row's top.
    const auto a = first->boundsInParent(), b = second->boundsInParent();
    EXPECT_DOUBLE_EQ(a.xMin, 40);
    EXPECT_DOUBLE_EQ(b.xMin, 40);
    // The first line's lower edge and the second line's upper edge share the same 30, so the lines
    // touch without overlapping, and an empty text must keep to this as well.
    EXPECT_DOUBLE_EQ(a.yMax, 30);
    EXPECT_DOUBLE_EQ(b.yMin, 30);
    EXPECT_EQ(first->font(), "MyriadPro-Regular");
    EXPECT_EQ(first->size(), 18);
    EXPECT_EQ(second->size(), 14);
    EXPECT_EQ(first->color().r, 0);
}

// The cases differ by registry in what is recased and what is left as sent. Establishments get
// title case for name and province, outlets keep both as sent, and professionals keep surname and
// jurisdiction but get title case for first names and profession. Separators stay when a field is
// missing, as in "107 - " or ", Ana". Of two licences the first is shown, and an outlet's distance
// is left out.
INSTANTIATE_TEST_SUITE_P(
    Registries, ResultListRows,
    ::testing::Values(
        RowCase{"EstablishmentTitleCasedWithAccentsAndEnye", RegistryTag::Tirva,
                "<e><codigo>10700012345678</codigo><nombre>CLÍNICA PEÑA ÁLVAREZ</nombre>"
                "<provincia>CÓRDOBA</provincia></e>",
                "e", "Clínica Peña Álvarez", "10700012345678 - Córdoba"},
        RowCase{"EstablishmentFromANearestSearchShowsItsDistance", RegistryTag::Halvik,
                "<e><codigo>107</codigo><nombre>posta</nombre><provincia>salta</provincia>"
                "<distancia>1.25</distancia></e>",
                "e", "Posta", "107 - Salta - A 1.25 Km."},
        RowCase{"EstablishmentWithoutProvinceOrName", RegistryTag::Peluna,
                "<e><codigo>107</codigo><nombre/></e>", "e", "", "107 - "},
        RowCase{"EstablishmentWithNoFieldsAtAll", RegistryTag::Caspul, "<e><otro>x</otro></e>", "e",
                "", " - "},
        RowCase{"EstablishmentLinesCutAt28And35Bytes", RegistryTag::Tirva,
                "<e><codigo>10700012345678</codigo>"
                "<nombre>HOSPITAL DE NIÑOS SANTISIMA TRINIDAD</nombre>"
                "<provincia>SANTIAGO DEL ESTERO</provincia><distancia>12.75</distancia></e>",
                "e", "Hospital De Niños Santis...", "10700012345678 - Santiago Del Es..."},
        RowCase{"LocatorRowsShowNoCode", RegistryTag::GeoTirva,
                "<e><codigo>107</codigo><nombre>UPA 5</nombre><provincia>JUJUY</provincia>"
                "<distancia>0.4</distancia></e>",
                "e", "Upa 5", "Jujuy - A 0.4 Km."},
        RowCase{"PharmacyAsSentProvinceFirstNoDistance", RegistryTag::Quibo,
                "<f><codigo>F-12</codigo><nombre>FARMACIA del Pueblo</nombre>"
                "<provincia>SALTA</provincia><distancia>3</distancia></f>",
                "f", "FARMACIA del Pueblo", "SALTA - F-12"},
        RowCase{"DrugstoreNameCutAt25Bytes", RegistryTag::Dunek,
                "<d><codigo>9</codigo><nombre>DROGUERIA CENTRAL DEL NORTE</nombre></d>", "d",
                "DROGUERIA CENTRAL DEL ...", " - 9"},
        RowCase{"ProfessionalSurnameAsSentNamesAndProfessionTitled", RegistryTag::Moldek,
                "<p><apellido>GÓMEZ</apellido><nombre>MARÍA JOSÉ</nombre><matriculas>"
                "<matricula><profesion>MÉDICO</profesion><jurisdiccion>SALTA</jurisdiccion>"
                "</matricula><matricula><profesion>ODONTÓLOGO</profesion>"
                "<jurisdiccion>JUJUY</jurisdiccion></matricula></matriculas></p>",
                "p", "GÓMEZ, María José", "Médico - SALTA"},
        RowCase{"ProfessionalWithOneLicence", RegistryTag::Moldek,
                "<p><apellido>Paz</apellido><nombre>ana</nombre><matriculas><matricula>"
                "<profesion>enfermera</profesion><jurisdiccion>Chaco</jurisdiccion></matricula>"
                "</matriculas></p>",
                "p", "Paz, Ana", "Enfermera - Chaco"},
        RowCase{"ProfessionalWithoutLicenceOrSurname", RegistryTag::Moldek,
                "<p><nombre>ana</nombre></p>", "p", ", Ana", " - "},
        RowCase{"ProfessionalLineCutAt28Bytes", RegistryTag::Moldek,
                "<p><apellido>PEREZ</apellido><nombre>MARÍA DE LOS ÁNGELES INÉS</nombre></p>", "p",
                "PEREZ, María De Los Áng...", " - "}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zv::screens
