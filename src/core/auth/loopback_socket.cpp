#include "auth/loopback_socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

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

Result<FileHandle> listenOnLoopback(int port)
{
    // The system's words for why, after what failed.
    const auto cannot = [port] {
        return Error{"Port " + std::to_string(port) + " cannot be bound: " + std::strerror(errno)};
    };
    if (port <= 0 || port > 65535)
        return Error{"Port " + std::to_string(port) + " is no port number"};
    FileHandle socket(::socket(AF_INET, SOCK_STREAM, 0));
    if (socket.get() < 0 || !prepareDescriptor(socket.get()))
        return cannot();
    // Lets the port be bound again while connections of an earlier listener linger in
    // TIME_WAIT; unlike SO_REUSEPORT it lets no second listener share it.
    const int yes = 1;
    ::setsockopt(socket.get(), SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::bind(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0
        || ::listen(socket.get(), SOMAXCONN) != 0)
        return cannot();
    return socket;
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
