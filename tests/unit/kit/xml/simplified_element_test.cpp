/*
 * Pins down how simplified XML values answer lookups, turn into lists, take added fields and print
 * as JSON. Most values start as XML text that Answer parses and simplifies; others are built by
 * hand with Record, List and Text. Checks either compare the toJson output or follow field, path
 * and item down to a text. The tests share no state, and the lifetime tests destroy the source in
 * an inner block before they read what was taken from it.
 */
#include <gtest/gtest.h>

#include "kit/xml/simplified_json.h"
#include "kit/xml/xml_parser.h"

namespace zv::kit {
namespace {

// Uses EXPECT because GoogleTest's fatal ASSERT forms need a function that returns void. When
// there is no value it returns a default element, which is absent, so the caller's checks fail
// normally instead of dereferencing an empty optional.
SimplifiedElement Answer(std::string_view xml) {
    auto parsed = XmlParser::ParseXmlText(xml);
    EXPECT_TRUE(parsed.ok() && parsed.value) << xml;
    if (!parsed.value) return {};
    return XmlParser::simplify(*parsed.value);
}

// A step that finds nothing makes the path absent, and asList turns absent into an empty list. For
// "<a>just text</a>" the first step already fails, yet the result is "[]" and not "null".
std::string Rows(const SimplifiedElement& answer) {
    return toJson(answer.path({"establecimientos", "establecimientoReducido"}).asList());
}

TEST(ListRule, OneOccurrenceIsAListOfOneAndNoneAnEmptyList) {
    struct Case {
        std::string_view xml;
        std::string_view rows;
    } cases[] = {
        {"<a><establecimientos><establecimientoReducido><codigo>1</codigo></"
         "establecimientoReducido>"
         "<establecimientoReducido><codigo>2</codigo></establecimientoReducido></"
         "establecimientos></a>",
         R"([{"codigo":"1"},{"codigo":"2"}])"},
        {"<a><establecimientos><establecimientoReducido><codigo>1</codigo></"
         "establecimientoReducido>"
         "</establecimientos></a>",
         R"([{"codigo":"1"}])"},
        {"<a><establecimientos><establecimientoReducido>x</establecimientoReducido>"
         "</establecimientos></a>",
         R"(["x"])"},
        {"<a><establecimientos/><cantidadDeResultados>0</cantidadDeResultados></a>", "[]"},
        {"<a><cantidadDeResultados>0</cantidadDeResultados></a>", "[]"},
        {"<a>just text</a>", "[]"},
    };
    for (const Case& c : cases) EXPECT_EQ(Rows(Answer(c.xml)), c.rows) << c.xml;
}

TEST(ListRule, ASingleRecordInTheListIsTheSameRecord) {
    const SimplifiedElement answer =
        Answer("<a><row><codigo>7</codigo><nombre>N</nombre></row></a>");
    // With one <row> the field is a record rather than a list, so asList has to wrap it.
    const SimplifiedElement rows = answer.field("row").asList();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.item(0).field("nombre"), "N");
    // Equal data pointers prove that the wrapped record shares its text with the answer; a copy
    // with the same characters would fail here.
    EXPECT_EQ(rows.item(0).field("codigo").textView().data(),
              answer.path({"row", "codigo"}).textView().data());
    int seen = 0;
    for (const SimplifiedElement& row : rows) seen += row.field("codigo") == "7";
    EXPECT_EQ(seen, 1);
}

TEST(SimplifiedElement, FailedLookupsYieldAbsentAndChainSafely) {
    // One answer offers three kinds to look into: a record at the top, a text in "resultado" and,
    // because <l> is repeated, a list in "l".
    const SimplifiedElement answer = Answer("<a><resultado>OK</resultado><l>1</l><l>2</l></a>");
    EXPECT_EQ(answer.field("resultado"), "OK");
    EXPECT_TRUE(answer.field("missing").isAbsent());
    EXPECT_TRUE(answer.path({"missing", "deeper", "still"}).isAbsent());
    EXPECT_TRUE(answer.path({"resultado", "x"}).isAbsent());  // a field of a text
    EXPECT_TRUE(answer.path({"l", "x"}).isAbsent());          // a field of a list
    // The list holds items 0 and 1, so 2 is the first index past its end.
    EXPECT_TRUE(answer.field("l").item(2).isAbsent());
    EXPECT_TRUE(answer.item(0).isAbsent());
    EXPECT_EQ(answer.text(), "");
    EXPECT_EQ(answer.field("missing").text(), "");
    EXPECT_EQ(answer.fieldName(99), "");
    EXPECT_TRUE(answer.fieldValue(99).isAbsent());
    // fieldCount counts a record's fields and size a list's items; asked of another kind, each
    // gives 0.
    EXPECT_EQ(answer.field("l").fieldCount(), 0u);
    EXPECT_EQ(answer.field("resultado").size(), 0u);
    // An empty path takes no step and gives the element itself, here the record.
    EXPECT_TRUE(answer.path({}).isRecord());
    // Tests on texts: absent equals no text, so an inequality passes.
    EXPECT_FALSE(answer.field("missing") == "OK");
    EXPECT_TRUE(answer.field("missing") != "0");
    // A list never stands in for its first item, even though that item is "1". Likewise the record
    // below differs from "" although its text() reads as empty.
    EXPECT_FALSE(answer.field("l") == "1");
    EXPECT_FALSE(answer == "");
    // A document element with text alone simplifies to that text, so there is no record to hold a
    // field.
    EXPECT_TRUE(Answer("<a>OK</a>").field("resultado").isAbsent());
}

TEST(SimplifiedElement, PartsOutliveTheAnswerTheyCameFrom) {
    SimplifiedElement row;
    SimplifiedElement name;
    {
        const SimplifiedElement answer = Answer(
            "<a><r><n>a name longer than the small-string buffer</n></r><r><n>2</n></r></a>");
        // Both parts are taken from inside a list, two levels below the answer, so each must keep
        // its own data alive once the block ends.
        row = answer.field("r").item(0);
        name = answer.field("r").item(1).field("n");
    }
    EXPECT_EQ(row.field("n"), "a name longer than the small-string buffer");
    EXPECT_EQ(name, "2");
}

TEST(SimplifiedElement, ATextReadOutlivesTheHandleItWasReadThrough) {
    const SimplifiedElement answer = Answer("<a><t>a text longer than the small buffer</t></a>");
    const std::string* read = nullptr;
    {
        const SimplifiedElement t = answer.field("t");
        // Keeps only the address of the text. It stays valid after t is gone because answer still
        // holds the element; the check on the address below shows that a new handle reaches the
        // same string.
        read = &t.text();
    }
    EXPECT_EQ(*read, "a text longer than the small buffer");
    EXPECT_EQ(&answer.field("t").text(), read);
    EXPECT_EQ(&answer.text(), &answer.field("missing").text());  // the one empty text
}

TEST(SimplifiedElement, BuiltValuesAndAddedFields) {
    // An absent value adds no field, and a repeated name replaces the value at its first place:
    // "codigo" becomes "11" but stays ahead of "nombre".
    const SimplifiedElement record = SimplifiedElement::Record({
        {"codigo", SimplifiedElement::Text("10")},
        {"skip", SimplifiedElement()},
        {"nombre", SimplifiedElement::Text("A")},
        {"codigo", SimplifiedElement::Text("11")},
    });
    EXPECT_EQ(toJson(record), R"({"codigo":"11","nombre":"A"})");

    // The absent item is left out, so three arguments make a list of two.
    const SimplifiedElement services =
        SimplifiedElement::List({SimplifiedElement::Text("x"), SimplifiedElement(),
                                 Answer("<p><nombre>Guardia</nombre></p>")});
    EXPECT_EQ(toJson(services), R"(["x",{"nombre":"Guardia"}])");

    // withField returns a new record, which is why calls can be chained. A new name goes to the
    // end, while an existing one such as "codigo" changes its value in place.
    const SimplifiedElement detail = record.withField("prestaciones", services)
                                         .withField("codigo", SimplifiedElement::Text("12"));
    EXPECT_EQ(toJson(detail),
              R"({"codigo":"12","nombre":"A","prestaciones":["x",{"nombre":"Guardia"}]})");
    EXPECT_EQ(toJson(record), R"({"codigo":"11","nombre":"A"})");  // the original is unchanged
    // Setting a field to an absent value removes it.
    EXPECT_EQ(toJson(detail.withField("nombre", SimplifiedElement())),
              R"({"codigo":"12","prestaciones":["x",{"nombre":"Guardia"}]})");
    // A text has no fields, so adding one starts a new record and the text "t" is dropped.
    EXPECT_EQ(toJson(SimplifiedElement::Text("t").withField("k", SimplifiedElement::Text("v"))),
              R"({"k":"v"})");
    // A list stays as it is under asList; wrapping it again would print "[[]]".
    EXPECT_EQ(toJson(SimplifiedElement::List({}).asList()), "[]");
    EXPECT_EQ(toJson(SimplifiedElement()), "null");
}

TEST(SimplifiedElement, ARecordCombinedFromSeveralAnswersOutlivesThem) {
    SimplifiedElement detail;
    {
        const SimplifiedElement record = Answer(
            "<e><resultado>OK</resultado><codigo>5</codigo><domicilio><direccion>Calle 1"
            "</direccion></domicilio></e>");
        const SimplifiedElement services = Answer(
            "<p><prestacion><nombre>Guardia</nombre><disponible>SI</disponible></prestacion>"
            "</p>");
        const SimplifiedElement beds =
            Answer("<c><totalCamasDisponibles>3</totalCamasDisponibles></c>");
        // The answer has a single <prestacion>, so asList is what makes the field a JSON array
        // whatever the number of rows.
        detail = record.withField("prestaciones", services.field("prestacion").asList())
                     .withField("camas", beds);
    }
    EXPECT_EQ(detail.path({"domicilio", "direccion"}), "Calle 1");
    EXPECT_EQ(detail.field("prestaciones").item(0).field("disponible"), "SI");
    EXPECT_EQ(detail.path({"camas", "totalCamasDisponibles"}), "3");
    EXPECT_EQ(toJson(detail.withField("codigo", SimplifiedElement::Text("6"))),
              R"({"resultado":"OK","codigo":"6","domicilio":{"direccion":"Calle 1"},)"
              R"("prestaciones":[{"nombre":"Guardia","disponible":"SI"}],)"
              R"("camas":{"totalCamasDisponibles":"3"}})");
}

TEST(SimplifiedElement, LargeRecordsKeepOrderAndFindEveryField) {
    std::vector<std::pair<std::string, SimplifiedElement>> fields;
    for (int i = 0; i < 50; ++i) {
        // 37 and 50 have no common factor, so the fifty names are distinct but out of order: k0,
        // k37, k24, k11 and so on. A record that sorted its names, or found them by position,
        // would fail below.
        fields.emplace_back("k" + std::to_string((i * 37) % 50),
                            SimplifiedElement::Text(std::to_string(i)));
    }
    const SimplifiedElement record = SimplifiedElement::Record(fields);
    ASSERT_EQ(record.fieldCount(), 50u);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(record.fieldName(i), "k" + std::to_string((i * 37) % 50));
        EXPECT_EQ(record.field("k" + std::to_string((i * 37) % 50)), std::to_string(i));
    }
    // Names run from k0 to k49, so k50 is the nearest one that must not be found.
    EXPECT_TRUE(record.field("k50").isAbsent());
    EXPECT_TRUE(record.field("").isAbsent());
}

}  // namespace
}  // namespace zv::kit
