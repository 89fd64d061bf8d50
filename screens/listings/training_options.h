/*
 * Holds the choices of a training filter as compile-time tables: one list of training types and
 * three lists of trainings, where an option pairs a label with its code. The two tables at the end
 * wrap these arrays, the types as direct options and the trainings as sub-lists, so the trainings
 * on offer depend on the type picked first. An option written with {} has a label and no code. No
 * training code occurs twice across the three lists, so a code identifies its training without the
 * type.
 */
#pragma once

#include <array>

#include "screens/listings/filter_option_table.h"

namespace zv::screens {

namespace training_options {
// The kind of training only selects the trainings offered; its codes are never sent, and
// "Tecnicatura" has none.
inline constexpr std::array<FilterOption, 4> kTrainingType{{
    {"Seleccione", {}},
    {"Grado Universitario", "1"},
    {"Auxiliarato", "2"},
    {"Tecnicatura", {}},
}};
// "Grado Universitario". The services' code list holds one more code, "134", that no label
// names; no choice can reach it, so it is left out.
inline constexpr std::array<FilterOption, 26> kTrainingA{{
    {"Psicopedagogo", "1"},
    {"Kinesiólogo", "2"},
    {"Terapista ocupacional", "3"},
    {"Fonoaudiólogo", "4"},
    {"Nutricionista", "5"},
    {"Obstétrica/o", "6"},
    {"Bioquímico", "7"},
    {"Profesional de análisis clínicos", "8"},
    {"Trabajador social", "9"},
    {"Biólogo", "10"},
    {"Microbiólogo", "11"},
    {"Bacteriólogo", "12"},
    {"Tecnología alimentaria", "13"},
    {"Médico", "14"},
    {"Odontólogo", "35"},
    {"Licenciado en enfermería", "36"},
    {"Farmacéutico", "37"},
    {"Licenciado en prótesis y órtesis", "38"},
    {"Musicoterapeuta", "39"},
    {"Psicomotricista", "40"},
    {"Licenciado en radiología", "42"},
    {"Licenciado en producción de bioimágenes", "43"},
    {"Genetista", "44"},
    {"Licenciado en educación para la salud", "45"},
    {"Médico veterinario", "47"},
    {"Saneamiento ambiental", "53"},
}};
// "Auxiliarato".
inline constexpr std::array<FilterOption, 19> kTrainingB{{
    {"Auxiliar en enfermería", "32"},
    {"Auxiliar de laboratorio", "33"},
    {"Auxiliar en odontología", "34"},
    {"Auxiliar en geriatría", "101"},
    {"Auxiliar acompañante terapéutico", "103"},
    {"Auxiliar en patología", "105"},
    {"Auxiliar de esterilización", "110"},
    {"Auxiliar de hemoterapia", "111"},
    {"Auxiliar de radiología", "113"},
    {"Auxiliar de farmacia", "114"},
    {"Auxiliar agente sanitario", "117"},
    {"Auxiliar de estadística", "119"},
    {"Auxiliar de bromatología", "121"},
    {"Auxiliar dietista", "123"},
    {"Cosmetólogo", "124"},
    {"Auxiliar en electroencefalografia", "126"},
    {"Auxiliar de veterinaria", "130"},
    {"Auxiliar agente de propaganda médica", "131"},
    {"Auxiliar de cirugía", "139"},
}};
// "Tecnicatura".
inline constexpr std::array<FilterOption, 29> kTrainingC{{
    {"Enfermero", "15"},
    {"Tecnico superior en esterilización", "16"},
    {"Instrumentador quirúrgico", "17"},
    {"Técnico en hemoterapia", "18"},
    {"Técnico en prácticas cardiológicas", "19"},
    {"Técnico en neurofisiología", "20"},
    {"Técnico de laboratorio", "21"},
    {"Técnico radiólogo", "22"},
    {"Técnico diálisis", "23"},
    {"Técnico en citología", "24"},
    {"Técnico en prótesis dental", "25"},
    {"Técnico en prótesis y órtesis", "26"},
    {"Técnico óptico", "27"},
    {"Podólogo", "28"},
    {"Técnico en estadística", "29"},
    {"Técnico en alimentos", "30"},
    {"Técnico en farmacia", "31"},
    {"Técnico en anestesia", "58"},
    {"Profesor en educación especial", "68"},
    {"Técnico en obstetricia", "77"},
    {"Agente sanitario", "85"},
    {"Técnico en emergencia médica", "93"},
    {"Técnico en saneamiento ambiental", "95"},
    {"Agente propaganda médica", "97"},
    {"Acompañante terapéutico", "100"},
    {"Técnico nutricionista", "135"},
    {"Técnico en rehabilitación", "136"},
    {"Técnico en trabajo social", "137"},
    {"Técnico administración en salud", "138"},
}};
}  // namespace training_options

// No wsName is given here, in keeping with type codes that are never sent. "Seleccione" and
// "Tecnicatura" both lack a code, so a code alone cannot tell those two apart; only the label or
// the position can.
inline constexpr FilterOptionTable TrainingTypeOptions{.value = training_options::kTrainingType};
// The sub-lists stand in the order of the types after "Seleccione": A for "Grado Universitario", B
// for "Auxiliarato", C for "Tecnicatura". Keep both orders in step when a type is added or moved.
// Codes are not positions: "Odontólogo" is the fifteenth entry of the first list and has "35", so
// a moved label must take its code along. The array sizes are written out by hand; one larger than
// its entries would compile and end the list with default, unlabelled options.
inline constexpr FilterOptionTable TrainingOptions{
    .wsName = "profesion",
    .subLists = {training_options::kTrainingA, training_options::kTrainingB,
                 training_options::kTrainingC}};

}  // namespace zv::screens
