#pragma once

#include <QRect>
#include <QRectF>

namespace zv::engine::qt {

// The whole pixels a clip covers, each edge rounded to the nearest pixel boundary: the painter
// keeps a plain rectangle clip on them, and a native widget cut to a clip loses the same pixels
// the painting does.
inline QRect wholePixels(const QRectF& r) {
    return QRect(QPoint(qRound(r.left()), qRound(r.top())),
                 QPoint(qRound(r.right()) - 1, qRound(r.bottom()) - 1));
}

}  // namespace zv::engine::qt
