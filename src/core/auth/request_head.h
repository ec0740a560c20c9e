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

// Where the head ends in the bytes received so far, found as they come: each call looks
// only at the bytes added since the one before, so a head costs time in proportion to its
// length however finely it is cut. The end is just past the blank line that ends the head
// ("\r\n\r\n", or "\n\n" from a lax client); empty lines before the request line belong
// to the head but do not end it.
class RequestHeadEnd {
public:
    // `received` is every byte of the request so far: those given before, then the new.
    // None while the head is incomplete.
    std::optional<std::size_t> find(std::string_view received);
    // The bytes looked at over all calls.
    std::size_t bytesLookedAt() const { return _lookedAt; }

private:
    bool _inEmptyLines = true;  // still before the request line
    std::size_t _lineStart = 0; // where the request line begins, once it does
    std::size_t _next = 0;      // the next byte to look at
    std::size_t _lookedAt = 0;
    std::optional<std::size_t> _end;
};

// The request line of a head, after any empty lines: "<method> <path>[?<query>] HTTP/1.1"
// (or HTTP/1.0), one blank between the three. None for a line of another form: a target
// that is no path, a character a URI does not hold as it is (a blank, "#", a control
// character, a byte beyond ASCII), a "%" that begins no escape, another HTTP version.
std::optional<RequestHead> readRequestHead(std::string_view head);

}  // namespace plexar
