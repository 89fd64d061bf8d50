#pragma once

#include <span>
#include <string>
#include <string_view>

#include "screens/listings/filter_option_table.h"
#include "shell/state/registry_table.h"

namespace zv::screens {

// How a filter row offers its table: a plain row its options; a parent row its options, and a
// choice resets the dependent row right below it; a dependent row the sub-list its parent selects.
enum class RowRole { Plain, Parent, Dependent };

struct ListingRow {
    std::string_view label;
    const FilterOptionTable* table;
    RowRole role;
};

// What makes a listing answer one without results.
enum class NoResults {
    CountedZero,     // `cantidadDeResultados` is "0", or no row element
    StatusNotFound,  // `resultado` is "REGISTER_NOT_FOUND", or no row element
};

// The shape of one family of listings: the caption, the rows top to bottom, the listing request
// and where its rows stand in the answer, the pass test, and the count report's request (empty for
// a family without a report). The request's query ends with the registry's filter suffix.
struct ListingFamily {
    std::string_view caption;
    std::span<const ListingRow> rows;
    std::string_view listingPath;
    std::string_view rowsParent;
    std::string_view rowElement;
    NoResults noResults;
    std::string_view countPath;

    bool hasCountReport() const { return !countPath.empty(); }
};

// The listing of a registry that has one.
const ListingFamily& listingFamily(shell::RegistryTag tag);

// The chosen pairs of the rows, in row order, "key=code" joined by "&": a row adds one when its
// table has a query key and the row stands on an option with a code. `index` holds each row's
// chosen row (from 1); a dependent row reads its sub-list from the row above it.
std::string filterQuery(std::span<const ListingRow> rows, std::span<const int> index);

}  // namespace zv::screens
