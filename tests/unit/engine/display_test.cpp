/*
 * Checks where display objects end up on screen, how groups keep their children, and how image
 * files are found and measured. The placement and group tests build objects in memory and read
 * back bounds or child order, so they need no setup. The resource tests share a fixture that
 * writes tiny PNG files to a temporary folder and points the resource root at it before each test.
 * Image and lookup paths are relative to that root.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/group.h"
#include "engine/image.h"
#include "engine/resources.h"
#include "engine/shapes.h"

using namespace zv::engine;

namespace {

TEST(DisplayObject, ReferencePointDecidesWhatPositionMeans) {
    auto r = Rectangle::make(40, 20);
    r->setPosition(100, 50);  // centre at (100, 50)
    EXPECT_DOUBLE_EQ(r->contentBounds().xMin, 80);
    EXPECT_DOUBLE_EQ(r->contentBounds().yMin, 40);
    r->setReferencePoint(ReferencePoint::TopLeft);  // does not move it
    EXPECT_DOUBLE_EQ(r->x(), 80);
    EXPECT_DOUBLE_EQ(r->y(), 40);
    // About the centre this would give 60 to 140; with the corner held at 80, the doubled width of
    // 80 reaches 160.
    r->setXScale(2);  // scales about the top-left corner
    EXPECT_DOUBLE_EQ(r->contentBounds().xMin, 80);
    EXPECT_DOUBLE_EQ(r->contentBounds().xMax, 160);
}

TEST(DisplayObject, GroupPlacedByItsCentreAndNestedBounds) {
    auto g = Group::make();
    auto a = Rectangle::make(10, 10);
    a->setReferencePoint(ReferencePoint::TopLeft);
    a->setPosition(0, 0);
    auto b = Rectangle::make(10, 10);
    b->setReferencePoint(ReferencePoint::TopLeft);
    b->setPosition(90, 30);
    g->insert(a);
    g->insert(b);
    // The children span 0 to 100 across and 0 to 40 down, with the gap between them counted in.
    EXPECT_DOUBLE_EQ(g->width(), 100);
    EXPECT_DOUBLE_EQ(g->height(), 40);
    g->setReferencePoint(ReferencePoint::Center);
    g->setPosition(160, 240);
    // Centred on (160, 240), the 100 by 40 group starts at (110, 220), which puts b at 200 to 210
    // across and 250 to 260 down.
    const Bounds cb = b->contentBounds();
    EXPECT_DOUBLE_EQ(cb.xMax, 210);
    EXPECT_DOUBLE_EQ(cb.yMax, 260);
    EXPECT_TRUE(cb.contains({210, 260}));  // edges count as inside
    const Point local = b->contentToLocal({205, 255});
    EXPECT_DOUBLE_EQ(local.x, 5);
    EXPECT_DOUBLE_EQ(local.y, 5);
}

TEST(Group, InsertAtIndexToFrontAndMoveBetweenParents) {
    auto g = Group::make(), other = Group::make();
    auto a = Rectangle::make(1, 1), b = Rectangle::make(1, 1), c = Rectangle::make(1, 1);
    g->insert(a);
    g->insert(b);
    g->insert(0, c);  // beneath all
    EXPECT_EQ(g->child(0), c);
    g->toFront(*c);
    EXPECT_EQ(g->child(2), c);
    other->insert(a);  // moves, without being removed
    EXPECT_EQ(g->numChildren(), 2u);
    EXPECT_EQ(a->parent(), other.get());
    EXPECT_FALSE(a->isRemoved());
}

class ResourceTest : public ::testing::Test {
  protected:
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "zv-resource-test";
    void SetUp() override {
        std::filesystem::create_directories(dir / "assets");
        writePng("assets/a.png", 20, 10);
        writePng("assets/a@2x.png", 40, 20);
        writePng("assets/b.png", 8, 8);
        resources::setRoot(dir.string());
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // Writes only the first 24 bytes of a PNG, up to the width and height, with no pixel data,
    // which is enough to ask for sizes. Each size fills just the low byte of its big-endian field,
    // so w and h must stay within 255. The folder must already exist, as an ofstream does not
    // create it.
    void writePng(const std::string& name, int w, int h) {
        std::ofstream out(dir / name, std::ios::binary);
        const unsigned char head[] = {0x89, 'P',  'N',  'G',
                                      0x0D, 0x0A, 0x1A, 0x0A,
                                      0,    0,    0,    13,
                                      'I',  'H',  'D',  'R',
                                      0,    0,    0,    static_cast<unsigned char>(w),
                                      0,    0,    0,    static_cast<unsigned char>(h)};
        out.write(reinterpret_cast<const char*>(head), sizeof head);
    }
};

TEST_F(ResourceTest, NaturalSizeAndDoubleResolutionFromScaleOnePointSix) {
    auto img = Image::make("assets/a.png");
    EXPECT_DOUBLE_EQ(img->width(), 20);
    EXPECT_DOUBLE_EQ(img->height(), 10);
    auto sized = Image::make("assets/a.png", 64, 50);
    EXPECT_DOUBLE_EQ(sized->width(), 64);
    EXPECT_EQ(resources::fileForScale("assets/a.png", 1.5), "assets/a.png");
    EXPECT_EQ(resources::fileForScale("assets/a.png", 1.6), "assets/a@2x.png");
    EXPECT_EQ(resources::fileForScale("assets/b.png", 2), "assets/b.png");  // no @2x file
    EXPECT_FALSE(resources::exists("assets/missing.png"));
    EXPECT_FALSE(resources::exists("../etc/passwd"));
    // A missing file still yields an object that can be used, only without width.
    EXPECT_DOUBLE_EQ(Image::make("assets/missing.png")->width(), 0);
}

}  // namespace
