/*
 * Turns typed words into a search of the menu paths and the matches into list entries. The text
 * passes through reduceQuickSearchText and quickSearchPattern to become one LIKE pattern, which is
 * tried on five columns; hitFor then gives each path found an instance, a label and a title.
 * quickSearchStart stands apart from this: it only tells what a change of the field should lead
 * to, and getSearchResult does not consult it.
 */
#include "dashboard/quick_search.h"

#include <algorithm>
#include <array>

#include "dashboard/menu_entry.h"
#include "session/login_state.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

constexpr std::array<std::string_view, 6> kNoiseWords = {"open", "number", "search", "find", "name", "for"};

// The five placeholders all take the same pattern, so one matching column is enough. Adding a
// column here means raising the number of values in getSearchResult.
constexpr std::string_view kMenuPathsLike =
    "SELECT * FROM menu_path WHERE (path_url = parent_path_url OR parent_path_url IS NULL)"
    " AND (path_url LIKE ? OR module_name LIKE ? OR label LIKE ? OR description LIKE ? OR post_url LIKE ?)"
    " ORDER BY description ASC";

std::size_t characterCount(std::string_view text)
{
    // Counts UTF-8 lead bytes, so a letter typed with an accent counts once.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool isNoiseWord(std::string_view word)
{
    return std::any_of(kNoiseWords.begin(), kNoiseWords.end(),
                       [word](std::string_view noise) { return equalsIgnoringCase(word, noise); });
}

// The last named instance of the path's application among those offered for login,
// else the active session of the path's type and instance name.
std::optional<AppInstance> instanceFor(const LoginState& logins, const MenuPath& menuPath)
{
    // Walks the list backwards, so the last entry wins when several instances share the
    // application code. Instances without a name are passed over.
    if (menuPath.applicationCode && logins.loadedAppInstanceList()) {
        const auto& instances = *logins.loadedAppInstanceList();
        const auto found = std::find_if(instances.rbegin(), instances.rend(), [&](const AppInstance& instance) {
            return instance.instanceName && instance.applicationCode == menuPath.applicationCode;
        });
        if (found != instances.rend())
            return *found;
    }
    // The entity definition's type takes precedence; the path's own type is used only when it has
    // no definition.
    const auto type = menuPath.entityDefinition ? menuPath.entityDefinition->entityType : menuPath.type;
    auto active = resultOf([&] { return logins.getAppInstance(type, menuPath.instanceName); });
    // A path without an active session is still a hit, just one without an instance.
    if (!active)
        return std::nullopt;
    return *active;
}

QuickSearchHit hitFor(const LoginState& logins, MenuPath menuPath)
{
    QuickSearchHit hit;
    hit.instance = instanceFor(logins, menuPath);
    hit.label = menuEntryLabel(menuPath);
    if (hit.instance)
        hit.label += " - " + hit.instance->applicationCode.value_or("") + "  ";
    // Built from the finished label, so it includes the application code if there is one. Label
    // "Items", path "/items", group "INV", module "Stock" and id 7 give "Items - /items - INV-
    // Stock- 7 ".
    hit.name = hit.label + " - " + menuPath.pathUrl.value_or("") + " - " + menuPath.navigationGroup.value_or("") +
               "- " + menuPath.moduleName.value_or("") + "- " +
               (menuPath.id ? std::to_string(*menuPath.id) : std::string()) + " ";
    // The path is moved away only here, after everything above has read from it.
    hit.menuPath = std::make_shared<MenuPath>(std::move(menuPath));
    return hit;
}

}  // namespace

QuickSearchStart quickSearchStart(std::string_view text)
{
    // The length is tested first, so "new" on its own does nothing, while "new " with a blank
    // clears the field. Characters are counted, not bytes: "café" has five bytes in UTF-8 but four
    // characters, and starts a search.
    if (characterCount(text) <= 3)
        return QuickSearchStart::nothing;
    const std::string lower = toLowerText(text);
    const auto holds = [&lower](std::string_view word) { return lower.find(word) != std::string::npos; };
    // These are substring tests, so "renewal" also counts as holding "new".
    if (holds("cancel") || holds("new") || (holds("close") && holds("search")))
        return QuickSearchStart::clearField;
    return QuickSearchStart::search;
}

std::string reduceQuickSearchText(std::string_view value)
{
    std::vector<std::string> kept;
    for (const std::string& part : splitText(value, " ")) {
        const std::string_view word = trimText(part);
        // Only whole words are dropped: "find open orders for acme" becomes "orders acme", while
        // "opening" stays.
        if (!isNoiseWord(word))
            kept.emplace_back(word);
    }
    return joinText(kept, " ");
}

std::string quickSearchPattern(std::string_view reducedText)
{
    std::string pattern(reducedText);
    // Words must appear in the typed order but may have other text between them: "orders acme"
    // gives "%orders%acme%". If no word is left, the pattern is "%%", which matches any value that
    // is not null.
    std::replace(pattern.begin(), pattern.end(), ' ', '%');
    return "%" + pattern + "%";
}

Json QuickSearchService::requestFor(std::string_view typedText)
{
    return Json{{"quickSearchEntity", "MenuPath"}, {"quickSearchValue", std::string(typedText)}};
}

Result<std::vector<QuickSearchHit>> QuickSearchService::getSearchResult(const LoginState& logins, const LocalDataRepository& data,
                                                                       const Json& request) const
{
    // A request that is no object, or whose value is missing or not text, is searched as empty
    // text instead of failing.
    const auto value = request.is_object() && request.contains("quickSearchValue") &&
                               request["quickSearchValue"].is_string()
                           ? request["quickSearchValue"].get<std::string>()
                           : std::string();
    const Json pattern = quickSearchPattern(reduceQuickSearchText(value));
    auto menuPaths = menuPathsFromSql(data, kMenuPathsLike, std::vector<Json>(5, pattern));
    if (!menuPaths)
        return Error{menuPaths.error()};
    std::vector<QuickSearchHit> hits;
    hits.reserve(menuPaths->size());
    for (MenuPath& menuPath : *menuPaths)
        hits.push_back(hitFor(logins, std::move(menuPath)));
    return hits;
}

}  // namespace plexar
