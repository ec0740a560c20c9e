#pragma once
// The cameras a scanner may use and the one its live view takes: the last in the list
// whose lens faces the back, else the first.
#include <cstddef>
#include <string>
#include <vector>

namespace plexar {

enum class LensDirection { front, back, external };

struct CameraDescription {
    std::string name;
    LensDirection lensDirection = LensDirection::external;
    int sensorOrientation = 0;  // degrees
};

std::size_t liveCameraIndex(const std::vector<CameraDescription>& cameras);

}  // namespace plexar
