/*
 * Checks how the XML parser's page pool behaves when answers are read over and over, while others
 * are still alive, and after a very large one. Each test generates a listing, parses and
 * simplifies it, then looks at the memory the pool keeps or at the contents of answers still held.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/xml/simplified_json.h"
#include "kit/xml/xml_parser.h"

namespace zv::kit {
namespace {

// A listing of `rows` rows, each with a text of its own.
std::string Listing(int rows, std::string_view tag) {
    std::string xml = "<r><rows>";
    for (int i = 0; i < rows; ++i) {
        // The entity has to be decoded and the numbers differ by row, so misplaced text is
        // noticed: row 499 of "tree" reads "tree & 3493", as 499 * 7 = 3493.
        xml += "<row><code>" + std::to_string(i) + "</code><name>" + std::string(tag) + " &amp; " +
               std::to_string(i * 7) + "</name><empty/></row>";
    }
    return xml + "</rows></r>";
}

// The parsed tree dies on return, and only the simplified answer lives on. EXPECT does not stop a
// failed test, hence the early return before the value is dereferenced.
SimplifiedElement ReadAnswer(const std::string& text) {
    auto parsed = XmlParser::ParseXmlText(text);
    EXPECT_TRUE(parsed.ok() && parsed.value);
    if (!parsed.value) return {};
    return XmlParser::simplify(*parsed.value);
}

TEST(ReaderMemory, RepeatedAnswersReuseTheSamePages) {
    const std::string text = Listing(3000, "row");
    // The answer is discarded at once, so the pool is measured with nothing alive.
    ReadAnswer(text);
    const std::size_t kept = XmlParser::keptMemory();
    EXPECT_GT(kept, text.size());  // the copy of the text and the nodes came back to the pool
    for (int i = 0; i < 20; ++i) {
        const SimplifiedElement answer = ReadAnswer(text);
        ASSERT_EQ(answer.path({"rows", "row"}).size(), 3000u);
    }
    // Exact equality: a pool that grew a little with each of the 20 reads would fail here.
    EXPECT_EQ(XmlParser::keptMemory(), kept);
}

TEST(ReaderMemory, LiveAnswersKeepTheirPagesWhileOthersReuseTheFreedOnes) {
    const SimplifiedElement first = ReadAnswer(Listing(500, "first"));
    const std::string before = toJson(first);
    auto tree = XmlParser::ParseXmlText(Listing(500, "tree"));
    ASSERT_TRUE(tree.value);
    for (int i = 0; i < 10; ++i) {
        // Each answer is released at once, so the next one is read into the same pages.
        const SimplifiedElement other = ReadAnswer(Listing(500, "other" + std::to_string(i)));
        EXPECT_EQ(other.path({"rows", "row"}).item(499).field("name"),
                  "other" + std::to_string(i) + " & 3493");
    }
    EXPECT_EQ(toJson(first), before);
    // Child 0 is the rows element, child 499 its last row, and child 1 of that row its name.
    EXPECT_EQ(tree.value->child(0).child(499).child(1).value(), "tree & 3493");
    EXPECT_EQ(toJson(XmlParser::simplify(*tree.value)).find("other"), std::string::npos);
}

TEST(ReaderMemory, WhatThePoolKeepsIsBoundedAfterAHugeAnswer) {
    const std::string text = Listing(150000, "a long enough name for a large answer");
    // With over 12 MiB of text alone, the 16 MiB bound leaves less than 28 bytes a row for
    // anything else kept.
    ASSERT_GT(text.size(), std::size_t{12} << 20);
    ASSERT_EQ(ReadAnswer(text).path({"rows", "row"}).size(), 150000u);
    EXPECT_LE(XmlParser::keptMemory(), std::size_t{16} << 20);
    ReadAnswer(text);
    EXPECT_LE(XmlParser::keptMemory(), std::size_t{16} << 20);
}

}  // namespace
}  // namespace zv::kit
