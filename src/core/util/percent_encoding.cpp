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

}  // namespace plexar
