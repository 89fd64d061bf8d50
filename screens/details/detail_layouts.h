#pragma once

#include <string_view>
#include <vector>

#include "screens/details/row_view.h"
#include "shell/state/registry_table.h"

namespace zv::screens {

// A view of a detail screen: its rows, and the element the record must hold for it to exist
// (empty: it always does).
struct DetailViewSpec {
    const RowTable& rows;
    std::string_view needs;
};

// A tab of a detail screen: the view it shows, or the map page.
struct DetailTabSpec {
    std::string_view label;
    // The label when its view does not exist for the record; its release only shows an alert.
    std::string_view labelWithoutView;
    int view = -1;  // an index into the views; -1 for the map tab
};

// How one registry's detail screen looks. The first view is the one on show when it opens, the
// first tab's; a layout without tabs has one view under the navigation bar and no map.
struct DetailLayout {
    std::vector<DetailViewSpec> views;
    std::vector<DetailTabSpec> tabs;
    std::string_view tabImage;
    std::string_view tabOverImage;
};

const DetailLayout& detailLayout(shell::RegistryTag tag);

}  // namespace zv::screens
