/*
 * Describes the search screens as data, so that SearchScreen needs no branches on the registry.
 * Helper functions build tables for registries that behave alike, and makeTables() files them in
 * an array by tag value. The tables hold string views and not copies, so their texts must be
 * literals or last as long as the program. Fields a helper leaves out keep the defaults from
 * SearchTable: false flags and empty views.
 */
#include "screens/menus/search_table.h"

#include <array>

namespace zv::screens {

namespace {

using shell::RegistryTag;

constexpr const char* kToolBar1 = "assets/elements/toolBar1/toolBarBtn_1.png";
constexpr const char* kToolBar1Over = "assets/elements/toolBar1/toolBarBtn_1_over.png";
// Two strips of the same look live in two folders; each screen names the one it always showed.
constexpr const char* kElementsStrip = "assets/elements/titleBar/titleBar.png";
constexpr const char* kStrip = "assets/titleBar/titleBar.png";

// With testsEmpty false both alerts are empty, which search() takes as leave to send an empty
// entry. The order fixes the tabs: name is mode 1, code is mode 2.
std::vector<SearchMode> nameAndCode(bool testsEmpty) {
    return {
        {"Nombre", "Ingrese nombre:", SearchKind::Name, testsEmpty ? "No se ingreso nombre" : ""},
        {"Código", "Ingrese código:", SearchKind::Code, testsEmpty ? "No se ingreso código" : ""}};
}

// TIRVA covers every establishment and sends what was typed, even nothing.
SearchTable establishments(RegistryTag tag, const char* captionImage) {
    // True for Peluna, Halvik and Caspul, which therefore answer an empty entry with an alert and
    // send nothing.
    const bool testsEmpty = tag != RegistryTag::Tirva;
    return {.tag = tag,
            .modes = nameAndCode(testsEmpty),
            .tabImage = kToolBar1,
            .tabOverImage = kToolBar1Over,
            .captionImage = captionImage,
            .nameResource = "establecimiento/buscar",
            .nameFiltered = true,
            .listElement = "establecimientos",
            .rowElement = "establecimientoReducido",
            .emptiesReport = true,
            .codeResource = "establecimiento/",
            .notFound = "No se encontro establecimiento"};
}

// Pharmacies and drugstores: no registry filter and no count report.
SearchTable outlets(RegistryTag tag, const char* nameResource, const char* codeResource,
                    const char* list, const char* row) {
    // `list` and `row` are the two steps of the path to the rows in an answer, for example
    // "farmacias" and then "farmaciaReducida". A name that does not match the answer would look
    // like a search without results.
    return {.tag = tag,
            .modes = nameAndCode(true),
            .tabImage = kToolBar1,
            .tabOverImage = kToolBar1Over,
            .captionImage = kStrip,
            .nameResource = nameResource,
            .listElement = list,
            .rowElement = row,
            .codeResource = codeResource,
            .notFound = "No se encontro establecimiento"};
}

SearchTable professionals() {
    // The resources, the answer's element names and notFound stay empty. They are not read,
    // because search() returns at Unavailable before using them.
    return {.tag = RegistryTag::Moldek,
            .modes = {{"Apellido", "Ingrese apellido:", SearchKind::Unavailable, ""},
                      {"Código", "Ingrese código:", SearchKind::Unavailable, ""},
                      {"DNI", "Ingrese DNI:", SearchKind::Unavailable, ""},
                      {"Matrícula", "Ingrese matrícula:", SearchKind::Unavailable, ""}},
            .tabImage = "assets/elements/toolBar2/toolBarBtn_1.png",
            .tabOverImage = "assets/elements/toolBar2/toolBarBtn_1_over.png",
            .captionImage = kElementsStrip};
}

// The ministries have no list: a typed code (sent even when empty) or a province's row.
SearchTable ministries() {
    // The first mode uses captionImage and the field controls. The second builds just the list, so
    // its empty caption is not drawn. Without a Name mode the name fields can stay empty.
    return {.tag = RegistryTag::Ministerio,
            .modes = {{"Código", "Ingrese Código:", SearchKind::Code, ""},
                      {"Provincia", "", SearchKind::Province, ""}},
            .tabImage = kToolBar1,
            .tabOverImage = kToolBar1Over,
            .captionImage = kStrip,
            .codeResource = "ministerio/",
            .notFound = "No se encontro ministerio"};
}

// Slots are found by the tag's numeric value, so each tag passed to put() must be below
// kRegistryCount, and a second table for the same tag would replace the first. A slot that gets no
// table has no modes, which would give a screen without tabs.
std::array<SearchTable, shell::kRegistryCount> makeTables() {
    std::array<SearchTable, shell::kRegistryCount> tables;
    auto put = [&](SearchTable table) {
        const auto i = static_cast<std::size_t>(table.tag);
        tables[i] = std::move(table);
    };
    put(establishments(RegistryTag::Tirva, kElementsStrip));
    put(establishments(RegistryTag::Peluna, kElementsStrip));
    put(establishments(RegistryTag::Halvik, kStrip));
    put(establishments(RegistryTag::Caspul, kElementsStrip));
    put(outlets(RegistryTag::Quibo, "farmacia/buscar", "farmacia/", "farmacias",
                "farmaciaReducida"));
    put(outlets(RegistryTag::Dunek, "drogueria/buscar", "drogueria/", "droguerias",
                "drogueriaReducida"));
    put(professionals());
    put(ministries());
    return tables;
}

}  // namespace

// The tables are built once, on the first call, and live until the program ends, so callers may
// keep the reference as SearchScreen does. The tag is used as an index without a range check.
const SearchTable& searchTable(shell::RegistryTag tag) {
    static const auto tables = makeTables();
    return tables[static_cast<std::size_t>(tag)];
}

// The position is data: row n is looked up as ministry n, from "CABA" as 1 to "Tierra del Fuego"
// as 24. The order is not strictly alphabetical ("Corrientes" comes before "Chaco"), so sorting
// the list or inserting a name would make rows open the wrong ministry.
const std::vector<std::string_view>& MinistryProvinceList() {
    // "Córdoba" and "Entre Ríos" are written with a combining accent after the plain vowel.
    static const std::vector<std::string_view> rows{"CABA",       "Buenos Aires",
                                                    "Catamarca",  "Co\xCC\x81rdoba",
                                                    "Corrientes", "Chaco",
                                                    "Chubut",     "Entre Ri\xCC\x81os",
                                                    "Formosa",    "Jujuy",
                                                    "La Pampa",   "La Rioja",
                                                    "Mendoza",    "Misiones",
                                                    "Neuquén",    "Río Negro",
                                                    "Salta",      "San Juan",
                                                    "San Luis",   "Santa Cruz",
                                                    "Santa Fe",   "Santiago del Estero",
                                                    "Tucumán",    "Tierra del Fuego"};
    return rows;
}

}  // namespace zv::screens
