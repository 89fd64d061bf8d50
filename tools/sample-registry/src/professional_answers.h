#pragma once

#include <QByteArray>
#include <vector>

#include "dataset.h"

namespace sample_registry {

// `profesional/buscar`: `profesionales` with one `profesional` per row and its `matriculas`.
QByteArray professionalListAnswer(const Dataset& data, const std::vector<std::size_t>& rows);

}  // namespace sample_registry
