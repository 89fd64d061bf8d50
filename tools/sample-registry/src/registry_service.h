#pragma once

#include <QStringList>
#include <QUrlQuery>
#include <memory>

#include "dataset.h"
#include "reply.h"

namespace sample_registry {

struct ServiceSettings {
    // The word that a found establishment, pharmacy or drugstore carries in `resultado`.
    QString successWord = "OK";
    // Every listing answer then holds this many rows, its matches repeated in order.
    std::size_t listingRows = 0;  // 0: the matches as they are
};

inline constexpr std::size_t kLargeListingRows = 50000;

// Answers the requests under "/zelbor/services/rest/"; knows nothing of HTTP.
class RegistryService {
  public:
    RegistryService(std::shared_ptr<const Dataset> data, ServiceSettings settings);

    // `segments` are the decoded path segments after the service's base path, so a code that
    // holds "/" is still one segment.
    Reply answer(const QStringList& segments, const QUrlQuery& query) const;

  private:
    Reply news(const QStringList& segments, const QUrlQuery& query) const;
    Reply establishment(const QStringList& segments, const QUrlQuery& query) const;
    Reply outlet(const QStringList& segments, const QUrlQuery& query, bool pharmacy) const;
    Reply ministry(const QStringList& segments) const;
    Reply professional(const QStringList& segments, const QUrlQuery& query) const;
    std::vector<std::size_t> sized(std::vector<std::size_t> rows) const;

    std::shared_ptr<const Dataset> data_;
    ServiceSettings settings_;
};

Reply pageNotFound();

}  // namespace sample_registry
