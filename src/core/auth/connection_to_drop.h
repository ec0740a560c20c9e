#pragma once
// Which of the login listener's connections makes room when all its places are taken and
// another connection waits to be accepted. Whatever a connection has sent is read before
// this is asked, so a connection whose request came is answered, never dropped unread.
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "auth/listener_connection.h"

namespace plexar {

using ListenerConnections = std::vector<std::unique_ptr<ListenerConnection>>;

// An answered connection first (only its close is awaited); else, of those whose time to
// speak is up, the one that has sent the fewest bytes, and of those the one silent the
// longest. None while every connection is new: the one waiting is accepted once one
// becomes droppable (or ends), and a newer one cannot push out a browser that is still
// within its time to speak, however fast connections come.
std::optional<std::size_t> connectionToDrop(const ListenerConnections& connections,
                                            ListenerConnection::Clock::time_point now);

// When the first of them becomes droppable; none without connections.
std::optional<ListenerConnection::Clock::time_point> firstDroppableAt(const ListenerConnections& connections);

}  // namespace plexar
