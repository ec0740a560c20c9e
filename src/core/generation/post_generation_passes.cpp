/*
 * Loads an application's stored paths with their fields, runs four passes over them in memory and
 * writes each changed record back on its own. The passes share one list of paths, so a later pass
 * sees what an earlier one changed, whether or not it could be stored. Storage failures are
 * collected on the way and come out as the result of run(). The lookup pass leaves its decision to
 * reviewAndUpdateField, which can also be called by itself for a single field.
 */
#include "generation/post_generation_passes.h"

#include <algorithm>
#include <map>
#include <span>

#include "definition/changed_copy.h"
#include "definition/record_from_row.h"
#include "generation/post_generation_tables.h"
#include "generation/stored_records.h"
#include "session/session.h"
#include "store/db_connection.h"
#include "util/identifier_labels.h"
#include "util/string_extension.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

constexpr std::string_view kUnlinkedPrefix = "XX_";
constexpr std::int64_t kUnlinkedSequence = 9999;
constexpr std::string_view kTransactionDocChildren[] = {"InvSerialTransactionDocEv", "InvLotTransactionDocEv"};

std::string_view beforeQuery(std::string_view entityPath) { return entityPath.substr(0, entityPath.find('?')); }

// Table order decides, not the order of the names: the earliest row matching one of them wins. The
// result points at the table's own row.
const LovEntity* firstRowNamed(std::initializer_list<std::string_view> names)
{
    for (const LovEntity& row : lovReferenceFields()) {
        if (std::ranges::find(names, row.formFieldName) != names.end())
            return &row;
    }
    return nullptr;
}

// The field name must end with the row's name, not the reverse: a row named customerId would match
// shipToCustomerId.
const LovEntity* firstRowEndingName(const std::string& name)
{
    const std::string lowerName = toLowerText(name);
    for (const LovEntity& row : lovReferenceFields()) {
        if (lowerName.ends_with(toLowerText(row.formFieldName)))
            return &row;
    }
    return nullptr;
}

void applyLookup(MenuFormField& field, const LovEntity& row)
{
    // The link keeps the filter and the path code loses it: an entity path E?q gives lovHrefPath
    // E?q and selectPathCode E.
    field.lovHrefPath = std::string(row.entityPath);
    field.selectPathCode = std::string(beforeQuery(row.entityPath));
    field.inputType = InputType::defferedSelect;
    field.selectPathCodeFieldName = std::string(row.dbFieldName);
    field.selectPathCodeFieldLabel = std::string(row.formFieldLabel);
    if (row.fieldMapping.empty()) {
        // Clears a mapping the field already had, so that none is left over beside the new lookup.
        field.selectOtherFieldMappings.reset();
    } else {
        Json mapping = Json::object();
        for (const auto& [formField, dbField] : row.fieldMapping)
            mapping[std::string(formField)] = std::string(dbField);
        field.selectOtherFieldMappings = std::move(mapping);
    }
    field.isReadonly = true;
    field.isPostedOnPatch = true;
}

bool contains(const std::vector<std::string_view>& names, std::string_view name)
{
    return std::ranges::find(names, name) != names.end();
}

bool containsAny(std::string_view text, std::span<const std::string_view> parts)
{
    return std::ranges::any_of(parts, [&](std::string_view part) { return text.find(part) != std::string_view::npos; });
}

class Passes {
public:
    Passes(DbConnection& database, std::vector<MenuPath> paths) : _database(database), _paths(std::move(paths)) {}

    Result<> run()
    {
        lovPass();
        selectListPass();
        viewObjectPass();
        notAllowingPostPass();
        return _failures.outcome();
    }

private:
    void saveField(const MenuFormField& field) { _failures.keep(updateStoredField(_database, field)); }
    void savePath(const MenuPath& path) { _failures.keep(updateStoredPath(_database, path)); }

    void lovPass()
    {
        for (MenuPath& path : _paths) {
            const auto& excluded = lovExcludedFields(path.pathUrl.value_or(""));
            for (MenuFormField& field : path.menuFormFields) {
                if (reviewAndUpdateField(field, excluded, path))
                    saveField(field);
            }
        }
    }

    void selectListPass()
    {
        for (MenuPath& path : _paths) {
            for (MenuFormField& field : path.menuFormFields) {
                // The scan goes on after a match, so of two lists for the same field and path the
                // later one stands. Lookup settings from the pass before are not touched.
                for (const SelectEntity& list : fixedSelectLists()) {
                    if (field.name != list.fieldName || path.pathUrl != list.pathUrl)
                        continue;
                    Json choices = Json::object();
                    for (const auto& [code, label] : list.selectList)
                        choices[std::string(code)] = std::string(label);
                    field.selectList = std::move(choices);
                    saveField(field);
                }
            }
        }
    }

    void viewObjectPass()
    {
        for (const MenuPath& viewObject : _paths) {
            const auto* kept = viewObjectChildren(viewObject.pathUrl.value_or(""));
            if (!kept)
                continue;
            for (MenuPath& child : _paths) {
                // A top-level view object is its own parent; it is never unlinked from itself.
                if (child.id == viewObject.id || child.parentPathUrl != viewObject.pathUrl)
                    continue;
                if (!child.pathCode)
                    break;
                if (keepsChild(*kept, child))
                    continue;
                if (!child.parentPathCode || containsAny(*child.parentPathCode, kTransactionDocChildren))
                    continue;
                // The prefixed URL no longer equals the view object's, so neither another path
                // with that URL nor a later run prefixes the child again. The old parent stays
                // readable behind the prefix.
                child.parentPathUrl = std::string(kUnlinkedPrefix) + child.parentPathUrl.value_or("");
                child.parentPathCode = std::string(kUnlinkedPrefix) + *child.parentPathCode;
                child.sequence = kUnlinkedSequence;
                savePath(child);
            }
        }
    }

    // Requires a path code, which the caller checks first. The part after the last underscore is
    // compared: PoHeader_PoLine is kept when PoLine is listed.
    static bool keepsChild(const std::vector<std::string_view>& kept, const MenuPath& child)
    {
        const std::vector<std::string> parts = splitText(*child.pathCode, "_");
        return contains(kept, parts.back()) || child.pathUrl.value_or("").find('?') != std::string::npos ||
               containsAny(*child.pathCode, kTransactionDocChildren);
    }

    void notAllowingPostPass()
    {
        for (MenuPath& path : _paths) {
            if (!isPathNotAllowingPost(path.pathUrl.value_or("")))
                continue;
            // The permission stands both on the path and in its entity definition, and the two are
            // set together so that they agree.
            path.allowPost = 0;
            path.entityDefinition =
                changedCopy(path.entityDefinition, [](EntityDefinition& definition) { definition.allowPost = 0; });
            savePath(path);
        }
    }

    DbConnection& _database;
    std::vector<MenuPath> _paths;
    FirstFailure _failures;
};

Result<std::vector<MenuPath>> preparedPaths(DbConnection& database, const std::string& applicationCode,
                                            std::string_view moduleCode)
{
    // The module code Hr gives the pattern Hr%; an empty code would select every path of the
    // application that has a URL.
    auto paths = storedPaths(database, "SELECT * FROM menu_path WHERE application_code = ? AND path_url LIKE ?",
                             {Json(applicationCode), Json(std::string(moduleCode) + "%")});
    if (!paths)
        return Error{paths.error()};
    auto rows = database.findBySQL(
        "SELECT * FROM menu_form_field WHERE menu_path_id IN (SELECT id FROM menu_path WHERE application_code = ?)",
        {Json(applicationCode)});
    if (!rows)
        return Error{rows.error()};
    auto fields = parsedRecords<MenuFormField>(*rows);
    if (!fields)
        return Error{fields.error()};
    // One query fetches the fields of the whole application, and grouping them by path id avoids a
    // query per path. Fields without a path id, or of paths outside the module, do not reach the
    // result.
    std::map<std::int64_t, std::vector<MenuFormField>> fieldsByPath;
    for (MenuFormField& field : *fields) {
        if (field.menuPathId)
            fieldsByPath[*field.menuPathId].push_back(std::move(field));
    }
    for (MenuPath& path : *paths) {
        setPathFields(path, path.id ? fieldsByPath[*path.id] : std::vector<MenuFormField>());
    }
    return paths;
}

}  // namespace

bool reviewAndUpdateField(MenuFormField& field, const std::vector<std::string_view>& excludedNames, const MenuPath& path)
{
    const std::string& name = field.name;
    // The length test protects substr(2), which throws on a name of one character; a name of
    // exactly two gives an empty rest.
    if (field.isPrimaryKey.value_or(false) || name.size() < 2)
        return false;
    const std::string shortName = name.substr(2);
    const std::string baseName = name.starts_with("vv") ? withSmallFirstLetter(shortName)
                                                        : capitalize(name);
    if (contains(excludedNames, name) || contains(excludedNames, baseName) || contains(excludedNames, shortName))
        return false;

    const LovEntity* row = firstRowNamed({baseName, shortName});
    if (row) {
        // A row found by these names settles the matter: if it has no entity, the field stays as
        // it is and the wider search below is not tried.
        if (!StringExtension::isNotNull(row->entityPath))
            return false;
        const std::string ownUrl = path.pathUrl.value_or("");
        const std::string_view target = beforeQuery(row->entityPath);
        // Keeps a field from looking up the path it belongs to: on a path HrEmployee the entities
        // HrEmployee, HrEmployeeV and HrEmployeeEv are refused, with or without a filter.
        if (target == ownUrl || target == ownUrl + "V" || target == ownUrl + "Ev")
            return false;
    } else {
        // Tried only when the names above gave no row: first the name itself or with vv in front,
        // then the ending match, which is the widest and so comes last.
        row = firstRowNamed({name, "vv" + name});
        if (!row)
            row = firstRowEndingName(name);
        if (!row || !StringExtension::isNotNull(row->entityPath))
            return false;
    }
    applyLookup(field, *row);
    return true;
}

Result<> completePostMenuPathActions(DbConnection& database, const QorvaneApplication& application,
                                     std::string_view moduleCode)
{
    // Loading comes before the first change, so an error here leaves the stored records as they
    // were.
    auto paths = preparedPaths(database, application.code.value_or(""), moduleCode);
    if (!paths)
        return Error{paths.error()};
    return Passes(database, std::move(*paths)).run();
}

}  // namespace plexar
