/*
 * Walks the text once with a single cursor and sends each event to the handler as soon as its
 * piece is read, building no value itself. The outer loop reads one value per turn and closes the
 * containers that end after it; the smaller methods each consume one piece and move the cursor. A
 * false from any of them ends the reading at once. Events already sent are not taken back, so a
 * caller that reads the text again needs a handler in its starting state.
 */
#include "util/common_json_reader.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plexar {
namespace {

constexpr std::size_t kUnknownSize = static_cast<std::size_t>(-1);  // what the library says of a list's size
constexpr std::size_t kMostDigits = 18;                              // always within a 64-bit integer

bool isJsonBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isDecimalDigit(char c) { return c >= '0' && c <= '9'; }

// The bytes of the well-formed UTF-8 sequence at `at` (two to four), or 0: no overlong
// form, no surrogate, nothing past U+10FFFF.
std::size_t sequenceLength(std::string_view text, std::size_t at)
{
    // A position past the end reads as 0, which no continuation range admits, so a sequence cut
    // off by the end of the text fails without a separate length check.
    const auto byte = [&](std::size_t i) -> unsigned {
        return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u;
    };
    const auto follows = [&](std::size_t i, unsigned low = 0x80, unsigned high = 0xBF) {
        return byte(i) >= low && byte(i) <= high;
    };
    const unsigned lead = byte(0);
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF)
        return follows(1) ? 2 : 0;
    // A second byte below 0xA0 would encode something under U+0800, which fits in two bytes.
    if (lead == 0xE0)
        return follows(1, 0xA0) && follows(2) ? 3 : 0;
    // A second byte above 0x9F would give a surrogate, U+D800 to U+DFFF.
    if (lead == 0xED)
        return follows(1, 0x80, 0x9F) && follows(2) ? 3 : 0;
    if (lead >= 0xE1 && lead <= 0xEF)
        return follows(1) && follows(2) ? 3 : 0;
    if (lead == 0xF0)
        return follows(1, 0x90) && follows(2) && follows(3) ? 4 : 0;
    if (lead >= 0xF1 && lead <= 0xF3)
        return follows(1) && follows(2) && follows(3) ? 4 : 0;
    if (lead == 0xF4)
        return follows(1, 0x80, 0x8F) && follows(2) && follows(3) ? 4 : 0;
    return 0;
}

// Keeps a view of the text and a reference to the handler, so both must outlive it. The cursor is
// never reset, so one object serves one reading.
class CommonReader {
public:
    CommonReader(std::string_view text, nlohmann::json_sax<Json>& handler) : _text(text), _handler(handler) {}

    // Values nest through a stack of the open containers, not through calls.
    bool read()
    {
        // For {"a":[1,2]} the stack grows to object, list and shrinks again. Depth has no limit
        // here; a handler sets one by refusing a start event.
        std::vector<bool> openObjects;  // per open container: an object, or a list
        for (;;) {
            const std::size_t depth = openObjects.size();
            if (!value(openObjects))
                return false;
            // Only a non-empty container leaves the stack deeper. An empty one is already closed
            // by then and counts as a finished value.
            if (openObjects.size() > depth)
                continue;  // a container opened: its first value follows
            // After a value: close what ends here, up to the next value or the end.
            for (;;) {
                skipBlanks();
                // With no container open the root value is complete, and anything but blanks after
                // it, as in "1 2", makes the reading fail.
                if (openObjects.empty())
                    return _at == _text.size();
                const bool object = openObjects.back();
                // After a comma a value must follow, so "[1,]" fails on the next turn, where "]"
                // begins no value.
                if (take(',')) {
                    if (object && !key())
                        return false;
                    break;
                }
                // The bracket must match the innermost container, and the end event is sent only
                // once it has been consumed.
                if (!take(object ? '}' : ']') || !(object ? _handler.end_object() : _handler.end_array()))
                    return false;
                openObjects.pop_back();
            }
        }
    }

private:
    bool more() const { return _at < _text.size(); }
    bool take(char c)
    {
        if (!more() || _text[_at] != c)
            return false;
        ++_at;
        return true;
    }
    void skipBlanks()
    {
        while (more() && isJsonBlank(_text[_at]))
            ++_at;
    }

    // A scalar, an empty container, or the start of a container with its first key.
    bool value(std::vector<bool>& openObjects)
    {
        skipBlanks();
        if (!more())
            return false;
        const char first = _text[_at];
        if (first == '{' || first == '[') {
            ++_at;
            const bool object = first == '{';
            if (!(object ? _handler.start_object(kUnknownSize) : _handler.start_array(kUnknownSize)))
                return false;
            skipBlanks();
            // This is the only place where a container may close without a value before it.
            if (take(object ? '}' : ']'))
                return object ? _handler.end_object() : _handler.end_array();
            openObjects.push_back(object);
            // Reading the first key here means the next turn finds a value in an object and in a
            // list alike.
            return !object || key();
        }
        if (first == '"') {
            ++_at;
            // The handler gets a modifiable reference and may move the text out, so each text has
            // its own string.
            std::string text;
            return string(text) && _handler.string(text);
        }
        if (first == '-' || isDecimalDigit(first))
            return number();
        return literal();
    }

    bool key()
    {
        skipBlanks();
        std::string name;
        // The key event goes out before the colon is checked, so a failure there leaves the
        // handler with a key and no value.
        if (!take('"') || !string(name) || !_handler.key(name))
            return false;
        skipBlanks();
        return take(':');
    }

    // The rest of a text after its opening quote.
    bool string(std::string& out)
    {
        for (;;) {
            const std::size_t start = _at;
            // Runs of plain bytes are appended in one piece; only quotes, escapes and the
            // remaining bytes are handled singly.
            while (more() && isPlain(_text[_at]))
                ++_at;
            out.append(_text.substr(start, _at - start));
            if (!more())
                return false;
            const char c = _text[_at];
            if (c == '"') {
                ++_at;
                return true;
            }
            if (c == '\\') {
                // The first test keeps a backslash at the very end of the text from reading past
                // it.
                if (_at + 1 == _text.size() || !appendEscaped(out, _text[_at + 1]))
                    return false;
                _at += 2;
                continue;
            }
            const std::size_t length = sequenceLength(_text, _at);  // a control byte gives 0
            if (length == 0)
                return false;
            out.append(_text.substr(_at, length));
            _at += length;
        }
    }

    static bool isPlain(char c)
    {
        // Where char is signed, bytes from 0x80 up would compare as negative without this cast.
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte < 0x80 && c != '"' && c != '\\';
    }

    static bool appendEscaped(std::string& out, char escape)
    {
        switch (escape) {
        case '"':
        case '\\':
        case '/': out += escape; return true;
        case 'b': out += '\b'; return true;
        case 'f': out += '\f'; return true;
        case 'n': out += '\n'; return true;
        case 'r': out += '\r'; return true;
        case 't': out += '\t'; return true;
        default: return false;  // \u, and what is no escape
        }
    }

    // -? (0 | [1-9][0-9]*), as the library reads it: a negative one signed, any other unsigned.
    bool number()
    {
        const bool negative = take('-');
        const std::size_t start = _at;
        while (more() && isDecimalDigit(_text[_at]))
            ++_at;
        const std::size_t count = _at - start;
        // Refuses a lone "-" and a leading zero as in "01", but lets "0" and "-0" through.
        if (count == 0 || count > kMostDigits || (count > 1 && _text[start] == '0'))
            return false;
        // Checked before any event is sent; otherwise "1.5" would hand the handler a 1 first.
        if (more() && (_text[_at] == '.' || _text[_at] == 'e' || _text[_at] == 'E'))
            return false;
        // Eighteen digits stay below 2^63, so neither the conversion nor the negation can
        // overflow.
        std::uint64_t magnitude = 0;
        std::from_chars(_text.data() + start, _text.data() + _at, magnitude);
        if (negative)
            return _handler.number_integer(-static_cast<std::int64_t>(magnitude));
        return _handler.number_unsigned(magnitude);
    }

    bool literal()
    {
        const std::string_view rest = _text.substr(_at);
        // Only the beginning is compared: "trueish" sends true, then fails in the outer loop at
        // the "i".
        if (rest.starts_with("true")) {
            _at += 4;
            return _handler.boolean(true);
        }
        if (rest.starts_with("false")) {
            _at += 5;
            return _handler.boolean(false);
        }
        if (rest.starts_with("null")) {
            _at += 4;
            return _handler.null();
        }
        return false;
    }

    std::string_view _text;
    nlohmann::json_sax<Json>& _handler;
    // Never passes the end of the text: each step forward follows a check that the bytes are
    // there.
    std::size_t _at = 0;
};

}  // namespace

bool readCommonJson(std::string_view text, nlohmann::json_sax<Json>& handler)
{
    // Each call starts with a fresh cursor. Empty or blank text gives false, since a value is
    // required.
    return CommonReader(text, handler).read();
}

}  // namespace plexar
