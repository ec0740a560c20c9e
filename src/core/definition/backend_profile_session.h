#pragma once
// How a back-end system's login serves its requests: which prepared headers they carry,
// whether one login replaces the others of its type, where the sign-in answer comes
// back and whether client-side role access applies. Part of the back-end profile
// (backend/backend_profile.h).
#include <string_view>

namespace plexar {

// Which login's prepared headers the requests of a system carry.
enum class LoginHeaders {
    none,          // the instance's own headers
    oracleCloud,   // the Oracle Cloud login's authorization
    sapOnPremise,  // the SAP on-premise login's credentials
    sapCloud,      // the SAP HANA cloud login's credentials
};

struct SessionRules {
    LoginHeaders loginHeaders = LoginHeaders::none;
    bool keepsOneSession = false;       // a new login replaces the other sessions of the type
    bool ownInstanceHeaders = false;    // asked for the Oracle Cloud login's headers, it sends its instance's
    std::string_view redirectHost = "127.0.0.1";  // the host the sign-in answer is sent back to
    bool checksRoleAccess = false;      // entities are open to the roles the login names only
    // Its requests and role access need the token of a login (JWT or OAuth2): basic
    // authorization cannot serve it.
    bool needsTokenLogin = false;
};

}  // namespace plexar
