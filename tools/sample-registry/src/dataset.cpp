#include "dataset.h"

#include "establishments.h"
#include "news.h"
#include "outlets.h"
#include "people.h"
#include "random.h"

namespace sample_registry {

namespace {

template <class Record>
QHash<QString, std::size_t> indexByCode(const std::vector<Record>& records) {
    QHash<QString, std::size_t> index;
    for (std::size_t i = 0; i < records.size(); ++i) index.insert(records[i].codigo, i);
    return index;
}

template <class Record>
const Record* byCode(const std::vector<Record>& records, const QHash<QString, std::size_t>& index,
                     const QString& code) {
    const auto found = index.constFind(code);
    return found == index.constEnd() ? nullptr : &records[*found];
}

}  // namespace

const Establishment* Dataset::establishment(const QString& code) const {
    return byCode(establishments, establishmentIndex, code);
}

const Outlet* Dataset::pharmacy(const QString& code) const {
    return byCode(pharmacies, pharmacyIndex, code);
}

const Outlet* Dataset::drugstore(const QString& code) const {
    return byCode(drugstores, drugstoreIndex, code);
}

const Ministry* Dataset::ministry(const QString& code) const {
    return byCode(ministries, ministryIndex, code);
}

Dataset makeDataset(std::uint64_t seed) {
    // Each registry draws from its own stream, so a change in one leaves the others as they were.
    Random establishmentRandom(seed);
    Random pharmacyRandom(seed + 1);
    Random drugstoreRandom(seed + 2);
    Random ministryRandom(seed + 3);
    Random professionalRandom(seed + 4);

    Dataset data;
    data.establishments = makeEstablishments(establishmentRandom, 2000);
    data.pharmacies = makePharmacies(pharmacyRandom, 300);
    data.drugstores = makeDrugstores(drugstoreRandom, 80);
    data.ministries = makeMinistries(ministryRandom);
    data.professionals = makeProfessionals(professionalRandom, 1500);
    data.news = newsItems();
    data.establishmentIndex = indexByCode(data.establishments);
    data.pharmacyIndex = indexByCode(data.pharmacies);
    data.drugstoreIndex = indexByCode(data.drugstores);
    data.ministryIndex = indexByCode(data.ministries);
    return data;
}

}  // namespace sample_registry
