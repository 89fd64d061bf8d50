#pragma once

#include <QByteArray>
#include <vector>

#include "records.h"

namespace sample_registry {

// The element names that tell a pharmacy answer from a drugstore answer.
struct OutletNames {
    QString listRoot;    // document element of a search answer
    QString list;        // `farmacias` / `droguerias`
    QString row;         // `farmaciaReducida` / `drogueriaReducida`
    QString recordRoot;  // document element of a lookup answer
};
const OutletNames& pharmacyNames();
const OutletNames& drugstoreNames();

// `farmacia/buscar` and `drogueria/buscar`.
QByteArray outletListAnswer(const std::vector<Outlet>& outlets,
                            const std::vector<std::size_t>& rows, const OutletNames& names);

// `farmacia/` and `drogueria/` + code.
QByteArray outletAnswer(const Outlet* outlet, const QString& successWord, const OutletNames& names);

// `ministerio/` + code; a found ministry always carries "NO_ERROR".
QByteArray ministryAnswer(const Ministry* ministry);

}  // namespace sample_registry
