/*
 * Drives the message form on a headless platform the way a user would, by typing and tapping, then
 * reads back the composed mail, the layout and the keyboard focus. SetUp registers the form and a
 * stub scene to leave for, and opens the form, so a test body starts with it on show. Opening it
 * again goes through open(), which also renews the screen pointer that the tests read.
 */
#include "shell/message/message_screen.h"

#include "shell_fixture.h"

using namespace zv;
using namespace zv::shell;

namespace {

class MessageScreenTest : public test_support::ShellFixture {
  protected:
    void SetUp() override {
        host().registerScreen(MessageScreen::kName,
                              [this] { return AppScreen::make<MessageScreen>(state); });
        stub("aboutScene");
        open();
    }
    void open() {
        host().gotoScene(MessageScreen::kName, engine::SceneEffect::CrossFade);
        // Lets the cross-fade run out first, because a tap during a scene effect reaches no one.
        p.advance(500);
        screen = std::static_pointer_cast<MessageScreen>(host().current());
    }
    void send() {
        const auto at = centreOf("Enviar");
        p.tap(at.x, at.y);
    }
    std::shared_ptr<MessageScreen> screen;
};

TEST_F(MessageScreenTest, SendOpensTheComposerWithWhatTheFieldsHold) {
    struct Case {
        const char* name;
        std::optional<std::string> subject;  // typed over the pre-filled one when given
        std::optional<std::string> body;
        std::string wantSubject, wantBody;
    };
    const Case cases[] = {
        {"untouched", std::nullopt, std::nullopt, MessageScreen::kSubject, ""},
        {"typed", "Horarios", "¿Dónde vacunan?\nGracias.", "Horarios", "¿Dónde vacunan?\nGracias."},
        {"subject cleared", "", "Hola", "", "Hola"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        // Mails from earlier cases would otherwise count towards the one expected below.
        p.mailsComposed.clear();
        // nullopt leaves the pre-filled subject alone, while an empty string is typed over it and
        // must arrive as an empty subject.
        if (c.subject) p.type(screen->subjectField(), *c.subject);
        if (c.body) p.type(screen->messageBox(), *c.body);
        // Focus is set by hand so that losing it can be put down to the tap on send.
        p.engine().platform().widgets().setKeyboardFocus(screen->messageBox());
        send();
        ASSERT_EQ(p.mailsComposed.size(), 1u);
        const auto& mail = p.mailsComposed[0];
        EXPECT_EQ(mail.to, std::vector<std::string>{kSupport});
        EXPECT_EQ(mail.subject, c.wantSubject);
        EXPECT_EQ(mail.body, c.wantBody);
        EXPECT_EQ(p.keyboardFocus(), nullptr);
        EXPECT_EQ(host().current(), screen);
    }
}

TEST_F(MessageScreenTest, ControlsStackBelowTheBarAndTheBackgroundClosesTheKeyboard) {
    const auto field = screen->subjectField()->contentBounds();
    const auto box = screen->messageBox()->contentBounds();
    EXPECT_EQ(field.xMin, 10);
    EXPECT_EQ(field.width(), 300);
    EXPECT_EQ(field.height(), 36);
    // The box starts 46 points below the top of the field (36 + 10) and ends 190 below it (46 +
    // 144).
    EXPECT_EQ(box.yMin, field.yMax + 10);
    EXPECT_EQ(box.height(), 144);
    const auto invitation = p.boundsOfText("Envíenos su consulta. El equipo de soporte");
    ASSERT_TRUE(invitation.has_value());
    EXPECT_GE(invitation->yMin, 64);
    EXPECT_LT(invitation->yMax, field.yMin);
    EXPECT_GT(p.boundsOfText("Enviar")->yMin, box.yMax);

    p.engine().platform().widgets().setKeyboardFocus(screen->subjectField());
    p.tap(160, 460);
    EXPECT_EQ(p.keyboardFocus(), nullptr);
    // The bar takes a tap and does nothing.
    p.tap(160, 20);
    EXPECT_EQ(host().current(), screen);
    EXPECT_TRUE(p.mailsComposed.empty());
}

TEST_F(MessageScreenTest, ComingBackShowsTheFreshForm) {
    p.type(screen->subjectField(), "Otra cosa");
    p.type(screen->messageBox(), "Texto");
    host().gotoScene("aboutScene", engine::SceneEffect::CrossFade);
    p.advance(500);
    open();
    EXPECT_EQ(screen->subjectField()->text(), MessageScreen::kSubject);
    EXPECT_EQ(screen->messageBox()->text(), "");
    // One field and one box: inputs left over from the first visit would raise the count above
    // two.
    EXPECT_EQ(p.textInputs().size(), 2u);
}

}  // namespace
