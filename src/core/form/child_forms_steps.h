#pragma once
// The steps shared by the tab builders of child_forms.cpp and child_forms_announced.cpp.
#include <memory>
#include <optional>
#include <string>

#include "definition/entity_definition.h"
#include "definition/menu_path.h"
#include "form/form_header.h"
#include "session/session_state.h"
#include "util/result.h"

namespace plexar {
class LocalDataRepository;
class Session;
}

namespace plexar::child_form_steps {

// Both texts set and equal once trimmed and lower-cased.
bool samePath(const std::optional<std::string>& a, const std::optional<std::string>& b);
// A tab made from a path, typed by a menu path's path_type (child when none).
void addChildTab(std::vector<FormTabTitle>& tabs, const std::string& path, const std::optional<std::string>& pathType);
// "Basics" or "Actions": a tab without type.
void addPlainTab(std::vector<FormTabTitle>& tabs, const std::string& name);
// The list of tab titles emptied, then "Basics".
void startTabs(std::vector<FormTabTitle>& tabs);

// The document's child-form map, made when the document has none.
ChildFormMap& childFormsOf(FormHeader& document);
// The menu path's definition replaced by the cached one of its id, when there is one.
void useCachedDefinition(const DefinitionCaches& caches, MenuPath& menuPath);
// The stored form fields of a menu path; none without an id.
Result<SharedList<MenuFormField>> storedFields(const LocalDataRepository& localTables,
                                               const std::optional<std::int64_t>& menuPathId);
// A new child definition of `entityPath` with the parent's module and type.
std::shared_ptr<EntityDefinition> newChildDefinition(const EntityDefinition& parent,
                                                     const std::optional<std::string>& entityPath,
                                                     const std::optional<std::string>& entityName,
                                                     SharedList<MenuFormField> formFields);
// The child's entity with the operations its own menu path allows: what its lines offer
// (delete among them) is what their path allows.
std::shared_ptr<EntityDefinition> withOperationsOf(const MenuPath& path, std::shared_ptr<EntityDefinition> child);
// The definition of a child tab `name` at `entityPath`: a copy of the (cached) definition
// of its menu path when that has form fields, else a new one with the path's stored fields;
// with the operations of the menu path where there is one.
Result<std::shared_ptr<const EntityDefinition>> childTabDefinition(const DefinitionCaches& definitions,
                                                                   const LocalDataRepository& localTables,
                                                                   MenuPath& found, const EntityDefinition& parent,
                                                                   const std::optional<std::string>& entityPath,
                                                                   const std::string& name);
// Whether a definition exists and has at least one form field.
bool hasFields(const std::shared_ptr<const EntityDefinition>& definition);
// The document's child menu paths, copied to be changed (its menu path is shared); none
// without any.
std::shared_ptr<std::vector<MenuPath>> childMenusToChange(const FormHeader& document);
// The document's menu path becomes a copy that holds the changed child menu paths.
void keepChildMenus(FormHeader& document, std::shared_ptr<std::vector<MenuPath>> childMenus);
// The element names of the definition become the names of `fields`, when there are any.
void setElementNames(EntityDefinition& definition, const SharedList<MenuFormField>& fields);

// The tabs a record announces (child_forms_announced.cpp): its links of kind collection,
// its navigation properties. Child menu paths are read from `localTables`, definitions
// taken from `definitions` where they are kept.
Result<> setTabTitlesFromRecordLinks(const GlobalSettings& settings, DefinitionCaches& definitions,
                                     const LocalDataRepository& localTables, FormHeader& document,
                                     std::vector<FormTabTitle>& tabs);
Result<> setTabTitlesFromNavigationProperties(DefinitionCaches& definitions,
                                              const LocalDataRepository& localTables, FormHeader& document,
                                              std::vector<FormTabTitle>& tabs);

}  // namespace plexar::child_form_steps
