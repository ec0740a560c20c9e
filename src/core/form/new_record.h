#pragma once
// Turns a document into an editable new record once the "beforeGet" hook has let it
// pass: create mode; a local record loaded through the local road; a back-end record
// with copies of its field definitions and only the values that may be copied; child
// forms reduced to one empty template line; the child menu paths as further tabs.
#include <string>
#include <vector>

#include "definition/menu_path.h"
#include "form/form_header_repository.h"
#include "session/session_state.h"
#include "util/result.h"

namespace plexar {

class LocalDataRepository;

class NewRecord final {
public:
    NewRecord() = delete;

    // Prepares the repository's document and returns the document the form now shows
    // (for a type without back-end road, the cached or freshly read one). Fails when
    // such a read returns nothing, a child menu path has no definition or the local
    // configuration cannot be read.
    static Result<FormHeaderPtr> prepare(FormHeaderRepository& repository);

    // formData keeps, per form field of the definition, the value of that name (null
    // for a field not to copy or a missing key) and the "links" entry; each row of an
    // "items" list is reduced alike.
    static void updateFormDataFromSearchResultData(FormHeader& document);
    // Every child form keeps only its first line, emptied: no changes, every value but
    // the audit fields the empty text, control texts the audit defaults or empty.
    static void makeTemplateLines(FormHeader& document);
    // "Basics" and one tab (added to `tabs`) and empty child document per child menu path,
    // unless the document has child forms already. The child menu paths found are kept on
    // the document's menu path and in the menu path cache under "<type>_<path code>".
    static Result<> findAndSetOtherTabsForNewEntityAction(DefinitionCaches& definitions, const ValueListCache& lists,
                                                          const LocalDataRepository& localTables, FormHeader& document,
                                                          std::vector<FormTabTitle>& tabs);
    // The tab of a child menu path: the end of its path code after the last "_", else
    // after the last "-", else the end of its path URL after the last "-".
    static std::string childTabName(const MenuPath& child);
    // The child menu paths of a definition: `all` gets every child found, `lastChildren`
    // the children found under the last first-level child.
    static Result<> getAllChildMenus(const ValueListCache& lists, const LocalDataRepository& localTables,
                                     std::vector<MenuPath>& all, std::vector<MenuPath>& lastChildren,
                                     const EntityDefinition& definition);
};

}  // namespace plexar
