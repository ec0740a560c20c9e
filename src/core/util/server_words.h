#pragma once
// A server's words as the program shows them. A refusal, a token end point's error or a
// list of names comes from outside the program and may hold line breaks, control
// characters, bytes that are not UTF-8 or a whole web page; every place that shows such
// words passes them through here, so that a message stays one line of readable length.
#include <cstddef>
#include <string>
#include <string_view>

namespace plexar {

inline constexpr std::size_t kMaxShownServerCharacters = 300;

// The words on one line. They are read as UTF-8 first: each sequence that is not
// well-formed becomes U+FFFD (util/utf8.h). Then line breaks, tabs and other control
// characters (C0, DEL and C1, U+0080 to U+009F) and the Unicode line and paragraph
// separators become blanks, every run of blanks one blank, none at either end; the marks
// that turn the direction of the text (U+061C, U+200E, U+200F, U+202A to U+202E, U+2066 to
// U+2069), which could turn the program's words after them too, are dropped. Longer than
// `maxCharacters` characters, they are cut at a whole character and end with "…", which
// counts as one of them. Every character is at most four bytes, so the line is at most
// 4 × `maxCharacters` bytes.
std::string shownServerWords(std::string_view words, std::size_t maxCharacters = kMaxShownServerCharacters);

// The words as shownServerWords shows them, between double quotes that nothing in them can
// close: each double quote mark in them, and each character that reads as one (“ ” „ ‟ ″
// ＂ 〃 ❠ ⹂ ˮ and the like), becomes a single quote mark ('). The quotes come on top of
// `maxCharacters`.
std::string quotedServerWords(std::string_view words, std::size_t maxCharacters = kMaxShownServerCharacters);

}  // namespace plexar
