/*
 * Makes a frame source just to list its cameras, then discards it.
 */
#include "platform/frame_source.h"

namespace plexar {

bool cameraAvailable(const FrameSourceFactory& sources)
{
    return !sources()->cameras().empty();
}

}  // namespace plexar
