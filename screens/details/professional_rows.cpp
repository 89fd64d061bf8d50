#include "screens/details/professional_rows.h"

namespace zv::screens {

const RowTable& professionalRows() {
    static const RowTable rows{
        titleLine({{"apellido"}, {"nombre"}}, ", ", 18, 5),
        {.element = RowElement::Title,
         .label = "Codigo: ",
         .parts = {{.path = {"codigo"}}},
         .gap = 0,
         .shownWhen = {{.path = {"codigo"}}}},
        {.element = RowElement::Title,
         .label = "Documento: ",
         .parts = {{.path = {"tipoDocumento"}}, {.path = {"numeroDocumento"}}},
         .joiner = " - ",
         .gap = 0,
         .shownWhen = {{.path = {"tipoDocumento"}}, {.path = {"numeroDocumento"}}}},
        heading("MATRICULA"),
        // Four lines in one text: the layout starts a line at each break and drops the blank
        // before it.
        {.element = RowElement::Title,
         .parts = {{"Profesion: ", {"profesion"}},
                   {"Matricula: ", {"matricula"}},
                   {"Jurisdiccion: ", {"jurisdiccion"}},
                   {"Estado: ", {"estado"}}},
         .joiner = " \n",
         .gap = 10,
         .each = {"matriculas", "matricula"}},
    };
    return rows;
}

}  // namespace zv::screens
