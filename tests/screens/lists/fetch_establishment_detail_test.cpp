// The record fetch of an establishment row: lookup, services and beds, what each outcome stores
// in the detail record, and the one chain a list runs at a time.
#include <gtest/gtest.h>

#include <optional>

#include "tests/screens/lists/list_fixture.h"

namespace zv::screens {
namespace {

using shell::RegistryTag;
using test_support::bedsAnswer;
using test_support::establishments;
using test_support::kNotFound;
using test_support::ListFixture;
using test_support::lookupAnswer;
using test_support::records;
using test_support::servicesAnswer;
using test_support::simplified;

// Expected alert messages, compared byte for byte through lastAlert(), so "encontro" stays
// unaccented and "Conexión" keeps its accent.
constexpr const char* kNoDetail = "No se encontro detalle del establecimiento";
constexpr const char* kNoServices = "No se encontro prestaciones del establecimiento";
constexpr const char* kConnection = "Error de Conexión";
// Has to stand above kServices, which is built from it: namespace-scope strings in one source file
// are initialised in the order they are defined.
const std::string kTwoServices =
    "<prestaciones><prestacion><nombre>Guardia</nombre><disponible>SI</disponible></prestacion>"
    "<prestacion><nombre>Rayos</nombre><disponible>NO</disponible></prestacion></prestaciones>";

// One answer of the chain: a text, or a transport error when absent.
using Reply = std::optional<std::string>;

struct ChainCase {
    const char* name;
    // The length is an expectation too: two replies mean that exactly two requests go out and no
    // beds request follows.
    std::vector<Reply> replies;  // lookup, services, beds, as far as the chain goes
    const char* alert;           // the alert's message; empty for none
    bool opensDetail;
    // What the detail record holds afterwards: the previous record, or the new lookup answer
    // with or without the services (their count, -1 for none) and the beds.
    bool keepsPrevious;
    int services;
    bool beds;
};

class FetchChain : public ListFixture, public ::testing::WithParamInterface<ChainCase> {
  protected:
    // The marker record is stored before the list opens, so a failed lookup that leaves the record
    // alone can be told from one that clears or replaces it.
    void SetUp() override {
        state->detailTableTirva = simplified("<r><codigo>PREVIO</codigo></r>");
        openList(RegistryTag::Tirva, establishments(3));
    }
};

// Plays the replies in order against the tap on row 1, then checks requests, alert, screen stack
// and stored record. Every check takes its expected value from the case, so a new outcome needs
// only a new table row.
TEST_P(FetchChain, StoresWhatEachOutcomeLeavesAndOpensTheDetailOnlyAtTheEnd) {
    const auto& c = GetParam();
    tapRow(1);
    std::size_t answered = 0;
    for (const auto& reply : c.replies) {
        // There is no settle() between replies: the next request has to be out as soon as the
        // previous answer has been delivered. The assertion also keeps the index passed to
        // respond() or failRequest() valid.
        ASSERT_EQ(p.requests().size(), answered + 1)
            << "the chain stopped before reply " << answered;
        // Checked before each reply, so the indicator has to stay on from one request to the next.
        EXPECT_TRUE(p.indicatorOn());
        if (reply) {
            p.respond(answered, *reply);
        } else {
            p.failRequest(answered);
        }
        ++answered;
    }
    // Lets a change of screen finish before the stack and the current screen are examined.
    settle();
    EXPECT_EQ(p.requests().size(), answered) << "no request beyond the chain's end";
    EXPECT_FALSE(p.indicatorOn());
    // The lookup goes by the row's code, the services and beds by the code the lookup answered.
    const char* paths[] = {"establecimiento/1001", "establecimiento/prestaciones/2002",
                           "establecimiento/camas/2002"};
    // Row 1 carries 1001 while the lookup answers 2002, so a path built from the wrong one of the
    // two codes shows up here. Only the paths of requests the case reached are compared.
    for (std::size_t i = 0; i < answered; ++i) EXPECT_EQ(path(i), paths[i]);

    EXPECT_EQ(lastAlert(), c.alert);
    // lastAlert() sees only the newest alert; the count also catches a second one shown before it.
    EXPECT_EQ(p.alertsShown.size(), std::string(c.alert).empty() ? 0u : 1u);
    const auto& detail = state->detailTableTirva;
    if (c.opensDetail) {
        EXPECT_EQ(top(RegistryTag::Tirva), "detailTirvaScene");
        // First screen, list and detail: the detail is pushed on top of the list and does not
        // replace it.
        EXPECT_EQ(state->sceneTableTirva.size(), 3u);
    } else {
        EXPECT_EQ(top(RegistryTag::Tirva), "listViewTirvaScene");
        ASSERT_NE(list(), nullptr) << "the list stays on screen";
    }
    // When the lookup itself failed, nothing new was stored, so the case's services and beds
    // values have no meaning and the test ends here.
    if (c.keepsPrevious) {
        EXPECT_EQ(detail.field("codigo"), "PREVIO");
        return;
    }
    // Holds for chains that stop later as well: after ServicesNotFound the record is already the
    // new one, although no detail opens.
    EXPECT_EQ(detail.field("codigo"), "2002");
    EXPECT_EQ(detail.field("nombre"), "HOSPITAL 2002");
    const auto services = detail.field("prestaciones");
    // Absent and empty are different results: -1 means the services step stored nothing, 0 means
    // it was answered with no services and left an empty list.
    if (c.services < 0) {
        EXPECT_TRUE(services.isAbsent());
    } else {
        EXPECT_TRUE(services.isList());
        EXPECT_EQ(services.size(), static_cast<std::size_t>(c.services));
    }
    EXPECT_EQ(detail.field("camas").isAbsent(), !c.beds);
    if (c.beds) {
        EXPECT_EQ(detail.path({"camas", "totalCamasFuncionando"}), "12");
    }
}

// Differs on purpose from every row code of establishments(3), which run from 1001 to 1003.
const std::string kOk = lookupAnswer("2002");
const std::string kNoErrorLookup = lookupAnswer("2002", "NO_ERROR");
const std::string kServices = servicesAnswer(kTwoServices);
// A lone element is the case where a repeated field could come out as a single record; the test
// wants a list of size 1.
const std::string kOneService = servicesAnswer(
    "<prestaciones><prestacion><nombre>Guardia</nombre><disponible>SI</disponible>"
    "</prestacion></prestaciones>");

// The same not-found answer ends the chain with an alert at the lookup and the services, but at
// the beds it still opens the detail. In BedsConnectionError three requests go out and the third
// fails: the alert shows, the two services stay in the record, beds are absent and the list
// remains. Text that does not parse, such as "<html", counts as a connection error.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, FetchChain,
    ::testing::Values(
        ChainCase{"LookupNotFound", {kNotFound}, kNoDetail, false, true, -1, false},
        ChainCase{"LookupConnectionError", {std::nullopt}, kConnection, false, true, -1, false},
        ChainCase{"LookupNotXml", {"<html"}, kConnection, false, true, -1, false},
        ChainCase{"ServicesNotFound", {kOk, kNotFound}, kNoServices, false, false, -1, false},
        ChainCase{
            "ServicesConnectionError", {kOk, std::nullopt}, kConnection, false, false, -1, false},
        ChainCase{"BedsConnectionError",
                  {kOk, kServices, std::nullopt},
                  kConnection,
                  false,
                  false,
                  2,
                  false},
        ChainCase{"BedsNotFoundOpensTheDetailWithoutBeds",
                  {kOk, kServices, kNotFound},
                  "",
                  true,
                  false,
                  2,
                  false},
        ChainCase{"AllFound", {kOk, kServices, bedsAnswer()}, "", true, false, 2, true},
        ChainCase{
            "OneServiceIsAListOfOne", {kOk, kOneService, bedsAnswer()}, "", true, false, 1, true},
        ChainCase{"NoServiceIsAnEmptyList",
                  {kOk, servicesAnswer(""), bedsAnswer()},
                  "",
                  true,
                  false,
                  0,
                  true},
        ChainCase{
            "NoErrorCountsAsFoundAtEachStep",
            {kNoErrorLookup, servicesAnswer(kTwoServices, "NO_ERROR"), bedsAnswer("NO_ERROR")},
            "",
            true,
            false,
            2,
            true}),
    [](const auto& info) { return std::string(info.param.name); });

class FetchChainGuard : public ListFixture {
  protected:
    void SetUp() override { openList(RegistryTag::Tirva, establishments(3)); }
};

// Each tap falls while one request is unanswered. After the lookup's answer the count is 2, lookup
// plus services; a tap on row 3 that got through would make it 3 with a lookup for 1003.
TEST_F(FetchChainGuard, FurtherRowTapsStartNothingUntilTheChainEnds) {
    tapRow(1);
    tapRow(2);
    ASSERT_EQ(p.requests().size(), 1u);
    p.respond(0, lookupAnswer("1001"));
    // The services request went out from the lookup's answer: a tap now still starts nothing.
    tapRow(3);
    ASSERT_EQ(p.requests().size(), 2u);
    EXPECT_EQ(path(1), "establecimiento/prestaciones/1001");
    p.respond(1, kServices);
    tapRow(2);
    ASSERT_EQ(p.requests().size(), 3u);
    EXPECT_EQ(path(2), "establecimiento/camas/1001");
}

// Request 0 is the first lookup, 1 its services and 2 the new lookup, whose path carries row 2's
// code 1002.
TEST_F(FetchChainGuard, AfterAnAlertTheNextTapStartsAgainAtTheLookup) {
    tapRow(1);
    p.respond(0, lookupAnswer("1001"));
    p.respond(1, kNotFound);
    EXPECT_EQ(lastAlert(), kNoServices);
    tapRow(2);
    ASSERT_EQ(p.requests().size(), 3u);
    EXPECT_EQ(path(2), "establecimiento/1002");
    p.respond(2, kNotFound);
    // The failed second lookup leaves the first establishment's record in place.
    EXPECT_EQ(state->detailTableTirva.field("codigo"), "1001");
}

// The back key arrives while the services request, index 1, is unanswered.
TEST_F(FetchChainGuard, LeavingWithAChainOutCancelsItAndSwitchesTheIndicatorOff) {
    tapRow(1);
    p.respond(0, lookupAnswer("1001"));
    ASSERT_TRUE(p.indicatorOn());
    EXPECT_TRUE(p.key("back", engine::KeyPhase::Up));
    settle();
    EXPECT_FALSE(p.indicatorOn());
    EXPECT_TRUE(p.requests().at(1).cancelled);
    EXPECT_EQ(top(RegistryTag::Tirva), "tirvaScene");
    // A late answer to the cancelled request must have no effect: no detail screen, no beds
    // request as a third, and no services added to the record the lookup stored.
    p.respond(1, kServices);
    settle();
    EXPECT_EQ(top(RegistryTag::Tirva), "tirvaScene");
    EXPECT_EQ(p.requests().size(), 2u);
    EXPECT_TRUE(state->detailTableTirva.field("prestaciones").isAbsent());
}

struct CodeCase {
    const char* name;
    const char* rowCode;
    const char* answerCode;
    const char* sent;   // the lookup path; empty when nothing may be sent
    const char* alert;  // after the lookup answer, when the chain stops there
};

class FetchChainCodes : public ListFixture, public ::testing::WithParamInterface<CodeCase> {};

// A row code that is a dot segment is refused before any request, with the same alert as a lookup
// that finds nothing. A dot segment in the lookup's answer stops the chain before the services
// request.
TEST_P(FetchChainCodes, CodesGoIntoPathsAsOneSegmentAndDotSegmentsAreNeverSent) {
    const auto& c = GetParam();
    openList(RegistryTag::Tirva,
             records(test_support::establishment(c.rowCode, "X"), "establecimientoReducido"));
    tapRow(1);
    if (std::string(c.sent).empty()) {
        EXPECT_TRUE(p.requests().empty());
        EXPECT_EQ(lastAlert(), kNoDetail);
        return;
    }
    ASSERT_EQ(p.requests().size(), 1u);
    EXPECT_EQ(path(0), c.sent);
    p.respond(0, lookupAnswer(c.answerCode));
    if (std::string(c.alert).empty()) {
        ASSERT_EQ(p.requests().size(), 2u);
        // The code can be appended unencoded because the cases that get this far answer with plain
        // digits.
        EXPECT_EQ(path(1), std::string("establecimiento/prestaciones/") + c.answerCode);
    } else {
        EXPECT_EQ(p.requests().size(), 1u);
        EXPECT_EQ(lastAlert(), c.alert);
        // The chain has ended: the next tap starts a new one.
        tapRow(1);
        // The refused services request was never sent, so the two are the first lookup and the one
        // from the new tap.
        EXPECT_EQ(p.requests().size(), 2u);
    }
}

// In "a/../b?c" the slashes become %2F and the question mark %3F, while the inner dots stay, since
// the code as a whole is not a dot segment. An empty code is still sent and leaves the path ending
// in its slash.
INSTANTIATE_TEST_SUITE_P(
    Codes, FetchChainCodes,
    ::testing::Values(CodeCase{"Ordinary", "10700012345678", "10700012345678",
                               "establecimiento/10700012345678", ""},
                      CodeCase{"SlashAndQueryEncoded", "a/../b?c", "1",
                               "establecimiento/a%2F..%2Fb%3Fc", ""},
                      CodeCase{"RowDot", ".", "1", "", ""},
                      CodeCase{"RowDotDot", "..", "1", "", ""},
                      CodeCase{"AnswerDotDot", "1", "..", "establecimiento/1", kNoServices},
                      CodeCase{"MissingCodeEndsWithTheSlash", "", "1", "establecimiento/", ""}),
    [](const auto& info) { return std::string(info.param.name); });

class FetchChainRegistries : public ListFixture,
                             public ::testing::WithParamInterface<RegistryTag> {};

// Runs the full chain for each registry and reads the result through that registry's own stack and
// detail record, so a detail stored or opened under another tag fails.
TEST_P(FetchChainRegistries, EachEstablishmentListOpensItsOwnDetailScreen) {
    const auto tag = GetParam();
    openList(tag, establishments(2));
    tapRow(2);
    p.respond(0, lookupAnswer("1002"));
    p.respond(1, kOneService);
    p.respond(2, bedsAnswer());
    settle();
    EXPECT_EQ(top(tag), shell::moduleName(shell::ScreenKind::Detail, tag));
    EXPECT_EQ(state->detailTable(tag).field("codigo"), "1002");
    EXPECT_EQ(state->detailTable(tag).path({"prestaciones"}).item(0).field("nombre"), "Guardia");
}

INSTANTIATE_TEST_SUITE_P(Registries, FetchChainRegistries,
                         ::testing::Values(RegistryTag::Tirva, RegistryTag::Peluna,
                                           RegistryTag::Halvik, RegistryTag::Caspul,
                                           RegistryTag::GeoTirva),
                         [](const auto& info) {
                             // Test names must be unique within the suite and limited to letters,
                             // digits and underscores, which the registry names used here have to
                             // satisfy.
                             return std::string(shell::registry(info.param).name);
                         });

}  // namespace
}  // namespace zv::screens
