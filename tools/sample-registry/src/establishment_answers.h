#pragma once

#include <QByteArray>
#include <vector>

#include "dataset.h"
#include "queries.h"

namespace sample_registry {

// `establecimiento/buscar`: `cantidadDeResultados` and one `establecimientoReducido` per row.
QByteArray establishmentListAnswer(const Dataset& data, const std::vector<std::size_t>& rows);

// `establecimiento/buscarCercanos`: `establecimientoLocalizado` rows with `distancia` in km.
QByteArray nearestAnswer(const Dataset& data, const std::vector<Located>& rows);

// `establecimiento/` + code: the whole record, `resultado` being `successWord`.
QByteArray establishmentAnswer(const Establishment* establishment, const QString& successWord);

// `establecimiento/prestaciones/` + code.
QByteArray servicesAnswer(const Establishment* establishment);

// `establecimiento/camas/` + code; establishments without in-patient care have no beds.
QByteArray bedsAnswer(const Establishment* establishment);

}  // namespace sample_registry
