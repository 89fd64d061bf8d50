#include "code_tables.h"

namespace sample_registry {

const std::vector<CodedName>& typologies() {
    static const std::vector<CodedName> table = {
        {10, "Establecimiento de salud con internación general"},
        {11, "Establecimiento de salud con internación especializada en pediatría"},
        {12, "Establecimiento de salud con internación especializada en maternidad"},
        {13, "Establecimiento de salud con internación especializada en salud mental"},
        {14, "Establecimiento de salud con internación especializada en otras especialidades"},
        {15, "Establecimiento de salud con internación especializada en tercera edad"},
        {50, "Establecimiento de salud sin internación de diagnóstico y tratamiento"},
        {51, "Establecimiento de salud sin internación de diagnóstico"},
        {52, "Establecimiento de salud sin internación de tratamiento"},
        {53, "Establecimiento de salud complementario"},
    };
    return table;
}

bool hasInpatientCare(int typologyCode) {
    return typologyCode >= 10 && typologyCode <= 15;
}

const std::vector<CodedName>& dependencies() {
    static const std::vector<CodedName> table = {
        {20, "Nacional"},
        {21, "Provincial"},
        {22, "Municipal"},
        {23, "Privado"},
        {24, "FF/AA"},
        {25, "Universitario Público"},
        {26, "Universitario Privado"},
        {27, "Obra Social"},
        {28, "Mutual"},
        {29, "Mixta"},
        {30, "Otros"},
        {31, "Servicio Penitenciario Federal"},
        {32, "Servicio Penitenciario Provincial"},
    };
    return table;
}

const std::vector<CodedName>& professions() {
    static const std::vector<CodedName> table = {
        {14, "Médico"},
        {15, "Enfermero"},
        {35, "Odontólogo"},
        {37, "Farmacéutico"},
        {2, "Kinesiólogo"},
        {4, "Fonoaudiólogo"},
        {5, "Nutricionista"},
        {6, "Obstétrica/o"},
        {7, "Bioquímico"},
        {9, "Trabajador social"},
        {36, "Licenciado en enfermería"},
        {42, "Licenciado en radiología"},
        {47, "Médico veterinario"},
        {32, "Auxiliar en enfermería"},
        {33, "Auxiliar de laboratorio"},
        {114, "Auxiliar de farmacia"},
        {21, "Técnico de laboratorio"},
        {22, "Técnico radiólogo"},
        {28, "Podólogo"},
        {93, "Técnico en emergencia médica"},
        {100, "Acompañante terapéutico"},
    };
    return table;
}

const CodedName* findByCode(const std::vector<CodedName>& table, const QString& code) {
    bool ok = false;
    const int value = code.toInt(&ok);
    if (!ok) return nullptr;
    for (const auto& entry : table) {
        if (entry.code == value) return &entry;
    }
    return nullptr;
}

}  // namespace sample_registry
