/*
 * Holds a fixed list of news, built on the first call and shared by reference for the rest of the
 * program.
 */
#include "news.h"

namespace sample_registry {

const std::vector<NewsItem>& newsItems() {
    // Nothing sorts this list, and newsAnswer takes items from its front, so a new item belongs at
    // the top. The dates are plain day/month/year text. A body may hold a blank line as well as
    // single breaks, as the blood donation item does.
    static const std::vector<NewsItem> items = {
        {"Campaña de vacunación antigripal 2024", "15/04/2024",
         "Comenzó la campaña de vacunación antigripal en todo el país.\n"
         "Los centros de la red PELUNA atienden de lunes a viernes de 8 a 18 hs.\n"
         "Consulte el centro más cercano desde la aplicación."},
        {"Nuevo registro de droguerías", "02/04/2024",
         "El registro DUNEK incorpora los datos de habilitación de cada droguería.\n"
         "La consulta es pública y gratuita."},
        {"Semana de la donación de sangre", "25/03/2024",
         "Los centros HALVIK amplían su horario durante la semana de la donación.\n\n"
         "Recuerde concurrir con su documento de identidad y haber desayunado."},
        {"Actualización del listado de establecimientos", "11/03/2024",
         "Se actualizaron los datos de ubicación y teléfonos de los establecimientos.\n"
         "Si encuentra un dato erróneo, escríbanos desde la sección Mensajes."},
        {"Programa CASPUL: entrega de medicamentos esenciales", "26/02/2024",
         "Los centros del programa CASPUL entregan medicamentos esenciales sin cargo.\n"
         "Acérquese con su receta y su documento."},
    };
    return items;
}

}  // namespace sample_registry
