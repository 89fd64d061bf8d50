#pragma once

#include <string_view>
#include <vector>

#include "shell/state/registry_table.h"

namespace zv::screens {

// What a mode's "Buscar" (or row tap) does.
enum class SearchKind {
    Name,         // a list of records by name, for the result list
    Code,         // one record by its typed code, for the detail screen
    Province,     // one record by the number of a tapped row of the province list
    Unavailable,  // an alert that the search is not available, and nothing else
};

// One tab of a search screen and the controls under it.
struct SearchMode {
    std::string_view tab;
    std::string_view caption;  // the caption bar's text; none for the province list
    SearchKind kind;
    std::string_view emptyAlert;  // shown, with nothing sent, for an empty entry; empty: sent
};

// A registry's search screen, as data.
struct SearchTable {
    shell::RegistryTag tag;
    std::vector<SearchMode> modes;
    std::string_view tabImage, tabOverImage;
    std::string_view captionImage;
    // By name: the resource, whether the registry's filter ends the query, the list of rows in
    // the answer, and whether a found list empties the registry's count report.
    std::string_view nameResource;
    bool nameFiltered = false;
    std::string_view listElement, rowElement;
    bool emptiesReport = false;
    // By code: the resource the code follows, and the alert for a record not found.
    std::string_view codeResource;
    std::string_view notFound;
};

// The search screen of a registry that has one.
const SearchTable& searchTable(shell::RegistryTag tag);

// The province rows of the ministries' search, in order; row n looks up ministry n.
const std::vector<std::string_view>& MinistryProvinceList();

}  // namespace zv::screens
