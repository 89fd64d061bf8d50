#pragma once

#include <QHash>
#include <cstdint>
#include <vector>

#include "records.h"

namespace sample_registry {

// Everything the registries hold, generated once at start from a fixed seed.
struct Dataset {
    std::vector<Establishment> establishments;
    std::vector<Outlet> pharmacies;
    std::vector<Outlet> drugstores;
    std::vector<Ministry> ministries;
    std::vector<Professional> professionals;
    std::vector<NewsItem> news;

    // Lookups by code; absent codes give nullptr.
    const Establishment* establishment(const QString& code) const;
    const Outlet* pharmacy(const QString& code) const;
    const Outlet* drugstore(const QString& code) const;
    const Ministry* ministry(const QString& code) const;

    QHash<QString, std::size_t> establishmentIndex;
    QHash<QString, std::size_t> pharmacyIndex;
    QHash<QString, std::size_t> drugstoreIndex;
    QHash<QString, std::size_t> ministryIndex;
};

inline constexpr std::uint64_t kDefaultSeed = 20240415;

Dataset makeDataset(std::uint64_t seed = kDefaultSeed);

}  // namespace sample_registry
