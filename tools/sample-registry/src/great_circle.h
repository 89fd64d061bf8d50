#pragma once

namespace sample_registry {

// Distance in kilometres between two points on a sphere of the Earth's mean radius
// (haversine formula), from latitudes and longitudes in degrees.
double greatCircleKm(double latitude1, double longitude1, double latitude2, double longitude2);

}  // namespace sample_registry
