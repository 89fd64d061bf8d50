#pragma once

#include <QString>

#include "random.h"

namespace sample_registry {

// Invented words, so that no generated person, place or establishment is a real one. Some carry
// accents and "ñ" on purpose: the app has to show and search them.
QString inventedWord(Random& random);
QString inventedSurname(Random& random);  // one or two invented words, capitalised
QString givenNames(Random& random);       // one or two common given names
QString inventedPlace(Random& random);    // a locality or department name
QString streetAddress(Random& random);
QString phoneNumber(Random& random);

// The text as a registry that stored UTF-8 bytes as Latin-1 sends it: every accented letter
// becomes two characters (four bytes once written as UTF-8).
QString doublyEncoded(const QString& text);

}  // namespace sample_registry
