/*
 * Escapes text byte by byte for URLs and turns escapes back into bytes. The encoders share one
 * test for characters that pass unchanged and one writer of escapes, and the segment form adds
 * only the dot case.
 */
#include "util/percent_encoding.h"

namespace plexar {

bool isUnreservedUriCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           c == '-' || c == '.' || c == '_' || c == '~';
}

void appendPercentEscape(std::string& out, unsigned char byte)
{
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    out += '%';
    // The high four bits come first: byte 0x2F gives "2", then "F".
    out += kHexDigits[byte >> 4];
    out += kHexDigits[byte & 0x0F];
}

std::string percentEncode(std::string_view value)
{
    std::string encoded;
    encoded.reserve(value.size());
    for (const char c : value) {
        if (isUnreservedUriCharacter(c))
            encoded += c;
        else
            appendPercentEscape(encoded, static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string percentEncodeSegment(std::string_view value)
{
    // Dots are unreserved, so percentEncode alone would leave ".." as it is; here it becomes
    // "%2E%2E".
    if (value != "." && value != "..")
        return percentEncode(value);
    std::string escaped;
    for (const char dot : value)
        appendPercentEscape(escaped, static_cast<unsigned char>(dot));
    return escaped;
}

std::string percentDecode(std::string_view text)
{
    auto hexValue = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text: in "a%4" the "%" at index 1 would need index 3, so
        // it is copied unchanged.
        const int high = text[i] == '%' && i + 2 < text.size() ? hexValue(text[i + 1]) : -1;
        const int low = high >= 0 ? hexValue(text[i + 2]) : -1;
        if (low >= 0) {
            out += static_cast<char>(high * 16 + low);
            // Skips the two digits, so decoded output is not read again: "%2541" gives "%41".
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace plexar
