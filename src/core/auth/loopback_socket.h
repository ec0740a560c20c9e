#pragma once
// The sockets of the login listener: a descriptor that closes itself, the listening socket
// on the loopback address, and the pipe that wakes the listener's thread to stop it. Every
// descriptor here does not block and is not inherited by programs the process starts (the
// browser), so the port is free again as soon as the listener closes it.
#include <utility>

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

// A socket listening on 127.0.0.1:`port`, the port held by no other socket (no port
// sharing); fails when the port cannot be bound.
Result<FileHandle> listenOnLoopback(int port);

// A pipe: the first end is read, the second written.
Result<std::pair<FileHandle, FileHandle>> wakePipe();

}  // namespace plexar
