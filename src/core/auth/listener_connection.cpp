#include "auth/listener_connection.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cerrno>


namespace plexar {
namespace {

#ifdef MSG_NOSIGNAL
constexpr int kSendFlags = MSG_NOSIGNAL;  // a client gone is an error, not a signal
#else
constexpr int kSendFlags = 0;
#endif

bool wouldBlock()
{
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}

}  // namespace

ListenerConnection::ListenerConnection(FileHandle socket, TlsSession tls, Clock::time_point opened,
                                       Clock::time_point deadline)
    : _socket(std::move(socket)),
      _tls(std::move(tls)),
      _deadline(deadline),
      _turnBegan(opened),
      _awaited(POLLIN)
{
}

ListenerConnection::~ListenerConnection()
{
    _tls.reset();  // before the socket it uses closes
}

std::uint64_t ListenerConnection::bytesHeard() const
{
    return _tls ? BIO_number_read(SSL_get_rbio(_tls.get())) : _plainBytesHeard;
}

ListenerConnection::Progress ListenerConnection::proceed()
{
    const bool reading = _stage == Stage::Reading;
    const std::uint64_t written = _tls ? BIO_number_written(SSL_get_wbio(_tls.get())) : 0;
    const Progress progress = proceedStage();
    // The handshake answered what the client said: its turn is over, and a new one begins.
    if (reading && _tls && BIO_number_written(SSL_get_wbio(_tls.get())) != written) {
        _spokeWhole = true;
        _turnBegan = Clock::now();
    }
    return progress;
}

ListenerConnection::Progress ListenerConnection::proceedStage()
{
    switch (_stage) {
    case Stage::Reading: return readHead();
    case Stage::Answering: return Progress::Waiting;
    case Stage::Sending: return sendAnswer();
    case Stage::Draining: return drain();
    case Stage::Done: break;
    }
    return Progress::Done;
}

ListenerConnection::Progress ListenerConnection::answer(std::string bytes)
{
    _answer = std::move(bytes);
    _sent = 0;
    _stage = Stage::Sending;
    return sendAnswer();
}

// What a failed TLS read or write waits for: the handshake or a record may need either
// direction; anything else ends the connection.
ListenerConnection::Io ListenerConnection::tlsOutcome(int result) const
{
    switch (SSL_get_error(_tls.get(), result)) {
    case SSL_ERROR_WANT_READ: return Io::WantsRead;
    case SSL_ERROR_WANT_WRITE: return Io::WantsWrite;
    default: return Io::Ended;
    }
}

ListenerConnection::Io ListenerConnection::receive(char* into, std::size_t size, std::size_t& got)
{
    if (_tls) {
        ERR_clear_error();
        const int result = SSL_read_ex(_tls.get(), into, size, &got);
        return result == 1 ? Io::Moved : tlsOutcome(result);
    }
    const auto read = ::recv(socket(), into, size, 0);
    if (read > 0) {
        got = static_cast<std::size_t>(read);
        _plainBytesHeard += got;
        return Io::Moved;
    }
    return read < 0 && wouldBlock() ? Io::WantsRead : Io::Ended;
}

ListenerConnection::Io ListenerConnection::send(const char* from, std::size_t size, std::size_t& sent)
{
    if (_tls) {
        ERR_clear_error();
        const int result = SSL_write_ex(_tls.get(), from, size, &sent);
        return result == 1 ? Io::Moved : tlsOutcome(result);
    }
    const auto written = ::send(socket(), from, size, kSendFlags);
    if (written >= 0) {
        sent = static_cast<std::size_t>(written);
        return Io::Moved;
    }
    return wouldBlock() ? Io::WantsWrite : Io::Ended;
}

ListenerConnection::Progress ListenerConnection::waitFor(Io io)
{
    if (io == Io::Ended) {
        _stage = Stage::Done;
        return Progress::Done;
    }
    _awaited = io == Io::WantsWrite ? POLLOUT : POLLIN;
    return Progress::Waiting;
}

ListenerConnection::Progress ListenerConnection::readHead()
{
    std::array<char, 4096> bytes;
    while (true) {
        // Never more than one byte past the longest head: that byte tells a head too long.
        const std::size_t wanted = std::min(bytes.size(), kLongestHead + 1 - _received.size());
        std::size_t got = 0;
        const Io io = receive(bytes.data(), wanted, got);
        if (io != Io::Moved)
            return waitFor(io);
        _received.append(bytes.data(), got);
        const auto end = _headEnd.find(_received);
        if (end && *end <= kLongestHead) {
            _headLength = *end;
            _stage = Stage::Answering;
            return Progress::HeadReceived;
        }
        if (_received.size() > kLongestHead) {
            _stage = Stage::Answering;
            return Progress::HeadTooLong;
        }
    }
}

ListenerConnection::Progress ListenerConnection::sendAnswer()
{
    while (_sent < _answer.size()) {
        std::size_t sent = 0;
        const Io io = send(_answer.data() + _sent, _answer.size() - _sent, sent);
        if (io != Io::Moved)
            return waitFor(io);
        _sent += sent;
    }
    // Answered: the connection closes its side and reads on until the client closes.
    if (_tls) {
        ERR_clear_error();
        SSL_shutdown(_tls.get());  // the close_notify, if it can go; no answer is waited for
    }
    ::shutdown(socket(), SHUT_WR);
    _stage = Stage::Draining;
    return drain();
}

ListenerConnection::Progress ListenerConnection::drain()
{
    std::array<char, 4096> bytes;
    while (true) {
        const auto read = ::recv(socket(), bytes.data(), bytes.size(), 0);
        if (read <= 0)
            return waitFor(read < 0 && wouldBlock() ? Io::WantsRead : Io::Ended);
    }
}

}  // namespace plexar
