#pragma once
// The keys and entries of the session's cache of lists of values
// (the session's valueLists()). An entry holds a list (a JSON object from code to
// display text) or null for a list that could not be had; a null entry counts as present,
// so a list that failed once is not fetched again while the process runs.
#include <optional>
#include <string>
#include <string_view>

#include "util/json.h"

namespace plexar {

class ValueListCache;

// A list of values, or none. A list that a bound cut short ends with a note instead of a
// choice: an entry whose value is null and whose key is the text that tells the user so.
using LovValues = std::optional<Json>;

class LovCache final {
public:
    LovCache() = delete;

    // "<instance code>-<entity path>-<field name>": a list fetched for one instance.
    static std::string instanceKey(std::string_view instanceCode, std::string_view entityPath,
                                   std::string_view fieldName);
    // "<entity path>-<field name>": a list fetched without an instance code.
    static std::string pathKey(std::string_view entityPath, std::string_view fieldName);

    // The entry under the key; none when the key is missing. A present entry that holds
    // null is a present none: `lookUp(key)` is then an optional holding an empty LovValues.
    static std::optional<LovValues> lookUp(const ValueListCache& caches, const std::string& key);
    static void store(ValueListCache& caches, const std::string& key, const LovValues& values);
    // Whether the entry holds a list with at least one choice.
    static bool isFilled(const ValueListCache& caches, const std::string& key);
    // Whether the entry is missing or holds null.
    static bool isMissingOrNone(const ValueListCache& caches, const std::string& key);

    // The list with `note` as its last entry (see LovValues).
    static Json withNote(Json list, const std::string& note);
    // The note of a list; none when it holds none.
    static std::optional<std::string> noteOf(const Json& list);
};

}  // namespace plexar
