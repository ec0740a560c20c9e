#pragma once
// One background job queued with the scheduler: the preload of the lists of
// values of a logged-in back-end instance.
#include <string>

#include "definition/app_instance.h"
#include "util/enums.h"

namespace plexar {

struct Request {
    std::string name;  // bare value name of the instance's EntityType, e.g. "oracleCloud"
    RequestStatus status = RequestStatus::scheduled;
    AppInstance instance;
};

}  // namespace plexar
