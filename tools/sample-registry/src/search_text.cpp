/*
 * Builds the form in which names are compared, in a fixed order: the repair comes first, because
 * decomposing would split a lead such as U+00C3 into "A" and a tilde and hide the pair. Marks are
 * dropped next, then case is folded.
 */
#include "search_text.h"

namespace sample_registry {

QString repairDoubleEncoding(const QString& text) {
    QString repaired;
    repaired.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t lead = text[i].unicode();
        const char16_t next = i + 1 < text.size() ? text[i + 1].unicode() : 0;
        if (lead >= 0xC2 && lead <= 0xDF && next >= 0x80 && next <= 0xBF) {
            // U+00C3 and U+00AD give (3 << 6) | 0x2D = 0xED, "í".
            repaired += QChar(static_cast<char16_t>(((lead & 0x1F) << 6) | (next & 0x3F)));
            ++i;
        } else {
            repaired += text[i];
        }
    }
    return repaired;
}

QString searchKey(const QString& text) {
    const QString decomposed = repairDoubleEncoding(text).normalized(QString::NormalizationForm_D);
    QString key;
    key.reserve(decomposed.size());
    for (QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing) key += c;
    }
    return key.toCaseFolded();
}

}  // namespace sample_registry
