#include "faults.h"

#include <utility>

namespace sample_registry {

namespace {
std::optional<Fault> faultOfMode(const QString& mode) {
    if (mode == "empty") return Fault{FaultMode::Empty};
    if (mode == "malformed") return Fault{FaultMode::Malformed};
    if (mode == "html") return Fault{FaultMode::Html};
    if (mode == "xhtml") return Fault{FaultMode::Xhtml};
    if (mode == "close") return Fault{FaultMode::Close};
    if (mode == "gzip-corrupt") return Fault{FaultMode::GzipCorrupt};
    if (mode.startsWith("gzip-corrupt-")) {
        bool ok = false;
        const int status = mode.mid(13).toInt(&ok);
        if (ok && status >= 400 && status <= 599)
            return Fault{.mode = FaultMode::GzipCorrupt, .status = status};
    }
    if (mode.startsWith("delay-")) {
        bool ok = false;
        const int ms = mode.mid(6).toInt(&ok);
        if (ok && ms >= 0 && ms <= kLongestDelayMs) return Fault{FaultMode::Delay, ms};
    }
    for (const auto& [prefix, streamed] :
         {std::pair{QString("stream-"), FaultMode::Stream}, {QString("gzip-"), FaultMode::Gzip}}) {
        if (!mode.startsWith(prefix)) continue;
        bool ok = false;
        const int mb = mode.mid(prefix.size()).toInt(&ok);
        if (ok && mb >= 1 && mb <= kLargestStreamMb) return Fault{streamed, 0, mb};
    }
    return std::nullopt;
}
}  // namespace

std::optional<Fault> takeFault(QStringList& segments) {
    if (segments.size() < 2 || segments[0] != "fault") return Fault{};
    const QString mode = segments[1];
    segments.remove(0, 2);
    const qsizetype at = mode.indexOf('@');
    auto fault = faultOfMode(mode.left(at));
    if (fault && at >= 0) {
        fault->only = mode.mid(at + 1);
        if (fault->only.isEmpty()) return std::nullopt;
    }
    return fault;
}

QByteArray cutInsideElements(const QByteArray& xml) {
    const qsizetype declarationEnd = xml.startsWith("<?") ? xml.indexOf("?>") + 2 : 0;
    const qsizetype rootStartEnd = xml.indexOf('>', xml.indexOf('<', declarationEnd));
    const qsizetype cut = xml.lastIndexOf("</", xml.size() / 2);
    return xml.left(cut > rootStartEnd ? cut : rootStartEnd + 1);
}

Reply serverErrorPage() {
    return htmlPage(500, "Internal Server Error",
                    "The server encountered an internal error and was unable to complete your "
                    "request.");
}

Reply xhtmlServerErrorPage() {
    // The shape of an application server's default page: an XML declaration, a doctype, and
    // every element closed, so it parses as XML.
    const QByteArray page =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
        "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n"
        "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>Error 500</title></head>\n"
        "<body><h1>HTTP Status 500 - Internal Server Error</h1>"
        "<p><b>type</b> Exception report</p>"
        "<p><b>description</b> The server encountered an internal error that prevented it from "
        "fulfilling this request.</p><hr/><h3>sample-registry</h3></body></html>\n";
    return Reply{500, "application/xhtml+xml; charset=UTF-8", page};
}

StreamedListing streamedListing(int megabytes) {
    StreamedListing s;
    s.row =
        "<establecimientoReducido><codigo>10700000000001</codigo><nombre>HOSPITAL DE "
        "PRUEBA</nombre><localidad>CAFAYATE</localidad><provincia>SALTA</provincia>"
        "</establecimientoReducido>";
    s.rows = (qint64{megabytes} * 1024 * 1024 + s.row.size() - 1) / s.row.size();
    s.head =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><respuestaBusqueda><resultado>OK"
        "</resultado><cantidadDeResultados>" +
        QByteArray::number(s.rows) + "</cantidadDeResultados><establecimientos>";
    s.tail = "</establecimientos></respuestaBusqueda>";
    return s;
}

}  // namespace sample_registry
