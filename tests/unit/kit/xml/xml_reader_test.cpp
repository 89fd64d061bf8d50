/*
 * Checks the XML reader from text to result: ParseXmlText builds a tree, simplify turns it into
 * nested values and toJson prints them as one string. A table of small documents runs through
 * Read, which folds errors and missing elements into that same string. The later tests cover what
 * a table row cannot show: the depth limit, truncated input, the tree itself, lifetimes, many
 * names, and FromXmlString and ParseArgs on their own.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "kit/xml/simplified_json.h"
#include "kit/xml/xml_parser.h"

namespace zv::kit {
namespace {

// Parses and simplifies; gives the JSON of the result, or "error: " and the reader's message.
std::string Read(std::string_view text) {
    XmlResult<std::optional<XmlNode>> parsed = XmlParser::ParseXmlText(text);
    // The error has to be looked at first: no value without an error means that the text held no
    // element, as with the plain text "Service Unavailable", and that gives "null".
    if (!parsed.ok()) return "error: " + *parsed.error;
    if (!parsed.value) return "null";
    return toJson(XmlParser::simplify(*parsed.value));
}

// A test name from a case's description: its letters and digits, the rest as "_".
std::string TestName(std::string_view what) {
    std::string name;
    // The cast matters because std::isalnum is undefined for negative values, which a plain char
    // can have for bytes outside ASCII. GoogleTest accepts only letters, digits and underscores
    // here, so "< without a name" becomes "__without_a_name".
    for (const char c : what) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

// The description serves twice, as the source of the test's name and as the message on failure.
// The expected string is whatever Read gives: JSON, "null" or "error: " with the message.
struct ReaderCase {
    const char* what;
    std::string_view xml;
    std::string_view expected;
};

class ReaderCases : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(ReaderCases, SimplifiesAsExpected) {
    EXPECT_EQ(Read(GetParam().xml), GetParam().expected) << GetParam().what;
}

// Fields come in the order attributes, text under "value", then children, and a record left with
// "value" alone collapses to that value. So in "child value meets the text" the text and the child
// share one name, become a list, and the list is the whole result. In "attribute value with >" the
// tag ends at the first ">", which leaves the quote open: no attribute is read and the text is
// 2">t. In "attribute forms" a prefix is cut from the name, a repeated name keeps its first place
// with the last value, and blanks around "=" drop the attribute.
const ReaderCase kReaderCases[] = {
    // Texts, records and lists.
    {"repeated child is a list", "<r><a>1</a><a>2</a><a>3</a></r>", R"({"a":["1","2","3"]})"},
    {"single child is its text", "<r><a>1</a></r>", R"({"a":"1"})"},
    {"list keeps its first place", "<r><a>1</a><b>2</b><a>3</a></r>", R"({"a":["1","3"],"b":"2"})"},
    {"attribute and text", R"(<r><a k="v">t</a></r>)", R"({"a":{"k":"v","value":"t"}})"},
    {"attribute alone", R"(<r><a k="v"/></r>)", R"({"a":{"k":"v"}})"},
    {"status record", "<r><resultado>OK</resultado></r>", R"({"resultado":"OK"})"},
    {"document element with text only", "<r>OK</r>", R"("OK")"},
    {"values stay texts", "<r><n>0</n><s>SI</s><x>null</x></r>",
     R"({"n":"0","s":"SI","x":"null"})"},
    // Rows read against the row before, whose names they usually repeat.
    {"names that the row before predicts wrongly",
     "<r><i><ab>1</ab><b>2</b></i><i><a>3</a><abc>4</abc><b>5</b><c>6</c></i><i><b/></i></r>",
     R"({"i":[{"ab":"1","b":"2"},{"a":"3","abc":"4","b":"5","c":"6"},{"b":""}]})"},
    {"nested rows follow their own model",
     "<r><i><s><x>1</x></s></i><i><s><x>2</x><y>3</y></s><t>4</t></i></r>",
     R"({"i":[{"s":{"x":"1"}},{"s":{"x":"2","y":"3"},"t":"4"}]})"},
    // Empty elements and blanks.
    {"empty forms", "<r><a/><b></b><c> \t\n </c></r>", R"({"a":"","b":"","c":""})"},
    {"empty document element", "<r/>", R"("")"},
    {"blanks in a text are kept", "<r><a>  two  words </a></r>", R"({"a":"  two  words "})"},
    {"every kind of blank between tags", "<r>\t\n\r\v\f <a>x</a> \n</r>", R"({"a":"x"})"},
    // Mixed content.
    {"text around a child", "<r>before<a>x</a>after</r>", R"({"value":"beforeafter","a":"x"})"},
    {"text around repeated empties", "<r>a<b/>c<b/>d</r>", R"({"value":"acd","b":["",""]})"},
    // Declarations, comments and other markup read as text.
    {"declaration goes with outside text",
     R"(<?xml version="1.0" encoding="UTF-8"?>)"
     "\n<r><resultado>OK</resultado></r>",
     R"({"resultado":"OK"})"},
    {"comment is character data", "<r><!-- note --><a>x</a></r>",
     R"({"value":"<!-- note -->","a":"x"})"},
    {"tag inside a comment is a tag", "<r><!-- <b/> --></r>", R"({"value":"<!--  -->","b":""})"},
    {"CDATA is character data", "<r><![CDATA[x]]></r>", R"("<![CDATA[x]]>")"},
    {"< without a name", "<r>1 < 2 <= 3 </ 4</r>", R"("1 < 2 <= 3 </ 4")"},
    {"< without > ends the tags", "<r>x</r><a", R"("x")"},
    // References.
    {"named entities", "<r>&lt;&gt;&amp;&quot;&apos;</r>", R"("<>&\"'")"},
    {"numeric references", "<r>&#65;&#x42;&#x4a;&#0000000067;</r>", R"("ABJC")"},
    {"decimal 233 is two bytes", "<r>&#233;</r>", "\"\xC3\xA9\""},
    {"four-byte code point", "<r>&#x1F600;</r>", "\"\xF0\x9F\x98\x80\""},
    {"no second pass", "<r>&amp;lt;</r>", R"("&lt;")"},
    {"unknown entity stays", "<r>&nbsp;&#;&#x;&#65&#X41;&</r>", R"("&nbsp;&#;&#x;&#65&#X41;&")"},
    {"references in attributes", R"(<r a="&lt;&#65;" b='&quot;'/>)", R"({"a":"<A","b":"\""})"},
    // Names and attributes.
    {"hyphen cuts a name", "<r><a-b>x</a-b></r>", R"({"a":"x"})"},
    {"prefixed names", "<ns:r><ns:a>1</ns:a></ns:r>", R"({"ns:a":"1"})"},
    {"end tag ignores what follows its name", "<r><a>x</a junk></r>", R"({"a":"x"})"},
    {"slash on both sides is an empty element", "<r></a/></r>", R"({"a":""})"},
    {"attribute forms", R"(<r x='1' ns:y="2" x="3" bad = "4" c="a'b"/>)",
     R"({"x":"3","y":"2","c":"a'b"})"},
    {"attribute value with >", R"(<r a="1>2">t</r>)", R"("2\">t")"},
    {"text replaces attribute value", R"(<r value="attr">text</r>)", R"("text")"},
    {"child meets an attribute", R"(<r k="1"><k>2</k></r>)", R"({"k":["1","2"]})"},
    {"child value meets the text", "<r>t<value>c</value></r>", R"(["t","c"])"},
    // No element, several elements.
    {"empty text", "", "null"},
    {"blanks only", " \n\t ", "null"},
    {"plain-text error page", "Service Unavailable", "null"},
    {"second document element dropped", "<a>1</a><b>2</b>", R"("1")"},
    {"text after the document element dropped", "<a>1</a> trailing", R"("1")"},
    // Errors.
    {"close the parent while a child is open", "<r><a></r>",
     "error: XmlParser: trying to close a with r"},
    {"close with nothing open", "</r>", "error: XmlParser: nothing to close with r"},
    {"text ends inside a child", "<r><a>", "error: XmlParser: unclosed a"},
    {"error in a later element counts", "<a/><b>", "error: XmlParser: unclosed b"},
    {"reference to zero", "<r>&#0;</r>", "error: XmlParser: invalid character reference &#0;"},
    {"reference to a surrogate", "<r>&#xD800;</r>",
     "error: XmlParser: invalid character reference &#xD800;"},
    {"reference above the last code point", "<r>&#x110000;</r>",
     "error: XmlParser: invalid character reference &#x110000;"},
    {"reference to a control character", "<r>&#1;</r>",
     "error: XmlParser: invalid character reference &#1;"},
    {"digit run too long to hold", "<r>&#99999999999999999999999999999999;</r>",
     "error: XmlParser: invalid character reference &#9999999999999999999999..."},
    {"invalid reference in an attribute", R"(<r a="&#xFFFE;"/>)",
     "error: XmlParser: invalid character reference &#xFFFE;"},
    {"invalid reference outside the document element", "&#0;<r/>",
     "error: XmlParser: invalid character reference &#0;"},
};

// Each row becomes a test of its own. Test names must be unique, so two descriptions must differ
// in more than punctuation, which TestName turns into underscores.
INSTANTIATE_TEST_SUITE_P(Reader, ReaderCases, ::testing::ValuesIn(kReaderCases),
                         [](const auto& info) { return TestName(info.param.what); });

// Builds one chain of elements around a text: Nested(2) is "<a><a>x</a></a>".
std::string Nested(std::size_t depth) {
    std::string text;
    for (std::size_t i = 0; i < depth; ++i) text += "<a>";
    text += "x";
    for (std::size_t i = 0; i < depth; ++i) text += "</a>";
    return text;
}

TEST(XmlReader, NestingIsBoundedAtOneThousandLevels) {
    // rfind with position 0 matches only at the start, so it returns 0 exactly when Read gave an
    // error. Exactly kMaxDepth levels must still parse; one more must not.
    EXPECT_NE(Read(Nested(XmlParser::kMaxDepth)).rfind("error", 0), 0u);
    EXPECT_EQ(Read(Nested(XmlParser::kMaxDepth + 1)),
              "error: XmlParser: nesting deeper than 1000 levels at a");
    // The limit concerns elements open at the same time. The chain is closed before <b/>, which
    // therefore stands at the first level again and causes no error.
    EXPECT_EQ(Read(Nested(XmlParser::kMaxDepth) + "<b/>").rfind("error", 0), std::string::npos);
    // An empty element one level too deep counts as well, and no open tag count overflows.
    std::string deepEmpty = Nested(XmlParser::kMaxDepth);
    // Each "<a>" is three characters long, so this offset falls right after the last opening tag,
    // and <b/> lands on level 1001.
    deepEmpty.insert(XmlParser::kMaxDepth * 3, "<b/>");
    EXPECT_EQ(Read(deepEmpty), "error: XmlParser: nesting deeper than 1000 levels at b");
    // Without a ">" nothing here is a tag, so the long run of "<" opens no level and the text
    // counts as one without elements.
    EXPECT_EQ(Read(std::string(200000, '<') + std::string(1, 'a')), "null");
    std::string manyOpen;
    for (int i = 0; i < 100000; ++i) manyOpen += "<a>";
    // The depth error comes at the 1001st tag, before the reader could reach the end of the text
    // and report an unclosed element.
    EXPECT_EQ(Read(manyOpen), "error: XmlParser: nesting deeper than 1000 levels at a");
}

TEST(XmlReader, EveryTruncatedPrefixFailsCleanlyOrParses) {
    const std::string document =
        "<?xml version=\"1.0\"?>\n"
        "<answer kind=\"list\">\n"
        "  <resultado>OK</resultado>\n"
        "  <!-- rows -->\n"
        "  <rows><row code='1'>Caf&#233; &amp; T&#xE9;</row><row/><row>  x  </row></rows>\n"
        "</answer>\n";
    const std::string complete = Read(document);
    // find gives the start of the end tag, so its length is added to get the first prefix size
    // that contains the whole document element.
    const std::size_t rootClosed = document.find("</answer>") + std::string("</answer>").size();
    // Runs from the empty text up to and including the whole document, hence "<=".
    for (std::size_t length = 0; length <= document.size(); ++length) {
        const std::string prefix = document.substr(0, length);
        const std::string result = Read(prefix);
        if (length < rootClosed) {
            // Before the first element's tag is complete there is nothing to read, hence "null";
            // after that, some element is still open. A cut inside a reference must not change the
            // error: "&#23" has no semicolon and stays plain text.
            EXPECT_TRUE(result == "null" || result.rfind("error: XmlParser: unclosed ", 0) == 0)
                << "prefix of " << length << " bytes gave " << result;
        } else {
            EXPECT_EQ(result, complete) << "prefix of " << length << " bytes";
        }
    }
    // Runs of blanks between tags vanish, but the run around the comment holds other characters
    // and keeps its blanks too. That is why "value" starts and ends with a line break and two
    // spaces, while the break before </answer> is missing.
    EXPECT_EQ(complete,
              R"({"kind":"list","value":"\n  <!-- rows -->\n  ","resultado":"OK","rows":{"row":[)"
              R"({"code":"1","value":"Café & Té"},"","  x  "]}})");
}

TEST(XmlReader, TreeKeepsNamesAttributesValuesAndChildrenInOrder) {
    auto parsed = newParser().ParseXmlText(R"(<r a="1" b='2'>x<c/>y<d>z</d></r>)");
    ASSERT_TRUE(parsed.ok());
    ASSERT_TRUE(parsed.value.has_value());
    const XmlNode& root = *parsed.value;
    EXPECT_EQ(root.name(), "r");
    // The text on both sides of <c/> is joined into one value, so the tree does not record where
    // the child stood in it.
    EXPECT_EQ(root.value(), "xy");
    const XmlAttributes attributes = root.properties();
    ASSERT_EQ(attributes.size(), 2u);
    EXPECT_EQ(attributes[0].name, "a");
    EXPECT_EQ(attributes[1].value, "2");
    ASSERT_EQ(root.childCount(), 2u);
    EXPECT_EQ(root.child(0).name(), "c");
    // The tree tells an element without text from one with a value; only simplify turns the
    // missing value into "".
    EXPECT_FALSE(root.child(0).value().has_value());
    EXPECT_EQ(root.child(1).value(), "z");
    EXPECT_EQ(root.child(1).childCount(), 0u);
}

TEST(XmlReader, SimplifiedValuesOutliveTheTreeAndTheText) {
    SimplifiedElement simplified;
    {
        std::string text = "<r k=\"v\"><a>long enough text to leave the small buffer</a><a/></r>";
        auto parsed = XmlParser::ParseXmlText(text);
        ASSERT_TRUE(parsed.value.has_value());
        simplified = XmlParser::simplify(*parsed.value);
        // A second call must give the same result, which shows that simplify does not use up the
        // tree.
        EXPECT_EQ(toJson(XmlParser::simplify(*parsed.value)), toJson(simplified));
        // Overwrites the characters in place, as the size stays the same. A value that still
        // pointed into the source would now show "#" even if the memory were not yet reused.
        text.assign(text.size(), '#');
    }
    EXPECT_EQ(toJson(simplified),
              R"({"k":"v","a":["long enough text to leave the small buffer",""]})");
}

TEST(XmlReader, ManyDistinctAndRepeatedNamesStayCorrect) {
    // Enough fields that records and attribute lists switch to their indexes.
    std::string xml = "<r";
    for (int i = 0; i < 40; ++i) xml += " a" + std::to_string(i) + "='" + std::to_string(i) + "'";
    // Repeats an attribute, so a7 must change from "7" to "last" without adding a field.
    xml += " a7='last'>";
    // Counts down so that the order of the children differs from that of the attributes: f39 comes
    // first, f0 last.
    for (int i = 39; i >= 0; --i)
        xml += "<f" + std::to_string(i) + ">" + std::to_string(i) + "</f" + std::to_string(i) + ">";
    xml += "<f3>again</f3><a5>child</a5></r>";
    const SimplifiedElement r = XmlParser::simplify(*XmlParser::ParseXmlText(xml).value);
    ASSERT_TRUE(r.isRecord());
    // 40 attributes and 40 child names make 80. The second f3 and the child a5 join existing
    // fields as lists and add none.
    EXPECT_EQ(r.fieldCount(), 80u);
    EXPECT_EQ(r.fieldName(0), "a0");
    // The attributes take places 0 to 39, so 40 is the first child in the document.
    EXPECT_EQ(r.fieldName(40), "f39");
    EXPECT_EQ(r.field("a7"), "last");
    EXPECT_EQ(r.field("f39"), "39");
    EXPECT_EQ(toJson(r.field("f3")), R"(["3","again"])");
    EXPECT_EQ(toJson(r.field("a5")), R"(["5","child"])");
    for (int i = 0; i < 40; ++i) {
        // asList lets one check serve both kinds: f3 is a list by now, the others are plain texts,
        // and the first item is the original number each time.
        EXPECT_EQ(r.field("f" + std::to_string(i)).asList().item(0), std::to_string(i));
    }
    EXPECT_TRUE(r.field("f40").isAbsent());
}

TEST(XmlReader, FromXmlStringAndParseArgsStandAlone) {
    const XmlParser parser = newParser();
    EXPECT_EQ(parser.FromXmlString("a &lt;b&gt; &#x41;").value, "a <b> A");
    // DFFF is the last surrogate, which is no character of its own, so the reference is an error.
    EXPECT_FALSE(parser.FromXmlString("&#xDFFF;").ok());
    const auto args = parser.ParseArgs(R"( id="7" name='x y' flag)");
    ASSERT_TRUE(args.ok());
    // "flag" has no value and is skipped, which leaves id and name.
    ASSERT_EQ(args.value.size(), 2u);
    EXPECT_EQ(args.value[1].name, "name");
    EXPECT_EQ(args.value[1].value, "x y");
    // A value whose closing quote is missing gives no attribute, whereas an invalid reference
    // inside a complete value is an error.
    EXPECT_TRUE(parser.ParseArgs(R"( id="7)").value.empty());
    EXPECT_FALSE(parser.ParseArgs(R"( id="&#0;")").ok());
}

}  // namespace
}  // namespace zv::kit
