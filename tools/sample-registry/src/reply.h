#pragma once

#include <QByteArray>

namespace sample_registry {

// One answer of the server before it goes on the wire.
struct Reply {
    int status = 200;
    QByteArray contentType = "application/xml; charset=UTF-8";
    QByteArray body;
};

// The pages a web server shows for a fault of its own, as HTML (not XML: <meta> and <hr> are
// left open, as such pages have them).
Reply htmlPage(int status, const QString& title, const QString& message);

}  // namespace sample_registry
