#include "auth/listener_connection.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <string_view>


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

// The longest client hello waited for; a browser's is a few KiB at most.
constexpr std::size_t kLongestHello = 16 * 1024;

enum class HelloBytes {
    Partial,           // a hello, not whole yet
    Whole,             // a whole hello, in one record or more
    ChangeCipherSpec,  // a record TLS 1.3 sends for middleboxes and asks to be dropped
    Other,             // anything else: TLS refuses it
};

constexpr std::size_t kRecordHead = 5;

std::size_t byteAt(std::string_view bytes, std::size_t at)
{
    return static_cast<unsigned char>(bytes[at]);
}

// The length of the record whose head starts at `at`.
std::size_t recordLength(std::string_view bytes, std::size_t at)
{
    return byteAt(bytes, at + 3) << 8 | byteAt(bytes, at + 4);
}

// What the bytes at the start of a TLS connection hold.
HelloBytes helloIn(std::string_view bytes)
{
    constexpr std::size_t kChangeCipherSpec = 20;
    constexpr std::size_t kHandshake = 22;
    constexpr std::size_t kClientHello = 1;
    if (bytes.size() < kRecordHead)
        return HelloBytes::Partial;
    if (byteAt(bytes, 0) == kChangeCipherSpec)
        return bytes.size() >= kRecordHead + recordLength(bytes, 0) ? HelloBytes::ChangeCipherSpec
                                                                    : HelloBytes::Partial;
    // The hello's bytes, gathered from the records that carry it.
    std::size_t messageBytes = 0;
    std::size_t messageLength = 0;
    for (std::size_t at = 0; at + kRecordHead <= bytes.size();) {
        if (byteAt(bytes, at) != kHandshake)
            return HelloBytes::Other;
        const std::size_t length = recordLength(bytes, at);
        const std::size_t payload = at + kRecordHead;
        if (at == 0 && length >= 4) {
            if (byteAt(bytes, payload) != kClientHello)
                return HelloBytes::Other;
            messageLength = 4 + (byteAt(bytes, payload + 1) << 16 | byteAt(bytes, payload + 2) << 8
                                 | byteAt(bytes, payload + 3));
        }
        if (payload + length > bytes.size())
            return HelloBytes::Partial;
        messageBytes += length;
        if (messageLength != 0 && messageBytes >= messageLength)
            return HelloBytes::Whole;
        at = payload + length;
    }
    return HelloBytes::Partial;
}

}  // namespace

ListenerConnection::ListenerConnection(FileHandle socket, TlsSession tls, Clock::time_point opened,
                                       Clock::time_point deadline)
    : _socket(std::move(socket)),
      _tls(std::move(tls)),
      _deadline(deadline),
      _turnBegan(opened),
      _awaited(POLLIN),
      _stage(_tls ? Stage::Hello : Stage::Reading)
{
}

ListenerConnection::~ListenerConnection()
{
    _tls.reset();  // before the socket it uses closes
}

std::uint64_t ListenerConnection::bytesHeard() const
{
    return _tls ? BIO_number_written(SSL_get_rbio(_tls.get())) : _plainBytesHeard;
}

bool ListenerConnection::hearHello()
{
    return !_tls || _stage != Stage::Hello || hear() != Io::Ended;
}

bool ListenerConnection::holdsHello() const
{
    if (!_tls || _stage != Stage::Hello)
        return false;
    char* bytes = nullptr;
    const auto length = static_cast<std::size_t>(BIO_get_mem_data(SSL_get_rbio(_tls.get()), &bytes));
    return helloIn(std::string_view(bytes, length)) != HelloBytes::Partial;
}

ListenerConnection::Progress ListenerConnection::proceed()
{
    const bool reading = _stage == Stage::Hello || _stage == Stage::Reading;
    const std::uint64_t written = _tls ? BIO_number_written(SSL_get_wbio(_tls.get())) : 0;
    const Progress progress = proceedStage();
    // The handshake answered what the client said (a retry aside): its turn is over, and a
    // new one begins.
    if (reading && _stage != Stage::Hello && _tls && BIO_number_written(SSL_get_wbio(_tls.get())) != written) {
        _spokeWhole = true;
        _turnBegan = Clock::now();
    }
    return progress;
}

ListenerConnection::Progress ListenerConnection::proceedStage()
{
    switch (_stage) {
    case Stage::Hello: return readHello();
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

ListenerConnection::Io ListenerConnection::hear()
{
    std::array<char, kLongestHello> bytes;
    const auto read = ::recv(socket(), bytes.data(), bytes.size(), 0);
    if (read > 0) {
        BIO_write(SSL_get_rbio(_tls.get()), bytes.data(), static_cast<int>(read));
        return Io::Moved;
    }
    return read < 0 && wouldBlock() ? Io::WantsRead : Io::Ended;
}

ListenerConnection::Io ListenerConnection::receive(char* into, std::size_t size, std::size_t& got)
{
    while (_tls) {
        ERR_clear_error();
        const int result = SSL_read_ex(_tls.get(), into, size, &got);
        if (result == 1)
            return Io::Moved;
        const Io io = tlsOutcome(result);
        if (io != Io::WantsRead)
            return io;
        if (const Io heard = hear(); heard != Io::Moved)
            return heard;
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
    while (_tls) {
        ERR_clear_error();
        const int result = SSL_write_ex(_tls.get(), from, size, &sent);
        if (result == 1)
            return Io::Moved;
        const Io io = tlsOutcome(result);
        if (io != Io::WantsRead)
            return io;
        if (const Io heard = hear(); heard != Io::Moved)
            return heard;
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

ListenerConnection::Progress ListenerConnection::readHello()
{
    BIO* heard = SSL_get_rbio(_tls.get());
    while (true) {
        char* bytes = nullptr;
        const auto length = static_cast<std::size_t>(BIO_get_mem_data(heard, &bytes));
        const HelloBytes hello = helloIn(std::string_view(bytes, length));
        if (hello == HelloBytes::ChangeCipherSpec) {  // dropped, as the client asks
            std::array<char, kRecordHead + 256> record;
            const std::size_t size = kRecordHead + recordLength(std::string_view(bytes, length), 0);
            if (size > record.size() || BIO_read(heard, record.data(), static_cast<int>(size)) != static_cast<int>(size))
                return waitFor(Io::Ended);
            continue;
        }
        if (hello == HelloBytes::Partial) {
            if (length >= kLongestHello)
                return waitFor(Io::Ended);
            if (const Io io = hear(); io != Io::Moved)
                return waitFor(io);
            continue;
        }
        // Whole (or something TLS refuses): TLS reads it now.
        ERR_clear_error();
        const int stateless = SSL_stateless(_tls.get());
        if (stateless == 1) {
            _stage = Stage::Reading;  // the hello brought the cookie back: the handshake goes on
            return readHead();
        }
        if (stateless != 0)
            return waitFor(Io::Ended);
        // Answered with a retry that keeps nothing: the client's next hello is awaited in a
        // fresh session, as if the client had said nothing yet; what came after the hello,
        // if anything, is read there.
        std::string after(static_cast<std::size_t>(BIO_ctrl_pending(heard)), '\0');
        BIO_read(heard, after.data(), static_cast<int>(after.size()));
        _tls = ListenerTlsContext::freshSession(_tls, socket());
        if (!_tls)
            return waitFor(Io::Ended);
        _retried = true;
        if (after.empty())
            return waitFor(Io::WantsRead);
        BIO_write(SSL_get_rbio(_tls.get()), after.data(), static_cast<int>(after.size()));
    }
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
