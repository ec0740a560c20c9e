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
// none while the head is incomplete. Empty lines before the request line belong to the
// head but do not end it.
std::optional<std::size_t> requestHeadEnd(std::string_view received);

// The request line of a head, after any empty lines: "<method> <path>[?<query>] HTTP/1.1"
// (or HTTP/1.0), one blank between the three. None for a line of another form: a target
// that is no path, a character a URI does not hold as it is (a blank, "#", a control
// character, a byte beyond ASCII), a "%" that begins no escape, another HTTP version.
std::optional<RequestHead> readRequestHead(std::string_view head);

}  // namespace plexar
