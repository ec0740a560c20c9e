#pragma once
// A URI reference split into its parts: absolute ("https://host:8443/a?b#c") or relative
// ("purchaseOrders?limit=200"). The REST clients address their requests with these.
#include <optional>
#include <string>
#include <string_view>

#include "util/result.h"

namespace plexar {

struct Uri {
    std::string scheme;                    // empty for a relative reference
    std::optional<std::string> authority;  // the text after "//": [user@]host[:port]
    std::string host;
    std::optional<int> port;
    std::string path;
    std::optional<std::string> query;     // without its "?"
    std::optional<std::string> fragment;  // without its "#"

    std::string toString() const;
    bool operator==(const Uri&) const = default;
};

// Escapes already in the text are kept as they are, so an assembled URL is not encoded
// twice; only characters that may not appear in a URI at all (blanks, quotes, braces,
// bytes beyond ASCII, ...) are escaped in the path, query and fragment. Fails for a
// control character anywhere (readers that stop at a NUL would see another address), for
// a malformed scheme, host or port and for a "%" that begins no escape; the error reads
// "<what is wrong>: <the text with its control characters escaped>".
Result<Uri> parseUri(std::string_view text);

// Whether the text is a well-formed path and query as a URI holds them without escaping:
// letters, digits, "-._~!$&'()*+,;=:@/?" and "%" followed by two hexadecimal digits, and
// nothing else (no blank, "#", control character or byte beyond ASCII).
bool isWellFormedPathAndQuery(std::string_view text);

// Whether the text holds a control character (bytes 0 to 31 and 127).
bool holdsControlCharacter(std::string_view text);
// The text with its control characters written as "%XX", for messages.
std::string withControlCharactersEscaped(std::string_view text);

// Whether a record's path is a whole address (it starts with "http://" or "https://")
// rather than a path under the instance's host.
bool isWholeAddress(const std::optional<std::string>& path);

// The last segment of an address's path: its query and fragment aside, and trailing
// slashes, which do not change what the address names ("a/lines/" and "a/lines?x=1" give
// "lines"); the whole text when it has no "/".
std::string lastPathSegment(std::string_view address);

}  // namespace plexar
