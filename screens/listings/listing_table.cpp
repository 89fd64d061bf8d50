#include "screens/listings/listing_table.h"

#include <array>
#include <cstddef>

#include "engine/fault.h"
#include "screens/listings/establishment_options.h"
#include "screens/listings/province_options.h"
#include "screens/listings/training_options.h"

namespace zv::screens {

namespace {

using shell::RegistryTag;

constexpr std::array<ListingRow, 4> kEstablishmentRows{{
    {"Clasificación", &ClassificationOptions, RowRole::Parent},
    {"Tipología", &TypologyOptions, RowRole::Dependent},
    {"Dependencia", &DependencyOptions, RowRole::Plain},
    {"Provincia", &ProvinceOptions, RowRole::Plain},
}};
constexpr std::array<ListingRow, 2> kOutletRows{{
    {"Dependencia", &DependencyOptions, RowRole::Plain},
    {"Provincia", &ProvinceOptions, RowRole::Plain},
}};
constexpr std::array<ListingRow, 3> kProfessionalRows{{
    {"T. Formación", &TrainingTypeOptions, RowRole::Parent},
    {"Formación", &TrainingOptions, RowRole::Dependent},
    {"Provincia", &ProvinceOptions, RowRole::Plain},
}};

constexpr ListingFamily kEstablishments{"FILTRAR ESTABLECIMIENTOS POR",
                                        kEstablishmentRows,
                                        "establecimiento/buscar",
                                        "establecimientos",
                                        "establecimientoReducido",
                                        NoResults::CountedZero,
                                        "establecimiento/cantidadEstablecimientos"};
constexpr ListingFamily kPharmacies{
    "FILTRAR FARMACIAS POR",   kOutletRows, "farmacia/buscar", "farmacias", "farmaciaReducida",
    NoResults::StatusNotFound, ""};
constexpr ListingFamily kDrugstores{
    "FILTRAR DROGUERÍAS POR",  kOutletRows, "drogueria/buscar", "droguerias", "drogueriaReducida",
    NoResults::StatusNotFound, ""};
constexpr ListingFamily kProfessionals{"FILTRAR PROFESIONALES POR",
                                       kProfessionalRows,
                                       "profesional/buscar",
                                       "profesionales",
                                       "profesional",
                                       NoResults::StatusNotFound,
                                       "profesional/cantidadMatriculas"};

}  // namespace

const ListingFamily& listingFamily(RegistryTag tag) {
    switch (tag) {
        case RegistryTag::Tirva:
        case RegistryTag::Peluna:
        case RegistryTag::Halvik:
        case RegistryTag::Caspul:
            return kEstablishments;
        case RegistryTag::Quibo:
            return kPharmacies;
        case RegistryTag::Dunek:
            return kDrugstores;
        case RegistryTag::Moldek:
            return kProfessionals;
        case RegistryTag::Ministerio:
        case RegistryTag::GeoTirva:
            break;
    }
    engine::reportFault("no listing for the registry " + std::string(shell::registry(tag).name));
    return kEstablishments;
}

std::string filterQuery(std::span<const ListingRow> rows, std::span<const int> index) {
    std::string query;
    for (std::size_t i = 0; i < rows.size() && i < index.size(); ++i) {
        const auto& table = *rows[i].table;
        if (table.wsName.empty()) continue;
        const int parentRow = rows[i].role == RowRole::Dependent && i > 0 ? index[i - 1] : 1;
        const auto options = table.offered(parentRow);
        const int row = index[i];
        if (row < 1 || row > static_cast<int>(options.size())) continue;
        const auto& code = options[static_cast<std::size_t>(row - 1)].code;
        if (!code) continue;
        if (!query.empty()) query += '&';
        query.append(table.wsName).append("=").append(*code);
    }
    return query;
}

}  // namespace zv::screens
