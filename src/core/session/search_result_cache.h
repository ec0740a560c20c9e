#pragma once
// The session's cache of search pages, keyed by the full search URL. Keys keep the
// order in which they were first stored (storing again under a key keeps its place), so
// "the last search of an entity" is the last key that names it. No size bound, no expiry;
// emptied when a login starts.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plexar {

struct SearchResult;

class SearchResultCache final {
public:
    // The page under the URL; null when none is kept.
    std::shared_ptr<SearchResult> find(const std::string& url) const;
    void store(const std::string& url, std::shared_ptr<SearchResult> result);
    // Removes the last key, in the order above, that contains `text`; whether one did.
    bool removeLastContaining(std::string_view text);
    void clear();

private:
    std::vector<std::string> _keys;
    std::map<std::string, std::shared_ptr<SearchResult>> _results;
};

}  // namespace plexar
