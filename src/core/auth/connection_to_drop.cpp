#include "auth/connection_to_drop.h"

#include <algorithm>
#include <tuple>

namespace plexar {

std::optional<std::size_t> connectionToDrop(const ListenerConnections& connections,
                                            ListenerConnection::Clock::time_point now)
{
    // Smaller is dropped first.
    const auto rank = [](const ListenerConnection& connection) {
        return std::tuple(!connection.answered(), connection.bytesHeard(), connection.lastHeard());
    };
    std::optional<std::size_t> chosen;
    for (std::size_t i = 0; i < connections.size(); ++i) {
        if (connections[i]->droppableFrom() > now)
            continue;
        if (!chosen || rank(*connections[i]) < rank(*connections[*chosen]))
            chosen = i;
    }
    return chosen;
}

std::optional<ListenerConnection::Clock::time_point> firstDroppableAt(const ListenerConnections& connections)
{
    if (connections.empty())
        return std::nullopt;
    const auto first = std::ranges::min_element(connections, {}, &ListenerConnection::droppableFrom);
    return (*first)->droppableFrom();
}

}  // namespace plexar
