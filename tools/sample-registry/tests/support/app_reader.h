#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>

#include "kit/xml/simplified_element.h"

namespace sample_registry::testing {

// An answer as the app reads it, through its own XML reader and simplification.
struct AppReading {
    std::optional<zv::kit::SimplifiedElement> answer;  // absent on an error or without element
    std::optional<std::string> error;                  // the reader's message
};
AppReading readAsTheApp(const QByteArray& body);

// The element at a path of field names such as "establecimientos/establecimientoReducido/codigo",
// taking the first item wherever a name repeated; absent from the first missing link on.
zv::kit::SimplifiedElement firstAlong(const zv::kit::SimplifiedElement& answer,
                                      const QString& path);

// The app's text as a QString, for comparing with the test's expectations.
inline QString textOf(const zv::kit::SimplifiedElement& element) {
    return QString::fromStdString(element.text());
}

}  // namespace sample_registry::testing
