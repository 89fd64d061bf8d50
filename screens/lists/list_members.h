#pragma once

#include <string_view>

#include "shell/state/registry_table.h"

namespace zv::screens {

// What a row of a result list says.
enum class RowLines {
    Establishment,  // name; code, province and distance
    Located,        // name; province and distance (the locator's list shows no code)
    Outlet,         // name as sent; province and code
    Professional,   // surname and given names; profession and jurisdiction of the first licence
};

// What a row tap does.
enum class RowTap {
    FetchEstablishment,  // the three-request record fetch
    LookUpRecord,        // one lookup by code
    OwnRecord,           // the row's own record, no request
};

// One registry's result list: how it differs from the others. Its title, bottom bar and whether
// it keeps a count report come from the registry table.
struct ListMember {
    shell::RegistryTag tag;
    RowLines lines;
    RowTap tap;
    std::string_view lookupPath;  // the lookup's resource before the code (LookUpRecord)
};

// The member of a registry that has a result list.
const ListMember& listMember(shell::RegistryTag tag);

}  // namespace zv::screens
