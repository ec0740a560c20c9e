#pragma once
// The configured instances as the program works with them: each instance read from the
// local tables and linked to the application and REST type records its codes name.
#include <vector>

#include "definition/app_instance.h"
#include "definition/qorvane_application.h"
#include "definition/rest_type.h"
#include "util/result.h"

namespace plexar {

class LocalDataRepository;
class Log;

class ExistingRecords final {
public:
    ExistingRecords() = delete;

    // Every instance of the local tables, in table order, each a fresh object with its
    // application and REST type attached where one matches. Fails when the instances
    // cannot be read; applications or REST types that cannot be read are written to `log`
    // and attached to none.
    static Result<std::vector<AppInstance>> findExistingAppInstanceRecords(const LocalDataRepository& localTables,
                                                                          const Log& log);

    // Links each instance to the application whose code equals its application code, letter
    // case ignored; the last match in `applications` order wins, and an instance or
    // application without a code matches nothing.
    static void attachApplications(std::vector<AppInstance>& instances,
                                   const std::vector<QorvaneApplication>& applications);
    // Links each instance to the REST type whose lower-cased code equals the instance's
    // code as it stands; the last match wins.
    static void attachRestTypes(std::vector<AppInstance>& instances, const std::vector<RestType>& restTypes);
};

}  // namespace plexar
