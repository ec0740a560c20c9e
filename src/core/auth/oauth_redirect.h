#pragma once
// Where the answer of a desktop OAuth2 login comes back: the loopback listener's port,
// path and scheme, the redirect URI the authorization server is given, and the state.
#include <optional>
#include <string>

#include "auth/loopback_socket.h"
#include "definition/app_instance.h"

namespace plexar {

struct OAuthRedirect {
    static constexpr int kDefaultPort = 63638;

    int port = kDefaultPort;
    // The addresses the listener holds: both loopback addresses where the browser is sent
    // to "localhost", which it may reach on either; 127.0.0.1 alone otherwise.
    LoopbackAddresses listenOn = LoopbackAddresses::Ipv4;
    std::string path = "/auth";
    bool tls = false;
    std::string redirectUrlText;  // the address the listener answers at
    std::string redirectUri;      // sent as "redirect_uri"
    // Sent as "state": the listener's address, which the local variant's server sends the
    // browser on to, and a random nonce; the answer must carry it back unchanged.
    std::string state;

    // Works the above out from the instance; `nonce` is appended to the state. The local
    // variant listens at `localPort`: its sign-in server sends the browser on to the address
    // the state names, whatever its port.
    static OAuthRedirect forInstance(const AppInstance& instance, const std::string& nonce,
                                     int localPort = kDefaultPort);
};

}  // namespace plexar
