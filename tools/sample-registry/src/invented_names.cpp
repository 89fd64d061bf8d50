/*
 * Builds names, addresses and phone numbers by drawing parts from fixed tables through the
 * caller's Random, the only state that changes. Words are the base: surnames and places are made
 * from them, and street addresses from surnames. The tables are objects at namespace scope, so
 * these functions must not be called while another file's globals are being initialised.
 */
#include "invented_names.h"

#include <vector>

namespace sample_registry {

namespace {

// Syllables that end in a vowel, then ones that start with a consonant, so words read well.
const std::vector<QString> kHeads = {"bra", "que", "zo", "ve",  "mi", "ta", "o", "fe",
                                     "gra", "sa",  "no", "co",  "du", "e",  "i", "ja",
                                     "lu",  "ma",  "pe", "tri", "u",  "ye", "a", "zu"};
const std::vector<QString> kMiddles = {"ña", "ño", "ri", "la", "ve", "mo", "ti", "sa",
                                       "ré", "lí", "dó", "gu", "ñe", "vá", "lo", "ni"};
const std::vector<QString> kTails = {"nde",  "ster", "lio", "rra", "zán",  "vez", "quel", "rín",
                                     "tano", "dor",  "güe", "llo", "mbra", "rte", "ñón",  "sca",
                                     "lde",  "món",  "ra",  "ja",  "beña", "lis", "rgo",  "tuz"};
const std::vector<QString> kGivenNames = {
    "José",     "María",     "Inés",     "Martín",  "Begoña",    "Lucía",  "Ramón",
    "Julián",   "Sofía",     "Andrés",   "Nicolás", "Valentina", "Tomás",  "Agustina",
    "Joaquín",  "Carolina",  "Mónica",   "Raúl",    "Íñigo",     "Ángela", "Facundo",
    "Gabriela", "Sebastián", "Verónica", "Matías",  "Florencia", "Hernán", "Natalia",
    "Germán",   "Rocío",     "Pablo",    "Laura",   "Diego",     "Paula",  "Ana"};
// The empty ones leave a place without a prefix.
const std::vector<QString> kPlacePrefixes = {"Villa",    "Puerto",   "Colonia", "Paraje",
                                             "Estación", "Lomas de", "Bajo",    "Cerro",
                                             "",         "",         "",        ""};
const std::vector<QString> kStreetKinds = {"Av.", "Calle", "Pasaje", "Ruta", "Bv.", "Diagonal"};
// Kept as text because the leading zero belongs to the code.
const std::vector<QString> kPhoneAreas = {"011",  "0221", "0351", "0341", "0261", "0381",
                                          "0387", "0299", "0376", "0379", "0362", "0280"};

QString capitalised(const QString& word) {
    if (word.isEmpty()) return word;
    return word.left(1).toUpper() + word.mid(1);
}

}  // namespace

// A head and a tail are always there, a middle in about 55 of 100 words: "que", "ri" and "nde"
// give "Querinde", without the middle "Quende".
QString inventedWord(Random& random) {
    QString word = random.pick(kHeads);
    if (random.percent(55)) word += random.pick(kMiddles);
    return capitalised(word + random.pick(kTails));
}

QString inventedSurname(Random& random) {
    QString surname = inventedWord(random);
    if (random.percent(15)) surname += " " + inventedWord(random);
    return surname;
}

// The second name is drawn from the same table without a check, so it can repeat the first.
QString givenNames(Random& random) {
    QString names = random.pick(kGivenNames);
    if (random.percent(45)) names += " " + random.pick(kGivenNames);
    return names;
}

// Four of the twelve prefixes are empty, and then the word stands alone with no leading space.
// Separate statements fix the order of the two draws.
QString inventedPlace(Random& random) {
    const QString prefix = random.pick(kPlacePrefixes);
    const QString word = inventedWord(random);
    return prefix.isEmpty() ? word : prefix + " " + word;
}

QString streetAddress(Random& random) {
    return random.pick(kStreetKinds) + " " + inventedSurname(random) + " " +
           QString::number(random.between(1, 4999));
}

QString phoneNumber(Random& random) {
    return "(" + random.pick(kPhoneAreas) + ") " + QString::number(random.between(400, 499)) + "-" +
           QString::number(random.between(1000, 9999));
}

// Each UTF-8 byte becomes one character: "ñ" is the bytes C3 B1 and turns into "Ã±". Plain ASCII
// text comes back unchanged.
QString doublyEncoded(const QString& text) {
    return QString::fromLatin1(text.toUtf8());
}

}  // namespace sample_registry
