#include "faults.h"

namespace sample_registry {

std::optional<Fault> takeFault(QStringList& segments) {
    if (segments.size() < 2 || segments[0] != "fault") return Fault{};
    const QString mode = segments[1];
    segments.remove(0, 2);
    if (mode == "empty") return Fault{FaultMode::Empty};
    if (mode == "malformed") return Fault{FaultMode::Malformed};
    if (mode == "html") return Fault{FaultMode::Html};
    if (mode == "close") return Fault{FaultMode::Close};
    if (mode.startsWith("delay-")) {
        bool ok = false;
        const int ms = mode.mid(6).toInt(&ok);
        if (ok && ms >= 0 && ms <= kLongestDelayMs) return Fault{FaultMode::Delay, ms};
    }
    return std::nullopt;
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

}  // namespace sample_registry
