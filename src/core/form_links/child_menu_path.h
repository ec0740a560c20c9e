#pragma once
// The menu path of the child entity a link button leads to: a child menu path of the
// record's entity in the local configuration, else the menu path whose code is the
// button's name.
#include <memory>
#include <string>

#include "definition/menu_path.h"
#include "form/form_header.h"
#include "util/result.h"

namespace plexar {

class LocalDataRepository;

class ChildMenuPath final {
public:
    ChildMenuPath() = delete;

    // The first "menu_path" row of the record's entity type whose parent_path_url is the
    // record's entity path and whose path_url differs from it, of the module of the
    // record's (else the button's) menu path when one is known; else the first row whose
    // path_code is `name`. None without a definition holding an entity path.
    static Result<std::shared_ptr<const MenuPath>> find(const LocalDataRepository& localTables,
                                                        const FormHeader& formHeader,
                                                        const std::shared_ptr<const MenuPath>& buttonMenuPath,
                                                        const std::string& name);

    // The definition of the menu path; when the menu path has an id, a copy of it with the
    // stored form fields (the menu path's own definition is left as it is).
    static Result<std::shared_ptr<const EntityDefinition>> definitionOf(const LocalDataRepository& localTables,
                                                                        const MenuPath& menuPath);
};

}  // namespace plexar
