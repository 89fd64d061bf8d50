/*
 * Holds the fixed province table and finds a row by its filter code. A row's position is the key
 * that records and queries store, and the weights in record_parts.cpp follow the same order, so a
 * row moved or added here needs the same change there.
 */
#include "provinces.h"

namespace sample_registry {

const std::vector<Province>& provinces() {
    // Built on the first call and then shared, so references to its rows stay valid until the
    // program ends.
    static const std::vector<Province> table = {
        {"CABA", "1", 1, -34.61, -58.44, 0.05},
        {"Buenos Aires", "2", 2, -36.40, -59.80, 1.80},
        {"Catamarca", "3", 3, -28.47, -65.78, 0.60},
        {"Córdoba", "6", 4, -31.42, -64.18, 1.00},
        {"Corrientes", "7", 5, -28.60, -58.20, 0.80},
        {"Chaco", "4", 6, -26.60, -60.30, 0.90},
        {"Chubut", "5", 7, -43.30, -66.50, 1.50},
        {"Entre Ríos", "8", 8, -32.00, -59.50, 0.80},
        {"Formosa", "9", 9, -25.50, -59.50, 0.80},
        {"Jujuy", "10", 10, -23.80, -65.50, 0.50},
        {"La Pampa", "11", 11, -36.80, -64.80, 1.00},
        {"La Rioja", "12", 12, -29.60, -67.00, 0.70},
        {"Mendoza", "13", 13, -33.50, -68.60, 0.90},
        {"Misiones", "14", 14, -26.90, -54.90, 0.50},
        {"Neuquén", "15", 15, -38.70, -69.80, 0.90},
        {"Río Negro", "16", 16, -40.00, -66.50, 1.30},
        {"Salta", "17", 17, -24.80, -65.00, 0.90},
        {"San Juan", "18", 18, -31.00, -68.90, 0.70},
        {"San Luis", "19", 19, -33.60, -66.00, 0.60},
        {"Santa Cruz", "20", 20, -48.80, -69.50, 1.50},
        {"Santa Fe", "21", 21, -31.40, -61.00, 1.00},
        {"Santiago del Estero", "22", 22, -27.80, -63.50, 0.90},
        {"Tucumán", "23", 23, -26.90, -65.30, 0.30},
        {"Tierra del Fuego", "24", 24, -54.00, -67.90, 0.40},
    };
    return table;
}

// Codes are compared as text, so "01" does not find "1". Code "6" gives index 3, Córdoba, whose
// ministry code is 4: the two numberings are not interchangeable.
int provinceIndexByFilterCode(const QString& code) {
    const auto& table = provinces();
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].filterCode == code) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace sample_registry
