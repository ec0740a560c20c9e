#pragma once
// Who listens at the ports of this machine's loopback addresses. On Linux the system names
// the user of every listening socket (/proc/net/tcp and /proc/net/tcp6), so the browser can
// be sent to a sign-in server on this machine only while its port is held by a program of
// the user's own: a program of another user there would receive the sign-in's state.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "util/result.h"

namespace plexar {

struct ListeningSocket {
    std::array<std::uint8_t, 16> address{};  // an IPv4 address in its first four bytes
    bool ipv6 = false;
    int port = 0;
    unsigned user = 0;  // the user id of its owner
};

// The sockets in the LISTEN state of a table as /proc/net/tcp (`ipv6` false) or
// /proc/net/tcp6 writes it; a line that cannot be read is passed over.
std::vector<ListeningSocket> listeningSocketsIn(std::string_view table, bool ipv6);

// This machine's listening sockets, both tables read; fails when neither can be read (a
// system that does not tell).
Result<std::vector<ListeningSocket>> listeningSocketsOfThisMachine();
using ListeningSockets = std::function<Result<std::vector<ListeningSocket>>()>;

// Whether a browser may be sent to `address` for `user`: always where its host is not a
// loopback one; for a loopback host (127.0.0.0/8, ::1, localhost) only when a socket listens
// at its port there and every socket that would take the connection (its own address's, or
// one listening on all addresses) is `user`'s. Fails, saying so plainly, otherwise.
Result<> checkOwnLoopbackServer(const std::string& address, const std::vector<ListeningSocket>& sockets,
                                unsigned user);
// Whether the address's host is a loopback one, so that checkOwnLoopbackServer asks the sockets.
bool namesLoopbackHost(const std::string& address);

}  // namespace plexar
