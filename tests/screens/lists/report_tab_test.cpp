// The "Listado" / "Reporte" tabs: the count report's paragraphs, the 350 ms fades between the
// two views, and that only the current view takes input.
#include <gtest/gtest.h>

#include "tests/screens/lists/list_fixture.h"

namespace zv::screens {
namespace {

using shell::RegistryTag;
using test_support::establishments;
using test_support::ListFixture;
using test_support::records;

// The total item has no porcentaje, so it yields two paragraphs where a full item yields three.
const char* const kTotal =
    "<item><descripcion>Cantidad Total</descripcion><cantidad>4</cantidad></item>";

class ReportTabTest : public ListFixture {
  protected:
    // Appends the total row to the given items, so an empty string still stores a report and the
    // list gets its tabs. The assertions here leave only this helper when they fail; the calling
    // test runs on with the failure recorded.
    void openWithReport(const std::string& itemsXml, RegistryTag tag = RegistryTag::Tirva) {
        openList(tag, establishments(3), records(itemsXml + kTotal, "item"));
        ASSERT_NE(list(), nullptr);
        ASSERT_NE(list()->reportTab(), nullptr);
    }
    // Looked up again on each call, so it follows the list when a visit builds a new one. It needs
    // a list that has a report.
    const ReportTab& tab() { return *list()->reportTab(); }
    double listAlpha() { return rows().alpha(); }
    double reportAlpha() { return tab().view()->alpha(); }
    // Returns with the fade finished, so the tests that look into the running fade tap the tab
    // themselves.
    void showReport() {
        ASSERT_TRUE(tapText("Reporte"));
        settle();
    }
};

struct ContentCase {
    const char* name;
    const char* items;  // before the total row
    // In order from top to bottom; the test compares the position of each text with the one
    // before.
    std::vector<std::string> shown;
    std::vector<std::string> notShown;
};

class ReportTabContent : public ReportTabTest, public ::testing::WithParamInterface<ContentCase> {};

TEST_P(ReportTabContent, ShowsEachItemsParagraphsAndTheTotalRowLast) {
    const auto& c = GetParam();
    openWithReport(c.items);
    for (const auto& t : c.shown) EXPECT_FALSE(p.showsText(t)) << t << " shows before the tab";
    showReport();
    // Positions grow downwards, so each paragraph needs a larger yMin than the last. Starting at
    // -1 lets the first one sit at 0.
    double lastTop = -1;
    for (const auto& t : c.shown) {
        const auto b = p.boundsOfText(t);
        ASSERT_TRUE(b) << t;
        EXPECT_GT(b->yMin, lastTop) << t << " is not below the paragraph before it";
        lastTop = b->yMin;
    }
    for (const auto& t : c.notShown) EXPECT_FALSE(p.showsText(t)) << t;
    // The total row closes the report, with no percentage.
    EXPECT_EQ(c.shown.back(), "Cantidad: 4");
}

// Each case covers one rule of the item texts. A field that is missing or empty gives no
// paragraph: in the last case three items yield only "Porcentaje: 10 %", from the first of them. A
// blank at the start of a description is dropped, so " Hospital" must not be found.
INSTANTIATE_TEST_SUITE_P(
    Reports, ReportTabContent,
    ::testing::Values(
        ContentCase{"NoItemOnlyTheTotal", "", {"Cantidad Total", "Cantidad: 4"}, {"Porcentaje: "}},
        ContentCase{
            "OneCategory",
            "<item><descripcion>Hospital</descripcion><cantidad>3</cantidad>"
            "<porcentaje>75</porcentaje></item>",
            {"Hospital", "Cantidad: 3", "Porcentaje: 75 %", "Cantidad Total", "Cantidad: 4"},
            {}},
        ContentCase{"SeveralCategoriesInOrder",
                    "<item><descripcion>Hospital</descripcion><cantidad>2</cantidad>"
                    "<porcentaje>50</porcentaje></item>"
                    "<item><descripcion>Posta Sanitaria</descripcion><cantidad>1</cantidad>"
                    "<porcentaje>25</porcentaje></item>",
                    {"Hospital", "Cantidad: 2", "Porcentaje: 50 %", "Posta Sanitaria",
                     "Cantidad: 1", "Porcentaje: 25 %", "Cantidad Total", "Cantidad: 4"},
                    {}},
        ContentCase{"OneLeadingBlankDropped",
                    "<item><descripcion> Hospital</descripcion></item>",
                    {"Hospital", "Cantidad Total", "Cantidad: 4"},
                    {" Hospital"}},
        ContentCase{"MissingFieldsShowOnlyWhatTheItemHas",
                    "<item><porcentaje>10</porcentaje></item><item/><item><cantidad/></item>",
                    {"Porcentaje: 10 %", "Cantidad Total", "Cantidad: 4"},
                    {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReportTabTest, TheTotalRowComesTwentyUnderTheLastPercentage) {
    openWithReport(
        "<item><descripcion>Hospital</descripcion><cantidad>3</cantidad>"
        "<porcentaje>75</porcentaje></item>");
    showReport();
    const auto percent = p.boundsOfText("Porcentaje: 75 %");
    const auto total = p.boundsOfText("Cantidad Total");
    ASSERT_TRUE(percent && total);
    // Measured from the lower edge of the percentage to the upper edge of the total, with 2 of
    // tolerance.
    EXPECT_NEAR(total->yMin - percent->yMax, 20, 2);
}

TEST_F(ReportTabTest, ItStartsOnListadoAndEachChangeFadesBothViewsIn350ms) {
    openWithReport("");
    EXPECT_EQ(tab().current(), ReportTab::View::Listado);
    EXPECT_EQ(listAlpha(), 1);
    EXPECT_EQ(reportAlpha(), 0);
    ASSERT_TRUE(tapText("Reporte"));  // a tap takes one frame
    p.advance(150);
    EXPECT_GT(listAlpha(), 0);
    EXPECT_LT(listAlpha(), 1);
    EXPECT_GT(reportAlpha(), 0);
    p.advance(150);
    // The waits add up to 300 ms here, and the tap's frame still leaves the clock short of 350.
    // The next 70 ms carry it past the end.
    EXPECT_LT(reportAlpha(), 1) << "not before 350 ms";
    p.advance(70);
    EXPECT_EQ(listAlpha(), 0);
    EXPECT_EQ(reportAlpha(), 1);
}

TEST_F(ReportTabTest, ListadoWithinTheFadeTurnsBackFromWhereItStands) {
    openWithReport("");
    ASSERT_TRUE(tapText("Reporte"));
    p.advance(100);
    const double reached = reportAlpha();
    ASSERT_TRUE(tapText("Listado"));
    // A fade that restarted from full opacity would break this bound, and one that restarted from
    // zero would break the next. The 0.2 leaves room for the frame the second tap takes.
    EXPECT_LE(reportAlpha(), reached + 0.2) << "the new fade starts from the current opacity";
    EXPECT_GT(reportAlpha(), 0);
    p.advance(400);
    EXPECT_EQ(tab().current(), ReportTab::View::Listado);
    EXPECT_EQ(listAlpha(), 1);
    EXPECT_EQ(reportAlpha(), 0);
}

TEST_F(ReportTabTest, ReleasingTheCurrentTabChangesNothing) {
    openWithReport("");
    ASSERT_TRUE(tapText("Reporte"));
    p.advance(200);
    // The release lands on the highlight laid over "Reporte": the running fade goes on as it was
    // and ends 350 ms after the first release (a new fade would end 230 ms later).
    ASSERT_TRUE(tapText("Reporte"));
    // The waits come to 200 + 140 = 340 ms, and the frames of the taps supply the rest of the 350.
    p.advance(140);
    EXPECT_EQ(reportAlpha(), 1);
    EXPECT_EQ(listAlpha(), 0);
}

TEST_F(ReportTabTest, DuringTheFadeToReporteARowTapStartsNoFetch) {
    openWithReport("");
    ASSERT_TRUE(tapText("Reporte"));
    p.advance(50);
    // The list is still more than half opaque, so the refused tap is due to the current view and
    // not to the rows being hidden. The tap after the fade covers the hidden rows.
    ASSERT_GT(listAlpha(), 0.5);
    tapRow(1);
    p.advance(400);
    tapRow(1);
    EXPECT_TRUE(p.requests().empty());
    // Back on "Listado" the rows take taps at once, while they still fade in.
    ASSERT_TRUE(tapText("Listado"));
    p.frames(2);
    ASSERT_LT(listAlpha(), 0.5);
    tapRow(1);
    ASSERT_EQ(p.requests().size(), 1u);
    EXPECT_EQ(path(0), "establecimiento/1001");
}

TEST_F(ReportTabTest, TheReportTakesNoDragWhileListadoIsCurrentEvenAsItFadesOut) {
    openWithReport("<item><descripcion>Hospital</descripcion><cantidad>3</cantidad></item>");
    const auto& view = *tab().view();
    const double rest = view.y();
    const double listRest = rows().y();
    // Leaves the finger down so that the position can be read in the middle of the drag; the
    // caller has to send the Ended phase.
    auto dragFrom200 = [&] {
        p.touch(engine::TouchPhase::Began, 160, 200);
        p.frames(1);
        p.touch(engine::TouchPhase::Moved, 160, 260);
    };
    showReport();
    dragFrom200();
    EXPECT_NE(view.y(), rest) << "the current report scrolls";
    EXPECT_EQ(rows().y(), listRest);
    p.touch(engine::TouchPhase::Ended, 160, 260);
    settle();
    // The released report has to be back at its rest position, or the comparison after the second
    // drag would prove nothing.
    ASSERT_EQ(view.y(), rest);
    ASSERT_TRUE(tapText("Listado"));
    p.frames(2);
    // The report still covers the rows with more than half its opacity, yet the same drag must now
    // go to the rows.
    ASSERT_GT(reportAlpha(), 0.5);
    dragFrom200();
    EXPECT_EQ(view.y(), rest);
    EXPECT_NE(rows().y(), listRest) << "the rows under the fading report scroll";
    p.touch(engine::TouchPhase::Ended, 160, 260);
}

TEST_F(ReportTabTest, TheProfessionalListCarriesItToo) {
    openList(RegistryTag::Moldek,
             records("<profesional><apellido>Paz</apellido></profesional>", "profesional"),
             records(kTotal, "item"));
    ASSERT_NE(list()->reportTab(), nullptr);
    showReport();
    EXPECT_TRUE(p.showsText("Cantidad Total"));
    // A surname without a first name reads "Paz, " in its row, so this is the text that must be
    // gone with the list.
    EXPECT_FALSE(p.showsText("Paz, "));
}

TEST_F(ReportTabTest, EveryVisitStartsOnListadoWithTheReportHidden) {
    openWithReport("");
    showReport();
    EXPECT_TRUE(p.key("back", engine::KeyPhase::Up));
    settle();
    // Only the scene names are passed here; the list gets its tabs from the report that is still
    // stored.
    open(RegistryTag::Tirva, {"tirvaScene", "listViewTirvaScene"});
    ASSERT_NE(list()->reportTab(), nullptr);
    EXPECT_EQ(tab().current(), ReportTab::View::Listado);
    EXPECT_EQ(reportAlpha(), 0);
    EXPECT_EQ(listAlpha(), 1);
}

}  // namespace
}  // namespace zv::screens
