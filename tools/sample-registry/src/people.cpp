/*
 * Generates ministries, one per province, and health professionals with their licences, drawing
 * from a shared Random. As with outlets, the gaps and odd values sit at fixed indices.
 */
#include "people.h"

#include "code_tables.h"
#include "invented_names.h"
#include "provinces.h"
#include "record_parts.h"

namespace sample_registry {

namespace {

// Licences are drawn independently, so one person can hold two for the same profession.
Licence licenceFor(Random& random) {
    Licence licence;
    const CodedName& profession = random.pick(professions());
    licence.professionCode = profession.code;
    // Some registries keep professions in capitals; the app title-cases them.
    licence.profesion = random.percent(15) ? profession.name.toUpper() : profession.name;
    licence.matricula = QString::number(random.between(1000, 299999));
    licence.jurisdictionIndex = pickProvince(random, 1000, 0);
    licence.jurisdiccion = provinces()[static_cast<std::size_t>(licence.jurisdictionIndex)].name;
    licence.estado = random.percent(80)
                         ? "Vigente"
                         : random.pick(std::vector<QString>{"Suspendida", "Baja", "En trámite"});
    return licence;
}

}  // namespace

std::vector<Ministry> makeMinistries(Random& random) {
    std::vector<Ministry> all;
    const auto& table = provinces();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Province& province = table[i];
        Ministry m;
        m.codigo = QString::number(province.ministryCode);
        m.nombre = province.name == "CABA" ? QString("Ministerio de Salud de la Ciudad")
                                           : "Ministerio de Salud de " + province.name;
        m.localidad = inventedPlace(random);
        m.ministroDeSalud = random.pick(std::vector<QString>{"Lic. ", ""}) + givenNames(random) +
                            " " + inventedSurname(random);
        m.domicilio = someAddress(random);
        m.provincia = province.name;
        m.telefonos = somePhones(random, i == 5);
        // The table index doubles as the province index here, so ministries follow the order of
        // provinces().
        m.coordenadasDeMapa = positionIn(static_cast<int>(i), random);
        // Only the longitude becomes the text "null"; the latitude stays usable.
        if (i == 11) m.coordenadasDeMapa->longitud = "null";
        all.push_back(std::move(m));
    }
    return all;
}

std::vector<Professional> makeProfessionals(Random& random, int count) {
    std::vector<Professional> all;
    all.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Professional p;
        // Indices 3, 502 and 1001 keep an empty surname and skip its draws.
        if (i % 499 != 3) p.apellido = inventedSurname(random).toUpper();
        // Drawn even when the next line discards it, as it does for indices 7, 257 and 507.
        const QString names = givenNames(random);
        p.nombre = i % 250 == 7 ? QString() : (random.percent(20) ? names.toUpper() : names);
        // Codes run 300000, 300007, 300014, so they are distinct and the numbers between them
        // match nobody.
        p.codigo = QString::number(300000 + i * 7);
        p.tipoDocumento =
            random.percent(94) ? "DNI" : random.pick(std::vector<QString>{"LC", "LE", "Pasaporte"});
        p.numeroDocumento = QString::number(random.between(10000000, 45999999));
        // About 60 in 100 people get one licence, 28 get two (70 percent of the other 40) and 12
        // get three.
        const int licences = random.percent(60) ? 1 : (random.percent(70) ? 2 : 3);
        for (int k = 0; k < licences; ++k) p.matriculas.push_back(licenceFor(random));
        all.push_back(std::move(p));
    }
    return all;
}

}  // namespace sample_registry
