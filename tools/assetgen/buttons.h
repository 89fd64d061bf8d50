#pragma once

#include <QSizeF>

#include "tools/assetgen/asset.h"

class QPainter;

namespace assetgen {

// Menu button with a dark label: white card, tinted when pressed.
void drawMenuButton(QPainter& painter, const QSizeF& size, Look look);
// Small primary button with a white label ("Enviar").
void drawSmallButton(QPainter& painter, const QSizeF& size, Look look);
// The light "Buscar" button with a magnifier at its left.
void drawSearchButton(QPainter& painter, const QSizeF& size);
// One tab of a segmented bar under the navigation bar; selected, it takes the bar's colour
// and an accent underline.
void drawSegment(QPainter& painter, const QSizeF& size, Look look);
// The two halves of a filter row: the dark label half and the light value half with its
// drop-down arrow.
void drawDropDownLabel(QPainter& painter, const QSizeF& size);
void drawDropDownValue(QPainter& painter, const QSizeF& size);
// The full-width "Seleccionar" strip on top of the picker wheel.
void drawPickerButton(QPainter& painter, const QSizeF& size, Look look);

}  // namespace assetgen
