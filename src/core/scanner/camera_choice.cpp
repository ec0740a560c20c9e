/*
 * Searches the list from its end; an empty list also gives 0, which is then no valid index.
 */
#include "scanner/camera_choice.h"

namespace plexar {

std::size_t liveCameraIndex(const std::vector<CameraDescription>& cameras)
{
    for (std::size_t i = cameras.size(); i > 0; --i) {
        if (cameras[i - 1].lensDirection == LensDirection::back)
            return i - 1;
    }
    return 0;
}

}  // namespace plexar
