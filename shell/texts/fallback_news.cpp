/*
 * Builds a fixed set of news records in memory, each from three literals through one helper, so
 * the strip has something to show without a request.
 */
#include "shell/texts/fallback_news.h"

namespace zv::shell::texts {

namespace {

kit::SimplifiedElement item(const char* titulo, const char* fecha, const char* detalle) {
    using kit::SimplifiedElement;
    // The keys must match those the news screens read. All three values are text, the date
    // included: it is a phrase to display and is not parsed or used for sorting.
    return SimplifiedElement::Record({{"titulo", SimplifiedElement::Text(titulo)},
                                      {"fecha", SimplifiedElement::Text(fecha)},
                                      {"detalle", SimplifiedElement::Text(detalle)}});
}

}  // namespace

// Each call builds a new list, so a caller may change or move its own. In `detalle` a "\n" ends a
// paragraph, and the next one starts with a space.
std::vector<kit::SimplifiedElement> fallbackNews() {
    return {
        item("Zelbor Vorivi, la guía de salud en su teléfono", "Lunes, 3 de junio de 2024",
             "Con Zelbor Vorivi puede consultar desde su teléfono los registros del sistema de "
             "información de salud: establecimientos, profesionales, farmacias, droguerías y "
             "centros de vacunación y de donación de sangre.\n"
             " La aplicación también encuentra los establecimientos más cercanos a su posición."),
        item("Centros de vacunación de todo el país", "Martes, 11 de junio de 2024",
             "El registro de centros de vacunación reúne los datos de contacto y la ubicación de "
             "cada centro.\n"
             " Busque un centro por su nombre o elija una provincia para ver el listado "
             "completo.\n"
             " Recuerde consultar los horarios de atención antes de acercarse."),
        item("Escríbanos sus consultas", "Viernes, 21 de junio de 2024",
             "Desde la pantalla de mensajes puede enviar sus consultas y sugerencias al equipo de "
             "soporte.\n"
             " Cada mensaje se lee y se responde a la brevedad."),
    };
}

}  // namespace zv::shell::texts
