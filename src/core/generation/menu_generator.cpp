/*
 * Turns a database description into menu paths with form fields and stores them. Entries are
 * grouped by table, then the paths are marked, completed with defined child paths and linked as
 * parent and child in memory before the bulk insert. The later passes are given the database and
 * not the path list, so they run only after a complete insert. Each step needs the one before it,
 * and the first error ends the run.
 */
#include "generation/menu_generator.h"

#include <algorithm>
#include <map>
#include <memory>

#include "definition/definition_caches.h"
#include "definition/navigation_group.h"
#include "generation/database_description.h"
#include "generation/defined_child_paths.h"
#include "generation/generated_field.h"
#include "generation/generated_path.h"
#include "generation/parent_child_links.h"
#include "generation/post_generation_passes.h"
#include "generation/program_request_menus.h"
#include "generation/stored_records.h"
#include "generation/view_objects.h"
#include "session/random_source.h"
#include "store/db_connection.h"

namespace plexar {
namespace {

// Fields come in sequence unless an audit column moved to the end; those already in order
// stay where they are without moving a field.
void sortBySequence(std::vector<MenuFormField>& fields)
{
    // A field without a sequence counts as 0 and sorts ahead of positive numbers; the stable sort
    // keeps equal ones in their order.
    const auto bySequence = [](const auto& a, const auto& b) {
        return a.sequence.value_or(0) < b.sequence.value_or(0);
    };
    if (!std::is_sorted(fields.begin(), fields.end(), bySequence))
        std::stable_sort(fields.begin(), fields.end(), bySequence);
}

}  // namespace

MenuGenerator::MenuGenerator(DescriptionSource source, DefinitionCaches& definitions, RandomSource& random,
                             DbConnection& database, std::optional<QorvaneApplication> application)
    : _source(std::move(source)), _definitions(definitions), _random(random), _database(database), _application(std::move(application))
{}

Result<> MenuGenerator::createAllMenuPaths()
{
    if (!_application)
        return Error{"no application to generate menu paths for"};
    return createMenuPaths(_application->basePath.value_or("") + "/DbInfo");
}

Result<std::vector<MenuPath>> MenuGenerator::pathsFromDescription(const Json& entries)
{
    if (!_application)
        return Error{"no application to generate menu paths for"};
    std::vector<MenuPath> paths;
    // Keeps positions and not pointers, because paths may move its elements as it grows.
    std::map<std::string, std::size_t> tableIndex;
    std::int64_t pathSequence = 10;
    for (const Json& entry : entries) {
        if (!entry.is_object())
            continue;
        const auto table = entry.find("restTableName");
        if (table == entry.end() || !table->is_string())
            return Error{"a database description entry has no \"restTableName\" text"};
        const std::string name = table->get<std::string>();
        const auto known = tableIndex.find(name);
        if (known == tableIndex.end()) {
            // Raised before use and only for a new table, so the first path gets 20 and the second
            // 30.
            pathSequence += 10;
            auto path = generatedMenuPath(_random, entry, pathSequence, *_application, _definitions.allNavGroups());
            if (!path)
                return Error{path.error()};
            // Must come before push_back: the size at this point is the index the new path will
            // take.
            tableIndex.emplace(name, paths.size());
            paths.push_back(std::move(*path));
            continue;
        }
        MenuPath& path = paths[known->second];
        // With three fields present the next is offered 30. An entry that yields no field leaves
        // the count alone, so the following entry is offered the same number.
        const auto sequence = std::int64_t(10 * path.menuFormFields.size());
        auto field = generatedField(entry, sequence, tablePrefixOf(name), _application->code.value_or(""));
        if (!field)
            return Error{field.error()};
        if (*field)
            path.menuFormFields.push_back(std::move(**field));
    }
    // One stable sort per path orders the fields as sorting after every append would.
    for (auto& path : paths)
        sortBySequence(path.menuFormFields);
    return paths;
}

Result<> MenuGenerator::createMenuPaths(const std::string& path)
{
    if (!_application)
        return Error{"no application to generate menu paths for"};
    auto description = fetchDatabaseDescription(_source, _database, *_application, path);
    if (!description)
        return Error{description.error()};
    // A description without entries counts as success, and nothing is generated or stored.
    if (!description->entries)
        return {};
    // Must precede pathsFromDescription, which hands the cached navigation groups to each new
    // path.
    if (auto groups = _definitions.readNavigationGroupsOnce(
            [this] { return storedNavigationGroups(_database); });
        !groups)
        return groups;
    auto paths = pathsFromDescription(*description->entries);
    if (!paths)
        return Error{paths.error()};
    // Replies are kept only once the description has been turned into paths, so one that fails
    // there is not saved.
    description->keep(_source.replies);
    _paths = std::move(*paths);
    markViewObjects(_paths);
    auto defined = withDefinedChildPaths(_database, std::move(_paths), _application->code.value_or(""));
    if (!defined)
        return Error{defined.error()};
    _paths = std::move(*defined);
    _paths = withParentChildLinks(std::move(_paths));
    // Also writes the stored ids into _paths and empties the field lists of paths that have no
    // row.
    _lastInsert = insertGeneratedMenuPaths(_database, _paths, _application->code.value_or(""));
    // Stops before the later passes, but batches already committed stay in the database.
    if (!_lastInsert.complete())
        return Error{_lastInsert.failureText()};
    if (auto refined = completePostMenuPathActions(_database, *_application); !refined)
        return Error{refined.error()};
    auto programs = createProgramPaths(_source, _database, *_application);
    if (!programs)
        return Error{programs.error()};
    return {};
}

}  // namespace plexar
