#pragma once
// The sockets of the login listener: a descriptor that closes itself, the listening socket
// on the loopback address, and the pipe that wakes the listener's thread to stop it. Every
// descriptor here does not block and is not inherited by programs the process starts (the
// browser), so the port is free again as soon as the listener closes it.
#include <utility>
#include <vector>

#include "util/result.h"

namespace plexar {

// Owns a file descriptor (a socket, an end of a pipe) and closes it.
class FileHandle {
public:
    FileHandle() = default;
    explicit FileHandle(int descriptor) : _descriptor(descriptor) {}
    ~FileHandle() { reset(); }
    FileHandle(FileHandle&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
    FileHandle& operator=(FileHandle&& other) noexcept
    {
        if (this != &other) {
            reset();
            _descriptor = std::exchange(other._descriptor, -1);
        }
        return *this;
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    int get() const { return _descriptor; }
    void reset();

private:
    int _descriptor = -1;
};

// Makes the descriptor non-blocking and closed on exec; false when it cannot be.
bool prepareDescriptor(int descriptor);

// The loopback addresses a listener holds: 127.0.0.1 for an address that names it, and
// for "localhost", which a browser may reach on either family, 127.0.0.1 and ::1.
enum class LoopbackAddresses { Ipv4, Ipv4AndIpv6 };

// Sockets listening on the loopback addresses at `port`, the port held by no other socket
// (no port sharing); fails when it cannot be bound on one of them. A machine without ::1
// (no IPv6, or none on its loopback) has no address there to hold: there only 127.0.0.1 is.
Result<std::vector<FileHandle>> listenOnLoopback(int port, LoopbackAddresses addresses);

// A pipe: the first end is read, the second written.
Result<std::pair<FileHandle, FileHandle>> wakePipe();

}  // namespace plexar
