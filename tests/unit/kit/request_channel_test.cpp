/*
 * Drives a RequestChannel on a headless platform that records outgoing requests, so a test can
 * answer or fail them by index and then read the indicator, the alerts and the callbacks. A
 * channel carries one request at a time: send makes it busy, an answer or a failure frees it, and
 * after a cancel or its destruction a late answer has no effect. The helper tests at the end check
 * address building and record status without a channel.
 */
#include "kit/request/request_channel.h"

#include <gtest/gtest.h>

#include "engine/testing/headless_platform.h"
#include "kit/xml/xml_parser.h"

using namespace zv;
using namespace zv::kit;
using engine::testing::HeadlessPlatform;

namespace {

class RequestChannelTest : public ::testing::Test {
  protected:
    HeadlessPlatform p;
    RequestChannel channel{p.engine(), "https://registry.test"};
    int answers = 0;
    SimplifiedElement last;
    // Passes on the channel's result: false means the request was refused because another is still
    // out. The callback captures the fixture and copies the answer into last, so that tests can
    // read it after the response.
    bool send(OnFailure failure = OnFailure::Alert) {
        return channel.send(
            "establecimiento/buscar", "nombre=a",
            [this](const SimplifiedElement& a) {
                ++answers;
                last = a;
            },
            failure);
    }
};

TEST_F(RequestChannelTest, AddressIndicatorAndAnswer) {
    ASSERT_TRUE(send());
    ASSERT_EQ(p.requests().size(), 1u);
    EXPECT_EQ(p.requests()[0].url,
              "https://registry.test/zelbor/services/rest/establecimiento/buscar?nombre=a");
    EXPECT_TRUE(p.indicatorOn());
    p.respond(0, "<r><resultado>OK</resultado></r>");
    EXPECT_FALSE(p.indicatorOn());
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(last.field("resultado") == "OK");
    EXPECT_TRUE(p.alertsShown.empty());
}

TEST_F(RequestChannelTest, UnreadableAnswersShowTheConnectionAlertAndChangeNothing) {
    struct Case {
        const char* name;
        bool transportError;
        const char* text;
    };
    const Case cases[] = {{"transport error", true, ""},
                          {"empty answer", false, ""},
                          {"not XML", false, "<html><body>502 Bad Gateway"},
                          {"no element", false, "<?xml version=\"1.0\"?><!-- nothing -->"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        p.alertsShown.clear();
        ASSERT_TRUE(send());
        // Requests stay listed after they are answered, so the one to answer is the newest, not
        // index 0.
        const std::size_t i = p.requests().size() - 1;
        c.transportError ? p.failRequest(i) : p.respond(i, c.text, 502);
        EXPECT_EQ(answers, 0);
        EXPECT_FALSE(p.indicatorOn());
        EXPECT_FALSE(channel.busy());
        ASSERT_EQ(p.alertsShown.size(), 1u);
        EXPECT_EQ(p.alertsShown[0].title, "Aviso");
        EXPECT_EQ(p.alertsShown[0].message, "Error de Conexión");
        EXPECT_EQ(p.alertsShown[0].buttons, std::vector<std::string>{"OK"});
    }
}

// A server's error page is no answer even when it is well-formed; an answer that carries the
// services' status is judged by its text whatever the status code.
TEST_F(RequestChannelTest, ServerErrorPagesAreUnreadable) {
    constexpr const char* kXhtmlPage =
        "<?xml version=\"1.0\"?><html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>"
        "Error 500</title></head><body><h1>HTTP Status 500</h1></body></html>";
    struct Case {
        int status;
        const char* text;
        bool answered;
    };
    // Statuses 500 to 599 count as server errors; 499 and 600 test the bounds from outside. Within
    // the range an answer still gets through if it has a resultado element, even one nested under
    // detalle, while a document with just a codigo does not.
    const Case cases[] = {
        {500, kXhtmlPage, false},
        {503, "<error><codigo>503</codigo></error>", false},
        {599, kXhtmlPage, false},
        {500, "<r><resultado>REGISTER_NOT_FOUND</resultado></r>", true},
        {500, "<r><detalle><resultado>ERROR</resultado></detalle></r>", true},
        {499, kXhtmlPage, true},
        {600, kXhtmlPage, true},
        {200, kXhtmlPage, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + " " + c.text);
        p.alertsShown.clear();
        const int before = answers;
        ASSERT_TRUE(send());
        p.respond(p.requests().size() - 1, c.text, c.status);
        EXPECT_EQ(answers - before, c.answered ? 1 : 0);
        EXPECT_FALSE(p.indicatorOn());
        EXPECT_FALSE(channel.busy());
        ASSERT_EQ(p.alertsShown.size(), c.answered ? 0u : 1u);
        if (!c.answered) {
            EXPECT_EQ(p.alertsShown[0].message, "Error de Conexión");
        }
    }
}

TEST_F(RequestChannelTest, SilentFailureShowsNoAlert) {
    int failed = 0;
    bool answered = false;
    auto sendNews = [&] {
        channel.send(
            "noticia/buscar", "cantidad=10", [&](const SimplifiedElement&) { answered = true; },
            OnFailure::Silent, [&] { ++failed; });
    };
    sendNews();
    p.failRequest(0);
    sendNews();
    // This page parses as XML, so the second failure comes from the 500 status without a
    // resultado; the first came from the transport.
    p.respond(1, "<html><body><p>Internal Server Error</p></body></html>", 500);
    EXPECT_EQ(failed, 2);
    EXPECT_FALSE(answered);
    EXPECT_TRUE(p.alertsShown.empty());
}

TEST_F(RequestChannelTest, OneRequestOutAtATime) {
    EXPECT_TRUE(send());
    EXPECT_FALSE(send());  // a second quick press
    EXPECT_EQ(p.requests().size(), 1u);
    p.respond(0, "<r/>");
    EXPECT_TRUE(send());  // idle again
}

TEST_F(RequestChannelTest, AnswerAfterCancelIsDroppedAndIndicatorOff) {
    send();
    channel.cancel();
    EXPECT_FALSE(p.indicatorOn());
    // The platform can still deliver the old request after the cancel, so the channel itself has
    // to ignore it.
    p.respond(0, "<r><resultado>OK</resultado></r>");
    EXPECT_EQ(answers, 0);
}

TEST_F(RequestChannelTest, CancelWhileWaitingForAPositionSwitchesTheIndicatorOff) {
    channel.showIndicator(true);  // before a position-based request
    // No request is out here: cancel has to clear the indicator even when there is nothing else to
    // cancel.
    channel.cancel();
    EXPECT_FALSE(p.indicatorOn());
}

TEST_F(RequestChannelTest, AnswerAfterTheChannelIsGoneDoesNothing) {
    auto scoped = std::make_unique<RequestChannel>(p.engine(), "https://registry.test");
    bool ran = false;
    scoped->send("ministerio/1", "", [&](const SimplifiedElement&) { ran = true; });
    // Destroying the channel switches the indicator off and leaves request 0 unanswered. Its late
    // answer must not reach into the freed channel.
    scoped.reset();
    EXPECT_FALSE(p.indicatorOn());
    p.respond(0, "<r/>");
    EXPECT_FALSE(ran);
}

// Separators are escaped so that a typed code stays one path segment: '/' becomes %2F, '?' %3F and
// '#' %23. '%' becomes %25, which keeps a typed %2E from being read as a dot. Dots are not
// escaped, so a code that is just one or two dots has no usable form and gives nullopt.
TEST(RequestHelpers, CodeSegmentIsOneSegmentOrNone) {
    const std::pair<std::string_view, std::optional<std::string>> cases[] = {
        {"10020012345", "10020012345"},
        {"", ""},  // an empty code is sent empty
        {"12/../buscar?x=1#", "12%2F..%2Fbuscar%3Fx%3D1%23"},
        {"../", "..%2F"},
        {" ..", "%20.."},
        {"%2E%2E", "%252E%252E"},  // typed escapes stay literal text
        {"...", "..."},
        {".a", ".a"},
        // The dot segments name the resource's own folder or its parent: never sent.
        {".", std::nullopt},
        {"..", std::nullopt},
    };
    for (const auto& [code, expected] : cases) EXPECT_EQ(codeSegment(code), expected) << code;
}

TEST(RequestHelpers, ServiceUrlAndFoundRecords) {
    // The slash that ends the host address is not doubled, while the one that ends the path is
    // kept.
    EXPECT_EQ(serviceUrl("https://h.example/", "farmacia/", "a=1"),
              "https://h.example/zelbor/services/rest/farmacia/?a=1");
    auto parse = [](const char* xml) {
        return XmlParser::simplify(std::move(*XmlParser::ParseXmlText(xml).value));
    };
    EXPECT_TRUE(isFoundRecord(parse("<e><resultado>OK</resultado></e>")));
    EXPECT_TRUE(isFoundRecord(parse("<e><resultado>NO_ERROR</resultado></e>")));
    EXPECT_FALSE(isFoundRecord(parse("<e><resultado>REGISTER_NOT_FOUND</resultado></e>")));
    // A record without a resultado counts as not found.
    EXPECT_FALSE(isFoundRecord(parse("<e><codigo>1</codigo></e>")));
}

}  // namespace
