#pragma once

#include <QString>
#include <vector>

namespace sample_registry {

// A coded category as the registries send it: the code the filters use and the name the
// records carry.
struct CodedName {
    int code;
    QString name;
};

// Establishment typologies; codes 10 to 15 have in-patient care, 50 to 53 have none.
const std::vector<CodedName>& typologies();
bool hasInpatientCare(int typologyCode);

// Administrations an establishment, pharmacy or drugstore depends on (codes 20 to 32).
const std::vector<CodedName>& dependencies();

// Licensed professions with the codes of the professional listing's training tables.
const std::vector<CodedName>& professions();

// The entry with that code as a decimal text, or nullptr.
const CodedName* findByCode(const std::vector<CodedName>& table, const QString& code);

}  // namespace sample_registry
