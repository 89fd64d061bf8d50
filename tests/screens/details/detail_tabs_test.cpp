// The tabs of the detail screens: their labels, the services and beds views and the fades.
#include <gtest/gtest.h>

#include "tests/screens/details/detail_fixture.h"
#include "tests/screens/details/records.h"

namespace zv::screens::test_support {
namespace {

using shell::RegistryTag;
using Lines = std::vector<std::string>;

// The record as a result list stores it: with its services and, when given, its beds.
shell::Record fetched(bool withBeds, const std::string& beds = kBeds) {
    // The path steps down to the services themselves, so the field holds them directly and not the
    // element that wraps them.
    auto record =
        recordOf(kFullEstablishment)
            .withField("prestaciones", recordOf(kServices).path({"prestaciones", "prestacion"}));
    // Without this step the record has no "camas" field at all, and the beds argument goes unused.
    // That absence is what gives the Imagenes tab.
    if (withBeds) record = record.withField("camas", recordOf(beds));
    return record;
}

// A tab without a label gives an empty text instead of being left out, so positions in the list
// still match the tabs.
Lines tabLabels(const kit::TabBar& bar) {
    Lines labels;
    for (const auto& tab : bar.tabs()) labels.push_back(tab->label().value_or(""));
    return labels;
}

class DetailTabs : public DetailFixture {};

TEST_F(DetailTabs, TheThirdTabIsCamasWithBedsAndImagenesWithout) {
    struct Case {
        RegistryTag tag;
        bool beds;
        Lines tabs;
    };
    // The beds flag serves twice: it builds the record and it says whether a beds view is
    // expected. Quibo takes a pharmacy record and has two tabs.
    for (const auto& c :
         {Case{RegistryTag::Tirva, true, {"General", "Prestaciones", "Camas", "Mapas"}},
          Case{RegistryTag::Caspul, false, {"General", "Prestaciones", "Imagenes", "Mapas"}},
          Case{RegistryTag::Quibo, false, {"General", "Mapa"}}}) {
        auto& screen = openDetail(
            c.tag, c.tag == RegistryTag::Quibo ? recordOf(kFullPharmacy) : fetched(c.beds));
        ASSERT_TRUE(screen.tabBar());
        EXPECT_EQ(tabLabels(*screen.tabBar()), c.tabs);
        // Tabs are numbered from 1 but views from 0, so tab 1 shows views()[0] and tab 2
        // views()[1].
        EXPECT_EQ(screen.currentTab(), 1);
        EXPECT_EQ(screen.tabBar()->highlight()->id, 1);
        // The size is checked first because a screen may have fewer than three views. A missing
        // third view and a null one both count as no beds.
        const bool hasBedsView = screen.views().size() > 2 && screen.views()[2] != nullptr;
        EXPECT_EQ(hasBedsView, c.beds);
    }
}

TEST_F(DetailTabs, ImagenesOnlyAlertsAndLeavesEverythingAsItWas) {
    auto& screen = openDetail(RegistryTag::Tirva, fetched(false));
    tapTab("Mapas");
    settle();
    ASSERT_TRUE(p.popup);
    // Tapped twice to show that the first tap did not make Imagenes the current tab: a tap on the
    // current tab does nothing, so the second alert would not come.
    for (int i = 0; i < 2; ++i) {
        tapTab("Imagenes");
        ASSERT_EQ(p.alertsShown.size(), static_cast<std::size_t>(i + 1));
        EXPECT_EQ(p.alertsShown.back().title, "Aviso");
        EXPECT_EQ(p.alertsShown.back().message, "No se encontraron imagenes");
        EXPECT_EQ(p.alertsShown.back().buttons, Lines{"OK"});
    }
    // Still 4, the Mapas tab chosen before the two taps.
    EXPECT_EQ(screen.currentTab(), 4);
    EXPECT_EQ(screen.tabBar()->highlight()->id, 4);
    EXPECT_TRUE(p.popup);  // an open page stays open
}

TEST_F(DetailTabs, ServicesListOnlyThoseOfferedInOrder) {
    auto& screen = openDetail(RegistryTag::Tirva, fetched(true));
    const auto rows = rowsOf(*screen.views()[1]);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].text(), "PRESTACIONES");
    EXPECT_EQ(rows[1].text(), "Cardiologia");
    EXPECT_EQ(rows[2].text(), "Pediatria");
    EXPECT_NEAR(rows[0].y, 0, 1e-9);
    // The first service stands 20 below the heading, and services follow one another at 5.
    EXPECT_NEAR(rows[1].textTop - (rows[0].textTop + rows[0].height), 20, 1e-9);
    EXPECT_NEAR(rows[2].textTop - (rows[1].textTop + rows[1].height), 5, 1e-9);

    // One service alone reads as a list of one; none gives the heading alone.
    auto one = recordOf(kFullEstablishment)
                   .withField("prestaciones",
                              recordOf("<x><prestacion><nombre>Guardia</nombre><disponible>SI"
                                       "</disponible></prestacion></x>")
                                  .field("prestacion"));
    // The x element is just a root for the parser. The field taken from it is the lone service,
    // not a list, and the view must still show it as one row.
    EXPECT_EQ(rowTexts(*openDetail(RegistryTag::Peluna, one).views()[1]),
              (Lines{"PRESTACIONES", "Guardia"}));
    EXPECT_EQ(rowTexts(*openDetail(RegistryTag::Peluna, recordOf(kFullEstablishment)).views()[1]),
              (Lines{"PRESTACIONES"}));
}

TEST_F(DetailTabs, BedsShowThePresentCountsInTheTablesOrder) {
    auto& screen = openDetail(RegistryTag::Halvik, fetched(true));
    ASSERT_TRUE(screen.views()[2]);
    const auto rows = rowsOf(*screen.views()[2]);
    // Presence decides, not value: a count of 0 is shown, and an empty one keeps its label with
    // nothing after the colon.
    EXPECT_EQ(rowTexts(*screen.views()[2]),
              (Lines{"CAMAS", "Total Camas Funcionando: 120", "Total Camas Habilitadas: 150",
                     "Camas Generales Habilitadas: 0", "Camas Neonatologia Habilitadas:"}));
    // Without the third total the first count follows the last total at 5, not 20.
    EXPECT_NEAR(rows[3].textTop - (rows[2].textTop + rows[2].height), 5, 1e-9);

    std::string all = "<camas>";
    for (const char* name :
         {"totalCamasFuncionando", "totalCamasHabilitadas", "totalCamasDisponibles"})
        all += std::string("<") + name + ">1</" + name + ">";
    // This order differs from the view's on purpose of the check below: Neonatologia comes third
    // here, yet its Habilitadas count is the last row on show.
    for (const char* kind :
         {"TerapiaIntensivaAdultos", "CuidadosEspeciales", "Neonatologia", "Pediatricas",
          "Maternidad", "Generales", "TerapiaIntensivaPediatricas", "NoDiscriminadas",
          "UsoTransitorio", "InternacionProlongada"}) {
        for (const char* st : {"Habilitadas", "Funcionando", "Disponibles"}) {
            const std::string name = std::string("camas") + kind + st;
            all += "<" + name + ">2</" + name + ">";
        }
    }
    auto& full = openDetail(RegistryTag::Halvik, fetched(true, all + "</camas>"));
    const auto fullRows = rowsOf(*full.views()[2]);
    // The answer holds 3 totals and 10 kinds with 3 counts each, 33 in all; one has no row, which
    // leaves 32, and the heading makes 33 again.
    ASSERT_EQ(fullRows.size(),
              33u);  // the heading and 32 counts: none for No Discriminadas Disponibles
    EXPECT_EQ(fullRows[4].text(), "Camas Terapia Intensiva Adultos Habilitadas: 2");
    // Row 0 is the heading and rows 1 to 3 the totals, so row 4 is the first count by kind. The
    // wide gap comes with the third total, which the record above lacks.
    EXPECT_NEAR(fullRows[4].textTop - (fullRows[3].textTop + fullRows[3].height), 20, 1e-9);
    EXPECT_EQ(fullRows[32].text(), "Camas Neonatologia Habilitadas: 2");
    for (const auto& row : fullRows)
        EXPECT_EQ(row.text().find("No Discriminadas Disponibles"), std::string::npos);

    // A beds answer without counts still gives the tab and its heading.
    auto& none =
        openDetail(RegistryTag::Halvik, fetched(true, "<camas><resultado>OK</resultado></camas>"));
    // The field's presence alone selects the tab, even when no count can be read from it.
    EXPECT_EQ(tabLabels(*none.tabBar())[2], "Camas");
    EXPECT_EQ(rowTexts(*none.views()[2]), (Lines{"CAMAS"}));
}

TEST_F(DetailTabs, ASwitchFadesTheViewsOverThreeHundredFiftyMilliseconds) {
    auto& screen = openDetail(RegistryTag::Tirva, fetched(true));
    const auto& views = screen.views();
    tapTab("Prestaciones");
    EXPECT_EQ(screen.currentTab(), 2);
    EXPECT_EQ(screen.tabBar()->highlight()->id, 2);
    // Half of the fade, plus the frame that tapTab has already run. The exact alpha is therefore
    // not checked, just that both views are partway.
    p.advance(175);
    EXPECT_GT(views[0]->alpha(), 0);
    EXPECT_LT(views[0]->alpha(), 1);
    EXPECT_GT(views[1]->alpha(), 0);
    // Back within the fade: each view carries on from where it stands.
    const double servicesAlpha = views[1]->alpha();
    tapTab("General");
    p.frames(1);
    // The services view must fade out from the alpha it had reached. A fade restarted from 1 would
    // rise above that value and fail here.
    EXPECT_LE(views[1]->alpha(), servicesAlpha + 1e-9);
    settle();
    EXPECT_EQ(views[0]->alpha(), 1);
    EXPECT_EQ(views[1]->alpha(), 0);
    EXPECT_EQ(views[2]->alpha(), 0);

    // A release on the current tab starts nothing.
    const auto tweens = p.engine().tweens().count();
    tapTab("General");
    EXPECT_EQ(p.engine().tweens().count(), tweens);
    EXPECT_EQ(screen.currentTab(), 1);

    tapTab("Camas");
    settle();
    EXPECT_EQ(views[2]->alpha(), 1);
    EXPECT_EQ(views[0]->alpha(), 0);
    // No map page was opened by any of these switches.
    EXPECT_FALSE(p.popup);
}

TEST_F(DetailTabs, LeavingMidFadeLeavesNoFadeRunning) {
    auto& screen = openDetail(RegistryTag::Tirva, fetched(true));
    // Holds the view by its own pointer, so the later reads do not go through the screen, which is
    // replaced in between.
    auto general = screen.views()[0];
    tapTab("Prestaciones");
    p.advance(100);
    ASSERT_TRUE(p.key("back", engine::KeyPhase::Up));
    // About 140 ms of the 350 have passed by now, so a fade cut short here must have left alpha
    // strictly between 0 and 1.
    p.advance(40);  // the screen is replaced 10 ms after the key, on the next frame
    EXPECT_NE(detail(), &screen);
    const double alpha = general->alpha();
    EXPECT_GT(alpha, 0);
    EXPECT_LT(alpha, 1);
    // Gives a fade that had outlived the screen the time to finish; alpha would then have reached
    // 0 and the comparison below would fail.
    settle();
    EXPECT_EQ(general->alpha(), alpha);  // the fade stopped with the screen, where it stood
}

}  // namespace
}  // namespace zv::screens::test_support
