#pragma once
// Request menus for the programs a back-end offers: for each program listed under
// "<base path>/SysProgramHeaderV", a program path in the "REQUEST" group copied from the
// stored SysProgramHeaderV path, and below it a form-only parameter path copied from the
// stored SysProgramLineSubmissionV path with one text field per program parameter.
// Existing request paths are not looked for: every run adds a new pair per program.
#include <cstddef>

#include "definition/qorvane_application.h"
#include "util/result.h"

namespace plexar {

class DbConnection;
struct DescriptionSource;

struct ProgramPathsOutcome {
    std::size_t programPaths = 0;
    std::size_t parameterPaths = 0;
    std::size_t fields = 0;
};

// Nothing is created, and nothing asked of the back-end, while either source path is
// missing from the store. A malformed program or parameter element ends the pass with an
// error; what was stored before stays stored. A path that cannot be stored is reported
// as an error once the pass is over, and the fields of an unstored parameter path are
// left out rather than stored without their path.
Result<ProgramPathsOutcome> createProgramPaths(const DescriptionSource& source, DbConnection& database,
                                               const QorvaneApplication& application);

}  // namespace plexar
