/*
 * Finds the menu path a link button leads to and the definition its child form is built from. The
 * search goes by entity type, module and parent path, and turns to the button's name only when
 * that gives no row. The second step joins stored form fields to a copy of the found row's
 * definition. A null pointer means nothing was found; an Error means a query failed.
 */
#include "form_links/child_menu_path.h"

#include "definition/local_data_repository.h"

namespace plexar {

Result<std::shared_ptr<const MenuPath>> ChildMenuPath::find(const LocalDataRepository& local,
                                                            const FormHeader& formHeader,
                                                            const std::shared_ptr<const MenuPath>& buttonMenuPath,
                                                            const std::string& name)
{
    const EntityDefinition* definition = formHeader.entityDefinition.get();
    if (!definition || !definition->entityPath)
        return std::shared_ptr<const MenuPath>();
    std::optional<std::string> module;
    if (formHeader.menuPath)
        module = formHeader.menuPath->moduleApi;
    else if (buttonMenuPath)
        module = buttonMenuPath->moduleApi;

    std::string sql = "SELECT * FROM menu_path WHERE type = ? AND path_url <> parent_path_url";
    std::vector<Json> args{Json(definition->entityType ? std::string(toValue(*definition->entityType)) : std::string())};
    // The placeholders are filled by position, so each argument is added together with its clause:
    // type, then the module if known, then the parent path.
    if (module) {
        sql += " AND module_api = ?";
        args.emplace_back(*module);
    }
    sql += " AND parent_path_url = ?";
    args.emplace_back(*definition->entityPath);
    auto rows = local.getRecordsAsObjectsFromSQL<MenuPath>(sql, args);
    // Only a query that worked and gave no row leads to the search by name; a failed one goes
    // straight to the error return.
    if (rows && rows->empty())
        rows = local.searchRecordsAsObjects<MenuPath>(Json{{"path_code", name}}, "menu_path", {}, true);
    if (!rows)
        return Error{rows.error()};
    return rows->empty() ? nullptr : std::make_shared<const MenuPath>(std::move(rows->front()));
}

Result<std::shared_ptr<const EntityDefinition>> ChildMenuPath::definitionOf(const LocalDataRepository& localTables,
                                                                               const MenuPath& menuPath)
{
    const std::shared_ptr<const EntityDefinition>& shared = menuPath.entityDefinition;
    if (!shared || !menuPath.id)
        return shared;
    auto fields = localTables.getMenuFields(menuPath.id);
    if (!fields)
        return Error{fields.error()};
    // A copy: the menu path's definition may be shared with others that read it.
    auto definition = std::make_shared<EntityDefinition>(*shared);
    // Without stored fields the copy keeps the form fields it came with.
    if (*fields)
        definition->formFields = std::make_shared<std::vector<MenuFormField>>(std::move(**fields));
    return std::shared_ptr<const EntityDefinition>(std::move(definition));
}

}  // namespace plexar
