#pragma once

#include <QSizeF>
#include <QString>

#include "tools/assetgen/asset.h"
#include "tools/assetgen/glyphs.h"

class QPainter;

namespace assetgen {

struct BottomTab {
    int number;  // the image number, 1 to 13
    QString label;
    Glyph glyph;
};

// The thirteen tabs of the two bottom bars: 1 to 9 for bar 1, 10 to 13 for bar 2.
const std::vector<BottomTab>& bottomTabs();

// A tab button: its pictogram over its label; pressed, it sits on a tinted pill in teal
// with an accent mark.
void drawBottomTab(QPainter& painter, const QSizeF& size, const BottomTab& tab, Look look);

}  // namespace assetgen
