#pragma once
// The modules of an installed application. Its configuration files bring menu paths,
// each naming its module (module_name, as "Purchasing"); installing the application
// makes one module per name and groups them, by kind, into module groups of the
// application's back-end type, so that the back-end's start dashboard offers them as
// tiles and a tile leads to the module's menu paths.
#include "definition/qorvane_application.h"
#include "util/result.h"

namespace plexar {

class DbConnection;

// Replaces the module groups an earlier install of the application made (and their
// assignments) by those of its menu paths now in the database. A module that already
// exists under its code is assigned, not made again.
Result<> makeApplicationModules(DbConnection& db, const QorvaneApplication& application);

// Deletes the module groups an install of the application made, their assignments, and
// the modules no other group is assigned any more. Groups the user made are kept.
Result<> removeApplicationModules(DbConnection& db, const QorvaneApplication& application);

}  // namespace plexar
