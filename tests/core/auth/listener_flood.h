#pragma once
// Other programs on the machine flooding the login listener with connections, and a
// browser that answers it meanwhile: for the listener's tests under load. Each flood runs
// on a thread of its own until it is destroyed.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace plexar::test {

inline sockaddr_in loopbackAddress(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    return address;
}

// Whether the process may open `count` descriptors, its limit raised if need be (beyond the
// hard one only where the process may, as root may).
inline bool descriptorsFor(std::size_t count)
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return false;
    if (limit.rlim_cur >= count)
        return true;
    limit.rlim_cur = count;
    if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < count)
        limit.rlim_max = count;
    return ::setrlimit(RLIMIT_NOFILE, &limit) == 0;
}

// A socket that does not block, its connection to 127.0.0.1:`port` begun; -1 when it
// could not even begin.
inline int beginConnection(int port)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const sockaddr_in address = loopbackAddress(port);
    if (socket >= 0 && ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0
        && errno != EINPROGRESS) {
        ::close(socket);
        return -1;
    }
    return socket;
}

// Whether the connection begun on `socket` is made within `limit`.
inline bool connectedWithin(int socket, std::chrono::milliseconds limit)
{
    pollfd polled{socket, POLLOUT, 0};
    int error = 0;
    socklen_t length = sizeof(error);
    return ::poll(&polled, 1, static_cast<int>(limit.count())) == 1
           && ::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
}

// Closes with a reset instead of a FIN.
inline void resetConnection(int socket)
{
    const linger abort{1, 0};
    ::setsockopt(socket, SOL_SOCKET, SO_LINGER, &abort, sizeof(abort));
    ::close(socket);
}

// Connects and resets at once, as fast as the machine lets it.
class ResetFlood {
public:
    explicit ResetFlood(int port)
        : _thread([this, port] {
              while (!_stop) {
                  const int socket = beginConnection(port);
                  if (socket < 0)
                      continue;
                  // A listener whose queue is full drops the connection's first packet: the
                  // next try comes sooner than the system's own.
                  if (connectedWithin(socket, std::chrono::milliseconds(100)))
                      ++_made;
                  resetConnection(socket);
              }
          })
    {
    }
    ~ResetFlood()
    {
        _stop = true;
        _thread.join();
    }
    ResetFlood(const ResetFlood&) = delete;
    ResetFlood& operator=(const ResetFlood&) = delete;

    std::size_t made() const { return _made; }

private:
    std::atomic<bool> _stop{false};
    std::atomic<std::size_t> _made{0};
    std::thread _thread;
};

// Holds `count` connections that send nothing, and opens another the moment the listener
// drops one.
class HeldFlood {
public:
    HeldFlood(int port, std::size_t count)
        : _thread([this, port, count] {
              std::vector<pollfd> held(count, pollfd{-1, POLLOUT, 0});
              while (!_stop) {
                  for (pollfd& connection : held) {
                      if (connection.fd < 0)
                          connection = {beginConnection(port), POLLOUT, 0};
                  }
                  ::poll(held.data(), held.size(), 20);
                  for (pollfd& connection : held) {
                      if (connection.revents == 0)
                          continue;
                      char byte;
                      int error = 0;
                      socklen_t length = sizeof(error);
                      const bool made = connection.events == POLLOUT
                                            ? ::getsockopt(connection.fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0
                                                  && error == 0
                                            : ::recv(connection.fd, &byte, 1, MSG_DONTWAIT) > 0;
                      if (made && connection.events == POLLOUT) {
                          connection.events = POLLIN;  // held from now on, until dropped
                          ++_opened;
                      } else if (!made) {
                          ::close(connection.fd);
                          connection.fd = -1;  // dropped (or never made): opened again at once
                      }
                  }
              }
              for (const pollfd& connection : held)
                  ::close(connection.fd);
          })
    {
    }
    ~HeldFlood()
    {
        _stop = true;
        _thread.join();
    }
    HeldFlood(const HeldFlood&) = delete;
    HeldFlood& operator=(const HeldFlood&) = delete;

    std::size_t opened() const { return _opened; }

private:
    std::atomic<bool> _stop{false};
    std::atomic<std::size_t> _opened{0};
    std::thread _thread;
};

// Holds `count` connections that each send the first `atOnce` bytes of `utterance` the
// moment they are made and one more byte every `period`, so that no single read waits long
// and none ever ends what it says; opens another the moment the listener drops one.
class TrickleFlood {
public:
    TrickleFlood(int port, std::size_t count, std::string utterance, std::size_t atOnce,
                 std::chrono::milliseconds period)
        : _thread([this, port, count, utterance = std::move(utterance), atOnce, period] {
              using Clock = std::chrono::steady_clock;
              struct Trickling {
                  std::size_t sent = 0;  // none until the connection is made
                  Clock::time_point next;
              };
              std::vector<pollfd> held(count, pollfd{-1, POLLOUT, 0});
              std::vector<Trickling> trickles(count);
              const auto drop = [&](std::size_t i) {
                  ::close(held[i].fd);
                  held[i] = {-1, POLLOUT, 0};
                  trickles[i] = {};
              };
              const auto say = [&](std::size_t i, std::size_t bytes) {
                  bytes = std::min(bytes, utterance.size() - trickles[i].sent);
                  if (bytes > 0 && ::send(held[i].fd, utterance.data() + trickles[i].sent, bytes, MSG_NOSIGNAL) <= 0)
                      return drop(i);
                  trickles[i].sent += bytes;
                  trickles[i].next = Clock::now() + period;
              };
              while (!_stop) {
                  for (pollfd& connection : held) {
                      if (connection.fd < 0)
                          connection = {beginConnection(port), POLLOUT, 0};
                  }
                  ::poll(held.data(), held.size(), 20);
                  const Clock::time_point now = Clock::now();
                  for (std::size_t i = 0; i < count; ++i) {
                      pollfd& connection = held[i];
                      if (connection.fd < 0)
                          continue;
                      if (connection.revents != 0) {
                          char byte;
                          int error = 0;
                          socklen_t length = sizeof(error);
                          if (connection.events == POLLOUT) {
                              if (::getsockopt(connection.fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0) {
                                  drop(i);
                                  continue;
                              }
                              connection.events = POLLIN;  // made: held from now on, until dropped
                              ++_opened;
                              say(i, atOnce);
                              continue;
                          }
                          if (::recv(connection.fd, &byte, 1, MSG_DONTWAIT) <= 0) {
                              drop(i);  // dropped: opened again at once
                              continue;
                          }
                      }
                      if (connection.events == POLLIN && now >= trickles[i].next)
                          say(i, 1);
                  }
              }
              for (const pollfd& connection : held)
                  ::close(connection.fd);
          })
    {
    }
    ~TrickleFlood()
    {
        _stop = true;
        _thread.join();
    }
    TrickleFlood(const TrickleFlood&) = delete;
    TrickleFlood& operator=(const TrickleFlood&) = delete;

    // The connections made so far, those dropped and made again included.
    std::size_t opened() const { return _opened; }

private:
    std::atomic<bool> _stop{false};
    std::atomic<std::size_t> _opened{0};
    std::thread _thread;
};

// The first message a TLS client sends: its hello, as a browser would send it to 127.0.0.1.
inline std::string tlsClientHello()
{
    const std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    const std::unique_ptr<SSL, void (*)(SSL*)> tls(SSL_new(context.get()), SSL_free);
    BIO* in = BIO_new(BIO_s_mem());
    BIO* out = BIO_new(BIO_s_mem());
    SSL_set_bio(tls.get(), in, out);  // the session owns both from here
    SSL_connect(tls.get());           // writes the hello, then waits for an answer that never comes
    char* bytes = nullptr;
    const long length = BIO_get_mem_data(out, &bytes);
    return std::string(bytes, static_cast<std::size_t>(length));
}

// A browser answering the listener: it connects, waits `pause`, then (over TLS, when
// `certificate` names the listener's, after its handshake) sends a GET of `target` and
// reads the answer until the listener closes. What it read; empty when the connection
// failed or was closed unanswered. Ten seconds at most for each step.
inline std::string browserAnswer(int port, const std::string& target, std::chrono::milliseconds pause,
                                 const std::optional<std::filesystem::path>& certificate = std::nullopt)
{
    struct Closing {
        ~Closing() { ::close(socket); }
        int socket;
    };
    const int socket = beginConnection(port);
    if (socket < 0)
        return {};
    const Closing closing{socket};
    if (!connectedWithin(socket, std::chrono::seconds(10)))
        return {};
    ::fcntl(socket, F_SETFL, ::fcntl(socket, F_GETFL) & ~O_NONBLOCK);
    const timeval limit{10, 0};
    ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
    ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof(limit));
    std::this_thread::sleep_for(pause);

    const std::string request = "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    std::string answer;
    char bytes[4096];
    if (!certificate) {
        if (::send(socket, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size()))
            return {};
        for (ssize_t read; (read = ::recv(socket, bytes, sizeof(bytes), 0)) > 0;)
            answer.append(bytes, static_cast<std::size_t>(read));
        return answer;
    }
    const std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    if (!context || SSL_CTX_load_verify_locations(context.get(), certificate->c_str(), nullptr) != 1)
        return {};
    SSL_CTX_set_verify(context.get(), SSL_VERIFY_PEER, nullptr);
    const std::unique_ptr<SSL, void (*)(SSL*)> tls(SSL_new(context.get()), SSL_free);
    X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(tls.get()), "127.0.0.1");
    SSL_set_fd(tls.get(), socket);
    std::size_t moved = 0;
    if (SSL_connect(tls.get()) != 1 || SSL_write_ex(tls.get(), request.data(), request.size(), &moved) != 1)
        return {};
    while (SSL_read_ex(tls.get(), bytes, sizeof(bytes), &moved) == 1)
        answer.append(bytes, moved);
    return answer;
}

}  // namespace plexar::test
