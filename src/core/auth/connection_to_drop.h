#pragma once
// Which of the login listener's connections makes room when all its places are taken and
// another connection needs one. Whatever a connection has sent is read before this is
// asked, so a connection whose request came is answered, never dropped unread.
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "auth/listener_connection.h"

namespace plexar {

using ListenerConnections = std::vector<std::unique_ptr<ListenerConnection>>;

// An answered connection first (only its close is awaited); else one that has said nothing
// whole yet before one that has (a TLS hello the listener answered); and of those the one
// whose turn to send began first. A browser sends its request, and each of its handshake
// messages, at once: a connection that trickles holds its turn and gives its place up to
// one that speaks, however many trickle. None without connections.
std::optional<std::size_t> connectionToDrop(const ListenerConnections& connections);

}  // namespace plexar
