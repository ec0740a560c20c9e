/*
 * Forms the cache keys of value lists and translates between cache entries and LovValues, with
 * JSON null standing for a list that is known to be unavailable.
 */
#include "backend/lov/lov_cache.h"

#include "session/session_state.h"

namespace plexar {

std::string LovCache::instanceKey(std::string_view instanceCode, std::string_view entityPath,
                                  std::string_view fieldName)
{
    // Code "A1", path "items" and field "Unit" give "A1-items-Unit"; the part after the code is
    // exactly the path key.
    std::string key(instanceCode);
    key += '-';
    key += pathKey(entityPath, fieldName);
    return key;
}

std::string LovCache::pathKey(std::string_view entityPath, std::string_view fieldName)
{
    std::string key(entityPath);
    key += '-';
    key += fieldName;
    return key;
}

std::optional<LovValues> LovCache::lookUp(const ValueListCache& caches, const std::string& key)
{
    const Json* kept = caches.valuesOf(key);
    if (!kept)
        return std::nullopt;
    // The outer optional is set here and the inner one empty, which tells callers to stop looking
    // instead of fetching.
    if (kept->is_null())
        return LovValues{};
    return LovValues{*kept};
}

void LovCache::store(ValueListCache& caches, const std::string& key, const LovValues& values)
{
    caches.keepValues(key, values.value_or(Json()));
}

bool LovCache::isFilled(const ValueListCache& caches, const std::string& key)
{
    const Json* kept = caches.valuesOf(key);
    return kept && kept->is_object() && !kept->empty();
}

bool LovCache::isMissingOrNone(const ValueListCache& caches, const std::string& key)
{
    const Json* kept = caches.valuesOf(key);
    return !kept || kept->is_null();
}

Json LovCache::withNote(Json list, const std::string& note)
{
    list[note] = nullptr;
    return list;
}

std::optional<std::string> LovCache::noteOf(const Json& list)
{
    if (!list.is_object())
        return std::nullopt;
    // Choices have text as their value, so the first null value marks the note, and its key is the
    // message.
    for (const auto& [key, value] : list.items())
        if (value.is_null())
            return key;
    return std::nullopt;
}

}  // namespace plexar
