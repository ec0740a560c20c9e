/*
 * Converts between bytes and text group by group: three bytes meet in a 24-bit integer and leave
 * as four characters of six bits, and decoding runs the same path backwards. Decoding stops at the
 * first error and returns no partial bytes. Empty input gives empty output both ways.
 */
#include "util/base64.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace plexar {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t kNotInAlphabet = 0xFF;

// The sextet of every byte, or kNotInAlphabet: one look-up per character of a file.
constexpr std::array<std::uint8_t, 256> kSextets = [] {
    std::array<std::uint8_t, 256> sextets{};
    sextets.fill(kNotInAlphabet);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        sextets[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::uint8_t>(i);
    return sextets;
}();

}  // namespace

std::string encodeBase64(std::string_view bytes)
{
    std::string text;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 3; ++k)
            group = (group << 8) | (k < count ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        // A group of count bytes fills count + 1 characters: the single byte "M" (0x4D) becomes
        // 0x4D0000, hence "TQ==".
        for (std::size_t k = 0; k < 4; ++k)
            text += k <= count ? kAlphabet[(group >> (18 - 6 * k)) & 0x3F] : '=';
    }
    return text;
}

Result<std::string> decodeBase64(std::string_view text)
{
    if (text.size() % 4 != 0)
        return Error{"Base64 text length is not a multiple of four"};
    // Only trailing signs count as padding; an "=" anywhere else reaches the table look-up and
    // fails there.
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        const std::size_t sextets = last ? 4 - padding : 4;
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            std::uint32_t value = 0;
            if (k < sextets) {
                value = kSextets[static_cast<unsigned char>(text[i + k])];
                if (value == kNotInAlphabet)
                    return Error{"not a Base64 character at offset " + std::to_string(i + k)};
            }
            group = (group << 6) | value;
        }
        const std::size_t count = sextets - 1;  // 4 sextets give 3 bytes, 3 give 2, 2 give 1
        // Refusing these bits leaves one spelling per value: "TR==" gives 0x4D1000, whose low 16
        // bits are not zero, while "TQ==" passes.
        if (count < 3 && (group & ((1u << (8 * (3 - count))) - 1)) != 0)
            return Error{"Base64 text has stray bits before its padding"};
        for (std::size_t k = 0; k < count; ++k)
            bytes += static_cast<char>((group >> (16 - 8 * k)) & 0xFF);
    }
    return bytes;
}

}  // namespace plexar
