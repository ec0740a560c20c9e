#pragma once
// Finding menu paths by a few typed words: when typing starts a search, the typed text
// reduced to its meaningful words, and the top-level menu paths whose path, module,
// label, description or post URL match it, as list entries.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definition/app_instance.h"
#include "definition/menu_path.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

class LocalDataRepository;
class LoginState;

// What a change of the search field does.
enum class QuickSearchStart {
    nothing,     // fewer than 4 characters
    clearField,  // the text holds "cancel" or "new", or both "close" and "search"
    search,
};
QuickSearchStart quickSearchStart(std::string_view text);

// The words of `value` without "open", "number", "search", "find", "name" and "for" (in
// any case), joined by single blanks in their order; an empty word between two blanks
// stays, so two blanks stay two blanks.
std::string reduceQuickSearchText(std::string_view value);

// The LIKE pattern of reduced text: every blank becomes "%", between two "%".
std::string quickSearchPattern(std::string_view reducedText);

// One menu path found, as its list entry shows it.
struct QuickSearchHit {
    std::shared_ptr<const MenuPath> menuPath;
    std::string label;  // the entry label, with " - <application code>  " when an instance was found
    std::string name;   // label, path, navigation group, module and id, as the entry's title
    std::optional<AppInstance> instance;
};

class QuickSearchService {
public:
    // The request map: {"quickSearchEntity": "MenuPath", "quickSearchValue": typed text}.
    static Json requestFor(std::string_view typedText);

    // The menu paths matching the request's value, in ascending order of description, each
    // with an instance of the session; an empty list when none does; the reason when the
    // store cannot be read.
    Result<std::vector<QuickSearchHit>> getSearchResult(const LoginState& logins, const LocalDataRepository& data, const Json& request) const;
};

}  // namespace plexar
