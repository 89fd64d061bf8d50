#pragma once

namespace zv::kit {

// The vertical band a scroller moves in, and the limits derived from it. Positions are content
// points, y down; `y` of a scroller is the top of its content in its screen's coordinates.
struct ScrollBand {
    double top = 0;           // y at rest at the upper end
    double bottom = 0;        // lower margin (what covers the screen's foot)
    double screenHeight = 0;  // the visible height
    double screenY = 0;       // the screen origin's y: 0, or negative under letterboxing
    double height = 0;        // the height of the content

    // The lower limit while a finger drags: below it the content follows at half speed.
    double dragLimit() const { return screenHeight - height - bottom; }
    // The lower rest position tested after a release. It carries twice the screen origin where
    // the drag limit does not, so under letterboxing a release between the two stays put.
    double restLimit() const { return dragLimit() + 2 * screenY; }
    // Where the band ends: the top of what covers the screen's foot. Callers count the lower
    // margin from the content's foot (the screen origin's y plus the covering height), so the
    // margin is taken from the visible screen's foot less the origin once more.
    double foot() const { return screenHeight + 2 * screenY - bottom; }
    // The band tested after a release: content at least this tall rests at the lower limit.
    double releaseBand() const { return foot() - top; }
    // The band that sizes the scroll bar.
    double barBand() const { return screenHeight - top - bottom; }
};

}  // namespace zv::kit
