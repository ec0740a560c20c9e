#pragma once
// Doubles for the OAuth2 tests: a token endpoint that records what it is sent, a free
// loopback port for a listener, a raw client of it, and a browser that answers the listener.
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <vector>

#include "services/url_launcher.h"
#include "services/http_transport.h"
#include "util/percent_encoding.h"

namespace plexar::test {

class RecordingTransport final : public HttpTransport {
public:
    explicit RecordingTransport(HttpResponse reply) : reply(std::move(reply)) {}
    Result<HttpResponse> send(const HttpRequest& request) override
    {
        requests.push_back(request);
        return reply;
    }
    std::optional<std::string> header(std::size_t index, const std::string& name) const
    {
        for (const auto& [key, value] : requests.at(index).headers)
            if (key == name)
                return value;
        return std::nullopt;
    }

    Result<HttpResponse> reply;  // an answer, or a failed exchange
    std::vector<HttpRequest> requests;
};

inline HttpResponse jsonReply(int status, const std::string& body)
{
    return {status, {}, body};
}

// A port no socket holds right now (the system picks it, the probe lets it go).
inline int freeLoopbackPort()
{
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    return ntohs(address.sin_port);
}

// Another program's socket listening on a loopback port, for as long as it lives: on
// 127.0.0.1, or on ::1 for AF_INET6.
class HeldPort {
public:
    explicit HeldPort(int port, int family = AF_INET) : _socket(::socket(family, SOCK_STREAM, 0))
    {
        sockaddr_storage address{};
        socklen_t length = 0;
        if (family == AF_INET6) {
            auto& ipv6 = reinterpret_cast<sockaddr_in6&>(address);
            ipv6.sin6_family = AF_INET6;
            ipv6.sin6_addr = in6addr_loopback;
            ipv6.sin6_port = htons(static_cast<std::uint16_t>(port));
            length = sizeof(ipv6);
        } else {
            auto& ipv4 = reinterpret_cast<sockaddr_in&>(address);
            ipv4.sin_family = AF_INET;
            ipv4.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            ipv4.sin_port = htons(static_cast<std::uint16_t>(port));
            length = sizeof(ipv4);
        }
        held = ::bind(_socket, reinterpret_cast<sockaddr*>(&address), length) == 0 && ::listen(_socket, 1) == 0;
    }
    ~HeldPort() { ::close(_socket); }
    HeldPort(const HeldPort&) = delete;
    HeldPort& operator=(const HeldPort&) = delete;

    bool held = false;

private:
    int _socket;
};

// A program of another user (`nobody`, 65534) listening at 127.0.0.1:`port`, for as long as
// this lives: a child process that takes that user before it binds. Only a process that
// may change its user (root, as the tests run) can make one; `held` says whether it did.
class PortOfAnotherUser {
public:
    static constexpr unsigned kUser = 65534;

    explicit PortOfAnotherUser(int port)
    {
        int ready[2];
        if (::pipe(ready) != 0 || ::pipe(_stop) != 0)
            return;
        _child = ::fork();
        if (_child == 0) {  // only calls a forked child of a threaded process may make
            ::close(ready[0]);
            ::close(_stop[1]);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            address.sin_port = htons(static_cast<std::uint16_t>(port));
            // The socket is the user's that makes it.
            const bool changed = ::setgid(kUser) == 0 && ::setuid(kUser) == 0;
            const int socket = changed ? ::socket(AF_INET, SOCK_STREAM, 0) : -1;
            const char held = socket >= 0
                              && ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0
                              && ::listen(socket, 1) == 0;
            [[maybe_unused]] const auto told = ::write(ready[1], &held, 1);
            char end;
            [[maybe_unused]] const auto ended = ::read(_stop[0], &end, 1);  // until the parent closes its end
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(_stop[0]);
        char told = 0;
        held = _child > 0 && ::read(ready[0], &told, 1) == 1 && told == 1;
        ::close(ready[0]);
    }
    ~PortOfAnotherUser()
    {
        ::close(_stop[1]);
        if (_child > 0)
            ::waitpid(_child, nullptr, 0);
    }
    PortOfAnotherUser(const PortOfAnotherUser&) = delete;
    PortOfAnotherUser& operator=(const PortOfAnotherUser&) = delete;

    bool held = false;

private:
    pid_t _child = -1;
    int _stop[2] = {-1, -1};
};

// Whether this machine has ::1 to listen on.
inline bool hasIpv6Loopback()
{
    return HeldPort(0, AF_INET6).held;
}

// A TCP connection to a loopback port, driven byte by byte as a test needs it.
class RawClient {
public:
    using Clock = std::chrono::steady_clock;

    explicit RawClient(int port) : _socket(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        connected = ::connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    }
    ~RawClient() { ::close(_socket); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool send(std::string_view bytes) { return ::send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) >= 0; }

    // Everything the listener sends until it closes; what came when `limit` passes first.
    std::string receiveAll(std::chrono::milliseconds limit = std::chrono::seconds(5))
    {
        std::string received;
        const auto end = Clock::now() + limit;
        while (waitReadable(end)) {
            char bytes[4096];
            const auto read = ::recv(_socket, bytes, sizeof(bytes), 0);
            if (read <= 0)
                break;
            received.append(bytes, static_cast<std::size_t>(read));
        }
        return received;
    }

    // Whether the listener closed the connection (or reset it) before `end`.
    bool closedBy(Clock::time_point end)
    {
        while (waitReadable(end)) {
            char bytes[256];
            if (::recv(_socket, bytes, sizeof(bytes), MSG_DONTWAIT) <= 0)
                return true;
        }
        return false;
    }

    bool connected = false;

private:
    bool waitReadable(Clock::time_point end)
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        pollfd polled{_socket, POLLIN, 0};
        return left > 0 && ::poll(&polled, 1, static_cast<int>(left)) == 1;
    }

    int _socket;
};

// A whole request head ("GET /auth?state=s ..." and one long header) of exactly `length` bytes.
inline std::string requestHeadOfLength(std::size_t length)
{
    const std::string start = "GET /auth?state=s HTTP/1.1\r\nX-Long: ";
    return start + std::string(length - start.size() - 4, 'x') + "\r\n\r\n";
}

inline std::string queryValue(const std::string& url, const std::string& name)
{
    const auto start = url.find("&" + name + "=");
    if (start == std::string::npos)
        return {};
    const auto valueStart = start + name.size() + 2;
    return percentDecode(url.substr(valueStart, url.find('&', valueStart) - valueStart));
}

// The address a sign-in page (auth/launch_page.h) sends the browser on to, read as a
// browser reads its refresh; none when the file cannot be read or names none.
inline std::optional<std::string> addressOfPage(const std::filesystem::path& page)
{
    std::ifstream file(page);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const auto start = text.find("url=");
    if (!file || start == std::string::npos)
        return std::nullopt;
    const std::string escaped = text.substr(start + 4, text.find('"', start) - start - 4);
    std::string address;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        bool replaced = false;
        for (const auto& [entity, character] : {std::pair{"&amp;", '&'}, std::pair{"&lt;", '<'}, std::pair{"&gt;", '>'},
                                                std::pair{"&quot;", '"'}, std::pair{"&#39;", '\''}}) {
            if (escaped.compare(i, std::strlen(entity), entity) == 0) {
                address += character;
                i += std::strlen(entity) - 1;
                replaced = true;
                break;
            }
        }
        if (!replaced)
            address += escaped[i];
    }
    return address;
}

// A service that takes one bearer token: a request without it is answered 401, one with it
// `accepted`; every request is recorded.
class BearerService final : public HttpTransport {
public:
    BearerService(std::string token, HttpResponse accepted) : token(std::move(token)), accepted(std::move(accepted)) {}
    Result<HttpResponse> send(const HttpRequest& request) override
    {
        requests.push_back(request);
        for (const auto& [name, value] : request.headers)
            if (name == "Authorization" && value == "Bearer " + token)
                return accepted;
        return HttpResponse{401, {{"WWW-Authenticate", "Bearer"}}, R"({"error": "Unauthorized"})"};
    }

    std::string token;
    Result<HttpResponse> accepted;  // an answer, or a failed exchange
    std::vector<HttpRequest> requests;
};

// Plays the system browser: on launch it follows the redirect the test chose, with the
// state the authorization URL carried, before launch returns. `onLaunch`, when set, runs
// first: what the user does while the page is open.
class BrowserDouble final : public UrlLauncher {
public:
    bool canLaunch(const std::string& url) override { return url.rfind("https://", 0) == 0; }
    bool launch(const std::string& url) override
    {
        launchedUrl = url;
        if (onLaunch)
            onLaunch();
        if (!redirectQuery)
            return true;
        std::string query = *redirectQuery;
        if (const auto at = query.find("{state}"); at != std::string::npos)
            query.replace(at, 7, percentEncode(queryValue(url, "state")));
        httplib::Client client(host, port);
        const auto statusOf = [](const httplib::Result& answer) { return answer ? answer->status : 0; };
        for (const auto& path : strayPaths)
            strayStatuses.push_back(statusOf(client.Get(path)));
        strayStatuses.push_back(statusOf(client.Post("/auth?code=posted", "", "text/plain")));
        auto page = client.Get("/auth?" + query);
        pageShown = page ? page->body : "";
        return true;
    }
    // A page that leads on (auth/launch_page.h) is followed as launch follows its address.
    bool openFile(const std::filesystem::path& file) override
    {
        openedFiles.push_back(file);
        const auto address = addressOfPage(file);
        return address && launch(*address);
    }

    std::string host = "127.0.0.1";  // the address "localhost" took
    int port = 0;
    std::function<void()> onLaunch;
    std::optional<std::string> redirectQuery;
    std::vector<std::string> strayPaths;
    std::vector<int> strayStatuses;
    std::string launchedUrl;
    std::vector<std::filesystem::path> openedFiles;
    std::string pageShown;
};

// A machine on which no browser can be started.
class NoBrowser final : public UrlLauncher {
public:
    bool canLaunch(const std::string&) override { return false; }
    bool launch(const std::string&) override { return false; }
    bool openFile(const std::filesystem::path&) override { return false; }
};

}  // namespace plexar::test
