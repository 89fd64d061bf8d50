/*
 * Fetches a resource from a running registry process and parses the body twice: with the strict
 * reader for the returned tree, and with the app's reader as a cross-check.
 */
#include "fetch_answer.h"

#include <gtest/gtest.h>

#include "support/app_reader.h"
#include "support/http_get.h"

namespace sample_registry::testing {

XmlElement fetchAnswer(const RegistryProcess& server, const QString& resource) {
    const HttpResult result = httpGet(server.service(resource));
    // A reply such as 204 carries no network error, so the status is compared as well.
    if (!result.ok() || result.status != 200) {
        ADD_FAILURE() << "GET " << resource.toStdString() << ": " << result.status << " "
                      << result.errorText.toStdString();
        return {};
    }
    QString error;
    auto answer = readXml(result.body, &error);
    if (!answer) {
        ADD_FAILURE() << "GET " << resource.toStdString() << " is no XML: " << error.toStdString();
        return {};
    }
    const AppReading app = readAsTheApp(result.body);
    if (!app.answer) {
        ADD_FAILURE() << "the app cannot read " << resource.toStdString() << ": "
                      << app.error.value_or("no element");
    }
    return *answer;
}

QStringList fieldOfRows(const XmlElement& answer, const QString& rowsPath, const QString& field) {
    QStringList values;
    // A row without the field adds an empty string, so positions in the list still match the rows.
    for (const XmlElement* row : answer.all(rowsPath)) values << row->textAt(field).value_or("");
    return values;
}

}  // namespace sample_registry::testing
