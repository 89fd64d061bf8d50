/*
 * Builds the list of the app's images, each with its path, 1x size and drawing function, without
 * painting anything. catalogue() calls one helper per group and they all append to the same
 * vector, so the order of the calls is the order of the result. The drawing functions are stored
 * and run later, which is why the lambdas capture by copy. Images with two looks go through
 * addPair, which binds the Look in advance so that each stored drawing needs just a painter and a
 * size.
 */
#include <QPainter>

#include "tools/assetgen/asset.h"
#include "tools/assetgen/bars.h"
#include "tools/assetgen/bottom_tabs.h"
#include "tools/assetgen/buttons.h"
#include "tools/assetgen/news.h"
#include "tools/assetgen/rows.h"
#include "tools/assetgen/splash.h"
#include "tools/assetgen/tiles.h"

namespace assetgen {
namespace {

// Adds the rest image under `path` and the pressed one under `pressedPath`.
void addPair(std::vector<Asset>& out, const QString& path, const QString& pressedPath, QSize size,
             const std::function<void(QPainter&, const QSizeF&, Look)>& draw) {
    // Captures a copy of the function. The parameter may refer to a temporary made for this call,
    // which is gone by the time the drawing runs.
    out.push_back({path, size, [draw](QPainter& p, const QSizeF& s) { draw(p, s, Look::Rest); }});
    out.push_back(
        {pressedPath, size, [draw](QPainter& p, const QSizeF& s) { draw(p, s, Look::Pressed); }});
}

void addBars(std::vector<Asset>& out) {
    out.push_back({QStringLiteral("navBar/navBar.png"), {320, 64}, drawNavBar});
    out.push_back({QStringLiteral("navBar/back.png"), {60, 48}, drawBackButton});
    out.push_back({QStringLiteral("home/homeTopBar.png"), {320, 60}, drawHomeTopBar});
    // Two files are called titleBar.png and differ by folder: this one has the strong tone, the
    // one under "elements" the light tone.
    out.push_back(
        {QStringLiteral("titleBar/titleBar.png"), {320, 30}, [](QPainter& p, const QSizeF& s) {
             drawCaptionBar(p, s, CaptionTone::Strong);
         }});
    out.push_back({QStringLiteral("elements/titleBar/titleBar.png"),
                   {320, 30},
                   [](QPainter& p, const QSizeF& s) { drawCaptionBar(p, s, CaptionTone::Light); }});
}

void addBottomBars(std::vector<Asset>& out) {
    out.push_back({QStringLiteral("tabBar/tabBarBackground.png"), {320, 56}, drawTabBarBackground});
    for (const BottomTab& tab : bottomTabs()) {
        // The entry's number goes into the file name: tab 10 gives "tabBar/tab_10.png" and
        // "tabBar/tab_10_over.png".
        const QString stem = QStringLiteral("tabBar/tab_%1").arg(tab.number);
        addPair(out, stem + QStringLiteral(".png"), stem + QStringLiteral("_over.png"), {64, 50},
                [tab](QPainter& p, const QSizeF& s, Look look) { drawBottomTab(p, s, tab, look); });
    }
}

void addHome(std::vector<Asset>& out) {
    // The number is part of the file name and not an index: the list skips 10 and 11. It also
    // differs from the bottom tab numbers, where Hospital is 2 and not 1.
    const std::pair<int, Glyph> icons[] = {
        {1, Glyph::Hospital}, {2, Glyph::Person},       {3, Glyph::Syringe}, {4, Glyph::Capsule},
        {5, Glyph::Bottle},   {6, Glyph::MedicineCase}, {7, Glyph::Drop},    {8, Glyph::Ministry},
        {9, Glyph::Pin},      {12, Glyph::Envelope},    {13, Glyph::Info},
    };
    for (const auto& [number, glyph] : icons) {
        out.push_back({QStringLiteral("home/button/%1_Btn.png").arg(number),
                       {44, 44},
                       [glyph](QPainter& p, const QSizeF& s) { drawTile(p, s, glyph); }});
    }
    out.push_back({QStringLiteral("home/topNews.png"), {320, 18}, drawNewsTop});
    out.push_back({QStringLiteral("home/backNews.png"), {320, 60}, drawNewsBody});
    const std::pair<QString, Direction> arrows[] = {{QStringLiteral("next"), Direction::Right},
                                                    {QStringLiteral("prev"), Direction::Left}};
    // The name fills both patterns, so "next" gives "home/nextButton.png" and
    // "home/nextButtonOn.png". The arrows are 60 high, like the news body.
    for (const auto& [name, direction] : arrows) {
        addPair(out, QStringLiteral("home/%1Button.png").arg(name),
                QStringLiteral("home/%1ButtonOn.png").arg(name), {15, 60},
                [direction](QPainter& p, const QSizeF& s, Look look) {
                    drawNewsArrow(p, s, direction, look);
                });
    }
}

void addLists(std::vector<Asset>& out) {
    // Result rows put their text 40 points in; home rows put their icon 30 points in.
    const std::pair<QString, qreal> lists[] = {{QStringLiteral("list"), 40},
                                               {QStringLiteral("list2"), 30}};
    for (const auto& [folder, inset] : lists) {
        const QString stem = QStringLiteral("elements/%1/listItemBg").arg(folder);
        // The home list (list2) rests on its "_over" file and shows the other when pressed.
        const bool restsOnOver = folder == QStringLiteral("list2");
        const QString plain = stem + QStringLiteral(".png");
        const QString over = stem + QStringLiteral("_over.png");
        // Swaps the paths and not the looks, so addPair still appends the rest image first: for
        // list2 that is "listItemBg_over.png".
        addPair(out, restsOnOver ? over : plain, restsOnOver ? plain : over, {320, 60},
                [inset](QPainter& p, const QSizeF& s, Look look) { drawRow(p, s, look, inset); });
    }
}

// The pressed files follow no common suffix ("_over", "On", "Over"), so addPair takes both paths
// in full instead of deriving one from the other.
void addButtons(std::vector<Asset>& out) {
    addPair(out, QStringLiteral("elements/buttonBar/buttonBar.png"),
            QStringLiteral("elements/buttonBar/buttonBar_over.png"), {280, 46}, drawMenuButton);
    addPair(out, QStringLiteral("elements/buttonSmall/buttonSmall.png"),
            QStringLiteral("elements/buttonSmall/buttonSmallOn.png"), {120, 38}, drawSmallButton);
    out.push_back(
        {QStringLiteral("elements/searchButton/searchBtn.png"), {240, 42}, drawSearchButton});
    addPair(out, QStringLiteral("elements/toolBar1/toolBarBtn_1.png"),
            QStringLiteral("elements/toolBar1/toolBarBtn_1_over.png"), {150, 34}, drawSegment);
    // The same drawing as the segment above at about half the width; drawSegment works from the
    // size alone.
    addPair(out, QStringLiteral("elements/toolBar2/toolBarBtn_1.png"),
            QStringLiteral("elements/toolBar2/toolBarBtn_1_over.png"), {76, 34}, drawSegment);
    // The two halves share a height of 40 and together make a row 300 points wide.
    out.push_back(
        {QStringLiteral("elements/dropDown/listMenu_1.png"), {120, 40}, drawDropDownLabel});
    out.push_back(
        {QStringLiteral("elements/dropDown/listMenu_2.png"), {180, 40}, drawDropDownValue});
    addPair(out, QStringLiteral("picker/button.png"), QStringLiteral("picker/buttonOver.png"),
            {320, 40}, drawPickerButton);
}

void addLocator(std::vector<Asset>& out) {
    const std::pair<const char*, Glyph> icons[] = {
        {"peluna", Glyph::Syringe},          {"halvik", Glyph::Drop},
        {"caspul", Glyph::MedicineCase},     {"caps", Glyph::Clinic},
        {"hospitales", Glyph::HospitalSign},
    };
    for (const auto& [name, glyph] : icons) {
        // QLatin1String only wraps the pointer, which is fine here because the names are ASCII
        // literals that live as long as the program.
        out.push_back({QStringLiteral("geotirva/%1Button.png").arg(QLatin1String(name)),
                       {40, 40},
                       [glyph](QPainter& p, const QSizeF& s) { drawTile(p, s, glyph); }});
    }
}

}  // namespace

std::vector<Asset> catalogue() {
    std::vector<Asset> out;
    addBars(out);
    addBottomBars(out);
    addHome(out);
    addLists(out);
    addButtons(out);
    addLocator(out);
    // The helpers have added 5 + 27 + 17 + 4 + 13 + 5 = 71 images by now; the two splash images
    // bring the list to 73.
    out.push_back({QStringLiteral("splash/splashMinisterio.png"), {320, 480}, drawSplashMinistry});
    out.push_back({QStringLiteral("splash/splashLogo.png"), {216, 128}, drawSplashLogo});
    return out;
}

}  // namespace assetgen
