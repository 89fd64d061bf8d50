/*
 * Lays out a contact form from top to bottom and hands its contents to the platform's mail
 * composer. build() places each control below the bar from the bottom edge of the one above it, so
 * its steps must keep their order. The button's handler reads the two fields through the members
 * build() filled, so send() relies on build() having run.
 */
#include "shell/message/message_screen.h"

#include "engine/paragraph.h"
#include "engine/shapes.h"
#include "kit/ui/image_button.h"
#include "kit/ui/nav_bar.h"
#include "shell/about/about_screen.h"
#include "shell/navigation/chrome.h"

namespace zv::shell {

namespace {

constexpr const char* kInvitation =
    "Envíenos su consulta. El equipo de soporte responderá a la brevedad.";
constexpr double kGap = 10;
constexpr double kFieldHeight = 36;
constexpr double kBoxHeight = 144;

}  // namespace

MessageScreen::MessageScreen(ScreenKey key, AppState& state) : AppScreen(key, state) {}

void MessageScreen::build() {
    auto& engine = state_.engine;
    const auto screen = state_.visibleScreen();

    auto white = whitePage(state_);
    // A touch beside the controls closes the keyboard and goes no further.
    white->setTouchListener(guard([this](const engine::TouchEvent&) {
        setKeyboardFocus(nullptr);
        return true;
    }));
    insert(white);

    navBar_ = navigationBar(state_, AboutScreen::kTitle);
    insert(navBar_);

    auto invitation = engine::Paragraph::make(
        kInvitation, {.width = screen.width() - 30, .font = "ebrima", .size = 14, .lineSpace = 1});
    invitation->setTextColor({0, 0, 0, 255});
    invitation->setReferencePoint(engine::ReferencePoint::TopLeft);
    invitation->setPosition(screen.left(), kit::navBarBottom(*navBar_));
    insert(invitation);

    // Makes a field with a margin of 10 on both sides: on a visible width of 320 it is 300 wide
    // and starts 10 from the left edge. It is positioned before it is returned, because the caller
    // reads its bounds to place the next control.
    auto place = [&](engine::TextInputKind kind, double height, double top) {
        auto input = engine::TextInput::make(kind, screen.width() - 20, height);
        input->setReferencePoint(engine::ReferencePoint::TopLeft);
        input->setPosition(screen.left() + 10, top);
        insert(input);
        engine.platform().widgets().attach(input);
        return input;
    };
    // With an invitation ending at y = 100, the subject starts at 110 and ends at 146, the message
    // box runs from 156 to 300, and the button's top edge lies at 310.
    subject_ = place(engine::TextInputKind::SingleLine, kFieldHeight,
                     invitation->contentBounds().yMax + kGap);
    subject_->setText(kSubject);
    message_ =
        place(engine::TextInputKind::MultiLine, kBoxHeight, subject_->contentBounds().yMax + kGap);

    auto button = kit::newButton(
        engine, {.defaultImage = "assets/elements/buttonSmall/buttonSmall.png",
                 .over = "assets/elements/buttonSmall/buttonSmallOn.png",
                 .text = "Enviar",
                 .size = 14,
                 .onRelease = guard([this](const engine::TouchEvent&) { return send(); })});
    button->setPosition(screen.centreX(),
                        message_->contentBounds().yMax + kGap + button->height() / 2);
    insert(button);
}

// The bar went in before the invitation, the fields and the button, so it has to be raised once
// they are all inserted.
void MessageScreen::Init() {
    toFront(*navBar_);
}

// Hides the request-sending send() of AppScreen, so the screen's request channel plays no part
// here. The focus is cleared first, which closes the keyboard before the composer opens.
bool MessageScreen::send() {
    auto& platform = state_.engine.platform();
    setKeyboardFocus(nullptr);
    // Nothing is checked first: an empty subject or message still opens the composer, and what
    // the composer does is the user's business.
    platform.mail().compose({.to = {state_.settings.supportAddress},
                             .subject = subject_->text(),
                             .body = message_->text()});
    return true;
}

}  // namespace zv::shell
