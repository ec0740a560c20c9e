/*
 * Builds a Json value from text through nlohmann's SAX events instead of its own tree builder.
 * Scalars and finished containers all pass through add, which puts them into the innermost open
 * frame or, with no frame open, makes them the root. A container is assembled only at its end
 * event, when its final size is known. A builder serves one parse, since result moves the root
 * out.
 */
#include "search/reply_json.h"

#include <string>
#include <utility>
#include <vector>

namespace plexar {
namespace {

// For {"a":[1,2]} the object opens frame 0 and the key is stored there; the array opens frame 1
// and gathers 1 and 2. Its end event drops the depth to 1 and adds the array to frame 0 under "a";
// the object's end drops it to 0 and sets the root.
class ReservingBuilder final : public nlohmann::json_sax<Json> {
public:
    bool null() override { return add(Json()); }
    bool boolean(bool value) override { return add(Json(value)); }
    bool number_integer(number_integer_t value) override { return add(Json(value)); }
    bool number_unsigned(number_unsigned_t value) override { return add(Json(value)); }
    bool number_float(number_float_t value, const string_t&) override { return add(Json(value)); }
    bool string(string_t& value) override { return add(Json(std::move(value))); }
    bool binary(binary_t& value) override { return add(Json::binary(std::move(value))); }

    bool start_object(std::size_t) override { return open(true); }
    bool key(string_t& name) override
    {
        // The key waits in the frame until its value is complete; nested objects use deeper frames
        // and so cannot overwrite it.
        _frames[_depth - 1].key = std::move(name);
        return true;
    }
    bool end_object() override
    {
        // The depth drops first, so that the add at the end reaches the parent. The reference
        // stays valid because add does not change the list of frames.
        Frame& frame = _frames[--_depth];
        Json object(Json::value_t::object);
        auto& members = object.get_ref<Json::object_t&>();
        members.reserve(frame.members.size());
        for (auto& [name, value] : frame.members) {
            auto [at, added] = members.emplace(std::move(name), std::move(value));
            // A refused emplace leaves the value unmoved, so it can still replace the earlier one:
            // {"a":1,"a":2} ends with a = 2 at the first key's place.
            if (!added)
                at->second = std::move(value);
        }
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
    // Returning false stops the parse and makes sax_parse report failure.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

    Json result() { return std::move(_root); }

private:
    // One open object or array; frames are kept by depth so their lists keep their room.
    struct Frame {
        bool object = false;
        std::string key;
        std::vector<std::pair<std::string, Json>> members;
        std::vector<Json> elements;
    };

    bool open(bool object)
    {
        if (_frames.size() == _depth)
            _frames.emplace_back();
        // Taken after the list may have grown, since growth moves the frames and would leave an
        // earlier reference dangling.
        Frame& frame = _frames[_depth++];
        frame.object = object;
        // Clearing drops the moved-from leftovers of the last container at this depth but keeps
        // the capacity for the next one.
        frame.members.clear();
        frame.elements.clear();
        return true;
    }

    bool add(Json value)
    {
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

    std::vector<Frame> _frames;
    // The number of open containers; frames at this index and beyond are closed and only wait for
    // reuse.
    std::size_t _depth = 0;
    Json _root;
};

}  // namespace

std::optional<Json> parseReply(std::string_view text)
{
    ReservingBuilder builder;
    // sax_parse is strict by default, so text after the first complete value makes it fail too.
    if (!Json::sax_parse(text, &builder))
        return std::nullopt;
    return builder.result();
}

}  // namespace plexar
