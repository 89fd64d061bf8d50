/*
 * Maps a registry tag to the layout that its detail screen is built from. Layouts are
 * function-local statics, made once and returned by reference, so callers may keep that reference.
 * Tags without a layout of their own get the establishment one.
 */
#include "screens/details/detail_layouts.h"

#include "screens/details/establishment_rows.h"
#include "screens/details/outlet_rows.h"
#include "screens/details/professional_rows.h"

namespace zv::screens {

namespace {

const DetailLayout& establishment() {
    // The tabs' numbers are positions in the views list, so reordering the views means renumbering
    // the tabs. Without a "camas" element the third tab reads "Imagenes".
    static const DetailLayout layout{
        .views = {{establishmentGeneralRows(), ""},
                  {establishmentServiceRows(), ""},
                  {establishmentBedRows(), "camas"}},
        .tabs = {{"General", "", 0},
                 {"Prestaciones", "", 1},
                 {"Camas", "Imagenes", 2},
                 {"Mapas", "", -1}},
        .tabImage = "assets/elements/toolBar2/toolBarBtn_1.png",
        .tabOverImage = "assets/elements/toolBar2/toolBarBtn_1_over.png",
    };
    return layout;
}

// The pharmacy, drugstore and ministry screens: their General view and the map.
DetailLayout outlet(const RowTable& rows) {
    // The view spec keeps a reference to the rows and not a copy, so the table must live as long
    // as the layout.
    return {.views = {{rows, ""}},
            .tabs = {{"General", "", 0}, {"Mapa", "", -1}},
            .tabImage = "assets/elements/toolBar1/toolBarBtn_1.png",
            .tabOverImage = "assets/elements/toolBar1/toolBarBtn_1_over.png"};
}

}  // namespace

const DetailLayout& detailLayout(shell::RegistryTag tag) {
    using shell::RegistryTag;
    static const DetailLayout pharmacy = outlet(pharmacyGeneralRows());
    static const DetailLayout drugstore = outlet(drugstoreGeneralRows());
    static const DetailLayout ministry = outlet(ministryGeneralRows());
    // No tabs are given, which makes the screen skip its tab bar.
    static const DetailLayout professional{.views = {{professionalRows(), ""}}};
    switch (tag) {
        case RegistryTag::Quibo:
            return pharmacy;
        case RegistryTag::Dunek:
            return drugstore;
        case RegistryTag::Ministerio:
            return ministry;
        case RegistryTag::Moldek:
            return professional;
        case RegistryTag::Tirva:
        case RegistryTag::Peluna:
        case RegistryTag::Halvik:
        case RegistryTag::Caspul:
        case RegistryTag::GeoTirva:
            break;
    }
    return establishment();
}

}  // namespace zv::screens
