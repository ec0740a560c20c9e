#pragma once
// Percent-encoding of values that go into URLs and query texts. A value is encoded once,
// at the moment it is inserted; a URL assembled from encoded values is never encoded again.
#include <string>
#include <string_view>

namespace plexar {

// The characters a URI carries as they are anywhere: letters, digits, "-", ".", "_", "~".
bool isUnreservedUriCharacter(char c);

// Appends "%XX" (capital hex digits) for one byte.
void appendPercentEscape(std::string& out, unsigned char byte);

// The value with every byte but the unreserved characters written as "%XX"; UTF-8 text is
// escaped byte by byte ("a b/ü" gives "a%20b%2F%C3%BC").
std::string percentEncode(std::string_view value);

// A value that makes one whole segment of a path (a record's key after its collection):
// percent-encoded, and a value of "." or ".." with its dots escaped too, which a client or
// server would otherwise read as the folder itself or the one above it.
std::string percentEncodeSegment(std::string_view value);

// The text with every "%XX" escape turned back into its byte; a "%" that begins no
// escape stays as it is.
std::string percentDecode(std::string_view text);

}  // namespace plexar
