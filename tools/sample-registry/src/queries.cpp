/*
 * Turns URL parameters into typed filters and runs them over the dataset. The builders read each
 * parameter once into a query struct, the `matches` overloads test one record against it, and the
 * finders collect the positions of the records that pass. Positions rather than copies are
 * returned, so they are meaningful only with the dataset or list that was searched.
 */
#include "queries.h"

#include <algorithm>

#include "code_tables.h"
#include "establishments.h"
#include "great_circle.h"
#include "provinces.h"
#include "search_text.h"

namespace sample_registry {

namespace {

QString valueOf(const QUrlQuery& query, const QString& key) {
    return query.queryItemValue(key, QUrl::FullyDecoded);
}

// A key with an empty value, as in `provincia=`, counts as not given, so it cannot raise
// `matchesNothing`.
bool given(const QUrlQuery& query, const QString& key) {
    return query.hasQueryItem(key) && !valueOf(query, key).isEmpty();
}

// Reads a coded filter into `target`; an unknown code makes the query match nothing.
void readCode(const QUrlQuery& query, const QString& key, const std::vector<CodedName>& table,
              std::optional<int>& target, bool& matchesNothing) {
    if (!given(query, key)) return;
    const CodedName* entry = findByCode(table, valueOf(query, key));
    // The flag is only ever raised here, never cleared, so several filters can share it and one
    // unknown code is enough to empty the result.
    if (entry)
        target = entry->code;
    else
        matchesNothing = true;
}

void readProvince(const QUrlQuery& query, std::optional<int>& target, bool& matchesNothing) {
    if (!given(query, "provincia")) return;
    // The filter holds the table index, not the code that was sent, because records store their
    // province as an index: `provincia=6` becomes 3.
    const int index = provinceIndexByFilterCode(valueOf(query, "provincia"));
    if (index >= 0)
        target = index;
    else
        matchesNothing = true;
}

std::optional<QString> nameKeyOf(const QUrlQuery& query) {
    // Only a missing `nombre` leaves the key unset; a present but empty one still goes through
    // searchKey().
    if (!query.hasQueryItem("nombre")) return std::nullopt;
    return searchKey(valueOf(query, "nombre"));
}

bool nameMatches(const Text& name, const std::optional<QString>& key) {
    if (!key) return true;
    // Both sides pass through searchKey() so that they are compared in the same form, and the key
    // may stand anywhere in the name. A record without a name is searched as empty text.
    return searchKey(name.value_or(QString())).contains(*key);
}

// Gives an empty text both when the record has no flag list and when the list lacks this flag. The
// values that establishmentQuery() stores are never empty, so such a record fails the filter.
QString flagOf(const Establishment& establishment, const QString& flag) {
    if (!establishment.participaciones) return {};
    for (const auto& [name, value] : *establishment.participaciones) {
        if (name == flag) return value;
    }
    return {};
}

}  // namespace

EstablishmentQuery establishmentQuery(const QUrlQuery& query) {
    EstablishmentQuery result;
    result.nameKey = nameKeyOf(query);
    readCode(query, "tipologia", typologies(), result.typology, result.matchesNothing);
    readCode(query, "dependencia", dependencies(), result.dependency, result.matchesNothing);
    readProvince(query, result.provinceIndex, result.matchesNothing);
    // Flag values are not checked against a table. An unknown value leaves `matchesNothing` alone
    // and simply equals no record's value; the comparison is exact, including case.
    for (const char* flag : {kPelunaFlag, kHalvikFlag, kCaspulFlag}) {
        if (given(query, flag)) result.flags.emplace_back(flag, valueOf(query, flag));
    }
    return result;
}

OutletQuery outletQuery(const QUrlQuery& query) {
    OutletQuery result;
    result.nameKey = nameKeyOf(query);
    readCode(query, "dependencia", dependencies(), result.dependency, result.matchesNothing);
    readProvince(query, result.provinceIndex, result.matchesNothing);
    return result;
}

ProfessionalQuery professionalQuery(const QUrlQuery& query) {
    ProfessionalQuery result;
    readCode(query, "profesion", professions(), result.profession, result.matchesNothing);
    readProvince(query, result.provinceIndex, result.matchesNothing);
    return result;
}

// All filters must hold, and an unset one lets every record through. The name comes last because
// its test builds a search key for each record, while the others mostly compare numbers.
bool matches(const Establishment& e, const EstablishmentQuery& query) {
    if (query.matchesNothing) return false;
    if (query.typology && *query.typology != e.typologyCode) return false;
    if (query.dependency && *query.dependency != e.dependencyCode) return false;
    if (query.provinceIndex && *query.provinceIndex != e.provinceIndex) return false;
    for (const auto& [flag, value] : query.flags) {
        if (flagOf(e, flag) != value) return false;
    }
    return nameMatches(e.nombre, query.nameKey);
}

bool matches(const Outlet& o, const OutletQuery& query) {
    if (query.matchesNothing) return false;
    if (query.dependency && *query.dependency != o.dependencyCode) return false;
    if (query.provinceIndex && *query.provinceIndex != o.provinceIndex) return false;
    return nameMatches(o.nombre, query.nameKey);
}

// Both filters are tested on the same licence. Someone licensed for profession 1 in province 0 and
// profession 2 in province 5 is not found by a search for profession 1 in province 5.
bool matches(const Licence& licence, const ProfessionalQuery& query) {
    if (query.matchesNothing) return false;
    if (query.profession && *query.profession != licence.professionCode) return false;
    return !query.provinceIndex || *query.provinceIndex == licence.jurisdictionIndex;
}

std::vector<std::size_t> findEstablishments(const Dataset& data, const EstablishmentQuery& query) {
    std::vector<std::size_t> rows;
    for (std::size_t i = 0; i < data.establishments.size(); ++i) {
        if (matches(data.establishments[i], query)) rows.push_back(i);
    }
    return rows;
}

std::vector<std::size_t> findOutlets(const std::vector<Outlet>& outlets, const OutletQuery& query) {
    std::vector<std::size_t> rows;
    for (std::size_t i = 0; i < outlets.size(); ++i) {
        if (matches(outlets[i], query)) rows.push_back(i);
    }
    return rows;
}

std::vector<std::size_t> findProfessionals(const Dataset& data, const ProfessionalQuery& query) {
    std::vector<std::size_t> rows;
    for (std::size_t i = 0; i < data.professionals.size(); ++i) {
        const auto& licences = data.professionals[i].matriculas;
        // One matching licence is enough, and the row is added once however many match. A
        // professional without licences is never found, even with no filter set.
        const bool any = std::any_of(licences.begin(), licences.end(),
                                     [&](const Licence& l) { return matches(l, query); });
        if (any) rows.push_back(i);
    }
    return rows;
}

std::optional<std::vector<Located>> findNearest(const Dataset& data, const QUrlQuery& query) {
    bool latitudeOk = false;
    bool longitudeOk = false;
    const double latitude = valueOf(query, "latitud").toDouble(&latitudeOk);
    const double longitude = valueOf(query, "longitud").toDouble(&longitudeOk);
    // A missing parameter reads as empty text, which is not a number, so it ends here too.
    if (!latitudeOk || !longitudeOk) return std::nullopt;
    bool countOk = false;
    int count = valueOf(query, "cantidad").toInt(&countOk);
    // A missing count, "abc", "0" and "-3" all give 20, so the cast to an unsigned size below
    // never sees a negative number.
    if (!countOk || count < 1) count = 20;

    const EstablishmentQuery filter = establishmentQuery(query);
    std::vector<Located> found;
    for (std::size_t i = 0; i < data.establishments.size(); ++i) {
        const Establishment& e = data.establishments[i];
        // The place is checked first because an unknown one may hold just the default 0, 0, which
        // would be measured as if it were a real point.
        if (!e.place.known || !matches(e, filter)) continue;
        found.push_back(
            {i, greatCircleKm(latitude, longitude, e.place.latitude, e.place.longitude)});
    }
    // Capped at the number found, since the sort's middle position must not pass the end: 3
    // matches with a count of 20 keep 3.
    const auto kept = std::min(found.size(), static_cast<std::size_t>(count));
    std::partial_sort(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(kept), found.end(),
                      [](const Located& a, const Located& b) {
                          // Equal distances fall back to registry order; partial_sort is not
                          // stable, so ties would otherwise have no defined order.
                          return a.km < b.km || (a.km == b.km && a.index < b.index);
                      });
    found.resize(kept);
    return found;
}

std::vector<std::size_t> repeatedTo(const std::vector<std::size_t>& rows, std::size_t size) {
    // Must come before the loop, where the remainder by `rows.size()` would divide by zero.
    if (rows.empty()) return {};
    std::vector<std::size_t> repeated;
    repeated.reserve(size);
    // Rows 4 and 9 with a size of 5 give 4, 9, 4, 9, 4. A size below the number of rows cuts the
    // list instead.
    for (std::size_t i = 0; i < size; ++i) repeated.push_back(rows[i % rows.size()]);
    return repeated;
}

}  // namespace sample_registry
