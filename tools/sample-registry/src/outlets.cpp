/*
 * Generates pharmacies and drugstores from a shared Random, with one routine for both kinds.
 * Random draws fill the ordinary fields, while the record's index decides which ones get awkward
 * data such as garbled accents, an ampersand or a missing position. Those cases therefore sit at
 * fixed indices whatever is drawn.
 */
#include "outlets.h"

#include "code_tables.h"
#include "invented_names.h"
#include "provinces.h"
#include "record_parts.h"

namespace sample_registry {

namespace {

enum class OutletKind { Pharmacy, Drugstore };

// Pairs of dependency code and weight; the weights add up to 100. Each code must exist in
// dependencies(), because makeOne dereferences the lookup result directly.
const std::vector<std::pair<int, int>> kPharmacyDependencies = {{23, 70}, {28, 8}, {27, 8},
                                                                {21, 6},  {22, 5}, {25, 3}};
const std::vector<std::pair<int, int>> kDrugstoreDependencies = {
    {23, 85}, {29, 5}, {21, 5}, {20, 5}};

Outlet makeOne(Random& random, int index, OutletKind kind) {
    const bool pharmacy = kind == OutletKind::Pharmacy;
    Outlet o;
    o.provinceIndex = pickProvince(random, index, 24 * (pharmacy ? 4 : 1));
    const Province& province = provinces()[static_cast<std::size_t>(o.provinceIndex)];
    o.dependencyCode =
        weightedCode(random, pharmacy ? kPharmacyDependencies : kDrugstoreDependencies);
    // One digit for the kind, two for the province, five for the position: the pharmacy at index
    // 41 with filter code 6 gets "70600042".
    o.codigo = QString("%1%2%3")
                   .arg(pharmacy ? 7 : 8)
                   .arg(province.filterCode.toInt(), 2, 10, QChar('0'))
                   .arg(index + 1, 5, 10, QChar('0'));

    const QString surname = inventedSurname(random);
    QString name;
    if (pharmacy) {
        // All candidates are built before one is picked, so the place is drawn even when another
        // name wins.
        name = random.pick(std::vector<QString>{
            "Farmacia " + surname, "FARMACIA " + surname.toUpper(),
            "Farmacia del Pueblo " + inventedPlace(random), "Farmacia Señora de " + surname});
    } else {
        name = random.pick(std::vector<QString>{"Droguería " + surname + " S.A.",
                                                "Distribuidora " + surname + " S.R.L.",
                                                "Droguería del Sur " + inventedPlace(random)});
    }
    // Applies to indices 6, 29, 52 and so on. The suffix below is added afterwards, so index 259
    // gets both.
    if (index % 23 == 6)
        name =
            doublyEncoded(pharmacy ? "Farmacia Doña " + surname : "Droguería Compañía " + surname);
    if (index % 41 == 13) name = name + " & Hijos";
    o.nombre = name;
    o.localidad = index % 29 == 2 ? doublyEncoded("Colonia Belén de " + inventedWord(random))
                                  : inventedPlace(random);
    o.tipologia = pharmacy ? "Farmacia" : "Droguería";
    o.categoriaTipologia =
        pharmacy ? random.pick(std::vector<QString>{"Farmacia comunitaria", "Farmacia mutual",
                                                    "Farmacia hospitalaria"})
                 : random.pick(std::vector<QString>{"Distribuidora de medicamentos",
                                                    "Droguería de especialidades"});
    o.dependencia = findByCode(dependencies(), QString::number(o.dependencyCode))->name;
    if (!pharmacy) o.origenDelFinanciamiento = o.dependencyCode == 23 ? "Privado" : "Público";
    o.domicilio = someAddress(random);
    if (index % 17 != 5) o.depto = inventedPlace(random);
    o.provincia = province.name;
    o.telefonos = somePhones(random, index % 11 == 3);
    // Indices 8, 55 and 102 have no position. The "null" latitude is set inside this branch
    // because it needs one: index 2405 matches both tests and stays without.
    if (index % 47 != 8) {
        o.coordenadasDeMapa = positionIn(o.provinceIndex, random);
        if (index % 53 == 20) o.coordenadasDeMapa->latitud = "null";
    }
    return o;
}

std::vector<Outlet> makeMany(Random& random, int count, OutletKind kind) {
    std::vector<Outlet> all;
    all.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) all.push_back(makeOne(random, i, kind));
    return all;
}

}  // namespace

std::vector<Outlet> makePharmacies(Random& random, int count) {
    return makeMany(random, count, OutletKind::Pharmacy);
}

std::vector<Outlet> makeDrugstores(Random& random, int count) {
    return makeMany(random, count, OutletKind::Drugstore);
}

}  // namespace sample_registry
