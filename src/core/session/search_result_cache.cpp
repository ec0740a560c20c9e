/*
 * Pairs a list of URLs in first-stored order with a map from URL to page. Both hold the same keys,
 * so every change must reach both.
 */
#include "session/search_result_cache.h"

#include <algorithm>

namespace plexar {

std::shared_ptr<SearchResult> SearchResultCache::find(const std::string& url) const
{
    const auto found = _results.find(url);
    return found == _results.end() ? nullptr : found->second;
}

void SearchResultCache::store(const std::string& url, std::shared_ptr<SearchResult> result)
{
    // Tested before the assignment below, which would itself add the key.
    if (!_results.contains(url))
        _keys.push_back(url);
    _results[url] = std::move(result);
}

bool SearchResultCache::removeLastContaining(std::string_view text)
{
    const auto last = std::find_if(_keys.rbegin(), _keys.rend(),
                                   [&](const std::string& key) { return key.find(text) != std::string::npos; });
    if (last == _keys.rend())
        return false;
    // The page goes first, because *last refers to the string that the next erase destroys.
    _results.erase(*last);
    // A reverse iterator's base() lies one element further on, hence the std::next.
    _keys.erase(std::next(last).base());
    return true;
}

void SearchResultCache::clear()
{
    _keys.clear();
    _results.clear();
}

}  // namespace plexar
