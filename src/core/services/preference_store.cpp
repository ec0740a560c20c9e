/*
 * Reads numbers and flags from the texts that a store's getString returns, and keeps settings in a
 * plain map for the in-memory store.
 */
#include "services/preference_store.h"

#include <charconv>

namespace plexar {

std::optional<int> PreferenceStore::getInt(const std::string& key) const
{
    const auto text = getString(key);
    if (!text)
        return std::nullopt;
    int value = 0;
    const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The whole text must be a number within int range: "12px", " 12", "+12" and an empty text
    // give none, just like an absent key.
    if (ec != std::errc{} || end != text->data() + text->size())
        return std::nullopt;
    return value;
}

std::optional<bool> PreferenceStore::getBool(const std::string& key) const
{
    const auto text = getString(key);
    if (!text)
        return std::nullopt;
    // Any other stored text, "TRUE" and "yes" among them, reads as false; none is left for an
    // absent key.
    return *text == "true" || *text == "1";
}

std::optional<std::string> InMemoryPreferenceStore::getString(const std::string& key) const
{
    const auto it = _values.find(key);
    if (it == _values.end())
        return std::nullopt;
    return it->second;
}

}  // namespace plexar
