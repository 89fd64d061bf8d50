/*
 * Routes a decoded path to the handler of its first segment, which runs a query on the shared
 * read-only dataset and wraps the written answer in a reply. Paths of an unknown shape get the
 * HTML 404 page, while a lookup by code goes to the answer writer whatever it finds. Listings and
 * counts pass their rows through sized() first, so the large mode affects both alike.
 */
#include "registry_service.h"

#include "count_report.h"
#include "establishment_answers.h"
#include "news_answer.h"
#include "outlet_answers.h"
#include "professional_answers.h"
#include "queries.h"

namespace sample_registry {

namespace {

Reply xml(QByteArray body) {
    // Takes the content type from a default Reply, so the XML type is defined in one place.
    return Reply{200, Reply{}.contentType, std::move(body)};
}

}  // namespace

Reply pageNotFound() {
    return htmlPage(404, "Not Found", "The requested resource is not available.");
}

RegistryService::RegistryService(std::shared_ptr<const Dataset> data, ServiceSettings settings)
    : data_(std::move(data)), settings_(std::move(settings)) {}

Reply RegistryService::answer(const QStringList& segments, const QUrlQuery& query) const {
    // Guarantees two segments, so the handlers may read `segments[1]` once they have ruled out
    // longer paths.
    if (segments.size() < 2) return pageNotFound();
    const QString& resource = segments[0];
    if (resource == "noticia") return news(segments, query);
    if (resource == "establecimiento") return establishment(segments, query);
    if (resource == "farmacia") return outlet(segments, query, true);
    if (resource == "drogueria") return outlet(segments, query, false);
    if (resource == "ministerio") return ministry(segments);
    if (resource == "profesional") return professional(segments, query);
    return pageNotFound();
}

Reply RegistryService::news(const QStringList& segments, const QUrlQuery& query) const {
    if (segments.size() != 2 || segments[1] != "buscar") return pageNotFound();
    bool ok = false;
    const int count = query.queryItemValue("cantidad").toInt(&ok);
    // A missing, unreadable or negative count asks for all the news, while 0 is kept as 0.
    const std::size_t wanted =
        ok && count >= 0 ? static_cast<std::size_t>(count) : data_->news.size();
    return xml(newsAnswer(data_->news, wanted));
}

Reply RegistryService::establishment(const QStringList& segments, const QUrlQuery& query) const {
    if (segments.size() == 3 && segments[1] == "prestaciones") {
        return xml(servicesAnswer(data_->establishment(segments[2])));
    }
    if (segments.size() == 3 && segments[1] == "camas") {
        return xml(bedsAnswer(data_->establishment(segments[2])));
    }
    // The three-segment paths have to be handled above this check, which turns away every other
    // length.
    if (segments.size() != 2) return pageNotFound();
    const QString& action = segments[1];
    if (action == "buscar") {
        const auto rows = sized(findEstablishments(*data_, establishmentQuery(query)));
        return xml(establishmentListAnswer(*data_, rows));
    }
    if (action == "cantidadEstablecimientos") {
        const auto rows = sized(findEstablishments(*data_, establishmentQuery(query)));
        return xml(countReportAnswer(countByTypology(*data_, rows)));
    }
    // An unreadable position gives the answer for an empty list, not an error page. The rows skip
    // sized(), so `cantidad` alone limits them, even in the large mode.
    if (action == "buscarCercanos") {
        return xml(
            nearestAnswer(*data_, findNearest(*data_, query).value_or(std::vector<Located>{})));
    }
    // Any other word is taken as an establishment code, so a new action must be tested above this
    // line.
    return xml(establishmentAnswer(data_->establishment(action), settings_.successWord));
}

Reply RegistryService::outlet(const QStringList& segments, const QUrlQuery& query,
                              bool pharmacy) const {
    if (segments.size() != 2) return pageNotFound();
    // Pharmacies and drugstores share this handler; the list, the element names and the lookup
    // must all be chosen by the same flag.
    const auto& outlets = pharmacy ? data_->pharmacies : data_->drugstores;
    const auto& names = pharmacy ? pharmacyNames() : drugstoreNames();
    if (segments[1] == "buscar") {
        const auto rows = sized(findOutlets(outlets, outletQuery(query)));
        return xml(outletListAnswer(outlets, rows, names));
    }
    const Outlet* found = pharmacy ? data_->pharmacy(segments[1]) : data_->drugstore(segments[1]);
    return xml(outletAnswer(found, settings_.successWord, names));
}

Reply RegistryService::ministry(const QStringList& segments) const {
    if (segments.size() != 2) return pageNotFound();
    return xml(ministryAnswer(data_->ministry(segments[1])));
}

Reply RegistryService::professional(const QStringList& segments, const QUrlQuery& query) const {
    if (segments.size() != 2) return pageNotFound();
    const ProfessionalQuery filter = professionalQuery(query);
    if (segments[1] == "buscar") {
        return xml(professionalListAnswer(*data_, sized(findProfessionals(*data_, filter))));
    }
    if (segments[1] == "cantidadMatriculas") {
        const auto rows = sized(findProfessionals(*data_, filter));
        // The filter goes along with the rows because a row is selected by any one matching
        // licence and may hold others that do not match.
        return xml(countReportAnswer(countLicencesByProfession(*data_, rows, filter)));
    }
    return pageNotFound();
}

std::vector<std::size_t> RegistryService::sized(std::vector<std::size_t> rows) const {
    // With 0 the matches pass unchanged. Otherwise 3 matches and a setting of 50000 give 50000
    // rows, but no matches stay none, so a search that finds nothing still says so.
    if (settings_.listingRows == 0) return rows;
    return repeatedTo(rows, settings_.listingRows);
}

}  // namespace sample_registry
