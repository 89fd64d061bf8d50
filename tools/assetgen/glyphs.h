#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace assetgen {

// The small pictograms of the tabs, home rows and locator rows, each drawn in one colour.
enum class Glyph {
    Home,          // start page
    Hospital,      // health establishments
    Person,        // health professionals
    Syringe,       // vaccination centres
    Capsule,       // pharmacies
    Bottle,        // drugstores
    MedicineCase,  // essential-medicines centres
    Drop,          // blood donation
    Ministry,      // provincial ministries
    Pin,           // nearest establishments
    Envelope,      // messages
    Info,          // about
    Clinic,        // primary-care centres
    HospitalSign,  // hospitals
    Magnifier,     // search
};

// Draws the glyph scaled into `box` (designed on a 24 x 24 grid with a 2-unit stroke).
void drawGlyph(QPainter& painter, Glyph glyph, const QRectF& box, const QColor& color);

}  // namespace assetgen
