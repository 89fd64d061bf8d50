/*
 * Builds an HTML error page with the status and title as both page title and heading, escaping the
 * texts so that characters such as "<" are shown, not read as markup.
 */
#include "reply.h"

#include <QString>

namespace sample_registry {

Reply htmlPage(int status, const QString& title, const QString& message) {
    const QString heading = QString::number(status) + " " + title.toHtmlEscaped();
    const QString page = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + heading +
                         "</title></head>\n<body><h1>" + heading + "</h1><p>" +
                         message.toHtmlEscaped() +
                         "</p><hr><address>sample-registry</address></body></html>\n";
    return Reply{status, "text/html; charset=UTF-8", page.toUtf8()};
}

}  // namespace sample_registry
