#pragma once
// The messages a session's form message bar showed.
#include <cstdint>
#include <string>
#include <vector>

namespace plexar {

// The messages the form message bar showed during the run, and the colour of the last.
struct FormMessages {
    std::vector<std::string> sessionFormMessages;
    std::uint32_t formMessageBackgroundColor = 0xFFFFFF00;
};

}  // namespace plexar
