#pragma once
// Starts the local server program, a program of its own outside this system. The
// program and its arguments are fixed by the implementation: nothing the user enters
// becomes part of the command.
#include "util/result.h"

namespace plexar {

class LocalServerLauncher {
public:
    virtual ~LocalServerLauncher() = default;
    // Succeeds once the program has started; fails with why it could not be.
    virtual Result<> start() = 0;
};

}  // namespace plexar
