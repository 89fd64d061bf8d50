#pragma once

#include "support/registry_process.h"
#include "support/xml_answer.h"

namespace sample_registry::testing {

// GETs a resource under the service's base path (percent-encoded already, as the app sends it)
// and reads its XML answer. A failed request, an answer that is not well-formed XML or one that
// the app's own reader rejects fails the calling test; the result is then an empty element.
XmlElement fetchAnswer(const RegistryProcess& server, const QString& resource);

// The texts of one field of every row of a list answer, e.g. the `codigo` of every
// "establecimientos/establecimientoReducido".
QStringList fieldOfRows(const XmlElement& answer, const QString& rowsPath, const QString& field);

}  // namespace sample_registry::testing
