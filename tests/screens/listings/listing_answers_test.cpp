// What the listings make of their answers: the pass test of each family, what dataTable and
// reportTable hold afterwards, the count report's rows, and the failures that change nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/screens/listings/listing_fixture.h"

namespace zv::screens {
namespace {

using shell::RegistryTag;

// Each pass case runs on all of these, 56 tests in all.
const RegistryTag kSeven[] = {RegistryTag::Tirva,  RegistryTag::Peluna, RegistryTag::Halvik,
                              RegistryTag::Caspul, RegistryTag::Quibo,  RegistryTag::Dunek,
                              RegistryTag::Moldek};
// Quibo and Dunek are left out: after a passing answer their list opens at once. PassTests asks
// the family's hasCountReport() instead of this array, so the two must agree.
const RegistryTag kWithReport[] = {RegistryTag::Tirva, RegistryTag::Peluna, RegistryTag::Halvik,
                                   RegistryTag::Caspul, RegistryTag::Moldek};

// A listing answer of the family's shape; a negative `rows` leaves the row element's parent out.
std::string listingAnswer(RegistryTag tag, const std::string& status, const std::string& count,
                          int rows) {
    // Count and rows are set independently, so an answer can contradict itself, such as a count of
    // "0" over two rows. An empty status leaves its element out, and zero rows give an empty
    // parent. The codes run from 1, so the first and last show whether all rows arrived in order.
    const auto& f = listingFamily(tag);
    std::string xml = "<respuesta>";
    if (!status.empty()) xml += "<resultado>" + status + "</resultado>";
    xml += "<cantidadDeResultados>" + count + "</cantidadDeResultados>";
    if (rows >= 0) {
        xml += "<" + std::string(f.rowsParent) + ">";
        for (int i = 1; i <= rows; ++i) {
            xml += "<" + std::string(f.rowElement) + "><codigo>" + std::to_string(i) +
                   "</codigo><nombre>Nombre " + std::to_string(i) + "</nombre></" +
                   std::string(f.rowElement) + ">";
        }
        xml += "</" + std::string(f.rowsParent) + ">";
    }
    return xml + "</respuesta>";
}

// The share is fixed at 50, which the report test expects back in every item row. Texts are pasted
// in unescaped.
std::string item(const std::string& description, const std::string& count) {
    return "<item><descripcion>" + description + "</descripcion><cantidad>" + count +
           "</cantidad><porcentaje>50</porcentaje></item>";
}

class ListingAnswers : public test_support::ListingFixture {
  protected:
    // Opens the listing, chooses "CABA" in its last row and presses "Buscar".
    void searchCaba(RegistryTag tag) {
        openListing(tag);
        // The province is the last row of every listing, but its index varies: 3 for
        // establishments, 2 for professionals and 1 for the outlets.
        choose(listing()->rows().size() - 1, "CABA");
        // Taken just before the press, so it is also the index of the listing request, and a count
        // request follows at the next one.
        requestsAtStart = p.requests().size();
        tapSearch();
        // A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_EQ(p.requests().size(), requestsAtStart + 1);
    }
    // What choosing "CABA" must send. The listing and its count report share it, suffix included:
    // on Peluna it is "provincia=1&redPELUNA=SI".
    std::string query(RegistryTag tag) {
        return "provincia=1" + std::string(shell::RegistryFilterSuffix(tag));
    }
    std::string listView(RegistryTag tag) {
        return shell::moduleName(shell::ScreenKind::ListView, tag);
    }
    std::size_t requestsAtStart = 0;
    // Its code is a word, while listingAnswer numbers its rows, so a table that still holds it was
    // not written by an answer.
    const shell::Record sentinel =
        shell::Record::Record({{"codigo", shell::Record::Text("anterior")}});
};

// One answer can pass in one family and fail in the other, hence two expectations. A count of "0"
// over two rows fails for establishments and passes elsewhere; "REGISTER_NOT_FOUND" with a count
// of 2 does the opposite.
struct PassCase {
    std::string name;
    std::string status, count;
    int rows;
    bool establishmentsPass;  // test on `cantidadDeResultados`
    bool othersPass;          // test on `resultado`
};

class PassTests : public ListingAnswers,
                  public ::testing::WithParamInterface<std::tuple<RegistryTag, PassCase>> {};

TEST_P(PassTests, StoreTheRowsOrChangeNothing) {
    const auto& [tag, c] = GetParam();
    state->dataTable(tag) = {sentinel};
    state->reportTable(tag) = {sentinel};
    searchCaba(tag);
    // A copy, to compare with the stack after the answer.
    const auto stack = state->sceneTable(tag);
    p.respondLast(listingAnswer(tag, c.status, c.count, c.rows));
    settle();
    const auto& family = listingFamily(tag);
    // The family's kind of "no results" decides which of the two expectations applies.
    const bool passes =
        family.noResults == NoResults::CountedZero ? c.establishmentsPass : c.othersPass;
    // Asks only that a failed answer turns the indicator off. A passing one may keep it on for the
    // count report, so the branches below check that themselves.
    EXPECT_FALSE(p.indicatorOn() && !passes);
    if (!passes) {
        ASSERT_EQ(p.alertsShown.size(), 1u);
        EXPECT_EQ(p.alertsShown[0].message, "No se encontraron resultados");
        // An answer that fails the test must not start the count request either.
        EXPECT_EQ(p.requests().size(), requestsAtStart + 1);
        ASSERT_EQ(state->dataTable(tag).size(), 1u);
        EXPECT_EQ(state->dataTable(tag)[0].field("codigo"), "anterior");
        EXPECT_EQ(state->sceneTable(tag), stack);
        EXPECT_NE(listing(), nullptr);
        return;
    }
    EXPECT_TRUE(p.alertsShown.empty());
    const auto& rows = state->dataTable(tag);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.rows));
    EXPECT_EQ(rows.front().field("codigo"), "1");
    EXPECT_EQ(rows.back().field("codigo"), std::to_string(c.rows));
    // Where a report follows, the new rows are already in dataTable while the listing stays on
    // show and the indicator keeps running. The scene changes once the second answer is in.
    if (family.hasCountReport()) {
        // The count report of the same query goes out; the list waits for it.
        ASSERT_EQ(p.requests().size(), requestsAtStart + 2);
        EXPECT_EQ(lastRequestPath(), std::string(family.countPath) + "?" + query(tag));
        EXPECT_TRUE(p.indicatorOn());
        EXPECT_NE(listing(), nullptr);
    } else {
        // Without a report the list opens straight away, on top of the stack, with no further
        // request.
        EXPECT_EQ(p.requests().size(), requestsAtStart + 1);
        EXPECT_EQ(host().currentName(), listView(tag));
        EXPECT_EQ(state->sceneTable(tag).back(), listView(tag));
        EXPECT_FALSE(p.indicatorOn());
    }
}

// "no_row_element" and "no_rows_parent" promise three results but bring no row, and they fail in
// both families: neither a good count nor a good status is enough without rows.
INSTANTIATE_TEST_SUITE_P(
    SevenListings, PassTests,
    ::testing::Combine(::testing::ValuesIn(kSeven),
                       ::testing::Values(PassCase{"counted_zero", "OK", "0", 2, false, true},
                                         PassCase{"not_found", "REGISTER_NOT_FOUND", "2", 2, true,
                                                  false},
                                         PassCase{"not_found_without_rows", "REGISTER_NOT_FOUND",
                                                  "0", -1, false, false},
                                         PassCase{"no_row_element", "OK", "3", 0, false, false},
                                         PassCase{"no_rows_parent", "OK", "3", -1, false, false},
                                         PassCase{"one_row", "OK", "1", 1, true, true},
                                         PassCase{"many_rows", "OK", "3", 3, true, true},
                                         PassCase{"no_status", "", "2", 2, true, true})),
    [](const auto& info) {
        return std::string(shell::registry(std::get<0>(info.param)).name) + "_" +
               std::get<1>(info.param).name;
    });

// An empty total stands for an answer without "cantidadTotal", which differs from a total of "0".
struct CountCase {
    std::string name;
    std::string answer;
    std::vector<std::string> descriptions;  // of the items, before the total row
    std::optional<std::string> total;
};

class CountReports : public ListingAnswers,
                     public ::testing::WithParamInterface<std::tuple<RegistryTag, CountCase>> {};

TEST_P(CountReports, HoldTheItemsThenTheTotalAndOpenTheList) {
    const auto& [tag, c] = GetParam();
    state->reportTable(tag) = {sentinel};
    searchCaba(tag);
    // Handling this answer sends the count request at once, so the next respondLast reaches that
    // one. The order of the two calls therefore decides which request gets which answer.
    p.respondLast(listingAnswer(tag, "OK", "2", 2));
    p.respondLast(c.answer);
    settle();
    const auto& report = state->reportTable(tag);
    // The total row is added even when there are no items, so "no_items" leaves exactly one. The
    // exact size also shows that the former report was replaced and not extended.
    ASSERT_EQ(report.size(), c.descriptions.size() + 1);
    for (std::size_t i = 0; i < c.descriptions.size(); ++i) {
        // Descriptions are kept as received, including the leading space of " Con Internación".
        EXPECT_EQ(report[i].field("descripcion"), c.descriptions[i]);
        EXPECT_EQ(report[i].field("porcentaje"), "50");
    }
    const auto& last = report.back();
    EXPECT_EQ(last.field("descripcion"), "Cantidad Total");
    if (c.total) {
        EXPECT_EQ(last.field("cantidad"), *c.total);
    } else {
        // A missing total is kept as an absent field and not turned into "0" or an empty text.
        EXPECT_TRUE(last.field("cantidad").isAbsent());
    }
    EXPECT_TRUE(last.field("porcentaje").isAbsent());
    EXPECT_EQ(state->dataTable(tag).size(), 2u);
    EXPECT_EQ(host().currentName(), listView(tag));
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ(
        state->sceneTable(tag),
        (shell::SceneStack{shell::firstScreen(tag),
                           shell::moduleName(shell::ScreenKind::Listing, tag), listView(tag)}));
    EXPECT_FALSE(p.indicatorOn());
    EXPECT_TRUE(p.alertsShown.empty());
}

// Runs the five answers on the five registries with a report. "any_status" carries
// "REGISTER_NOT_FOUND" and still fills the table, as the report's status is not tested.
INSTANTIATE_TEST_SUITE_P(
    FiveReports, CountReports,
    ::testing::Combine(
        ::testing::ValuesIn(kWithReport),
        ::testing::Values(
            CountCase{"one_item",
                      "<r><ItemList>" + item(" Con Internación", "3") +
                          "</ItemList><cantidadTotal>3</cantidadTotal></r>",
                      {" Con Internación"},
                      "3"},
            CountCase{"several_items",
                      "<r><ItemList>" + item("A", "1") + item("B", "2") + item("C", "3") +
                          "</ItemList><cantidadTotal>6</cantidadTotal></r>",
                      {"A", "B", "C"},
                      "6"},
            CountCase{"no_items", "<r><cantidadTotal>0</cantidadTotal></r>", {}, "0"},
            CountCase{"no_total", "<r><ItemList>" + item("A", "1") + "</ItemList></r>", {"A"}, {}},
            CountCase{"any_status",
                      "<r><resultado>REGISTER_NOT_FOUND</resultado><ItemList>" + item("A", "1") +
                          "</ItemList><cantidadTotal>1</cantidadTotal></r>",
                      {"A"},
                      "1"})),
    [](const auto& info) {
        return std::string(shell::registry(std::get<0>(info.param)).name) + "_" +
               std::get<1>(info.param).name;
    });

TEST_F(ListingAnswers, CountFailureKeepsTheNewRowsAndTheFormerReport) {
    state->reportTable(RegistryTag::Peluna) = {sentinel};
    searchCaba(RegistryTag::Peluna);
    p.respondLast(listingAnswer(RegistryTag::Peluna, "OK", "2", 2));
    // The last request is by now the count report, since the listing's answer has just been
    // handled.
    p.failRequest(p.requests().size() - 1);
    settle();
    ASSERT_EQ(p.alertsShown.size(), 1u);
    EXPECT_EQ(p.alertsShown[0].message, "Error de Conexión");
    // The two tables may now belong to different searches: the rows are new, while the report is
    // still the former one.
    EXPECT_EQ(state->dataTable(RegistryTag::Peluna).size(), 2u);
    ASSERT_EQ(state->reportTable(RegistryTag::Peluna).size(), 1u);
    EXPECT_EQ(state->reportTable(RegistryTag::Peluna)[0].field("codigo"), "anterior");
    EXPECT_NE(listing(), nullptr);
    EXPECT_FALSE(p.indicatorOn());
    // A second press sends both requests again, with the same query.
    tapSearch();
    EXPECT_EQ(lastRequestPath(), "establecimiento/buscar?" + query(RegistryTag::Peluna));
    // That this second answer leads to a count request again shows that the failure ended the
    // earlier chain.
    p.respondLast(listingAnswer(RegistryTag::Peluna, "OK", "1", 1));
    EXPECT_EQ(lastRequestPath(),
              "establecimiento/cantidadEstablecimientos?" + query(RegistryTag::Peluna));
}

TEST_F(ListingAnswers, ListingFailureChangesNothing) {
    state->dataTable(RegistryTag::Quibo) = {sentinel};
    searchCaba(RegistryTag::Quibo);
    // An empty body is treated like a failed connection: it raises "Error de Conexión" and not the
    // alert for no results.
    p.respondLast("");
    settle();
    ASSERT_EQ(p.alertsShown.size(), 1u);
    EXPECT_EQ(p.alertsShown[0].message, "Error de Conexión");
    EXPECT_EQ(state->dataTable(RegistryTag::Quibo)[0].field("codigo"), "anterior");
    EXPECT_NE(listing(), nullptr);
    // The rows keep their choices for another press.
    EXPECT_EQ(shown(1), "CABA");
}

TEST_F(ListingAnswers, OneChainAtATime) {
    searchCaba(RegistryTag::Moldek);
    // The listing request is still unanswered, so this press sends nothing.
    tapSearch();
    EXPECT_EQ(p.requests().size(), requestsAtStart + 1);
    p.respondLast(listingAnswer(RegistryTag::Moldek, "OK", "1", 1));
    // Now the count request is out, and the press is ignored again. The two requests counted below
    // are the listing's and the report's.
    tapSearch();
    EXPECT_EQ(p.requests().size(), requestsAtStart + 2);
}

TEST_F(ListingAnswers, LeavingWithARequestOutDropsItsAnswer) {
    state->dataTable(RegistryTag::Tirva) = {sentinel};
    searchCaba(RegistryTag::Tirva);
    EXPECT_TRUE(p.indicatorOn());
    p.key("back", engine::KeyPhase::Up);
    settle();
    EXPECT_FALSE(p.indicatorOn());
    EXPECT_EQ(host().currentName(), shell::firstScreen(RegistryTag::Tirva));
    // Answered by index, because the request belongs to a screen that has already left.
    p.respond(requestsAtStart, listingAnswer(RegistryTag::Tirva, "OK", "1", 1));
    settle();
    EXPECT_EQ(state->dataTable(RegistryTag::Tirva)[0].field("codigo"), "anterior");
    // The dropped answer would have passed, so a count request here would mean that the chain had
    // gone on without its screen.
    EXPECT_EQ(p.requests().size(), requestsAtStart + 1);
    EXPECT_EQ(host().currentName(), shell::firstScreen(RegistryTag::Tirva));
}

}  // namespace
}  // namespace zv::screens
