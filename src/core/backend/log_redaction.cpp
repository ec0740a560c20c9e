#include "backend/log_redaction.h"

#include <algorithm>
#include <array>
#include <vector>

#include "util/json_text.h"
#include "util/percent_encoding.h"
#include "util/text_basics.h"
#include "util/utf8.h"

namespace plexar {

namespace {

constexpr std::string_view kMask = "****";

Json redacted(const Json& value)
{
    if (value.is_array()) {
        Json copy = Json::array();
        for (const auto& element : value)
            copy.push_back(redacted(element));
        return copy;
    }
    if (!value.is_object())
        return value;
    Json copy = Json::object();
    for (const auto& [key, element] : value.items())
        copy[key] = isCredentialName(key) ? Json(kMask) : redacted(element);
    return copy;
}

// Whether no address holds the character as it is: the ASCII characters outside a URI's
// (blanks and other control characters, '"', '<', '>', '\\', '^', '`', '{', '|', '}').
// An address ends at one, and another may start after it.
bool endsAnAddress(char c)
{
    static constexpr std::string_view kOutsideAddresses = "\"<>\\^`{|}";
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7F || kOutsideAddresses.find(c) != std::string_view::npos;
}

// Whether the character, written beyond ASCII, is a blank or a punctuation mark (of the
// general, supplemental, CJK, fullwidth and small forms, and the Latin-1 ones: "—", "…",
// "、", "。", "«", "，"): no value is written with one, so words written right after a
// value begin there.
bool isMarkBeyondAscii(char32_t c)
{
    return c == 0xA0 || c == 0xA1 || c == 0xA7 || c == 0xAB || c == 0xB6 || c == 0xB7 || c == 0xBB || c == 0xBF
           || (c >= 0x2000 && c <= 0x206F) || (c >= 0x2E00 && c <= 0x2E7F) || (c >= 0x3000 && c <= 0x303F)
           || (c >= 0xFE10 && c <= 0xFE1F) || (c >= 0xFE30 && c <= 0xFE6F) || (c >= 0xFF01 && c <= 0xFF0F)
           || (c >= 0xFF1A && c <= 0xFF20) || (c >= 0xFF3B && c <= 0xFF40) || (c >= 0xFF5B && c <= 0xFF65);
}

// The length of the character at `at` when no address holds it (endsAnAddress, or a mark
// beyond ASCII); 0 when an address may hold it.
std::size_t addressEndAt(std::string_view text, std::size_t at)
{
    if (static_cast<unsigned char>(text[at]) < 0x80)
        return endsAnAddress(text[at]) ? 1 : 0;
    const Utf8Character character = readUtf8(text, at);
    return character.wellFormed && isMarkBeyondAscii(character.codePoint) ? character.length : 0;
}

// Whether a parameter's name marks a credential, read as a server reads it: its escapes
// ("p%61ssword") decoded, and those they make decoded again. A name still escaped after
// a few rounds is no name a program writes, and is taken for a credential's.
bool isCredentialParameter(std::string_view name)
{
    constexpr int kMostDecodings = 4;
    std::string decoded(name);
    for (int round = 0; round < kMostDecodings; ++round) {
        std::string once = percentDecode(decoded);
        if (once == decoded)
            return isCredentialName(decoded);
        decoded = std::move(once);
    }
    return true;
}

// Where the authority that starts at `start` ends: at its path, query or fragment, or
// where another address glued to it begins ("https://a.examplehttps://user:pw@b/").
std::size_t authorityEnd(std::string_view address, std::size_t start)
{
    return std::min({address.find_first_of("/?#", start), address.find("://", start), address.size()});
}

// One address (or the part of one between characters no address holds) with the user
// information of each authority in it ("user:password@") masked, and the value of each
// parameter whose name marks a credential: those of the path's segments ("/a;token=t/"),
// of the query and of the fragment ("#access_token=t"), whichever of "&" and ";" parts
// them. An address inside a parameter's value ("?next=https://h/b?token=t") is read as one.
std::string redactedAddress(std::string_view address)
{
    constexpr std::string_view kScheme = "://";
    std::string redacted;
    bool inPath = true;
    std::size_t at = 0;
    while (at < address.size()) {
        if (address.substr(at).starts_with(kScheme)) {
            const auto start = at + kScheme.size();
            const auto end = authorityEnd(address, start);
            const std::string_view authority = address.substr(start, end - start);
            const auto user = authority.rfind('@');
            redacted += std::string(kScheme) +
                        (user == std::string_view::npos ? std::string(authority)
                                                        : std::string(kMask) + std::string(authority.substr(user)));
            at = end;
            inPath = true;
            continue;
        }
        const auto delimiters = inPath ? std::string_view("/;?#") : std::string_view("&;?#");
        const auto end = std::min(address.find_first_of(delimiters, at), address.size());
        const std::string_view parameter = address.substr(at, end - at);
        const auto equals = parameter.find('=');
        if (equals != std::string_view::npos && isCredentialParameter(parameter.substr(0, equals))) {
            redacted += std::string(parameter.substr(0, equals + 1)) + std::string(kMask);
            at = end;
            // A value that is itself an address ("proxy_auth=http://user:pw@proxy:3128")
            // hides its authority as well.
            if (parameter.ends_with(':') && address.substr(end).starts_with("//"))
                at = authorityEnd(address, end + 2);
        } else {
            // Up to the next address inside it, which is read on its own.
            const auto nested = address.substr(at, end + kScheme.size() - at).find(kScheme);
            const auto taken = nested == std::string_view::npos ? parameter.size() : nested;
            redacted += parameter.substr(0, taken);
            at += taken;
            if (at != end)
                continue;
        }
        if (at < address.size()) {
            inPath = inPath && address[at] != '?' && address[at] != '#';
            redacted += address[at++];
        }
    }
    return redacted;
}

}  // namespace

bool isCredentialName(std::string_view name)
{
    static constexpr std::array<std::string_view, 10> kMarks = {
        "auth", "cookie", "csrf", "token", "password", "passwd", "secret", "apikey", "api_key", "signature"};
    const std::string lower = toLowerText(name);
    for (const auto mark : kMarks)
        if (lower.find(mark) != std::string::npos)
            return true;
    return false;
}

std::string redactedHeaders(const HeaderMap& headers)
{
    std::string text = "{";
    for (const auto& [name, value] : headers) {
        if (text.size() > 1)
            text += ", ";
        text += name + ": " + (isCredentialName(name) ? std::string(kMask) : value);
    }
    return text + "}";
}

std::string redactedUrl(std::string_view text)
{
    std::string redacted;
    std::size_t from = 0;
    while (from < text.size()) {
        auto end = from;
        std::size_t mark = 0;
        while (end < text.size() && (mark = addressEndAt(text, end)) == 0)
            ++end;
        redacted += redactedAddress(text.substr(from, end - from));
        redacted += text.substr(end, mark);
        from = end + mark;
    }
    return redacted;
}

std::string redactedText(std::string_view text)
{
    // Addresses stand between blanks and quotes; those that hold one are redacted.
    constexpr std::string_view kApart = " \t\r\n\"'<>";
    std::string redacted;
    std::size_t from = 0;
    while (from < text.size()) {
        const auto end = std::min(text.find_first_of(kApart, from), text.size());
        const std::string_view run = text.substr(from, end - from);
        redacted += run.find("://") == std::string_view::npos ? std::string(run) : redactedUrl(run);
        if (end < text.size())
            redacted += text[end];
        from = end + 1;
    }
    return redacted;
}

std::string describedAnswer(const HttpResponse& answer)
{
    return "status " + std::to_string(answer.statusCode) + ", " + std::to_string(answer.body.size()) + " bytes";
}

std::string redactedData(const Json& data)
{
    return jsonText(redacted(data));
}

}  // namespace plexar
