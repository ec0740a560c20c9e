#pragma once
// What a screen asks of an open form. An event carries no data: the document is the
// service's, and the kind of load (read, get, fetch, copy, copy to new) is read from
// the stored event by the load road.
#include "util/enum_traits.h"

namespace plexar {

PLEXAR_ENUM(FormHeaderEvent, read, get, fetch, create, copy, print, share, export_, copyToNew, update,
            updateEntityDefinition, resetEntityDefinition, refresh);

}  // namespace plexar
