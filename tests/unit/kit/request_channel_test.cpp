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

TEST_F(RequestChannelTest, SilentFailureShowsNoAlert) {
    bool failed = false;
    channel.send("noticia/buscar", "cantidad=10", {}, OnFailure::Silent, [&] { failed = true; });
    p.failRequest(0);
    EXPECT_TRUE(failed);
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
    p.respond(0, "<r><resultado>OK</resultado></r>");
    EXPECT_EQ(answers, 0);
}

TEST_F(RequestChannelTest, CancelWhileWaitingForAPositionSwitchesTheIndicatorOff) {
    channel.showIndicator(true);  // before a position-based request
    channel.cancel();
    EXPECT_FALSE(p.indicatorOn());
}

TEST_F(RequestChannelTest, AnswerAfterTheChannelIsGoneDoesNothing) {
    auto scoped = std::make_unique<RequestChannel>(p.engine(), "https://registry.test");
    bool ran = false;
    scoped->send("ministerio/1", "", [&](const SimplifiedElement&) { ran = true; });
    scoped.reset();
    EXPECT_FALSE(p.indicatorOn());
    p.respond(0, "<r/>");
    EXPECT_FALSE(ran);
}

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
    EXPECT_EQ(serviceUrl("https://h.example/", "farmacia/", "a=1"),
              "https://h.example/zelbor/services/rest/farmacia/?a=1");
    auto parse = [](const char* xml) {
        return XmlParser::simplify(std::move(*XmlParser::ParseXmlText(xml).value));
    };
    EXPECT_TRUE(isFoundRecord(parse("<e><resultado>OK</resultado></e>")));
    EXPECT_TRUE(isFoundRecord(parse("<e><resultado>NO_ERROR</resultado></e>")));
    EXPECT_FALSE(isFoundRecord(parse("<e><resultado>REGISTER_NOT_FOUND</resultado></e>")));
    EXPECT_FALSE(isFoundRecord(parse("<e><codigo>1</codigo></e>")));
}

}  // namespace
