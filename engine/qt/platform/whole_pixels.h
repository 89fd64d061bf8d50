#pragma once

#include <QRect>
#include <QRectF>

#include "engine/whole_pixels.h"

namespace zv::engine::qt {

// The whole pixels a clip covers, by the rule the hit test keeps: the painter keeps a plain
// rectangle clip on them, and a native widget cut to a clip loses the same pixels the painting
// does.
inline QRect wholePixels(const QRectF& r) {
    const auto p = WholePixels::of(r.left(), r.top(), r.right(), r.bottom());
    return QRect(QPoint(static_cast<int>(p.left), static_cast<int>(p.top)),
                 QPoint(static_cast<int>(p.right) - 1, static_cast<int>(p.bottom) - 1));
}

}  // namespace zv::engine::qt
