#pragma once
// What the screen helpers decide before a screen opens, on the core worker: the title of
// the document or search being opened, and the menu path (with its definition) that a
// search screen opens for. The screens then open what these give; nothing found means
// nothing opens.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "definition/app_instance.h"
#include "definition/entity_definition.h"
#include "definition/menu_path.h"
#include "session/page_state.h"
#include "util/result.h"

namespace plexar {

class LocalDataRepository;
class LoginState;
class DefinitionCaches;
struct EntityDefinitionParts;

// The product documentation that "User Guide" opens, and the maker's web address.
inline constexpr std::string_view kUserGuideAddress = "https://docs.qorvane.example/plexar/";
inline constexpr std::string_view kMakerWebAddress = "https://www.qorvane.example";

struct SearchScreenTarget {
    std::shared_ptr<const MenuPath> menuPath;
    std::shared_ptr<const EntityDefinition> entityDefinition;  // never null
    std::optional<AppInstance> appInstance{};
    PageState page{};  // the page the search screen starts from
};

// A target, none when no such menu path exists, or why the configuration could not be read.
using FoundSearchTarget = Result<std::optional<SearchScreenTarget>>;

// The title of an entity: its name, else its path, in capital words. For the SAP types a
// name or path with "/" keeps only its last segment, less its first "A ".
std::optional<std::string> docTitleOf(const EntityDefinition& entityDefinition);
// Sets the page's docTitle to docTitleOf.
void setDocTitle(PageState& page, const EntityDefinition& entityDefinition);

// The given menu path when it has a definition, else the first menu path of that code,
// read from the parts' local tables; its definition gets the path's form fields (a local
// table's form resolved with `parts` and kept in `definitions`). None when no such path
// exists.
FoundSearchTarget searchScreenTarget(const EntityDefinitionParts& parts, DefinitionCaches& definitions,
                                     std::string_view pathCode, std::shared_ptr<const MenuPath> menuPath = {});
// The menu path of that id, with the last loaded instance of its application (form
// fields not loaded). None when no such path exists.
FoundSearchTarget searchScreenTargetFromPathId(const LoginState& logins, const LocalDataRepository& data, std::int64_t id);

}  // namespace plexar
