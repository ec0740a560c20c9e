#pragma once
// Reading UTF-8 one character at a time, as the Unicode standard says a decoder does: a
// sequence that is not well-formed (a stray continuation byte, a sequence cut short, an
// overlong form, a surrogate, anything beyond U+10FFFF) gives one U+FFFD for its longest
// start that could still have become a character, and reading goes on after it.
#include <cstddef>
#include <string_view>

namespace plexar {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;
inline constexpr std::string_view kReplacementCharacterUtf8 = "\xEF\xBF\xBD";

struct Utf8Character {
    char32_t codePoint = kReplacementCharacter;  // U+FFFD for bytes that are not well-formed
    std::size_t length = 1;                        // the bytes read, at least one
    bool wellFormed = false;
};

// The character that starts at `at` (< text.size()).
Utf8Character readUtf8(std::string_view text, std::size_t at);

// Whether every character of the text is well-formed.
bool isUtf8(std::string_view text);

// The characters of well-formed UTF-8 text as a reader counts them: each sequence once.
std::size_t utf8CharacterCount(std::string_view text);

}  // namespace plexar
