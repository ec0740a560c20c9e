/*
 * Finds the connection to drop in one pass for the lowest rank; among equal ranks the lower index
 * wins.
 */
#include "auth/connection_to_drop.h"

#include <algorithm>
#include <tuple>

namespace plexar {

std::optional<std::size_t> connectionToDrop(const ListenerConnections& connections)
{
    if (connections.empty())
        return std::nullopt;
    // Smaller is dropped first.
    const auto rank = [](const std::unique_ptr<ListenerConnection>& connection) {
        // False sorts before true, so the negation puts answered connections first.
        return std::tuple(!connection->answered(), connection->spokeWhole(), connection->turnBegan());
    };
    const auto chosen = std::ranges::min_element(connections, {}, rank);
    return static_cast<std::size_t>(chosen - connections.begin());
}

}  // namespace plexar
