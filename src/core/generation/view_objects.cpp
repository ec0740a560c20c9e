/*
 * Sets the allowed operations and the key field of paths whose table name ends in "_ev" or "_v",
 * changing the list in place. The key comes from the path of the table named without that ending,
 * looked up in the same list, so the base tables' keys must be marked before markViewObjects runs.
 * Paths without a table name or with another ending are left alone.
 */
#include "generation/view_objects.h"

#include <optional>
#include <string>

#include "util/text_basics.h"

namespace plexar {
namespace {

// The result points into the list, so it is valid only until the list grows or shrinks. Letter
// case counts.
const MenuPath* lastPathOfTable(const std::vector<MenuPath>& paths, const std::string& restTableName)
{
    const MenuPath* found = nullptr;
    for (const auto& path : paths) {
        if (path.restTableName == restTableName)
            found = &path;
    }
    return found;
}

std::optional<std::string> firstKeyName(const MenuPath& path)
{
    for (const auto& field : path.menuFormFields) {
        // The first marked field decides: if its name is empty the answer is none, even when a
        // later field is marked too.
        if (field.isPrimaryKey.value_or(false))
            return field.name.empty() ? std::nullopt : std::optional<std::string>(field.name);
    }
    return std::nullopt;
}

// Marks the fields named `key` as the path's key; true when any was marked.
bool markKey(MenuPath& path, const std::optional<std::string>& key)
{
    bool marked = false;
    for (auto& field : path.menuFormFields) {
        if (!key || field.name != *key)
            continue;
        field.isPrimaryKey = field.isNotCopied = field.isReadonly = field.isNotPosted = true;
        field.isRequired = false;
        marked = true;
    }
    return marked;
}

}  // namespace

void markViewObjects(std::vector<MenuPath>& paths)
{
    for (auto& path : paths) {
        if (!path.restTableName)
            continue;
        const std::string& table = *path.restTableName;
        const std::string lowerTable = toLowerText(table);
        if (lowerTable.ends_with("_ev")) {
            path.allowPost = path.allowDelete = path.allowPatch = 1;
            // The ending is tested in lower case but cut from the original name, so "ORDERS_EV"
            // looks for "ORDERS".
            if (const MenuPath* base = lastPathOfTable(paths, table.substr(0, table.size() - 3)))
                markKey(path, firstKeyName(*base));
        } else if (lowerTable.ends_with("_v")) {
            path.allowPost = path.allowDelete = path.allowPatch = 0;
            const MenuPath* base = lastPathOfTable(paths, table.substr(0, table.size() - 2));
            // The view's own key serves only when no base path exists. If no field could be
            // marked, reading is switched off too, which leaves the view with no allowed
            // operation.
            if (!markKey(path, firstKeyName(base ? *base : path)))
                path.allowGet = 0;
        }
    }
}

}  // namespace plexar
