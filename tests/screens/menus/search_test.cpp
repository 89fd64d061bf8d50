// The search screens: requests by name and code per registry, their answers, empty entries, the
// modes, the professional search that is not available, and the ministries by code or province.
#include <gtest/gtest.h>

#include "menus_fixture.h"

namespace zv::screens::test_support {
namespace {

using shell::ScreenKind;

// One row of the request table. The path decides which half of the test runs: with a path, the
// alert column goes unread and no alert may appear; with an empty path, the alert text is what the
// press must produce.
struct SentRequest {
    RegistryTag tag;
    // Indexes both the registry's mode table and the screen's controls, so it counts from 0, while
    // the screen's own mode() counts from 1.
    std::size_t mode;  // 0: the first tab
    const char* typed;
    const char* path;  // "" when nothing may be sent
    const char* alert;
};

class SearchRequests : public MenusFixture, public ::testing::WithParamInterface<SentRequest> {};

// Types into the row's mode, presses "Buscar" once and compares what left the app. The request is
// never answered here, so the activity indicator must still be on after a send.
TEST_P(SearchRequests, GoOutAsTypedOrNotAtAll) {
    const auto& c = GetParam();
    openSearch(c.tag);
    // The search opens on its first tab, so that mode needs no tap. For another mode the fade has
    // to end first, because the controls of the mode being left still show while it runs.
    if (c.mode != 0) {
        tapTab(std::string(searchTable(c.tag).modes[c.mode].tab));
        settle();
    }
    typeIn(c.mode, c.typed);
    // Counted after the typing, so a difference of one can come from the press alone.
    const auto before = p.requests().size();
    pressBuscar();
    if (*c.path == '\0') {
        EXPECT_EQ(p.requests().size(), before);
        EXPECT_FALSE(p.indicatorOn());
        EXPECT_EQ(lastAlert(), c.alert);
    } else {
        // Stops here when nothing new went out, since the next line would otherwise compare the
        // address of some earlier request.
        ASSERT_EQ(p.requests().size(), before + 1);
        EXPECT_EQ(lastRequestPath(), c.path);
        EXPECT_TRUE(p.indicatorOn());
        EXPECT_TRUE(p.alertsShown.empty());
    }
}

// Typed text is percent-encoded as UTF-8, and reserved characters never split a path or query:
// "x/y?" goes out as x%2Fy%3F, and é as %C3%A9. A single space counts as an entry and is sent as
// %20, even by a registry that refuses an empty one. Dots are not escaped, so "1/../2" is harmless
// as 1%2F..%2F2, but a bare "." or ".." would reach the path unchanged and is therefore stopped
// before sending.
INSTANTIATE_TEST_SUITE_P(
    Registries, SearchRequests,
    ::testing::Values(
        SentRequest{RegistryTag::Tirva, 0, "Hospital Central",
                    "establecimiento/buscar?nombre=Hospital%20Central", ""},
        SentRequest{RegistryTag::Peluna, 0, "San José",
                    "establecimiento/buscar?nombre=San%20Jos%C3%A9&redPELUNA=SI", ""},
        SentRequest{RegistryTag::Halvik, 0, "a&b=c",
                    "establecimiento/buscar?nombre=a%26b%3Dc&sistemaNacionalSangre=SI", ""},
        SentRequest{RegistryTag::Caspul, 0, " ",
                    "establecimiento/buscar?nombre=%20&programaCaspul=SI", ""},
        SentRequest{RegistryTag::Quibo, 0, "Farmacia #1", "farmacia/buscar?nombre=Farmacia%20%231",
                    ""},
        SentRequest{RegistryTag::Dunek, 0, "x/y?", "drogueria/buscar?nombre=x%2Fy%3F", ""},
        // By code: one path segment, the same request from every establishment registry.
        SentRequest{RegistryTag::Tirva, 1, "10700012", "establecimiento/10700012", ""},
        SentRequest{RegistryTag::Caspul, 1, "10700012", "establecimiento/10700012", ""},
        SentRequest{RegistryTag::Peluna, 1, "1/../2", "establecimiento/1%2F..%2F2", ""},
        SentRequest{RegistryTag::Quibo, 1, "F-77", "farmacia/F-77", ""},
        SentRequest{RegistryTag::Dunek, 1, "D 9#", "drogueria/D%209%23", ""},
        SentRequest{RegistryTag::Ministerio, 0, "3", "ministerio/3", ""},
        // TIRVA and the ministries send an empty entry; the others refuse it.
        SentRequest{RegistryTag::Tirva, 0, "", "establecimiento/buscar?nombre=", ""},
        SentRequest{RegistryTag::Tirva, 1, "", "establecimiento/", ""},
        SentRequest{RegistryTag::Ministerio, 0, "", "ministerio/", ""},
        SentRequest{RegistryTag::Peluna, 0, "", "", "No se ingreso nombre"},
        SentRequest{RegistryTag::Halvik, 1, "", "", "No se ingreso código"},
        SentRequest{RegistryTag::Caspul, 0, "", "", "No se ingreso nombre"},
        SentRequest{RegistryTag::Quibo, 0, "", "", "No se ingreso nombre"},
        SentRequest{RegistryTag::Dunek, 1, "", "", "No se ingreso código"},
        // A code that would address the resource itself or its parent is not found, unsent.
        SentRequest{RegistryTag::Tirva, 1, ".", "", "No se encontro establecimiento"},
        SentRequest{RegistryTag::Quibo, 1, "..", "", "No se encontro establecimiento"},
        SentRequest{RegistryTag::Ministerio, 0, "..", "", "No se encontro ministerio"}));

// Each helper runs one whole search, from opening the screen to the settled result of the given
// answer. Because opening also resets the registry's scene stack, a test can call them repeatedly
// within one app.
class SearchAnswers : public MenusFixture {
  protected:
    void searchName(RegistryTag tag, const std::string& answerText) {
        openSearch(tag);
        typeIn(0, "Centro");
        pressBuscar();
        p.respondLast(answerText);
        settle();
    }
    // The code field belongs to the second mode, so the tab is tapped and its fade awaited before
    // "Buscar" is looked up by its text.
    void searchCode(RegistryTag tag, const std::string& answerText) {
        openSearch(tag);
        tapTab("Código");
        settle();
        typeIn(1, "42");
        pressBuscar();
        p.respondLast(answerText);
        settle();
    }
};

// The report table is filled beforehand as if a filtered listing had run. A name search that finds
// rows must replace the data and clear that report, or the list would show totals of another
// query.
TEST_F(SearchAnswers, ANameSearchWithRowsOpensTheListWithoutTheOldReport) {
    struct Case {
        RegistryTag tag;
        const char* list;
        const char* row;
        // True where the search must leave the report table empty; false where the seeded record
        // has to survive.
        bool hasReport;
    };
    const Case cases[] = {
        {RegistryTag::Tirva, "establecimientos", "establecimientoReducido", true},
        {RegistryTag::Halvik, "establecimientos", "establecimientoReducido", true},
        {RegistryTag::Quibo, "farmacias", "farmaciaReducida", false},
        {RegistryTag::Dunek, "droguerias", "drogueriaReducida", false}};
    for (const auto& c : cases) {
        state->reportTable(c.tag) = {shell::Record::Text("filtered listing's report")};
        // The list and row elements carry different names in each registry, so the answer is built
        // from the case. For Quibo it is farmacias holding one farmaciaReducida named "Centro 1".
        searchName(c.tag,
                   answer("<cantidadDeResultados>1</cantidadDeResultados><" + std::string(c.list) +
                          ">" + establishmentRows(c.row, 1) + "</" + c.list + ">"));
        const auto listView = shell::moduleName(ScreenKind::ListView, c.tag);
        EXPECT_EQ(host().currentName(), listView);
        EXPECT_EQ(state->sceneTable(c.tag).back(), listView);
        // The next line reads the first record, so a wrong size has to end the test here.
        ASSERT_EQ(state->dataTable(c.tag).size(), 1u);
        EXPECT_EQ(state->dataTable(c.tag)[0].field("nombre"), "Centro 1");
        // The pharmacies and drugstores have no report to empty.
        EXPECT_EQ(state->reportTable(c.tag).empty(), c.hasReport);
    }
}

// Seeds both tables with an earlier record and checks that a search without results leaves them,
// the stack and the screen as they were.
TEST_F(SearchAnswers, ANameSearchWithoutRowsChangesNothing) {
    // Three ways of having no result: a count of zero wins over three rows that are present, and a
    // count of two does not help when the list is empty or absent. A missing count is a different
    // matter: rows without one still open the list, as the test of one search at a time shows.
    const std::string answers[] = {
        answer("<cantidadDeResultados>0</cantidadDeResultados><establecimientos>" +
               establishmentRows("establecimientoReducido", 3) + "</establecimientos>"),
        answer("<cantidadDeResultados>2</cantidadDeResultados><establecimientos/>"),
        answer("<cantidadDeResultados>2</cantidadDeResultados>"),
    };
    for (const auto& a : answers) {
        state->dataTablePeluna = {shell::Record::Text("earlier")};
        state->reportTablePeluna = {shell::Record::Text("earlier")};
        searchName(RegistryTag::Peluna, a);
        EXPECT_EQ(lastAlert(), "No se encontraron resultados") << a;
        EXPECT_EQ(state->dataTablePeluna.size(), 1u);
        EXPECT_EQ(state->reportTablePeluna.size(), 1u);
        // Two entries are the registry's first screen and the search; a third would mean the list
        // had been pushed.
        EXPECT_EQ(state->sceneTablePeluna.size(), 2u);
        EXPECT_NE(search(), nullptr);
        EXPECT_FALSE(p.indicatorOn());
    }
}

// Both result words mean success. The fields beside the result word become the detail record
// directly, and a field the answer lacks, such as "prestaciones", reads as absent rather than as
// empty text.
TEST_F(SearchAnswers, ACodeSearchOpensTheDetailOnTheBareRecord) {
    for (const char* word : {"OK", "NO_ERROR"}) {
        for (auto tag :
             {RegistryTag::Tirva, RegistryTag::Caspul, RegistryTag::Quibo, RegistryTag::Dunek}) {
            searchCode(
                tag, answer("<resultado>" + std::string(word) + "</resultado><codigo>42</codigo>"));
            const auto detail = shell::moduleName(ScreenKind::Detail, tag);
            EXPECT_EQ(host().currentName(), detail) << word;
            EXPECT_EQ(state->detailTable(tag).field("codigo"), "42");
            EXPECT_TRUE(state->detailTable(tag).field("prestaciones").isAbsent());
        }
    }
}

// Separates two kinds of failure. An answer that parses but has no success word is "not found",
// even if it carries a code; text that is not XML, or no text, is a connection error.
TEST_F(SearchAnswers, ACodeSearchThatFailsChangesNothing) {
    struct Failure {
        std::string answer;
        const char* alert;
    };
    const Failure failures[] = {
        {answer("<resultado>REGISTER_NOT_FOUND</resultado>"), "No se encontro establecimiento"},
        {answer("<codigo>42</codigo>"), "No se encontro establecimiento"},
        {"not xml at all", "Error de Conexión"},
        {"", "Error de Conexión"},
    };
    for (const auto& f : failures) {
        state->detailTableTirva = shell::Record::Text("earlier");
        searchCode(RegistryTag::Tirva, f.answer);
        EXPECT_EQ(lastAlert(), f.alert) << f.answer;
        EXPECT_EQ(state->detailTableTirva, "earlier");
        EXPECT_EQ(state->sceneTableTirva.size(), 2u);
        EXPECT_FALSE(p.indicatorOn());
    }
    // A request that fails without any answer ends in the same alert as an unreadable one.
    // Requests are failed by index, so the newest is the count minus one.
    openSearch(RegistryTag::Quibo);
    typeIn(0, "x");
    pressBuscar();
    p.failRequest(p.requests().size() - 1);
    EXPECT_EQ(lastAlert(), "Error de Conexión");
    EXPECT_FALSE(p.indicatorOn());
}

// The limit of one open request spans both modes of the screen. The empty check comes before that
// limit, which is why an empty code still alerts while a typed one is dropped silently.
TEST_F(MenusFixture, OneSearchOutAtATimeAndTheRefusedPressChangesNothing) {
    openSearch(RegistryTag::Peluna);
    typeIn(0, "Centro");
    pressBuscar();
    const auto sent = p.requests().size();
    pressBuscar();
    // A code press while the name search is out: an empty entry is told at once, a typed one is
    // not sent, and the name answer is still read as a name answer.
    tapTab("Código");
    settle();
    const auto alerts = p.alertsShown.size();
    pressBuscar();
    ASSERT_EQ(p.alertsShown.size(), alerts + 1);
    EXPECT_EQ(lastAlert(), "No se ingreso código");
    typeIn(1, "42");
    pressBuscar();
    EXPECT_EQ(p.requests().size(), sent);
    EXPECT_EQ(p.alertsShown.size(), alerts + 1);
    // Arrives while the code tab is showing. Reading it by the visible mode would look for a
    // single record; it must be read by the mode that sent it, giving a list of two rows.
    p.respondLast(answer("<establecimientos>" + establishmentRows("establecimientoReducido", 2) +
                         "</establecimientos>"));
    settle();
    EXPECT_EQ(host().currentName(), "listViewPelunaScene");
    EXPECT_EQ(state->dataTablePeluna.size(), 2u);
}

// Switches modes back and forth, twice in the middle of a fade, to show that input follows the
// marked tab at once while the drawing catches up later.
TEST_F(MenusFixture, ModeSwitchesKeepTheTextsAndOnlyTheMarkedModeTakesInput) {
    openSearch(RegistryTag::Halvik);
    tapTab("Código");
    settle();
    typeIn(1, "55");
    tapTab("Nombre");
    // Mid-fade the code controls (in front) still show, but a press reaches the name mode's
    // "Buscar": its field is empty, so the alert comes and nothing is sent.
    p.advance(100);
    const auto before = p.requests().size();
    const auto& c = search()->controls();
    // The name button is tapped by its own position, because both modes have a "Buscar" and a
    // lookup by text could pick the other one during the fade.
    const auto b = c[0].button->contentBounds();
    EXPECT_GT(c[1].button->alpha(), 0.0);
    p.tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    EXPECT_EQ(lastAlert(), "No se ingreso nombre");
    EXPECT_EQ(p.requests().size(), before);
    typeIn(0, "Banco");
    tapTab("Código");
    p.advance(100);
    // Back to "Nombre" during the fade: the code caption fades out from where it stands, over
    // the full 350 ms.
    tapTab("Nombre");
    // Strictly between 0 and 1, this proves that the tap interrupted a fade, so the checks that
    // follow start from a partial value.
    const double stood = c[1].caption->alpha();
    EXPECT_GT(stood, 0.0);
    EXPECT_LT(stood, 1.0);
    // At 250 ms of 350 the caption must be dimmer but not gone. A fade that merely ran back the
    // 100 ms already spent would have reached 0 by now.
    p.advance(250);
    EXPECT_GT(c[1].caption->alpha(), 0.0);
    EXPECT_LT(c[1].caption->alpha(), stood);
    settle();
    // mode() counts from 1, so this is the name mode, whose controls are at index 0.
    EXPECT_EQ(search()->mode(), 1);
    EXPECT_EQ(c[0].caption->alpha(), 1.0);
    EXPECT_EQ(c[1].caption->alpha(), 0.0);
    EXPECT_EQ(c[1].button->alpha(), 0.0);
    // Captions and buttons are hidden by alpha, the text fields by visibility. A hidden field
    // keeps its text, as the "55" below shows.
    EXPECT_TRUE(c[0].field->isVisible());
    EXPECT_FALSE(c[1].field->isVisible());
    EXPECT_EQ(c[0].field->text(), "Banco");
    EXPECT_EQ(c[1].field->text(), "55");
    // The current tab again: only the keyboard closes.
    p.engine().platform().widgets().setKeyboardFocus(c[0].field);
    tapTab("Nombre");
    EXPECT_EQ(p.keyboardFocus(), nullptr);
    EXPECT_EQ(search()->mode(), 1);
    pressBuscar();
    EXPECT_EQ(lastRequestPath(), "establecimiento/buscar?nombre=Banco&sistemaNacionalSangre=SI");
}

// Leaves from the code mode with text in both fields, then returns. The screen is built anew, so
// the first mode and empty fields are expected instead of the state that was left.
TEST_F(MenusFixture, BackFromAPushedScreenRebuildsTheSearchFresh) {
    openSearch(RegistryTag::Dunek);
    typeIn(0, "Norte");
    tapTab("Código");
    settle();
    typeIn(1, "7");
    pressBuscar();
    // A success word alone is enough to open the detail; no other field is required.
    p.respondLast(answer("<resultado>NO_ERROR</resultado>"));
    settle();
    ASSERT_EQ(host().currentName(), "detailDunekScene");
    ASSERT_TRUE(p.key("back", engine::KeyPhase::Up));
    settle();
    ASSERT_NE(search(), nullptr);
    EXPECT_EQ(search()->mode(), 1);
    for (const auto& c : search()->controls()) EXPECT_EQ(c.field->text(), "");
    EXPECT_EQ(state->sceneTableDunek, (shell::SceneStack{"dunekScene", "buscarDunekScene"}));
    // Its own back key walks to the menu.
    ASSERT_TRUE(p.key("back", engine::KeyPhase::Up));
    settle();
    EXPECT_EQ(host().currentName(), "dunekScene");
}

// The index i selects the tab, its caption and its field together, so the arrays must stay in the
// order of the screen's modes.
TEST_F(MenusFixture, TheProfessionalSearchIsNotAvailableInAnyMode) {
    openSearch(RegistryTag::Moldek);
    const auto before = p.requests().size();
    const char* tabs[] = {"Apellido", "Código", "DNI", "Matrícula"};
    const char* captions[] = {
        "Ingrese apellido:", "Ingrese código:", "Ingrese DNI:", "Ingrese matrícula:"};
    for (int i = 0; i < 4; ++i) {
        tapTab(tabs[i]);
        settle();
        EXPECT_TRUE(p.showsText(captions[i]));
        for (int j = 0; j < 4; ++j) {
            if (j != i) {
                EXPECT_FALSE(p.showsText(captions[j]));
            }
        }
        // Empty and typed entries must give the same alert, which shows that no empty-entry
        // message gets ahead of it.
        for (const char* typed : {"", "Pérez"}) {
            typeIn(static_cast<std::size_t>(i), typed);
            // Cleared before each press, so that a size of one means exactly one alert from this
            // press.
            p.alertsShown.clear();
            pressBuscar();
            ASSERT_EQ(p.alertsShown.size(), 1u);
            EXPECT_EQ(p.alertsShown[0].title, "Aviso");
            EXPECT_EQ(p.alertsShown[0].message, "No disponible");
            EXPECT_EQ(p.alertsShown[0].buttons, std::vector<std::string>{"OK"});
        }
    }
    EXPECT_EQ(p.requests().size(), before);
    EXPECT_FALSE(p.indicatorOn());
    EXPECT_EQ(state->sceneTableMoldek, (shell::SceneStack{"moldekScene", "buscarMoldekScene"}));
}

// Each row must send the number of its own province, whatever was looked up before it.
TEST_F(MenusFixture, AProvinceRowLooksUpItsOwnNumber) {
    openSearch(RegistryTag::Ministerio);
    // The list lies over the code controls but takes no touch while hidden.
    EXPECT_FALSE(p.showsText("Chaco"));
    tapTab("Provincia");
    settle();
    struct Row {
        const char* title;
        const char* path;
    };
    // The accent in the first title is a separate combining character (CC 81 in UTF-8) after a
    // plain o, which differs in bytes from a single ó.
    for (const Row& row : {Row{"Co\xCC\x81rdoba", "ministerio/4"}, Row{"Chaco", "ministerio/6"},
                           Row{"CABA", "ministerio/1"}}) {
        ASSERT_TRUE(tapText(row.title)) << row.title;
        EXPECT_EQ(lastRequestPath(), row.path);
        // A "not found" answer closes the request and keeps the list on screen, so the next row
        // can be tapped in the same pass of the screen.
        p.respondLast(answer("<resultado>REGISTER_NOT_FOUND</resultado>"));
        EXPECT_EQ(lastAlert(), "No se encontro ministerio");
    }
    // The last row, once the list is dragged to its end.
    for (int i = 0; i < 3; ++i) {
        // Each drag moves the finger up by 300, which pulls later rows into view; settling lets
        // the glide end before the next drag or tap.
        p.drag({160, 400}, {160, 100}, 10);
        settle();
    }
    ASSERT_TRUE(tapText("Tierra del Fuego"));
    EXPECT_EQ(lastRequestPath(), "ministerio/24");
    p.respondLast(answer("<resultado>NO_ERROR</resultado><nombre>Ministerio</nombre>"));
    settle();
    EXPECT_EQ(host().currentName(), "detailMinisterioScene");
    EXPECT_EQ(state->detailTableMinisterio.field("nombre"), "Ministerio");
    // For this registry the search is itself the first screen, so the detail is the second entry
    // and not the third.
    EXPECT_EQ(state->sceneTableMinisterio,
              (shell::SceneStack{"buscarMinisterioScene", "detailMinisterioScene"}));
    ASSERT_TRUE(p.key("back", engine::KeyPhase::Up));
    settle();
    ASSERT_NE(search(), nullptr);
    // The search was left from the province list but comes back in its first mode, asking for a
    // code.
    EXPECT_EQ(search()->mode(), 1);
    EXPECT_TRUE(p.showsText("Ingrese Código:"));
}

// The search is the sole entry on this stack, so the key is reported as not handled and the stack
// stays as it is. In the other registries the same key leads from the search to the menu, as the
// Dunek test shows.
TEST_F(MenusFixture, TheMinistriesSearchHasNoBackStep) {
    openSearch(RegistryTag::Ministerio);
    EXPECT_FALSE(p.key("back", engine::KeyPhase::Up));
    EXPECT_EQ(state->sceneTableMinisterio, (shell::SceneStack{"buscarMinisterioScene"}));
}

}  // namespace
}  // namespace zv::screens::test_support
