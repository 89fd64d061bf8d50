#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cmath>

#include "engine/group.h"
#include "engine/image.h"
#include "engine/qt/fonts/qt_font_engine.h"
#include "engine/qt/platform/content_renderer.h"
#include "engine/qt/platform/letterbox.h"
#include "engine/resources.h"
#include "engine/shapes.h"
#include "engine/text.h"

namespace zv::engine::qt {
namespace {

// Renders a stage into a 640 x 960 frame: content scale 2, no bands.
class Painting : public ::testing::Test {
  protected:
    void SetUp() override {
        previousRoot_ = resources::root();
        fonts_ = std::make_shared<QtFontEngine>(ZV_SOURCE_DIR "/assets/fonts");
        fonts::install(fonts_);
        stage_ = Group::make();
    }
    void TearDown() override { resources::setRoot(previousRoot_); }
    QImage render() {
        QImage frame(640, 960, QImage::Format_RGB32);
        QPainter painter(&frame);
        ContentRenderer(*fonts_).render(painter, frame.size(), 1, *stage_);
        return frame;
    }
    std::shared_ptr<Rectangle> white(double w, double h) {
        auto r = Rectangle::make(w, h, {255, 255, 255, 255});
        stage_->insert(r);
        return r;
    }
    // Resources in `root`: "assets/dot.png", 10 x 10 red, and its @2x file, 20 x 20 blue, so that
    // the frame shows which one was drawn.
    static void useDots(const QTemporaryDir& root) {
        QDir(root.path()).mkpath("assets");
        QImage one(10, 10, QImage::Format_RGB32);
        one.fill(Qt::red);
        one.save(root.filePath("assets/dot.png"));
        QImage two(20, 20, QImage::Format_RGB32);
        two.fill(Qt::blue);
        two.save(root.filePath("assets/dot@2x.png"));
        resources::setRoot(root.path().toStdString());
    }
    std::string previousRoot_;
    std::shared_ptr<QtFontEngine> fonts_;
    std::shared_ptr<Group> stage_;
};

TEST_F(Painting, AlphaMultipliesDownTheTree) {
    auto group = Group::make();
    group->setAlpha(0.5);
    auto r = Rectangle::make(100, 100, {255, 255, 255, 255});
    r->setAlpha(0.5);
    r->setPosition(50, 50);
    group->insert(r);
    stage_->insert(group);
    const QImage f = render();
    EXPECT_NEAR(qRed(f.pixel(100, 100)), 64, 2);
    EXPECT_EQ(qRed(f.pixel(210, 100)), 0);
}

TEST_F(Painting, HiddenAndTransparentObjectsAreNotDrawn) {
    auto a = white(100, 100);
    a->setPosition(50, 50);
    a->setVisible(false);
    auto b = white(100, 100);
    b->setPosition(250, 50);
    b->setAlpha(0);
    const QImage f = render();
    EXPECT_EQ(qRed(f.pixel(100, 100)), 0);
    EXPECT_EQ(qRed(f.pixel(500, 100)), 0);
}

TEST_F(Painting, GroupsClipTheirChildrenInTheirOwnFrameAndInsideEachOther) {
    // The outer group moves its clip with it: content x 60 to 160, y 40 to 140.
    auto outer = Group::make();
    outer->setPosition(50, 30);
    outer->setClip(Bounds::of(10, 10, 110, 110));
    // The inner one cuts the lower part away: content y above 100 only.
    auto inner = Group::make();
    inner->setClip(Bounds::of(-100, -100, 300, 70));
    auto r = Rectangle::make(300, 300, {255, 255, 255, 255});
    r->setPosition(100, 100);
    inner->insert(r);
    outer->insert(inner);
    stage_->insert(outer);
    // A leaf drawn after the clipped group is not clipped.
    auto after = white(10, 10);
    after->setPosition(15, 15);
    const QImage f = render();
    struct Probe {
        double x, y;
        int red;
    };
    for (const Probe probe :
         {Probe{61, 41, 255}, Probe{159, 99, 255}, Probe{59, 41, 0}, Probe{161, 60, 0},
          Probe{100, 39, 0}, Probe{100, 101, 0}, Probe{15, 15, 255}}) {
        EXPECT_EQ(qRed(f.pixel(int(2 * probe.x), int(2 * probe.y))), probe.red)
            << probe.x << ", " << probe.y;
    }
}

TEST_F(Painting, ScaleHappensAboutTheReferencePoint) {
    // 100 wide about its centre at x 160, scaled by 0.5: content x 135 to 185.
    auto centred = white(100, 20);
    centred->setPosition(160, 100);
    centred->setXScale(0.5);
    // Scaled about its top left corner at (0, 200): content x 0 to 50.
    auto left = white(100, 20);
    left->setReferencePoint(ReferencePoint::TopLeft);
    left->setPosition(0, 200);
    left->setXScale(0.5);
    const QImage f = render();
    EXPECT_EQ(qRed(f.pixel(2 * 136, 200)), 255);
    EXPECT_EQ(qRed(f.pixel(2 * 184, 200)), 255);
    EXPECT_EQ(qRed(f.pixel(2 * 133, 200)), 0);
    EXPECT_EQ(qRed(f.pixel(2 * 187, 200)), 0);
    EXPECT_EQ(qRed(f.pixel(2 * 49, 2 * 210)), 255);
    EXPECT_EQ(qRed(f.pixel(2 * 52, 2 * 210)), 0);
}

TEST_F(Painting, RoundedCornersLeaveTheCornerPixelOut) {
    auto r = Rectangle::make(100, 100, {255, 255, 255, 255}, 20);
    r->setReferencePoint(ReferencePoint::TopLeft);
    r->setPosition(10, 10);
    stage_->insert(r);
    const QImage f = render();
    EXPECT_EQ(qRed(f.pixel(2 * 10 + 1, 2 * 10 + 1)), 0);
    EXPECT_EQ(qRed(f.pixel(2 * 60, 2 * 11)), 255);
}

TEST_F(Painting, DoubleResolutionFileIsDrawnFromScale16) {
    QTemporaryDir root;
    useDots(root);
    auto img = Image::make("assets/dot.png");
    img->setPosition(100, 100);
    stage_->insert(img);
    EXPECT_DOUBLE_EQ(img->width(), 10);

    const QImage hd = render();
    EXPECT_EQ(hd.pixel(200, 200), qRgb(0, 0, 255));
    QImage sd(320, 480, QImage::Format_RGB32);
    {
        QPainter painter(&sd);
        ContentRenderer(*fonts_).render(painter, sd.size(), 1, *stage_);
    }
    EXPECT_EQ(sd.pixel(100, 100), qRgb(255, 0, 0));
    // 10 points wide at either scale.
    EXPECT_EQ(sd.pixel(94, 100), qRgb(0, 0, 0));
    EXPECT_EQ(hd.pixel(2 * 94, 200), qRgb(0, 0, 0));
}

TEST_F(Painting, TextIsDrawnInsideItsMeasuredBox) {
    auto t = Text::make("HHHH", kSystemFontBold, 20);
    t->setTextColor({255, 255, 255, 255});
    t->setPosition(160, 240);
    stage_->insert(t);
    const QImage f = render();
    const Bounds b = t->contentBounds();
    int inside = 0, outside = 0;
    for (int y = 0; y < 960; ++y) {
        for (int x = 0; x < 640; ++x) {
            if (qRed(f.pixel(x, y)) < 128) continue;
            const bool in = x >= 2 * b.xMin - 1 && x <= 2 * b.xMax + 1 && y >= 2 * b.yMin - 1 &&
                            y <= 2 * b.yMax + 1;
            (in ? inside : outside)++;
        }
    }
    EXPECT_GT(inside, 200);
    EXPECT_EQ(outside, 0);
    // The glyphs' tops lie near the top of the box: the baseline is at the ascent.
    int top = 960;
    for (int y = 0; y < 960 && top == 960; ++y) {
        for (int x = 0; x < 640; ++x) {
            if (qRed(f.pixel(x, y)) >= 128) {
                top = y;
                break;
            }
        }
    }
    EXPECT_LT(top, 2 * (b.yMin + t->ascent()));
    EXPECT_GT(top, 2 * b.yMin);
}

TEST_F(Painting, ImagesLandOnTheSamePixelsWhetherCopiedOrScaled) {
    QTemporaryDir root;
    useDots(root);
    // Pixel for pixel at scale 2: content 95 to 105, device 190 to 210, half transparent.
    auto copied = Image::make("assets/dot.png");
    copied->setPosition(100, 100);
    copied->setAlpha(0.5);
    stage_->insert(copied);
    // Stretched by 1.5 about its centre: content 92.5 to 107.5 at y 200.
    auto scaled = Image::make("assets/dot.png");
    scaled->setPosition(100, 200);
    scaled->setXScale(1.5);
    stage_->insert(scaled);
    const QImage f = render();
    EXPECT_NEAR(qBlue(f.pixel(190, 190)), 128, 2);
    EXPECT_NEAR(qBlue(f.pixel(209, 209)), 128, 2);
    EXPECT_EQ(f.pixel(189, 200), qRgb(0, 0, 0));
    EXPECT_EQ(f.pixel(210, 200), qRgb(0, 0, 0));
    EXPECT_EQ(f.pixel(200, 189), qRgb(0, 0, 0));
    EXPECT_EQ(f.pixel(200, 210), qRgb(0, 0, 0));
    EXPECT_EQ(f.pixel(186, 400), qRgb(0, 0, 255));
    EXPECT_EQ(f.pixel(213, 400), qRgb(0, 0, 255));
    EXPECT_EQ(f.pixel(183, 400), qRgb(0, 0, 0));
}

TEST_F(Painting, TextAndRectanglesTakeTheirAlphaAndRectanglesEndOnWholePixels) {
    for (double alpha : {1.0, 0.5}) {
        auto t = Text::make("HHHH", kSystemFontBold, 20);
        t->setTextColor({255, 255, 255, 255});
        t->setPosition(160, 100);
        t->setAlpha(alpha);
        stage_->insert(t);
        const QImage f = render();
        int brightest = 0;
        for (int y = 150; y < 250; ++y) {
            for (int x = 200; x < 440; ++x) brightest = std::max(brightest, qRed(f.pixel(x, y)));
        }
        EXPECT_NEAR(brightest, 255 * alpha, 3) << alpha;
        stage_->remove(*t);
    }
    // Edges on whole pixels fill whole pixels; an edge half way across a pixel moves to the
    // boundary the clips round it to.
    auto onGrid = white(10, 10);
    onGrid->setReferencePoint(ReferencePoint::TopLeft);
    onGrid->setPosition(10, 10);
    onGrid->setAlpha(0.5);
    auto offGrid = white(10, 10);
    offGrid->setReferencePoint(ReferencePoint::TopLeft);
    offGrid->setPosition(50.25, 10);
    const QImage f = render();
    EXPECT_NEAR(qRed(f.pixel(20, 20)), 128, 2);
    EXPECT_NEAR(qRed(f.pixel(39, 39)), 128, 2);
    EXPECT_EQ(qRed(f.pixel(19, 20)), 0);
    EXPECT_EQ(qRed(f.pixel(40, 20)), 0);
    EXPECT_EQ(qRed(f.pixel(100, 30)), 0);
    EXPECT_EQ(qRed(f.pixel(101, 30)), 255);
    EXPECT_EQ(qRed(f.pixel(120, 30)), 255);
    EXPECT_EQ(qRed(f.pixel(121, 30)), 0);
}

// Pieces meeting at an edge in points meet at one pixel edge at any scale: half-transparent
// pieces show where a boundary pixel is left partly bare (a seam) or painted twice (overlap).
TEST_F(Painting, PiecesMeetingInPointsMeetInWholePixelsAtEveryScale) {
    QTemporaryDir root;
    useDots(root);
    struct Case {
        double scale;
        QPointF origin;  // window position of content (0, 0)
    };
    for (const Case c : {Case{1.46, {0, 0}}, Case{700.0 / 480, {166.67, 0}}, Case{1.5, {0.5, 0}},
                         Case{4.0 / 3, {0, 0.25}}, Case{2.5, {0, 0}}, Case{0.75, {0.3, 0.6}}}) {
        SCOPED_TRACE(c.scale);
        stage_ = Group::make();
        auto piece = [&](std::shared_ptr<DisplayObject> o, double x, double y) {
            o->setReferencePoint(ReferencePoint::TopLeft);
            o->setPosition(x, y);
            o->setAlpha(0.5);
            stage_->insert(o);
        };
        // A strip image over a rectangle, as the picker's button over its wheel, and two
        // rectangles side by side.
        piece(Image::make("assets/dot.png", 30, 10.3), 10.1, 20.35);
        piece(Rectangle::make(30, 17.45, {255, 255, 255, 255}), 10.1, 30.65);
        piece(Rectangle::make(12.7, 10, {255, 255, 255, 255}), 60.2, 20.35);
        piece(Rectangle::make(9.9, 10, {0, 255, 0, 255}), 72.9, 20.35);

        Letterbox box;
        box.scale = c.scale;
        box.origin = c.origin;
        box.metrics.contentScale = c.scale;
        QImage f(400, 200, QImage::Format_RGB32);
        {
            QPainter painter(&f);
            ContentRenderer(*fonts_).render(painter, f.size(), box, *stage_);
        }
        // The pixel edge nearest to a content edge.
        const auto edgeX = [&](double x) { return int(std::lround(c.origin.x() + x * c.scale)); };
        const auto edgeY = [&](double y) { return int(std::lround(c.origin.y() + y * c.scale)); };
        const QRgb image = f.pixel(edgeX(25), edgeY(25));
        const QRgb white = qRgb(128, 128, 128), green = qRgb(0, 128, 0);
        // Red or blue, by the file the scale picks.
        EXPECT_EQ(qGreen(image), 0);
        EXPECT_NEAR(qRed(image) + qBlue(image), 128, 2);

        // Along a line of pixels: black, `first` from `from`, `second` from `meet`, black from
        // `to`.
        const auto expectRun = [](auto pixelAt, int from, int meet, int to, QRgb first,
                                  QRgb second) {
            for (int i = from - 1; i <= to; ++i) {
                const QRgb want = i < from || i >= to ? qRgb(0, 0, 0) : i < meet ? first : second;
                EXPECT_EQ(pixelAt(i), want) << "pixel " << i;
            }
        };
        {
            SCOPED_TRACE("down the image and the rectangle under it");
            const int x = edgeX(25);
            expectRun([&](int y) { return f.pixel(x, y); }, edgeY(20.35), edgeY(30.65), edgeY(48.1),
                      image, white);
        }
        SCOPED_TRACE("across the two rectangles");
        const int y = edgeY(25);
        expectRun([&](int x) { return f.pixel(x, y); }, edgeX(60.2), edgeX(72.9), edgeX(82.8),
                  white, green);
    }
}

// A rectangle thinner than a pixel whose edges round to one boundary still shows, on the pixel
// that holds its middle: device rows 21.6 to 22.2 here.
TEST_F(Painting, AHairlineThinnerThanAPixelKeepsOnePixel) {
    auto line = white(100, 0.3);
    line->setReferencePoint(ReferencePoint::TopLeft);
    line->setPosition(10, 10.8);
    const QImage f = render();
    EXPECT_EQ(qRed(f.pixel(40, 21)), 255);
    EXPECT_EQ(qRed(f.pixel(40, 20)), 0);
    EXPECT_EQ(qRed(f.pixel(40, 22)), 0);
}

}  // namespace
}  // namespace zv::engine::qt
