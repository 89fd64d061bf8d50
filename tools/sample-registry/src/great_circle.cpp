/*
 * Works out a surface distance from two coordinate pairs in a single calculation that keeps no
 * state.
 */
#include "great_circle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sample_registry {

double greatCircleKm(double latitude1, double longitude1, double latitude2, double longitude2) {
    constexpr double kEarthRadiusKm = 6371.0088;
    constexpr double kRadians = std::numbers::pi / 180.0;
    const double dLatitude = (latitude2 - latitude1) * kRadians;
    const double dLongitude = (longitude2 - longitude1) * kRadians;
    // The squared sines make the sign and full turns irrelevant: a longitude difference of 359
    // degrees counts as 1.
    const double a = std::pow(std::sin(dLatitude / 2), 2) +
                     std::cos(latitude1 * kRadians) * std::cos(latitude2 * kRadians) *
                         std::pow(std::sin(dLongitude / 2), 2);
    // Rounding can push a a hair above 1 for antipodal points.
    return 2 * kEarthRadiusKm * std::asin(std::sqrt(std::clamp(a, 0.0, 1.0)));
}

}  // namespace sample_registry
