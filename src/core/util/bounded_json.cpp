#include "util/bounded_json.h"

#include <stdexcept>
#include <string>

namespace plexar {
namespace {

// Thrown from the reader's callback: it ends the reading at once.
class BoundPassed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace

Result<Json> parseBoundedJson(std::string_view text, JsonBounds bounds)
{
    std::size_t values = 0;
    const auto withinBounds = [&](int depth, Json::parse_event_t event, Json&) {
        using Event = Json::parse_event_t;
        if ((event == Event::object_start || event == Event::array_start) &&
            static_cast<std::size_t>(depth) >= bounds.maxDepth)
            throw BoundPassed("it nests deeper than " + std::to_string(bounds.maxDepth) + " levels");
        if ((event == Event::value || event == Event::object_end || event == Event::array_end) &&
            ++values > bounds.maxValues)
            throw BoundPassed("it holds more than " + std::to_string(bounds.maxValues) + " values");
        return true;
    };
    try {
        return Json::parse(text, withinBounds);
    } catch (const BoundPassed& passed) {
        return Error{passed.what()};
    } catch (const Json::exception& notJson) {
        return Error{notJson.what()};
    }
}

}  // namespace plexar
