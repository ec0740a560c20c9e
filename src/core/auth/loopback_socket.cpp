#include "auth/loopback_socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <variant>

namespace plexar {

void FileHandle::reset()
{
    if (_descriptor >= 0)
        ::close(_descriptor);
    _descriptor = -1;
}

bool prepareDescriptor(int descriptor)
{
    const int flags = ::fcntl(descriptor, F_GETFL);
    return flags >= 0 && ::fcntl(descriptor, F_SETFL, flags | O_NONBLOCK) == 0
           && ::fcntl(descriptor, F_SETFD, FD_CLOEXEC) == 0;
}

namespace {

// Why a listening socket could not be made: an address the machine does not have, or the
// system's error.
struct Refusal {
    bool noSuchAddress = false;
    int error = 0;  // errno
};

Refusal refusalOf(int error, int noSuchAddress)
{
    return {error == noSuchAddress, error};
}

// A socket listening on `address`, or why there is none.
template <typename Address>
std::variant<FileHandle, Refusal> listenOn(const Address& address, int family)
{
    FileHandle socket(::socket(family, SOCK_STREAM, 0));
    if (socket.get() < 0)
        return refusalOf(errno, EAFNOSUPPORT);
    if (!prepareDescriptor(socket.get()))
        return Refusal{false, errno};
    // Lets the port be bound again while connections of an earlier listener linger in
    // TIME_WAIT; unlike SO_REUSEPORT it lets no second listener share it.
    const int yes = 1;
    ::setsockopt(socket.get(), SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    if (family == AF_INET6)
        ::setsockopt(socket.get(), IPPROTO_IPV6, IPV6_V6ONLY, &yes, sizeof(yes));
    if (::bind(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
        return refusalOf(errno, EADDRNOTAVAIL);
    if (::listen(socket.get(), SOMAXCONN) != 0)
        return Refusal{false, errno};
    return socket;
}

// "Port 63638 cannot be bound: Address already in use": the system's words for why.
Error cannotBind(int port, std::string_view where, const Refusal& refusal)
{
    return Error{"Port " + std::to_string(port) + " cannot be bound" + std::string(where) + ": "
                 + std::strerror(refusal.error)};
}

}  // namespace

Result<std::vector<FileHandle>> listenOnLoopback(int port, LoopbackAddresses addresses)
{
    if (port <= 0 || port > 65535)
        return Error{"Port " + std::to_string(port) + " is no port number"};
    std::vector<FileHandle> sockets;
    sockaddr_in ipv4{};
    ipv4.sin_family = AF_INET;
    ipv4.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ipv4.sin_port = htons(static_cast<std::uint16_t>(port));
    auto held = listenOn(ipv4, AF_INET);
    if (!std::holds_alternative<FileHandle>(held))
        return cannotBind(port, "", std::get<Refusal>(held));
    sockets.push_back(std::move(std::get<FileHandle>(held)));
    if (addresses == LoopbackAddresses::Ipv4AndIpv6) {
        sockaddr_in6 ipv6{};
        ipv6.sin6_family = AF_INET6;
        ipv6.sin6_addr = in6addr_loopback;
        ipv6.sin6_port = htons(static_cast<std::uint16_t>(port));
        held = listenOn(ipv6, AF_INET6);
        if (std::holds_alternative<FileHandle>(held))
            sockets.push_back(std::move(std::get<FileHandle>(held)));
        else if (!std::get<Refusal>(held).noSuchAddress)
            return cannotBind(port, " on ::1", std::get<Refusal>(held));
    }
    return sockets;
}

Result<std::pair<FileHandle, FileHandle>> wakePipe()
{
    int ends[2];
    if (::pipe(ends) != 0)
        return Error{"The login listener cannot be started: no pipe"};
    std::pair<FileHandle, FileHandle> pipe{FileHandle(ends[0]), FileHandle(ends[1])};
    if (!prepareDescriptor(ends[0]) || !prepareDescriptor(ends[1]))
        return Error{"The login listener cannot be started: no pipe"};
    return pipe;
}

}  // namespace plexar
