// The filter rows and the picker sheet on a listing: the values shown, the dependent row kept in
// step with its parent, and a sheet that holds every touch while it opens and closes and goes with
// its screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/state/bottom_bar.h"
#include "tests/screens/listings/listing_fixture.h"

namespace zv::screens {
namespace {

using shell::RegistryTag;

class PickerSheetFlows : public test_support::ListingFixture {
  protected:
    // The top-most group of the app's root: the listing's own layer once a sheet has opened.
    std::size_t rootChildren() { return state->mainGroup->numChildren(); }
    void tapPoint(engine::Point at) { p.tap(at.x, at.y); }
    engine::Point middleOf(const engine::Bounds& b) {
        return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
    }
};

struct Step {
    std::size_t row;
    std::string label;
    std::string dependentShows;  // what the row below the parent shows afterwards
    int dependentIndex;
};

TEST_F(PickerSheetFlows, DependentRowFollowsItsParent) {
    struct Run {
        RegistryTag tag;
        std::vector<Step> steps;
    };
    const Run runs[] = {
        {RegistryTag::Moldek,
         {{0, "Auxiliarato", "Auxiliar en ...", 1},
          {1, "Auxiliar de cirugía", "Auxiliar de ...", 19},
          // The same kind again keeps the training.
          {0, "Auxiliarato", "Auxiliar de ...", 19},
          {0, "Tecnicatura", "Enfermero", 1},
          {0, "Grado Universitario", "Psicopedagogo", 1},
          {0, "Seleccione", "Seleccione", 1}}},
        {RegistryTag::Caspul,
         {{0, "Con Internación", "Internación...", 1},
          {1, "Internación Esp. en Tercera Edad", "Internación...", 6},
          {0, "Sin Internación", "De Diagnosti...", 1},
          {1, "De Diagnóstico", "De Diagnóstico", 2},
          {0, "Seleccione", "Seleccione", 1}}},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(shell::registry(run.tag).name);
        openListing(run.tag);
        for (const auto& step : run.steps) {
            SCOPED_TRACE(step.label);
            choose(step.row, step.label);
            EXPECT_EQ(shown(1), step.dependentShows);
            EXPECT_EQ(row(1).index(), step.dependentIndex);
        }
        // Under "Seleccione" the dependent row opens nothing.
        tapRow(1);
        settle();
        EXPECT_EQ(listing()->sheet(), nullptr);
        EXPECT_EQ(row(1).value().superIndex, 1);
    }
}

TEST_F(PickerSheetFlows, ValueShowsTheLabelCutTo15BytesAndTheWheelReopensOnIt) {
    openListing(RegistryTag::Tirva);
    const std::pair<std::string, std::string> labels[] = {
        {"Co\xCC\x81rdoba", "Co\xCC\x81rdoba"},
        {"Santiago del Estero", "Santiago del..."},
        {"Tucumán", "Tucumán"}};
    for (const auto& [label, value] : labels) {
        choose(3, label);
        EXPECT_EQ(shown(3), value);
        tapRow(3);
        settle();
        ASSERT_NE(listing()->sheet(), nullptr);
        EXPECT_EQ(listing()->sheet()->wheel()->selection().label, label);
        // A touch on the dimmed area closes the sheet and keeps the value.
        p.tap(state->screenX + 20, state->screenY + 100);
        settle();
        EXPECT_EQ(listing()->sheet(), nullptr);
        EXPECT_EQ(shown(3), value);
    }
    // "Internación Esp. en Pediatría" and its siblings all show alike.
    choose(0, "Con Internación");
    choose(1, "Internación Esp. en Pediatría");
    EXPECT_EQ(shown(1), "Internación...");
    EXPECT_EQ(row(1).index(), 2);
}

TEST_F(PickerSheetFlows, SheetHoldsEveryTouchWhileItOpensAndCloses) {
    openListing(RegistryTag::Halvik);
    const std::size_t rootBefore = rootChildren();
    const auto searchAt = middleOf(*p.boundsOfText("Buscar"));
    const engine::Point backAt{state->screenX + 25, state->screenY + 22};
    const auto tabAt = middleOf(state->tabBarGroup1->list.at(0)->contentBounds());
    const auto stack = state->sceneTable(RegistryTag::Halvik);
    const auto requests = p.requests().size();

    tapRow(2);
    auto sheet = listing()->sheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(rootChildren(), rootBefore + 1);
    // Still at alpha 0: the sheet takes the touch meant for the tab bar, and closes.
    EXPECT_EQ(sheet->overlay()->alpha(), 0);
    EXPECT_TRUE(p.touch(engine::TouchPhase::Began, tabAt.x, tabAt.y));
    EXPECT_TRUE(p.touch(engine::TouchPhase::Ended, tabAt.x, tabAt.y));
    EXPECT_TRUE(sheet->closing());
    const double closedAt = p.now();
    // Closing: nothing beneath responds, and "Seleccionar" applies nothing.
    for (const auto& at : {searchAt, backAt, middleOf(row(3).buttonList->contentBounds()),
                           middleOf(sheet->button()->contentBounds())}) {
        tapPoint(at);
    }
    ASSERT_LT(p.now() - closedAt, PickerSheet::kSlideMs - 40);
    EXPECT_EQ(listing()->sheet(), sheet);
    p.advance(closedAt + PickerSheet::kSlideMs - 20 - p.now());
    EXPECT_EQ(listing()->sheet(), sheet);
    p.advance(60);
    EXPECT_EQ(listing()->sheet(), nullptr);

    EXPECT_EQ(host().currentName(),
              shell::moduleName(shell::ScreenKind::Listing, RegistryTag::Halvik));
    EXPECT_EQ(state->sceneTable(RegistryTag::Halvik), stack);
    EXPECT_EQ(p.requests().size(), requests);
    EXPECT_TRUE(p.alertsShown.empty());
    EXPECT_EQ(shown(2), "Seleccione");
    EXPECT_EQ(shown(3), "Seleccione");

    // Gone, the sheet leaves the same points to what lies beneath.
    tapPoint(searchAt);
    EXPECT_EQ(p.alertsShown.size(), 1u);
    tapPoint(backAt);
    settle();
    EXPECT_EQ(host().currentName(), shell::firstScreen(RegistryTag::Halvik));
    EXPECT_EQ(rootChildren(), rootBefore);
}

TEST_F(PickerSheetFlows, NoSecondSheetWhileOneOpens) {
    openListing(RegistryTag::Dunek);
    tapRow(0);
    auto first = listing()->sheet();
    p.advance(100);
    tapRow(1);
    p.advance(100);
    tapRow(1);
    EXPECT_EQ(listing()->sheet(), first);
    settle();
    EXPECT_EQ(listing()->sheet(), nullptr);
    // One sheet made, and it is gone with its layer's content.
    const auto& layer = state->mainGroup->child(state->mainGroup->numChildren() - 1);
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Group>(layer)->numChildren(), 0u);
}

TEST_F(PickerSheetFlows, BackKeyWithASheetOpenGoesBackWithoutAValue) {
    for (const bool closing : {false, true}) {
        SCOPED_TRACE(closing ? "closing" : "open");
        openListing(RegistryTag::Quibo);
        const std::size_t rootBefore = rootChildren();
        tapRow(1);
        settle();
        turnTo("Chaco");
        if (closing) p.tap(state->screenX + 20, state->screenY + 100);
        p.key("back", engine::KeyPhase::Up);
        settle();
        EXPECT_EQ(host().currentName(), shell::firstScreen(RegistryTag::Quibo));
        EXPECT_EQ(state->sceneTable(RegistryTag::Quibo),
                  shell::SceneStack{shell::firstScreen(RegistryTag::Quibo)});
        // The sheet and the screen's layer went with the screen.
        EXPECT_EQ(rootChildren(), rootBefore);
        EXPECT_TRUE(p.requests().empty() ||
                    p.lastRequest()->url.find("farmacia") == std::string::npos);
    }
}

}  // namespace
}  // namespace zv::screens
