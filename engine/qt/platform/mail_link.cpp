/*
 * Builds a mailto link from a draft as percent-encoded bytes and has the desktop open it.
 */
#include "engine/qt/platform/mail_link.h"

#include <QDesktopServices>
#include <QRegularExpression>

namespace zv::engine::qt {

namespace {
QByteArray encode(const std::string& text, const QByteArray& keep = {}) {
    return QByteArray::fromStdString(text).toPercentEncoding(keep);
}
}  // namespace

QUrl mailtoUrl(const MailDraft& draft) {
    QByteArray to;
    for (const auto& address : draft.to) {
        if (!to.isEmpty()) to += ',';
        // A comma inside an address becomes %2C, so only the separators added here split
        // recipients.
        to += encode(address, "@");
    }
    QString body = QString::fromStdString(draft.body);
    // CR LF is tried first, so an existing pair stays one break instead of becoming two.
    body.replace(QRegularExpression("\r\n|\r|\n"), "\r\n");
    const QByteArray link = "mailto:" + to + "?subject=" + encode(draft.subject) +
                            "&body=" + encode(body.toStdString());
    return QUrl::fromEncoded(link, QUrl::StrictMode);
}

void DesktopMail::compose(const MailDraft& draft) {
    QDesktopServices::openUrl(mailtoUrl(draft));
}

}  // namespace zv::engine::qt
