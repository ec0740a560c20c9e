/*
 * Decodes UTF-8 by hand, without allocating. readUtf8 picks the sequence length and the range of
 * the second byte from the lead byte, then folds in the continuation bytes. isUtf8 walks a text by
 * the lengths it returns, while utf8CharacterCount only looks at bit patterns.
 */
#include "util/utf8.h"

#include <algorithm>

namespace plexar {

Utf8Character readUtf8(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80)
        return {lead, 1, true};
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
    char32_t point = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0F;
        // For example, E0 9F BF would spell U+07FF, which two bytes already encode.
        low = lead == 0xE0 ? 0xA0 : low;    // no overlong form
        high = lead == 0xED ? 0x9F : high;  // no surrogate
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : low;    // no overlong form
        high = lead == 0xF4 ? 0x8F : high;  // nothing beyond U+10FFFF
    } else {
        return {};  // a continuation byte without its lead, or a byte that never starts one
    }
    for (std::size_t k = 1; k < length; ++k) {
        if (at + k >= text.size())
            return {kReplacementCharacter, k, false};
        const auto byte = static_cast<unsigned char>(text[at + k]);
        // The length k leaves out the offending byte, so the next read starts on it: E2 82 41
        // gives a replacement of length 2, then "A".
        if (k == 1 ? (byte < low || byte > high) : (byte < 0x80 || byte > 0xBF))
            return {kReplacementCharacter, k, false};
        // E2 82 AC grows from 0x2 to 0x82 to 0x20AC, the euro sign.
        point = (point << 6) | (byte & 0x3F);
    }
    return {point, length, true};
}

bool isUtf8(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Character character = readUtf8(text, at);
        if (!character.wellFormed)
            return false;
        at += character.length;
    }
    return true;
}

std::size_t utf8CharacterCount(std::string_view text)
{
    // Counts the bytes that are not of the form 10xxxxxx, so stray continuation bytes add nothing.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace plexar
