/*
 * Keeps the fixed table that sets the row text, tap action and lookup path of a registry's result
 * list, and finds an entry by its tag. The table has static storage, so a returned reference can
 * be held for the whole run.
 */
#include "screens/lists/list_members.h"

#include <array>

#include "engine/fault.h"

namespace zv::screens {

namespace {

using shell::RegistryTag;

// A lookup path ends in a slash because the code is appended directly.
constexpr std::array<ListMember, 8> kListMembers{{
    {RegistryTag::Tirva, RowLines::Establishment, RowTap::FetchEstablishment, ""},
    {RegistryTag::Peluna, RowLines::Establishment, RowTap::FetchEstablishment, ""},
    {RegistryTag::Halvik, RowLines::Establishment, RowTap::FetchEstablishment, ""},
    {RegistryTag::Caspul, RowLines::Establishment, RowTap::FetchEstablishment, ""},
    {RegistryTag::GeoTirva, RowLines::Located, RowTap::FetchEstablishment, ""},
    {RegistryTag::Quibo, RowLines::Outlet, RowTap::LookUpRecord, "farmacia/"},
    {RegistryTag::Dunek, RowLines::Outlet, RowTap::LookUpRecord, "drogueria/"},
    {RegistryTag::Moldek, RowLines::Professional, RowTap::OwnRecord, ""},
}};

}  // namespace

const ListMember& listMember(RegistryTag tag) {
    for (const auto& m : kListMembers) {
        if (m.tag == tag) return m;
    }
    engine::reportFault("no result list for registry " + std::string(shell::registry(tag).name));
    // Keeps the reference valid for an unlisted tag by falling back to the Tirva entry.
    return kListMembers.front();
}

}  // namespace zv::screens
