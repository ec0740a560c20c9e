#pragma once
// The tabs of an open record and the child documents behind them. The tab titles go to
// the list the caller hands in (the tabs of the form screen's page); the child documents
// go into the document's childForms under the tab's key. Child tabs come from the child menu paths under the record's menu path and
// from what the record announces: Oracle "links" of kind collection, SAP navigation
// properties ("to_..." with "__deferred"), and lists inside the record for the other
// back-ends. The Oracle walk also collects the record's action links into
// formEntityActions.
//
// Child menu paths and their definitions belong to the document's menu path and are
// corrected in place; the session's definitions() keep the child
// definitions by menu path id.
#include <optional>
#include <string>

#include "definition/app_instance.h"
#include "definition/local_data_repository.h"
#include "definition/menu_path.h"
#include "form/form_header.h"
#include "util/result.h"

namespace plexar {

class DefinitionCaches;
class GlobalSettings;
class Session;

// What finding a document's child tabs works with: the user's settings, the definitions
// read and the local tables. They outlive the search.
struct ChildTabParts {
    const GlobalSettings& settings;
    DefinitionCaches& definitions;
    LocalDataRepository local;

    // The session's; its services must be installed.
    static ChildTabParts of(Session& session);
};

// Finds the child tabs the way the back-end system of the document definition's type
// links them (BackendSystem::findChildTabs) and builds tabs and child documents. Nothing
// happens without a definition or its type. `instance` builds the child URLs of the
// systems that address children on it.
// The tabs are started afresh in `tabs`. Fails when the local configuration cannot be read.
Result<> getChildFormsAndSetFormTabTitles(const ChildTabParts& parts, FormHeader& document,
                                          const std::optional<AppInstance>& instance, std::vector<FormTabTitle>& tabs);

// The name a loaded document takes when it has none, as its back-end system names it
// (BackendSystem::documentName): by default the "name" of the record's last "self" link.
std::optional<std::string> loadedDocumentName(const FormHeader& document);

// The first menu path whose path_url contains `path` and whose parent_path_url contains
// `parentPath`; else the first whose path_code contains `path` under that parent; else an
// empty menu path (no id).
Result<MenuPath> findChildMenuPath(const LocalDataRepository& localTables, const std::string& path,
                                   const std::optional<std::string>& parentPath);
// The first menu path whose path_url and parent_path_url are exactly the given texts;
// else the first under that parent that takes `pathUrl` as its address under the parent
// record (path_url_as_child), as a navigation property names its child collection; else
// an empty menu path.
Result<MenuPath> findChildMenuPathExactly(const LocalDataRepository& localTables, const std::string& pathUrl,
                                         const std::optional<std::string>& parentPathUrl);

}  // namespace plexar
