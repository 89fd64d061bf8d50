/*
 * Builds the locator's list of establishment kinds and starts a nearest search from a tapped row.
 * A kind brings its own query suffix, and the tap hands it to findNearest() with this screen's
 * tag. The list lives from build() to cleanScreen(), and kindRow() draws its rows from the kind
 * alone.
 */
#include "screens/menus/locator_screen.h"

#include "engine/image.h"
#include "kit/ui/nav_bar.h"
#include "screens/menus/row_content.h"
#include "shell/navigation/chrome.h"

namespace zv::screens {

namespace {
constexpr double kThumbnailLeft = 40;
constexpr double kRowMiddle = 30;
constexpr double kTextGap = 5;

std::shared_ptr<engine::DisplayObject> kindRow(const LocatorKind& kind) {
    auto row = engine::Group::make();
    auto thumbnail = engine::Image::make(std::string(kind.thumbnail));
    thumbnail->setReferencePoint(engine::ReferencePoint::CenterLeft);
    // In row coordinates: the row is the design's width, centred on the visible screen.
    thumbnail->setPosition(kThumbnailLeft, kRowMiddle);
    row->insert(thumbnail);
    // The text's left edge is measured from the thumbnail, so the image must be positioned first.
    // A thumbnail 48 wide would end at 40 + 48 = 88, and the text would start at 93.
    addRowTexts(*row, {.title = kind.title,
                       .subtitle = kind.subtitle,
                       .left = thumbnail->boundsInParent().xMax + kTextGap,
                       .titleMiddle = kRowMiddle});
    return row;
}
}  // namespace

LocatorScreen::LocatorScreen(shell::ScreenKey key, shell::AppState& state)
    : NearestScreen(key, state, shell::RegistryTag::GeoTirva, shell::BackButton::None) {}

void LocatorScreen::build() {
    insert(shell::whitePage(state_));
    auto bar = shell::navigationBar(state_, shell::registry(tag_).title);
    insert(bar);
    const auto& kinds = LocatorKinds();
    list_ = fixedRowList<LocatorKind>(
        state_, tag_, {kinds.begin(), kinds.end()}, kit::navBarBottom(*bar),
        guard([this](const kit::RowTouch<LocatorKind>& touch) {
            // The locator's results go to its own stack and list, with no report to empty.
            findNearest({touch.record.suffix, tag_, ReportAfterNearest::Kept});
            return true;
        }),
        kindRow);
    insert(list_);
    // The list went in after the bar and would otherwise scroll over it.
    toFront(*bar);
}

void LocatorScreen::cleanScreen() {
    // The check allows a cleanup with no list built, and the reset makes a repeated one harmless.
    if (list_) list_->cleanUp(kit::KeepBar::Yes);
    list_.reset();
}

}  // namespace zv::screens
