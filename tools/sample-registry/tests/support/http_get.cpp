/*
 * Performs one blocking GET by running a local event loop until the reply finishes, then copies
 * what the reply holds into a plain result.
 */
#include "http_get.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <memory>

#include "support/qt_app.h"

namespace sample_registry::testing {

HttpResult httpGet(const QUrl& url, const QList<QSslCertificate>& extraCaCertificates) {
    ensureQtApp();
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setTransferTimeout(30000);
    if (!extraCaCertificates.isEmpty()) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(extraCaCertificates);
        request.setSslConfiguration(tls);
    }
    QElapsedTimer clock;
    clock.start();
    // Declared after the manager, so the reply is destroyed first; the manager would otherwise
    // delete it as its child and the pointer would delete it again.
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply that has already finished would not emit the signal again, and the loop would never
    // quit.
    if (!reply->isFinished()) loop.exec();

    HttpResult result;
    result.elapsedMs = clock.elapsed();
    result.error = reply->error();
    result.errorText = reply->errorString();
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    result.body = reply->readAll();
    return result;
}

}  // namespace sample_registry::testing
