#include "establishments.h"

#include "code_tables.h"
#include "invented_names.h"
#include "provinces.h"
#include "record_parts.h"

namespace sample_registry {

namespace {

const std::vector<std::pair<int, int>> kTypologyWeights = {
    {50, 40}, {10, 14}, {51, 10}, {52, 8}, {53, 8}, {11, 4}, {12, 4}, {13, 4}, {14, 4}, {15, 4}};
const std::vector<std::pair<int, int>> kDependencyWeights = {
    {21, 35}, {22, 25}, {23, 20}, {27, 5}, {20, 3}, {25, 2}, {26, 2},
    {28, 2},  {29, 2},  {24, 1},  {30, 1}, {31, 1}, {32, 2}};

QString nameFor(int typology, Random& random) {
    const QString surname = inventedSurname(random);
    const QString place = inventedPlace(random);
    switch (typology) {
        case 10:
            return random.pick(std::vector<QString>{"Hospital " + surname,
                                                    "Hospital Zonal " + place,
                                                    "Sanatorio " + surname, "Clínica " + surname});
        case 11:
            return "Hospital Pediátrico " + surname;
        case 12:
            return "Maternidad " + surname;
        case 13:
            return "Clínica de Salud Mental " + place;
        case 14:
            return "Instituto Médico " + surname;
        case 15:
            return "Residencia Geriátrica " + place;
        case 50:
            return random.pick(std::vector<QString>{
                "Centro de Atención Primaria N° " + QString::number(random.between(1, 140)),
                "Centro de Salud Barrio " + place, "Posta Sanitaria " + place,
                "Unidad Sanitaria " + place});
        case 51:
            return "Centro de Diagnóstico " + surname;
        case 52:
            return random.pick(std::vector<QString>{"Centro de Rehabilitación " + place,
                                                    "Centro de Diálisis " + surname});
        default:
            return random.pick(std::vector<QString>{"Vacunatorio " + place,
                                                    "Banco de Sangre " + place,
                                                    "Servicio de Traslados " + surname});
    }
}

QString categoryFor(int typology, Random& random) {
    if (hasInpatientCare(typology)) {
        return random.pick(std::vector<QString>{"Bajo riesgo", "Mediano riesgo", "Alto riesgo"});
    }
    return random.pick(std::vector<QString>{"Sin categorizar", "Nivel I", "Nivel II"});
}

Flags membershipsFor(int typology, Random& random) {
    const bool hospital = hasInpatientCare(typology);
    const std::vector<std::pair<QString, int>> shares = {
        {"registroKERPA", hospital ? 60 : 5},
        {kCaspulFlag, typology == 50 ? 55 : 8},
        {"planSorvo", 30},
        {"programaBravidos", 20},
        {"sistemaNacionalVigilanciaSalud", 25},
        {"redDirectoresHospitales", hospital ? 40 : 2},
        {kPelunaFlag, typology == 50 || typology == 53 ? 60 : 15},
        {"redEstablecimientosCCC", hospital ? 12 : 1},
        {kHalvikFlag, hospital ? 45 : (typology == 53 ? 30 : 3)},
        {"registroMONDRA", hospital ? 15 : 4},
    };
    Flags flags;
    for (const auto& [flag, share] : shares) {
        if (random.percent(8)) continue;  // a flag the registry left out
        flags.emplace_back(flag, random.percent(share) ? "SI" : "NO");
    }
    return flags;
}

std::vector<Service> servicesFor(int typology, Random& random, int count) {
    static const std::vector<QString> names = {
        "Guardia",     "Clínica médica", "Pediatría",       "Odontología",   "Vacunatorio",
        "Laboratorio", "Radiología",     "Ecografía",       "Cardiología",   "Ginecología",
        "Obstetricia", "Kinesiología",   "Salud mental",    "Traumatología", "Oftalmología",
        "Nutrición",   "Hemoterapia",    "Cirugía general", "Neonatología",  "Fonoaudiología"};
    std::vector<Service> services;
    const int start = random.below(static_cast<int>(names.size()));
    for (int i = 0; i < count; ++i) {
        const auto& name = names[static_cast<std::size_t>((start + i * 7) % names.size())];
        const bool offered = hasInpatientCare(typology) ? random.percent(85) : random.percent(70);
        services.push_back({name, offered ? "SI" : "NO"});
    }
    return services;
}

Beds bedsFor(Random& random, bool withoutGeneralAvailable) {
    static const std::vector<QString> kinds = {"TerapiaIntensivaAdultos",
                                               "CuidadosEspeciales",
                                               "Neonatologia",
                                               "Pediatricas",
                                               "Maternidad",
                                               "Generales",
                                               "TerapiaIntensivaPediatricas",
                                               "NoDiscriminadas",
                                               "UsoTransitorio",
                                               "InternacionProlongada"};
    Beds beds;
    int licensed = 0;
    int working = 0;
    int available = 0;
    std::vector<std::pair<QString, int>> counts;
    for (const auto& kind : kinds) {
        const int habilitadas =
            kind == "Generales" ? random.between(10, 120) : random.between(0, 20);
        const int funcionando = habilitadas - random.between(0, habilitadas / 4);
        const int disponibles = random.between(0, funcionando);
        licensed += habilitadas;
        working += funcionando;
        available += disponibles;
        counts.emplace_back("camas" + kind + "Habilitadas", habilitadas);
        counts.emplace_back("camas" + kind + "Funcionando", funcionando);
        if (!(withoutGeneralAvailable && kind == "Generales")) {
            counts.emplace_back("camas" + kind + "Disponibles", disponibles);
        }
    }
    beds.counts = {{"totalCamasFuncionando", working},
                   {"totalCamasHabilitadas", licensed},
                   {"totalCamasDisponibles", available}};
    beds.counts.insert(beds.counts.end(), counts.begin(), counts.end());
    return beds;
}

Establishment makeOne(Random& random, int index) {
    Establishment e;
    e.provinceIndex = pickProvince(random, index, 24 * 20);
    const Province& province = provinces()[static_cast<std::size_t>(e.provinceIndex)];
    e.typologyCode = weightedCode(random, kTypologyWeights);
    e.dependencyCode = weightedCode(random, kDependencyWeights);
    e.codigo = QString("%1%2%3")
                   .arg(province.filterCode.toInt(), 2, 10, QChar('0'))
                   .arg(e.typologyCode, 2, 10, QChar('0'))
                   .arg(index + 1, 10, 10, QChar('0'));

    QString name = nameFor(e.typologyCode, random);
    if (index % 97 == 5)
        name = "Consultorios " + inventedWord(random) + " & " + inventedWord(random);
    if (index % 53 == 11) name = doublyEncoded("Policlínica Señora de " + inventedWord(random));
    e.nombre = index % 401 == 17 ? QString() : name;

    if (random.percent(60))
        e.gln = QString::number(7790000000000LL + random.between(0, 999999));
    else if (random.percent(25))
        e.gln = QString();
    e.tipologia = findByCode(typologies(), QString::number(e.typologyCode))->name;
    e.categoriaDeLaTipologia = categoryFor(e.typologyCode, random);
    e.dependencia = findByCode(dependencies(), QString::number(e.dependencyCode))->name;
    e.origenDelFinanciamiento = e.dependencyCode == 23 ? "Privado" : "Público";
    if (random.percent(90)) {
        e.cuit = QString("30-%1-%2").arg(random.between(50000000, 71999999)).arg(random.below(10));
    }
    e.regionSanitaria = "Región Sanitaria " + QString::number(random.between(1, 12));
    e.domicilio = someAddress(random);
    e.localidad = index % 71 == 8 ? doublyEncoded("Santa María de " + inventedWord(random))
                                  : inventedPlace(random);
    e.depto = random.percent(95) ? Text(inventedPlace(random)) : Text();
    if (index % 331 != 20) e.provincia = province.name;
    e.telefonos = somePhones(random, index % 9 == 4);

    if (index % 37 == 3)
        e.participaciones = Flags{};
    else if (index % 43 != 1)
        e.participaciones = membershipsFor(e.typologyCode, random);

    if (index % 89 != 4) {
        e.coordenadasDeMapa = positionIn(e.provinceIndex, random);
        if (index % 61 == 9) e.coordenadasDeMapa->latitud = "null";
    }
    e.place = placeOf(e.coordenadasDeMapa);

    const int serviceCount = index % 29 == 0 ? 0 : (index % 31 == 1 ? 1 : random.between(2, 12));
    e.prestaciones = servicesFor(e.typologyCode, random, serviceCount);
    if (hasInpatientCare(e.typologyCode)) e.camas = bedsFor(random, index % 13 == 0);
    return e;
}

}  // namespace

std::vector<Establishment> makeEstablishments(Random& random, int count) {
    std::vector<Establishment> all;
    all.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) all.push_back(makeOne(random, i));
    return all;
}

}  // namespace sample_registry
