#include "screens/details/establishment_rows.h"

#include <array>
#include <utility>

#include "screens/details/common_rows.h"
#include "shell/texts/register_titles.h"

namespace zv::screens {

namespace {

void append(RowTable& rows, RowTable more) {
    for (auto& row : more) rows.push_back(std::move(row));
}

// The participation flags inside `participaciones`, each with its label.
RowTable participationRows() {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kFlags{{
        {"registroKERPA", ""},
        {"programaCaspul", "Programa Caspul: "},
        {"planSorvo", "Plan Sorvo: "},
        {"programaBravidos", "Programa Brávidos: "},
        {"sistemaNacionalVigilanciaSalud", "Sistema Nacional de Vigilancia de la Salud: "},
        {"redDirectoresHospitales", "Red de Directores de Hospitales: "},
        {"redPELUNA", "Red vacunatorios PELUNA: "},
        {"redEstablecimientosCCC", "Red de establecimientos de cardiopatías congénitas: "},
        {"sistemaNacionalSangre", "Sistema Nacional de Sangre: "},
        {"registroMONDRA", "Unidad centinela registro MONDRA: "},
    }};
    RowTable rows;
    for (const auto& [flag, label] : kFlags) {
        std::string text(label);
        if (flag == "registroKERPA") {
            text = "Registro de " + std::string(shell::texts::kKerpaRegisterTitle) + " (KERPA): ";
        }
        rows.push_back(labelled(std::move(text), {"participaciones", flag}));
    }
    return rows;
}

RowTable generalRows() {
    RowTable rows{
        titleLine({{"nombre"}}, "", 18, 5),
        titleLine({{"depto"}, {"provincia"}}, " - ", 12, 0),
        heading("DATOS GENERALES"),
        labelled("Código: ", {"codigo"}),
        labelled("GLN: ", {"gln"}),
        labelled("Tipología: ", {"tipologia"}),
        labelled("Categorización: ", {"categoriaDeLaTipologia"}),
        labelled("Dependencia: ", {"dependencia"}),
        labelled("Orígen del Financiamiento : ", {"origenDelFinanciamiento"}),
        labelled("CUIT: ", {"cuit"}, 0),
        heading("UBICACIÓN"),
        labelled("Región Sanitaria: ", {"regionSanitaria"}),
    };
    append(rows, addressRows());
    append(rows, {
                     labelled("Localidad: ", {"localidad"}),
                     labelled("Departamento: ", {"depto"}),
                     labelled("Provincia: ", {"provincia"}),
                 });
    append(rows, phoneRows());
    rows.push_back(heading("PARTICIPACIONES"));
    append(rows, participationRows());
    return rows;
}

// The heading at the top of the services and beds views: the first row stands 20 below it.
RowSpec topHeading(std::string text) {
    return {.element = RowElement::Title, .label = std::move(text), .size = 18, .gap = 20};
}

RowTable bedRows() {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 32> kCounts{{
        {"Total Camas Funcionando: ", "totalCamasFuncionando"},
        {"Total Camas Habilitadas: ", "totalCamasHabilitadas"},
        {"Total Camas Disponibles: ", "totalCamasDisponibles"},
        {"Camas Terapia Intensiva Adultos Habilitadas: ",
         "camasTerapiaIntensivaAdultosHabilitadas"},
        {"Camas Cuidados Especiales Funcionando: ", "camasCuidadosEspecialesFuncionando"},
        {"Camas Neonatologia Disponibles: ", "camasNeonatologiaDisponibles"},
        {"Camas Pediatricas Funcionando: ", "camasPediatricasFuncionando"},
        {"Camas Maternidad Funcionando: ", "camasMaternidadFuncionando"},
        {"Camas Generales Habilitadas: ", "camasGeneralesHabilitadas"},
        {"Camas Terapia Intensiva Pediatricas Funcionando: ",
         "camasTerapiaIntensivaPediatricasFuncionando"},
        {"Camas Terapia Intensiva Adultos Funcionando: ",
         "camasTerapiaIntensivaAdultosFuncionando"},
        {"Camas Generales Disponibles: ", "camasGeneralesDisponibles"},
        {"Camas No Discriminadas Habilitadas: ", "camasNoDiscriminadasHabilitadas"},
        {"Camas Uso Transitorio Habilitadas: ", "camasUsoTransitorioHabilitadas"},
        {"Camas Cuidados Especiales Habilitadas: ", "camasCuidadosEspecialesHabilitadas"},
        {"Camas Uso Transitorio Disponibles: ", "camasUsoTransitorioDisponibles"},
        {"Camas Maternidad Disponibles: ", "camasMaternidadDisponibles"},
        {"Camas Internacion Prolongada Funcionando: ", "camasInternacionProlongadaFuncionando"},
        {"Camas Generales Funcionando: ", "camasGeneralesFuncionando"},
        {"Camas Pediatricas Habilitadas: ", "camasPediatricasHabilitadas"},
        {"Camas Terapia Intensiva Pediatricas Disponibles: ",
         "camasTerapiaIntensivaPediatricasDisponibles"},
        {"Camas Internacion Prolongada Habilitadas: ", "camasInternacionProlongadaHabilitadas"},
        {"Camas Maternidad Habilitadas: ", "camasMaternidadHabilitadas"},
        {"Camas Uso Transitorio Funcionando: ", "camasUsoTransitorioFuncionando"},
        {"Camas Cuidados Especiales Disponibles: ", "camasCuidadosEspecialesDisponibles"},
        {"Camas Terapia Intensiva Pediatricas Habilitadas: ",
         "camasTerapiaIntensivaPediatricasHabilitadas"},
        {"Camas Internacion Prolongada Disponibles: ", "camasInternacionProlongadaDisponibles"},
        {"Camas No Discriminadas Funcionando: ", "camasNoDiscriminadasFuncionando"},
        {"Camas Terapia Intensiva Adultos Disponibles: ",
         "camasTerapiaIntensivaAdultosDisponibles"},
        {"Camas Pediatricas Disponibles: ", "camasPediatricasDisponibles"},
        {"Camas Neonatologia Funcionando: ", "camasNeonatologiaFuncionando"},
        {"Camas Neonatologia Habilitadas: ", "camasNeonatologiaHabilitadas"},
    }};
    RowTable rows{topHeading("CAMAS")};
    for (const auto& [label, count] : kCounts) {
        // The third total closes the totals' block.
        rows.push_back(labelled(std::string(label), {"camas", count},
                                count == "totalCamasDisponibles" ? 20 : 5));
    }
    return rows;
}

}  // namespace

const RowTable& establishmentGeneralRows() {
    static const RowTable rows = generalRows();
    return rows;
}

const RowTable& establishmentServiceRows() {
    // The name alone of each service offered, in the answer's order.
    static const RowTable rows{
        topHeading("PRESTACIONES"),
        {.parts = {{.path = {"nombre"}}},
         .shownWhen = {{.path = {"disponible"}, .equals = "SI"}},
         .each = {"prestaciones"}},
    };
    return rows;
}

const RowTable& establishmentBedRows() {
    static const RowTable rows = bedRows();
    return rows;
}

}  // namespace zv::screens
