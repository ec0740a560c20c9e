#include "util/bounded_json.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "util/server_words.h"

namespace plexar {
namespace {

// What one allocation costs beyond the bytes asked for: the allocator's header and rounding.
constexpr std::size_t kAllocationOverhead = 16;
// Objects up to this many members look for a repeated key one by one; larger ones by index.
constexpr std::size_t kMembersSearchedInOrder = 16;

// What the value built costs: a node per value (in its list, its member or the root); for a
// text its string object and its bytes; for a list or an object its own object and the
// room of its elements; for a member its key beside the node.
constexpr std::size_t kNodeBytes = sizeof(Json);
constexpr std::size_t kStringBytes = sizeof(Json::string_t) + kAllocationOverhead;
constexpr std::size_t kContainerBytes =
    std::max(sizeof(Json::array_t), sizeof(Json::object_t)) + 2 * kAllocationOverhead;
constexpr std::size_t kMemberBytes = sizeof(Json::object_t::value_type) - sizeof(Json);

std::string sizeText(std::size_t bytes)
{
    constexpr std::size_t kMiB = 1024 * 1024;
    if (bytes % kMiB == 0)
        return std::to_string(bytes / kMiB) + " MiB";
    return std::to_string(bytes) + " bytes";
}

// The reader's message on text that is not JSON, in a few words: where it stopped and what
// it expected, without the "[json.exception.parse_error.101] " tag and without the text
// read since the last token, which the reader quotes (megabytes for a string left open).
std::string readersMessage(const nlohmann::detail::exception& error, std::string_view lastRead, std::size_t position)
{
    std::string_view what = error.what();
    if (what.starts_with("[json.exception.") && what.find("] ") != std::string_view::npos)
        what.remove_prefix(what.find("] ") + 2);
    std::string message(what);
    // A number too large for a double is quoted as "parsing '<number>'" instead.
    constexpr int kNumberOverflow = 406;
    const std::string quoted
        = (error.id == kNumberOverflow ? " '" : "; last read: '") + std::string(lastRead) + "'";
    if (const auto at = message.find(quoted); at != std::string::npos)
        message.erase(at, quoted.size());
    // The one message that says nothing of what would have been read (a web page says it).
    if (message.ends_with("- invalid literal"))
        message += "; expected a JSON value";
    if (message.find(" at line ") == std::string::npos)
        message += " at byte " + std::to_string(position);
    return shownServerWords(message);
}

// Builds the value from the reader's events, and stops the reading at the first one that
// passes a bound.
class BoundedBuilder final : public nlohmann::json_sax<Json> {
public:
    explicit BoundedBuilder(const JsonBounds& bounds) : _bounds(bounds) {}

    bool null() override { return add(Json()); }
    bool boolean(bool value) override { return add(Json(value)); }
    bool number_integer(number_integer_t value) override { return add(Json(value)); }
    bool number_unsigned(number_unsigned_t value) override { return add(Json(value)); }
    bool number_float(number_float_t value, const string_t&) override { return add(Json(value)); }
    bool string(string_t& value) override
    {
        return spend(kStringBytes + value.size()) && add(Json(std::move(value)));
    }
    bool binary(binary_t& value) override { return add(Json::binary(std::move(value))); }

    bool start_object(std::size_t) override { return open(true); }
    bool key(string_t& name) override
    {
        if (!spend(kMemberBytes + name.size()))
            return false;
        _frames[_depth - 1].key = std::move(name);
        return true;
    }
    bool end_object() override
    {
        Frame& frame = _frames[--_depth];
        Json object(Json::value_t::object);
        auto& members = object.get_ref<Json::object_t&>();
        members.reserve(frame.members.size());
        if (frame.members.size() <= kMembersSearchedInOrder)
            addInOrder(members, frame.members);
        else
            addByIndex(members, frame.members);
        return add(std::move(object));
    }
    bool start_array(std::size_t) override { return open(false); }
    bool end_array() override
    {
        Frame& frame = _frames[--_depth];
        Json array(Json::value_t::array);
        auto& elements = array.get_ref<Json::array_t&>();
        elements.reserve(frame.elements.size());
        for (Json& element : frame.elements)
            elements.push_back(std::move(element));
        return add(std::move(array));
    }
    bool parse_error(std::size_t position, const std::string& lastRead, const nlohmann::detail::exception& error) override
    {
        return fail(readersMessage(error, lastRead, position));
    }

    Json result() { return std::move(_root); }
    const std::string& failure() const { return _failure; }

private:
    using Members = std::vector<std::pair<std::string, Json>>;

    // One open object or array; frames are kept by depth so their lists keep their room.
    struct Frame {
        bool object = false;
        std::string key;
        Members members;
        std::vector<Json> elements;
    };

    static void addInOrder(Json::object_t& members, Members& gathered)
    {
        for (auto& [name, value] : gathered) {
            auto [at, added] = members.emplace(std::move(name), std::move(value));
            if (!added)
                at->second = std::move(value);
        }
    }

    // The keys index the members already moved: their room was reserved, so they stay put.
    static void addByIndex(Json::object_t& members, Members& gathered)
    {
        std::unordered_map<std::string_view, std::size_t> places;
        places.reserve(gathered.size());
        for (auto& [name, value] : gathered) {
            if (const auto place = places.find(name); place != places.end()) {
                (members.begin() + static_cast<std::ptrdiff_t>(place->second))->second = std::move(value);
                continue;
            }
            members.emplace_back(std::move(name), std::move(value));
            places.emplace(members.back().first, members.size() - 1);
        }
    }

    bool fail(std::string why)
    {
        _failure = std::move(why);
        return false;
    }

    bool spend(std::size_t bytes)
    {
        _memory += bytes;
        if (_memory > _bounds.maxMemoryBytes)
            return fail("it would take more than " + std::to_string(_bounds.maxMemoryBytes) + " bytes of memory");
        return true;
    }

    bool open(bool object)
    {
        if (_depth >= _bounds.maxDepth)
            return fail("it nests deeper than " + std::to_string(_bounds.maxDepth) + " levels");
        if (!spend(kContainerBytes))
            return false;
        if (_frames.size() == _depth)
            _frames.emplace_back();
        Frame& frame = _frames[_depth++];
        frame.object = object;
        frame.members.clear();
        frame.elements.clear();
        return true;
    }

    bool add(Json value)
    {
        if (++_values > _bounds.maxValues)
            return fail("it holds more than " + std::to_string(_bounds.maxValues) + " values");
        if (!spend(kNodeBytes))
            return false;
        if (_depth == 0) {
            _root = std::move(value);
            return true;
        }
        Frame& frame = _frames[_depth - 1];
        if (frame.object)
            frame.members.emplace_back(std::move(frame.key), std::move(value));
        else
            frame.elements.push_back(std::move(value));
        return true;
    }

    const JsonBounds& _bounds;
    std::vector<Frame> _frames;
    std::size_t _depth = 0;
    std::size_t _values = 0;
    std::size_t _memory = 0;
    Json _root;
    std::string _failure;
};

}  // namespace

Result<Json> parseBoundedJson(std::string_view text, JsonBounds bounds)
{
    if (text.size() > bounds.maxTextBytes)
        return Error{"it is larger than " + sizeText(bounds.maxTextBytes) + ", the most read as JSON"};
    BoundedBuilder builder(bounds);
    if (!Json::sax_parse(text, &builder))
        return Error{builder.failure()};
    return builder.result();
}

Json boundedJsonOrDiscarded(std::string_view text)
{
    auto read = parseBoundedJson(text);
    return read ? std::move(*read) : Json(Json::value_t::discarded);
}

}  // namespace plexar
