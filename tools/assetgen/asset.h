#pragma once

#include <QSize>
#include <QSizeF>
#include <QString>
#include <functional>
#include <vector>

class QPainter;

namespace assetgen {

// Whether an image shows a control at rest or pressed / selected.
enum class Look { Rest, Pressed };

// Draws one image in logical (1x) pixels; the renderer scales the painter for "@2x".
using Drawing = std::function<void(QPainter&, const QSizeF&)>;

struct Asset {
    QString path;  // relative to the assets folder, the 1x name, e.g. "navBar/navBar.png"
    QSize size;    // logical size in points: the 1x image's pixels
    Drawing draw;
};

// Every image of the app, in a fixed order.
std::vector<Asset> catalogue();

}  // namespace assetgen
