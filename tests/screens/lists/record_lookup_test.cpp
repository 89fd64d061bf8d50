// The row taps of the pharmacy and drugstore lists (one lookup by code) and of the professional
// list (the row's own record, no request).
#include <gtest/gtest.h>

#include "tests/screens/lists/list_fixture.h"

namespace zv::screens {
namespace {

using shell::RegistryTag;
using test_support::kNotFound;
using test_support::ListFixture;
using test_support::records;
using test_support::simplified;

// A not-found reply and a reply with a refused result word both end in this text; a failed
// transport has its own.
constexpr const char* kNoDetail = "No se encontro detalle del establecimiento";

struct OutletCase {
    RegistryTag tag;
    const char* rowName;
    const char* resource;
};

// Every test starts with a detail whose codigo is PREVIO already stored, so a kept detail can be
// told from a replaced one.
class OutletLookup : public ListFixture, public ::testing::WithParamInterface<OutletCase> {
  protected:
    void SetUp() override {
        const auto& c = GetParam();
        state->detailTable(c.tag) = simplified("<r><codigo>PREVIO</codigo></r>");
        // Both rows carry the code F-7, so whichever tap gets through, the request has the same
        // path.
        const std::string row = std::string("<") + c.rowName + "><codigo>F-7</codigo><nombre>" +
                                "UNO</nombre></" + c.rowName + ">";
        openList(c.tag, records(row + row, c.rowName));
    }
    // Only the result word varies. The codigo and nombre come along even with ERROR, which shows
    // that the word alone decides whether the record counts.
    std::string answer(const std::string& word) {
        return "<respuesta><resultado>" + word +
               "</resultado><codigo>F-7</codigo>"
               "<nombre>FARMACIA UNO</nombre></respuesta>";
    }
};

TEST_P(OutletLookup, AFoundRecordIsStoredWholeAndOpensTheDetail) {
    const auto& c = GetParam();
    for (const char* word : {"OK", "NO_ERROR"}) {
        SCOPED_TRACE(word);
        // The round before ends on the detail, so the list is opened again from the rows already
        // stored.
        openList(c.tag, state->dataTable(c.tag));
        // Requests add up over the rounds, so this count is also the index of the next one: 0 in
        // the first round, 1 in the second.
        const auto before = p.requests().size();
        tapRow(1);
        tapRow(2);
        ASSERT_EQ(p.requests().size(), before + 1) << "one lookup at a time";
        EXPECT_EQ(path(before), std::string(c.resource) + "F-7");
        EXPECT_TRUE(p.indicatorOn());
        p.respondLast(answer(word));
        settle();
        EXPECT_FALSE(p.indicatorOn());
        EXPECT_EQ(top(c.tag), shell::moduleName(shell::ScreenKind::Detail, c.tag));
        // The reply's result word is stored along with the outlet's fields. It differs in each
        // round, so the second round cannot pass on the record left by the first.
        EXPECT_EQ(state->detailTable(c.tag).field("resultado"), word);
        EXPECT_EQ(state->detailTable(c.tag).field("nombre"), "FARMACIA UNO");
    }
}

TEST_P(OutletLookup, AFailedLookupAlertsAndChangesNothing) {
    const auto& c = GetParam();
    struct Failure {
        // No value means that the request fails in transport instead of being answered.
        std::optional<std::string> reply;
        const char* alert;
    };
    for (const Failure& f : {Failure{kNotFound, kNoDetail}, Failure{answer("ERROR"), kNoDetail},
                             Failure{std::nullopt, "Error de Conexión"}}) {
        tapRow(1);
        if (f.reply) {
            p.respondLast(*f.reply);
        } else {
            p.failRequest(p.requests().size() - 1);
        }
        settle();
        EXPECT_EQ(lastAlert(), f.alert);
        EXPECT_FALSE(p.indicatorOn());
        EXPECT_EQ(top(c.tag), shell::moduleName(shell::ScreenKind::ListView, c.tag));
        EXPECT_EQ(state->detailTable(c.tag).field("codigo"), "PREVIO");
    }
    // Three taps, three requests: a lookup still held as running after a failure would swallow the
    // next tap and leave fewer.
    EXPECT_EQ(p.requests().size(), 3u) << "each failure lets the next tap look up again";
}

INSTANTIATE_TEST_SUITE_P(
    Registries, OutletLookup,
    ::testing::Values(OutletCase{RegistryTag::Quibo, "farmaciaReducida", "farmacia/"},
                      OutletCase{RegistryTag::Dunek, "drogueriaReducida", "drogueria/"}),
    [](const auto& info) { return std::string(shell::registry(info.param.tag).name); });

class ProfessionalRow : public ListFixture {};

TEST_F(ProfessionalRow, HandsTheDetailTheVeryRecordItShowsWithoutARequest) {
    openList(RegistryTag::Moldek,
             records("<profesional><apellido>PAZ</apellido><codigo>1</codigo></profesional>"
                     "<profesional><apellido>RUIZ</apellido><codigo>2</codigo></profesional>",
                     "profesional"));
    tapRow(2);
    settle();
    EXPECT_TRUE(p.requests().empty());
    EXPECT_TRUE(p.alertsShown.empty());
    // Zero changes also rules out an indicator that went on and off again before the check.
    EXPECT_EQ(p.indicatorChanges(), 0);
    EXPECT_EQ(top(RegistryTag::Moldek), "detailMoldekScene");
    // The same record, not a copy: its texts are the list's own.
    const auto shown = state->dataTableMoldek[1].field("apellido").textView();
    // Equal texts would pass with a copy too, so the addresses of the characters are compared.
    EXPECT_EQ(state->detailTableMoldek.field("apellido").textView().data(), shown.data());
    // Back, then another row, replaces it.
    EXPECT_TRUE(current()->GoBack());
    settle();
    tapRow(1);
    settle();
    EXPECT_EQ(state->detailTableMoldek.field("codigo"), "1");
}

}  // namespace
}  // namespace zv::screens
