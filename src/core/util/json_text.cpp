#include "util/json_text.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace plexar {
namespace {

using LibraryWriter = nlohmann::detail::serializer<Json>;

// How a byte of a text is written: as it is, as an escape, or (past ASCII) by the
// library's writer, which checks the UTF-8 sequence it starts.
enum class ByteKind : std::uint8_t { Plain, Escaped, Multibyte };

constexpr std::array<ByteKind, 256> kByteKinds = [] {
    std::array<ByteKind, 256> kinds{};
    for (std::size_t byte = 0; byte < kinds.size(); ++byte)
        kinds[byte] = byte < 0x20 || byte == '"' || byte == '\\' ? ByteKind::Escaped
            : byte >= 0x80                                     ? ByteKind::Multibyte
                                                               : ByteKind::Plain;
    return kinds;
}();

ByteKind kindOf(char c) { return kByteKinds[static_cast<unsigned char>(c)]; }

void appendEscape(std::string& out, char c)
{
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    out += '\\';
    switch (c) {
    case '"': out += '"'; break;
    case '\\': out += '\\'; break;
    case '\b': out += 'b'; break;
    case '\t': out += 't'; break;
    case '\n': out += 'n'; break;
    case '\f': out += 'f'; break;
    case '\r': out += 'r'; break;
    default:
        out += "u00";
        out += kHexDigits[static_cast<unsigned char>(c) >> 4];
        out += kHexDigits[static_cast<unsigned char>(c) & 0xF];
    }
}

// Writes the text the library writes, but copies runs of plain ASCII at once instead of
// byte by byte; a text with bytes past ASCII (which may be invalid UTF-8, and are then
// replaced) goes to the library's writer whole.
class TextWriter {
public:
    explicit TextWriter(std::string& out) : _out(out), _library(nlohmann::detail::output_adapter<char>(out), ' ',
                                                                Json::error_handler_t::replace)
    {
    }

    void value(const Json& value)
    {
        switch (value.type()) {
        case Json::value_t::object: {
            _out += '{';
            bool first = true;
            for (const auto& [key, member] : value.get_ref<const Json::object_t&>()) {
                if (!first)
                    _out += ',';
                first = false;
                if (!text(key))
                    _library.dump(Json(key), false, false, 0);
                _out += ':';
                this->value(member);
            }
            _out += '}';
            break;
        }
        case Json::value_t::array: {
            _out += '[';
            bool first = true;
            for (const Json& element : value.get_ref<const Json::array_t&>()) {
                if (!first)
                    _out += ',';
                first = false;
                this->value(element);
            }
            _out += ']';
            break;
        }
        case Json::value_t::string:
            if (!text(value.get_ref<const std::string&>()))
                _library.dump(value, false, false, 0);
            break;
        case Json::value_t::number_integer: integer(value.get<std::int64_t>()); break;
        case Json::value_t::number_unsigned: integer(value.get<std::uint64_t>()); break;
        default: _library.dump(value, false, false, 0);  // null, flags, reals, binary values
        }
    }

private:
    // The quoted text when it is all ASCII; false, with nothing written, otherwise.
    bool text(std::string_view text)
    {
        const std::size_t start = _out.size();
        _out += '"';
        for (std::size_t at = 0; at < text.size();) {
            std::size_t plain = at;
            while (plain < text.size() && kindOf(text[plain]) == ByteKind::Plain)
                ++plain;
            _out.append(text.substr(at, plain - at));
            if (plain == text.size())
                break;
            if (kindOf(text[plain]) == ByteKind::Multibyte) {
                _out.resize(start);
                return false;
            }
            appendEscape(_out, text[plain]);
            at = plain + 1;
        }
        _out += '"';
        return true;
    }

    template <class Integer>
    void integer(Integer number)
    {
        char digits[24];
        const auto written = std::to_chars(std::begin(digits), std::end(digits), number);
        _out.append(digits, written.ptr);
    }

    std::string& _out;
    LibraryWriter _library;
};

}  // namespace

std::string jsonText(const Json& value)
{
    std::string text;
    TextWriter(text).value(value);
    return text;
}

}  // namespace plexar
