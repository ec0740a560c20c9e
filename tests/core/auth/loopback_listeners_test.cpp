/*
 * Checks three steps that build on one another: reading the system's socket tables into
 * ListeningSocket values, judging from such values whether the browser may be sent to an address,
 * and listing the sockets really open on this machine. The first two tests work on text and
 * sockets written out here, so their results depend on no running program. The last one opens real
 * ports, one of them as another user, and so needs a process that may change its user.
 */
#include "auth/loopback_listeners.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>

#include "core/auth/oauth_test_support.h"

namespace plexar {
namespace {

// The tables open with this line of column names; it must yield no socket, so the counts below
// cover the rows alone.
constexpr const char* kHeading =
    "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode\n";

// The tables as the system writes them: each address in groups of four bytes as this
// machine reads them, and the port.
TEST(LoopbackListeners, TheSystemsTablesAreReadAsItWritesThem)
{
    // State 0A is a listening socket and 01 an established connection, so only the first two rows
    // count. In 0100007F the bytes stand in reverse: 7F 00 00 01 is 127.0.0.1. The port is plain
    // hexadecimal: 1F90 is 8080 and 0016 is 22.
    const std::string ipv4 = std::string(kHeading)
        + "   0: 0100007F:1F90 00000000:0000 0A 00000000:00000000 00:00000000 00000000  1000        0 1 1\n"
          "   1: 00000000:0016 00000000:0000 0A 00000000:00000000 00:00000000 00000000     0        0 2 1\n"
          "   2: 0100007F:1F90 0100007F:C350 01 00000000:00000000 00:00000000 00000000  1000        0 3 1\n"
          "   3: not a line\n";
    const auto v4 = listeningSocketsIn(ipv4, false);
    ASSERT_EQ(v4.size(), 2u) << "a connection is no listener, and a line that cannot be read is passed over";
    // An IPv4 address fills the first four of the sixteen bytes and leaves the rest zero.
    const std::array<std::uint8_t, 16> loopback{127, 0, 0, 1};
    EXPECT_EQ(v4[0].address, loopback);
    EXPECT_EQ(v4[0].port, 8080);
    EXPECT_EQ(v4[0].user, 1000u);
    EXPECT_FALSE(v4[0].ipv6);
    EXPECT_EQ(v4[1].port, 22);
    EXPECT_EQ(v4[1].address, (std::array<std::uint8_t, 16>{}));

    // The reversal is within each group of four bytes, not over the whole address: the last group
    // 01000000 becomes 0, 0, 0, 1, which gives ::1.
    const std::string ipv6 = std::string(kHeading)
        + "   0: 00000000000000000000000001000000:1F90 00000000000000000000000000000000:0000 0A "
          "00000000:00000000 00:00000000 00000000 65534        0 4 1\n";
    const auto v6 = listeningSocketsIn(ipv6, true);
    ASSERT_EQ(v6.size(), 1u);
    EXPECT_EQ(v6[0].address, (std::array<std::uint8_t, 16>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(v6[0].user, 65534u);
    EXPECT_TRUE(v6[0].ipv6);
}

// The browser goes to a sign-in server on this machine only while a program of the user's
// own holds its port, on the address it names or on all addresses; one of another user
// there, on either family "localhost" names, keeps it away.
TEST(LoopbackListeners, OnlyTheUsersOwnProgramIsAServerToSendTheBrowserTo)
{
    constexpr unsigned kAnn = 1000;
    constexpr unsigned kOther = 65534;
    // Both helpers fix the port at 8080, so the case about another port writes its socket out in
    // full.
    const auto v4 = [](std::array<std::uint8_t, 16> address, unsigned user) {
        return ListeningSocket{address, false, 8080, user};
    };
    const auto v6 = [](std::array<std::uint8_t, 16> address, unsigned user) {
        return ListeningSocket{address, true, 8080, user};
    };
    const std::array<std::uint8_t, 16> loopback{127, 0, 0, 1};
    const std::array<std::uint8_t, 16> any{};
    const std::array<std::uint8_t, 16> ipv6Loopback{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    const std::array<std::uint8_t, 16> mapped{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 127, 0, 0, 1};
    struct Case {
        const char* name;
        std::string address;
        std::vector<ListeningSocket> sockets;
        std::string refusal;  // empty: the browser may go
    };
    const std::vector<Case> cases = {
        {"the user's own", "http://127.0.0.1:8080/authorize", {v4(loopback, kAnn)}, ""},
        {"the user's own on all addresses", "http://127.0.0.1:8080/authorize", {v4(any, kAnn)}, ""},
        {"another user's", "http://127.0.0.1:8080/authorize", {v4(loopback, kOther)},
         "port 127.0.0.1:8080 is held by a program of another user of this computer (user id 65534)"},
        {"another user's on all IPv6 addresses", "http://127.0.0.1:8080/authorize",
         {v4(loopback, kAnn), v6(any, kOther)}, "user id 65534"},
        {"another user's on the mapped address", "http://127.0.0.1:8080/a", {v6(mapped, kOther)}, "user id 65534"},
        {"another user's on ::1 of localhost", "http://localhost:8080/a", {v4(loopback, kAnn), v6(ipv6Loopback, kOther)},
         "user id 65534"},
        {"another user's on ::1", "http://[::1]:8080/a", {v6(ipv6Loopback, kOther)}, "user id 65534"},
        {"another user's at another port", "http://127.0.0.1:8080/a",
         {v4(loopback, kAnn), ListeningSocket{loopback, false, 8081, kOther}}, ""},
        {"another user's on another loopback address", "http://127.0.0.2:8080/a",
         {v4(loopback, kOther), v4({127, 0, 0, 2}, kAnn)}, ""},
        {"no one", "http://127.0.0.1:8080/authorize", {}, "Nothing listens at 127.0.0.1:8080"},
        {"no one at the scheme's port", "http://localhost/authorize", {v4(loopback, kAnn)}, "Nothing listens at localhost:80"},
        {"a server elsewhere", "https://sso.example.com/authorize", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The one case with example.com is the only address that is not loopback, which is why it
        // passes with no socket listed at all.
        EXPECT_EQ(namesLoopbackHost(c.address), c.address.find("example.com") == std::string::npos);
        const auto checked = checkOwnLoopbackServer(c.address, c.sockets, kAnn);
        if (c.refusal.empty()) {
            EXPECT_TRUE(checked) << checked.error();
            continue;
        }
        // Stops here if the address was accepted, since the next line reads an error that would
        // not exist.
        ASSERT_FALSE(checked);
        EXPECT_NE(checked.error().find(c.refusal), std::string::npos) << checked.error();
    }
}

// A program of another user listening at a port of this machine is named as that user's,
// one of this process as its own.
TEST(LoopbackListeners, ThisMachinesListenersAreKnownByTheirUser)
{
    const int port = test::freeLoopbackPort();
    const test::PortOfAnotherUser other(port);
    ASSERT_TRUE(other.held) << "holding a port as another user takes a process that may change its user";
    const int ownPort = test::freeLoopbackPort();
    const test::HeldPort own(ownPort);
    ASSERT_TRUE(own.held);
    // The listing is taken while both ports are held; a socket opened later would not be in it.
    const auto sockets = listeningSocketsOfThisMachine();
    ASSERT_TRUE(sockets) << sockets.error();
    const auto userAt = [&](int at) {
        const auto found = std::ranges::find(*sockets, at, &ListeningSocket::port);
        // A port that is not listed gives an empty optional, which equals no user id, so a missing
        // socket fails the comparison below.
        return found == sockets->end() ? std::optional<unsigned>() : found->user;
    };
    EXPECT_EQ(userAt(port), test::PortOfAnotherUser::kUser);
    EXPECT_EQ(userAt(ownPort), ::geteuid());
}

}  // namespace
}  // namespace plexar
