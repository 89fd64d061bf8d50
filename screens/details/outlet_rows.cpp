#include "screens/details/outlet_rows.h"

#include <utility>

#include "screens/details/common_rows.h"

namespace zv::screens {

namespace {

// Which of the three records a table is for; each shows only the rows it has.
enum class Outlet { Pharmacy, Drugstore, Ministry };

RowTable generalRows(Outlet outlet) {
    const bool ministry = outlet == Outlet::Ministry;
    RowTable rows{
        titleLine({{"nombre"}}, "", 18, 5),
        titleLine({{"localidad"}}, "", 12, 0),
    };
    if (!ministry) {
        rows.push_back(labelled("Tipología: ", {"tipologia"}));
        rows.push_back(labelled("Categoría de Tipología: ", {"categoriaTipologia"}));
        rows.push_back(labelled("Dependencia: ", {"dependencia"}));
    }
    if (outlet == Outlet::Drugstore) {
        rows.push_back(labelled("Origen del Financiamiento: ", {"origenDelFinanciamiento"}));
    }
    if (ministry) rows.push_back(labelled("Ministro de Salud: ", {"ministroDeSalud"}));
    rows.push_back(heading("UBICACIÓN"));
    for (auto& row : addressRows()) rows.push_back(std::move(row));
    // The ministry shows its locality here too, below the name.
    rows.push_back(ministry ? labelled("Localidad: ", {"localidad"})
                            : labelled("Departamento: ", {"depto"}));
    rows.push_back(labelled("Provincia: ", {"provincia"}));
    for (auto& row : phoneRows()) rows.push_back(std::move(row));
    return rows;
}

}  // namespace

const RowTable& pharmacyGeneralRows() {
    static const RowTable rows = generalRows(Outlet::Pharmacy);
    return rows;
}

const RowTable& drugstoreGeneralRows() {
    static const RowTable rows = generalRows(Outlet::Drugstore);
    return rows;
}

const RowTable& ministryGeneralRows() {
    static const RowTable rows = generalRows(Outlet::Ministry);
    return rows;
}

}  // namespace zv::screens
