/*
 * Finds out which user's programs listen at a loopback address, from the kernel's socket tables.
 * listeningSocketsIn turns the text of a table into ListeningSocket entries, and
 * listeningSocketsOfThisMachine joins those of both IP families. checkOwnLoopbackServer reads no
 * table itself: it takes the sockets it is given, expands the address's host into loopback
 * addresses and matches the two through takesConnectionsTo. Addresses are held as 16 bytes in
 * network order throughout, an IPv4 one with twelve zero bytes after it, so that whole arrays can
 * be compared.
 */
#include "auth/loopback_listeners.h"

#include <arpa/inet.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>

#include "util/text_basics.h"
#include "util/uri.h"

namespace plexar {
namespace {

constexpr std::string_view kListenState = "0A";
constexpr std::array<std::uint8_t, 16> kAnyAddress{};
constexpr std::array<std::uint8_t, 16> kIpv6Loopback{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};

// The whole text has to be hexadecimal digits that fit the type: "F8EE" gives 63726, while an
// empty text, a trailing character or an overflow gives none.
template <typename Number>
std::optional<Number> hexNumber(std::string_view text)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, 16);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

// "0100007F:F8EE": the address as the kernel writes it, each group of four bytes as the
// number this machine reads them as, and the port.
std::optional<ListeningSocket> socketAt(std::string_view text, bool ipv6)
{
    // Eight or 32 digits for the address, then a colon and four digits for the port:
    // "0100007F:F8EE" has 8 + 5 = 13 characters.
    const std::size_t hexDigits = ipv6 ? 32 : 8;
    if (text.size() != hexDigits + 5 || text[hexDigits] != ':')
        return std::nullopt;
    ListeningSocket socket;
    socket.ipv6 = ipv6;
    for (std::size_t group = 0; group < hexDigits / 8; ++group) {
        const auto word = hexNumber<std::uint32_t>(text.substr(group * 8, 8));
        if (!word)
            return std::nullopt;
        // Copying the number's memory undoes the way the kernel printed it. On a little-endian
        // machine "0100007F" is the number 0x0100007F, whose bytes lie in memory as 7F 00 00 01,
        // which is 127.0.0.1.
        std::memcpy(socket.address.data() + group * 4, &*word, 4);
    }
    const auto port = hexNumber<std::uint16_t>(text.substr(hexDigits + 1));
    if (!port)
        return std::nullopt;
    socket.port = *port;
    return socket;
}

// A loopback address: whether it is an IPv6 one, and its bytes (an IPv4 one's first four).
using LoopbackAddress = std::pair<bool, std::array<std::uint8_t, 16>>;

// The loopback addresses a host names; none for a host that is not a loopback one.
std::vector<LoopbackAddress> loopbackAddressesOf(std::string host)
{
    host = toLowerText(host);
    // An IPv6 host may come in a URL's brackets, which inet_pton does not read: "[::1]" becomes
    // "::1".
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    std::array<std::uint8_t, 16> ipv4{127, 0, 0, 1};
    if (host == "localhost" || host.ends_with(".localhost"))
        return {{false, ipv4}, {true, kIpv6Loopback}};
    if (::inet_pton(AF_INET, host.c_str(), ipv4.data()) == 1)
        return ipv4[0] == 127 ? std::vector<LoopbackAddress>{{false, ipv4}} : std::vector<LoopbackAddress>{};
    std::array<std::uint8_t, 16> ipv6{};
    if (::inet_pton(AF_INET6, host.c_str(), ipv6.data()) != 1)
        return {};
    if (ipv6 == kIpv6Loopback)
        return {{true, ipv6}};
    const bool mappedIpv4 = std::all_of(ipv6.begin(), ipv6.begin() + 10, [](std::uint8_t b) { return b == 0; })
                            && ipv6[10] == 0xFF && ipv6[11] == 0xFF && ipv6[12] == 127;
    if (!mappedIpv4)
        return {};
    std::array<std::uint8_t, 16> mapped{ipv6[12], ipv6[13], ipv6[14], ipv6[15]};
    return {{false, mapped}};
}

// Whether the socket takes a connection to the address: one listening on it, or on all
// addresses of its family (an IPv6 one on all addresses takes IPv4 connections too, as
// does one on the IPv4 address mapped into IPv6).
bool takesConnectionsTo(const ListeningSocket& socket, bool ipv6, const std::array<std::uint8_t, 16>& address)
{
    if (socket.ipv6 == ipv6)
        return socket.address == address || socket.address == kAnyAddress;
    // The families differ here. An IPv4 socket takes no IPv6 connection, so what goes on below is
    // an IPv6 socket and an IPv4 address.
    if (ipv6 || !socket.ipv6)
        return false;
    if (socket.address == kAnyAddress)
        return true;
    const bool mapped = std::all_of(socket.address.begin(), socket.address.begin() + 10, [](std::uint8_t b) { return b == 0; })
                        && socket.address[10] == 0xFF && socket.address[11] == 0xFF;
    const bool sameOrAny = std::equal(address.begin(), address.begin() + 4, socket.address.begin() + 12)
                           || std::all_of(socket.address.begin() + 12, socket.address.end(), [](std::uint8_t b) { return b == 0; });
    return mapped && sameOrAny;
}

std::optional<std::string> fileText(const char* path)
{
    std::ifstream file(path);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    // Read as a stream to its end, because files under /proc report a size of 0.
    text << file.rdbuf();
    return text.str();
}

}  // namespace

std::vector<ListeningSocket> listeningSocketsIn(std::string_view table, bool ipv6)
{
    std::vector<ListeningSocket> sockets;
    std::istringstream lines{std::string(table)};
    std::string line;
    std::getline(lines, line);  // the heading
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state, queues, timer, retransmits, user;
        // The user id is the eighth column between blanks, as the two queues are joined by a colon
        // into one, and so are the timer's two values. A shorter line is passed over.
        if (!(fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> user))
            continue;
        if (state != kListenState)
            continue;
        auto socket = socketAt(local, ipv6);
        unsigned owner = 0;
        // The user id is written in decimal, unlike the address and the port.
        const auto [end, error] = std::from_chars(user.data(), user.data() + user.size(), owner);
        if (!socket || error != std::errc() || end != user.data() + user.size())
            continue;
        socket->user = owner;
        sockets.push_back(*socket);
    }
    return sockets;
}

Result<std::vector<ListeningSocket>> listeningSocketsOfThisMachine()
{
    const auto ipv4 = fileText("/proc/net/tcp");
    const auto ipv6 = fileText("/proc/net/tcp6");
    // One table is enough: a system without IPv6 has no tcp6, and its missing text is read as an
    // empty table.
    if (!ipv4 && !ipv6)
        return Error{"This system does not tell who listens at its ports"};
    std::vector<ListeningSocket> sockets = listeningSocketsIn(ipv4.value_or(""), false);
    for (const ListeningSocket& socket : listeningSocketsIn(ipv6.value_or(""), true))
        sockets.push_back(socket);
    return sockets;
}

bool namesLoopbackHost(const std::string& address)
{
    const auto uri = parseUri(address);
    return uri && !loopbackAddressesOf(uri->host).empty();
}

Result<> checkOwnLoopbackServer(const std::string& address, const std::vector<ListeningSocket>& sockets,
                                unsigned user)
{
    const auto uri = parseUri(address);
    // An address that cannot be parsed, or whose host is not a loopback one, passes without a look
    // at the sockets; this check judges loopback servers alone.
    if (!uri)
        return {};
    const auto addresses = loopbackAddressesOf(uri->host);
    if (addresses.empty())
        return {};
    const int port = uri->port.value_or(toLowerText(uri->scheme) == "https" ? 443 : 80);
    const std::string where = uri->host + ":" + std::to_string(port);
    bool heard = false;
    for (const ListeningSocket& socket : sockets) {
        if (socket.port != port)
            continue;
        for (const auto& [ipv6, loopback] : addresses) {
            if (!takesConnectionsTo(socket, ipv6, loopback))
                continue;
            if (socket.user != user)
                return Error{"The local sign-in server's port " + where
                             + " is held by a program of another user of this computer (user id "
                             + std::to_string(socket.user)
                             + "), which would receive the sign-in: the browser is not sent there. Stop that "
                               "program, start your sign-in server and press the button again"};
            // The search goes on after a match, because a later socket may belong to someone else.
            // For "localhost" a listener on either family will do.
            heard = true;
        }
    }
    if (!heard)
        return Error{"Nothing listens at " + where
                     + ", where the local sign-in server should answer: the browser is not sent there. Start the "
                       "sign-in server and press the button again"};
    return {};
}

}  // namespace plexar
