#pragma once

#include <QString>

namespace sample_registry {

// The form in which names are compared by the name searches: doubly encoded letters repaired,
// accents dropped, case folded. "CLÍNICA", "clinica" and a doubly encoded "Clínica" all give
// "clinica".
QString searchKey(const QString& text);

// Undoes one level of UTF-8 read as Latin-1: each pair of a lead character (U+00C2 to U+00DF)
// and a continuation character (U+0080 to U+00BF) becomes the letter it encodes.
QString repairDoubleEncoding(const QString& text);

}  // namespace sample_registry
