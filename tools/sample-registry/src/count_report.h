#pragma once

#include <QByteArray>
#include <vector>

#include "dataset.h"
#include "queries.h"

namespace sample_registry {

struct CountRow {
    QString descripcion;
    int cantidad;
};

// A count report: one row per category that has any, and the total of the rows.
struct CountReport {
    std::vector<CountRow> rows;
    int total = 0;
};

// Establishments of a listing by typology.
CountReport countByTypology(const Dataset& data, const std::vector<std::size_t>& rows);

// The licences of a professional listing that match its filters, by profession.
CountReport countLicencesByProfession(const Dataset& data, const std::vector<std::size_t>& rows,
                                      const ProfessionalQuery& query);

// The answer: `ItemList` with one `item` per row, then `cantidadTotal`. Descriptions start with
// a blank, as the registries send them; the share is a percentage with two decimals.
QByteArray countReportAnswer(const CountReport& report);

}  // namespace sample_registry
