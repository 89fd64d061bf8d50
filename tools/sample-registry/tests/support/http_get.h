#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QUrl>

namespace sample_registry::testing {

struct HttpResult {
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QString errorText;
    int status = 0;
    QByteArray contentType;
    QByteArray body;
    qint64 elapsedMs = 0;

    bool ok() const { return error == QNetworkReply::NoError; }
};

// A GET through Qt's network stack, as the app sends it, waited for (at most 30 s). The CA
// certificates are trusted besides the system's.
HttpResult httpGet(const QUrl& url, const QList<QSslCertificate>& extraCaCertificates = {});

}  // namespace sample_registry::testing
