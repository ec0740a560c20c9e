#pragma once
// The statements that bring a database of an older stored version up to the
// current schema, in the order they run.
#include <string>
#include <string_view>
#include <vector>

#include "util/result.h"

struct sqlite3;

namespace plexar {

class Log;

struct UpgradeStep {
    std::string_view key;                 // "V_3" ... "V_11"
    int bound;                            // applies to stored versions 2 .. bound-1
    std::vector<std::string> statements;  // in order
};

// The upgrade map, keys in their order.
const std::vector<UpgradeStep>& upgradeSteps();

// The statements for a database whose stored version is `oldVersion`.
std::vector<std::string> upgradeStatements(int oldVersion);

// Runs the statements for `oldVersion` on `db`. An ALTER TABLE that fails because
// its column exists already or its table does not exist yet is skipped (the
// table repositories create missing tables); any other failure stops the upgrade
// with that error; a skipped one is written to `log`. Returns the number of statements
// that took effect.
Result<int> applyUpgrade(sqlite3* db, int oldVersion, const Log& log);

}  // namespace plexar
