#pragma once

#include <QUrlQuery>
#include <optional>
#include <vector>

#include "dataset.h"

namespace sample_registry {

// What a search or listing asks for, read from its query. A filter whose code names no category
// matches nothing, as the registries answer an unknown code; an empty value sets no filter.
struct EstablishmentQuery {
    std::optional<QString> nameKey;  // searchKey() of `nombre`
    std::optional<int> typology;
    std::optional<int> dependency;
    std::optional<int> provinceIndex;
    std::vector<std::pair<QString, QString>> flags;  // registry filters, e.g. redPELUNA=SI
    bool matchesNothing = false;
};

struct OutletQuery {
    std::optional<QString> nameKey;
    std::optional<int> dependency;
    std::optional<int> provinceIndex;
    bool matchesNothing = false;
};

// The professional listing's filters: a licence of that profession in that jurisdiction.
struct ProfessionalQuery {
    std::optional<int> profession;
    std::optional<int> provinceIndex;
    bool matchesNothing = false;
};

EstablishmentQuery establishmentQuery(const QUrlQuery& query);
OutletQuery outletQuery(const QUrlQuery& query);
ProfessionalQuery professionalQuery(const QUrlQuery& query);

bool matches(const Establishment& establishment, const EstablishmentQuery& query);
bool matches(const Outlet& outlet, const OutletQuery& query);
bool matches(const Licence& licence, const ProfessionalQuery& query);

// Positions, in registry order, of the records that match.
std::vector<std::size_t> findEstablishments(const Dataset& data, const EstablishmentQuery& query);
std::vector<std::size_t> findOutlets(const std::vector<Outlet>& outlets, const OutletQuery& query);
std::vector<std::size_t> findProfessionals(const Dataset& data, const ProfessionalQuery& query);

struct Located {
    std::size_t index;
    double km;
};

// The nearest search: the `cantidad` (default 20) matching establishments with a known place
// closest to `latitud`/`longitud`, nearest first. Absent when the position is not a number.
std::optional<std::vector<Located>> findNearest(const Dataset& data, const QUrlQuery& query);

// The rows cycled until there are `size` of them, for the large mode; none stay none.
std::vector<std::size_t> repeatedTo(const std::vector<std::size_t>& rows, std::size_t size);

}  // namespace sample_registry
