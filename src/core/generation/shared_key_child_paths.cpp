// The child-path pass of the table-file import: top-level paths that share a key field
// are linked as parent and child, each way, with the child's keys as URL placeholders.
#include <algorithm>

#include "generation/table_file_import.h"
#include "generation/linking_keys.h"
#include "generation/stored_records.h"
#include "store/db_connection.h"
#include "util/log.h"

namespace plexar {
namespace {

// "(poHeaderId={{poHeaderId}},lineNum={{lineNum}})" of the path's key fields.
std::string keyCriteria(const MenuPath& path)
{
    // A path without key fields would give "()". The pass below calls this only for paths found
    // through pathsByKey, which have at least one key.
    std::string criteria;
    for (const MenuFormField& field : path.menuFormFields) {
        if (field.isPrimaryKey.value_or(false))
            criteria += (criteria.empty() ? "" : ",") + field.name + "={{" + field.name + "}}";
    }
    return "(" + criteria + ")";
}

}  // namespace

// A path is top-level when its URL equals its parent URL. The children made here have a parent URL
// of their own, so a later run does not take them as parents.
Result<std::size_t> createMenuPathsWithParentPathForAll(DbConnection& database, const std::string& applicationCode,
                                                        EntityType entityType)
{
    const std::string type(toValue(entityType));
    auto paths = storedPaths(database,
                             "SELECT * FROM menu_path WHERE type = ? AND application_code = ? AND path_url = parent_path_url "
                             "ORDER BY id",
                             {Json(type), Json(applicationCode)});
    if (!paths)
        return Error{paths.error()};
    for (MenuPath& path : *paths) {
        if (auto loaded = loadPathFields(database, path); !loaded)
            return Error{loaded.error()};
    }

    // The map points into the loaded path list, so that list must not grow or be reordered while
    // the map is in use.
    std::map<std::string, std::vector<const MenuPath*>> pathsByKey;
    for (const MenuPath& path : *paths) {
        for (const MenuFormField& field : path.menuFormFields) {
            if (field.isPrimaryKey.value_or(false) && !isCommonKeyName(field.name))
                pathsByKey[field.name].push_back(&path);
        }
    }
    // A key held by one path links nothing; dropping it here spares the loop below a lookup hit
    // that could only lead back to that path.
    std::erase_if(pathsByKey, [](const auto& entry) { return entry.second.size() < 2; });

    std::size_t created = 0;
    for (const MenuPath& parent : *paths) {
        for (const MenuFormField& field : parent.menuFormFields) {
            // The match is by name alone: the parent's field need not be a key itself, as long as
            // at least two paths have a key of that name.
            const auto linked = pathsByKey.find(field.name);
            if (linked == pathsByKey.end())
                continue;
            for (const MenuPath* related : linked->second) {
                if (related->id == parent.id)
                    continue;
                const std::string code = parent.pathCode.value_or("") + "_" + related->pathCode.value_or("");
                // Two paths that share two keys meet twice in this loop; the second time, the
                // child stored the first time is found and skipped. The same check keeps a
                // repeated run from adding duplicates.
                auto existing = database.findBySQL(
                    "SELECT id FROM menu_path WHERE type = ? AND parent_path_url = ? AND parent_path_code = ? "
                    "AND path_code = ?",
                    {Json(type), Json(parent.pathUrl.value_or("")), Json(parent.pathCode.value_or("")), Json(code)});
                if (!existing)
                    return Error{existing.error()};
                if (!existing->empty())
                    continue;
                // The copy starts with the related path's values, so the code, URL and parent must
                // be set after it. insertNewPath leaves out any id, giving the child its own row.
                MenuPath child = MenuPath::withCopy(*related);
                child.pathCode = code;
                child.pathUrl = related->pathUrl.value_or("") + keyCriteria(*related);
                child.parentPathCode = parent.pathCode;
                child.parentPathUrl = parent.pathUrl;
                database.log().write("Child To Be Created : " + std::to_string(created + 1) + "  : " +
                                     child.parentPathUrl.value_or("") + " : " + child.pathUrl.value_or(""));
                if (auto stored = insertNewPath(database, child); !stored)
                    return Error{stored.error()};
                ++created;
            }
        }
    }
    return created;
}

}  // namespace plexar
