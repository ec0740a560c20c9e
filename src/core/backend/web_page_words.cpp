#include "backend/web_page_words.h"

#include <optional>
#include <utility>

#include "util/text_basics.h"
#include "util/text_replace.h"

namespace plexar {
namespace {

constexpr std::size_t kReadLimit = 64 * 1024;
constexpr std::string_view kBlanks = " \t\n\f\r";

bool isLetter(char c)
{
    return isCapitalLetter(c) || isSmallLetter(c);
}

bool opensWith(std::string_view text, std::size_t at, std::string_view word)
{
    return at <= text.size() && equalsIgnoringCase(text.substr(at, word.size()), word);
}

// Where the name of a tag that starts at `at` ends: at a blank, "/" or ">".
std::size_t nameEnd(std::string_view text, std::size_t at)
{
    const std::size_t end = text.find_first_of(" \t\n\f\r/>", at);
    return end == std::string_view::npos ? text.size() : end;
}

// Past the ">" that closes the tag opened at `at`; a ">" inside a quoted attribute value
// closes nothing. The end of the text for a tag that is never closed.
std::size_t tagEnd(std::string_view text, std::size_t at)
{
    char quote = 0;
    bool afterEquals = false;
    for (std::size_t i = at + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            quote = c == quote ? 0 : quote;
        } else if (afterEquals && (c == '"' || c == '\'')) {
            quote = c;
        } else if (c == '>') {
            return i + 1;
        }
        if (kBlanks.find(c) == std::string_view::npos)
            afterEquals = c == '=';
    }
    return text.size();
}

// Past the comment opened at `at` ("<!--"): after "-->", or at once for "<!-->" and "<!--->";
// an unclosed comment runs to the end of the text.
std::size_t commentEnd(std::string_view text, std::size_t at)
{
    const std::size_t inside = at + 4;
    if (opensWith(text, inside, ">"))
        return inside + 1;
    if (opensWith(text, inside, "->"))
        return inside + 2;
    const std::size_t close = text.find("-->", inside);
    return close == std::string_view::npos ? text.size() : close + 3;
}

// One piece of markup at a "<".
struct Markup {
    enum class Kind { Comment, StartTag, EndTag, Text } kind;
    std::string name;  // of a tag, in small letters
    std::size_t end;   // just past it
};

Markup markupAt(std::string_view text, std::size_t at)
{
    if (opensWith(text, at, "<!--"))
        return {Markup::Kind::Comment, {}, commentEnd(text, at)};
    const char next = at + 1 < text.size() ? text[at + 1] : '\0';
    // "<!doctype …>", "<?xml …?>" and a "</" that names no tag are read as comments.
    if (next == '!' || next == '?' || (next == '/' && !(at + 2 < text.size() && isLetter(text[at + 2]))))
        return {Markup::Kind::Comment, {}, tagEnd(text, at)};
    if (next == '/') {
        const std::size_t name = at + 2;
        return {Markup::Kind::EndTag, toLowerText(text.substr(name, nameEnd(text, name) - name)), tagEnd(text, at)};
    }
    if (isLetter(next)) {
        const std::size_t name = at + 1;
        return {Markup::Kind::StartTag, toLowerText(text.substr(name, nameEnd(text, name) - name)), tagEnd(text, at)};
    }
    return {Markup::Kind::Text, {}, at + 1};  // a "<" that opens nothing is a character of the text
}

// The contents of the element whose start tag ends at `from` and which holds text but no
// tags (title, script, style), and where its end tag ends.
std::pair<std::string_view, std::size_t> rawContents(std::string_view text, std::size_t from, const std::string& name)
{
    const std::string closing = "</" + name;
    for (std::size_t at = text.find("</", from); at != std::string_view::npos; at = text.find("</", at + 2)) {
        const std::size_t after = at + closing.size();
        if (opensWith(text, at, closing) && (after == text.size() || text.find_first_of(" \t\n\f\r/>", after) == after))
            return {text.substr(from, at - from), tagEnd(text, at)};
    }
    return {text.substr(from), text.size()};
}

std::string withEntitiesWritten(std::string text)
{
    for (const auto& [entity, character] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"},
                                            {"&apos;", "'"}, {"&nbsp;", " "}, {"&amp;", "&"}})
        replaceAll(text, entity, character);
    return text;
}

}  // namespace

bool isWebPage(std::string_view text)
{
    text = text.substr(0, kReadLimit);
    std::size_t at = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;  // a byte order mark
    while (true) {
        at = text.find_first_not_of(kBlanks, at);
        if (at == std::string_view::npos || text[at] != '<')
            return false;
        if (opensWith(text, at, "<!doctype")) {
            const std::size_t type = text.find_first_not_of(kBlanks, at + 9);
            if (type != std::string_view::npos && opensWith(text, type, "html"))
                return true;
        }
        const Markup markup = markupAt(text, at);
        if (markup.kind == Markup::Kind::StartTag)
            return markup.name == "html";
        if (markup.kind != Markup::Kind::Comment)
            return false;
        at = markup.end;
    }
}

std::string webPageWords(std::string_view page)
{
    page = page.substr(0, kReadLimit);
    std::string text;
    std::optional<std::string> title;
    for (std::size_t at = 0; at < page.size();) {
        const std::size_t open = page.find('<', at);
        text += page.substr(at, open == std::string_view::npos ? std::string_view::npos : open - at);
        if (open == std::string_view::npos)
            break;
        const Markup markup = markupAt(page, open);
        at = markup.end;
        if (markup.kind == Markup::Kind::Text) {
            text += '<';
        } else if (markup.kind == Markup::Kind::StartTag
                   && (markup.name == "title" || markup.name == "script" || markup.name == "style")) {
            const auto [contents, end] = rawContents(page, markup.end, markup.name);
            if (markup.name == "title" && !title)
                title = std::string(contents);
            at = end;
        } else if (markup.kind != Markup::Kind::Comment) {
            text += ' ';  // a tag parts words
        }
    }
    if (title) {
        std::string words = withEntitiesWritten(std::move(*title));
        if (!trimText(words).empty())
            return words;
    }
    return withEntitiesWritten(std::move(text));
}

}  // namespace plexar
