#pragma once
// The one dynamic value of the program: rows, back-end replies and form data.
// Ordered, because back-ends and screens care about key order.
#include <nlohmann/json.hpp>

#include <string>

namespace plexar {

using Json = nlohmann::ordered_json;

// Adds an entry at the end of an object without looking for the key first (an
// ordered object looks keys up one by one). Only for a key the object lacks.
inline void appendNewEntry(Json& object, std::string key, Json value)
{
    if (!object.is_object())
        object = Json::object();
    object.get_ref<Json::object_t&>().emplace_back(std::move(key), std::move(value));
}

}  // namespace plexar
