#pragma once

#include <QColor>

// The one palette every image is drawn from: a deep teal primary, white and light greys,
// and a single warm accent used sparingly (selection marks, the bar underline).
namespace assetgen::palette {

inline const QColor primary{0x0B, 0x6E, 0x79};
inline const QColor primaryDark{0x08, 0x53, 0x5B};
// Mid teal: dark enough for white labels, light enough that grey embossed labels still read.
inline const QColor primaryMid{0x5C, 0x8F, 0x97};
inline const QColor primaryTint{0xDC, 0xEE, 0xF0};
inline const QColor primaryPale{0xF0, 0xF7, 0xF8};
inline const QColor accent{0xF2, 0xA3, 0x3A};

inline const QColor ink{0x26, 0x32, 0x38};
inline const QColor inkMuted{0x5F, 0x73, 0x80};
inline const QColor line{0xD3, 0xDD, 0xE0};
inline const QColor border{0xAF, 0xC2, 0xC7};
inline const QColor surface{0xF3, 0xF6, 0xF7};
inline const QColor pressedSurface{0xDD, 0xE6, 0xE8};
inline const QColor white{0xFF, 0xFF, 0xFF};

}  // namespace assetgen::palette
