#pragma once
// The head of an HTTP/1.x request as the login listener reads it: where it ends in the
// bytes received so far, and its request line (method, path and query parameters). The
// header lines are not read: the listener answers by method, path and query alone.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "auth/authorization_code_grant.h"

namespace plexar {

struct RequestHead {
    std::string method;  // as sent ("GET", "HEAD", ...)
    std::string path;    // percent-decoded
    QueryParams query;   // percent-decoded, "+" a blank; a repeated name keeps its first value
};

// Just past the blank line that ends the head ("\r\n\r\n", or "\n\n" from a lax client);
// none while the head is incomplete.
std::optional<std::size_t> requestHeadEnd(std::string_view received);

// The request line of a head: "<method> <path>[?<query>] HTTP/<version>". None for a line
// of another form (a target that is no path, a control character, no HTTP version).
std::optional<RequestHead> readRequestHead(std::string_view head);

}  // namespace plexar
