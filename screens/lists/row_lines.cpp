/*
 * Turns a record into the two text lines of a list row and places them in a display group.
 * rowText() picks the composer for the list's kind, which joins the fields, applies title case
 * where wanted and cuts the result last. rowContent() only lays out the finished strings, so
 * changes to wording or length belong in the composers.
 */
#include "screens/lists/row_lines.h"

#include <string_view>

#include "engine/group.h"
#include "kit/text/cut_string.h"
#include "kit/text/title_type.h"
#include "kit/ui/row_lines.h"

namespace zv::screens {

namespace {

constexpr double kFirstSize = 18;
constexpr double kSecondSize = 14;
constexpr double kLeft = 40;
constexpr double kMiddle = 30;
constexpr int kFirstBytes = 28;
// Outlet names get a lower limit than the other first lines; they are also the ones shown without
// title casing.
constexpr int kOutletFirstBytes = 25;
constexpr int kSecondBytes = 35;

std::string_view textOf(const shell::Record& record, std::string_view name) {
    return record.field(name).textView();
}

std::string titled(std::string_view text) {
    // No result from the kit becomes empty text, so callers can append without checking.
    return kit::TitleType(text).value_or("");
}

std::string cut(std::string_view text, int limit) {
    return kit::CutString(text, limit, kit::TextVariant::Screens).value_or("");
}

// With code "12", province "Salta" and distance "3" the second line reads "12 - Salta - a 3 Km."
// before casing and cutting; without the code it starts at "Salta". An empty distance drops its
// whole phrase, while the dash after the code stays even if the code is empty.
RowText establishmentText(const shell::Record& r, bool withCode) {
    std::string second;
    if (withCode) {
        second.append(textOf(r, "codigo")).append(" - ");
    }
    second.append(textOf(r, "provincia"));
    const auto distance = textOf(r, "distancia");
    if (!distance.empty()) second.append(" - a ").append(distance).append(" Km.");
    return {cut(titled(textOf(r, "nombre")), kFirstBytes), cut(titled(second), kSecondBytes)};
}

RowText outletText(const shell::Record& r) {
    std::string second(textOf(r, "provincia"));
    second.append(" - ").append(textOf(r, "codigo"));
    return {cut(textOf(r, "nombre"), kOutletFirstBytes), cut(second, kSecondBytes)};
}

RowText professionalText(const shell::Record& r) {
    std::string first(textOf(r, "apellido"));
    first.append(", ").append(titled(textOf(r, "nombre")));
    // Only the first licence counts. If its fields are empty, the second line is composed as just
    // the " - " separator.
    const auto licence = r.path({"matriculas", "matricula"}).asList().item(0);
    std::string second = titled(textOf(licence, "profesion"));
    second.append(" - ").append(textOf(licence, "jurisdiccion"));
    return {cut(first, kFirstBytes), cut(second, kSecondBytes)};
}

}  // namespace

RowText rowText(RowLines lines, const shell::Record& record) {
    // There is no default case, so a compiler with switch warnings on can point out a new RowLines
    // value that has no composer. The empty result below serves values outside the enum.
    switch (lines) {
        case RowLines::Establishment:
            return establishmentText(record, true);
        case RowLines::Located:
            return establishmentText(record, false);
        case RowLines::Outlet:
            return outletText(record);
        case RowLines::Professional:
            return professionalText(record);
    }
    return {};
}

std::shared_ptr<engine::DisplayObject> rowContent(const RowText& text) {
    auto group = engine::Group::make();
    // Both texts come cut already.
    kit::addRowLines(*group, {.left = kLeft,
                              .title = {.text = text.first,
                                        .size = kFirstSize,
                                        .anchor = engine::ReferencePoint::BottomLeft,
                                        .y = kMiddle},
                              .subtitle = kit::RowLine{.text = text.second,
                                                       .size = kSecondSize,
                                                       .anchor = engine::ReferencePoint::TopLeft,
                                                       .y = kMiddle}});
    return group;
}

}  // namespace zv::screens
