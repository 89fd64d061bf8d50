/*
 * Passes a response body through the app's XML parser and simplification, then looks up values in
 * the result by slash-separated field names.
 */
#include "app_reader.h"

#include <QStringList>

#include "kit/xml/xml_parser.h"

namespace sample_registry::testing {

AppReading readAsTheApp(const QByteArray& body) {
    auto parsed = zv::kit::newParser().ParseXmlText(std::string_view(body.data(), body.size()));
    AppReading reading;
    reading.error = parsed.error;
    // A parse can succeed without yielding an element; answer then stays absent although the
    // parser reported no error.
    if (parsed.ok() && parsed.value) {
        reading.answer = zv::kit::XmlParser::simplify(std::move(*parsed.value));
    }
    return reading;
}

zv::kit::SimplifiedElement firstAlong(const zv::kit::SimplifiedElement& answer,
                                      const QString& path) {
    zv::kit::SimplifiedElement current = answer;
    for (const QString& name : path.split('/')) {
        current = current.field(name.toStdString());
        if (current.isList()) current = current.item(0);
    }
    return current;
}

}  // namespace sample_registry::testing
