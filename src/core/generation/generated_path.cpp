/*
 * Builds a complete menu path, with its entity definition and at most one form field, from a
 * single table entry. Names, label and description are derived from the table name first; then
 * supplied texts are read, and gaps are filled from the application, the table name's suffix and
 * the navigation groups. The module code and first field follow, and the entity definition comes
 * last because it copies values settled on the path. An unusable supplied text or first field ends
 * the work with an error instead of a partial path.
 */
#include "generation/generated_path.h"

#include <memory>
#include <random>
#include <utility>

#include "backend/default_systems.h"
#include "definition/icon_name_map.h"
#include "generation/description_entry.h"
#include "generation/generated_field.h"
#include "generation/module_codes.h"
#include "util/identifier_labels.h"
#include "util/string_extension.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

// Compares each capitalised word of the entity name with each group name, accepting containment in
// either direction, as written or with the contained text in lower case. The search does not stop
// at a hit, so the last match wins: later words override earlier ones, and later groups override
// earlier ones for the same word.
std::optional<std::string> matchingGroup(const std::string& entityName, const std::vector<NavigationGroup>& groups)
{
    std::optional<std::string> code;
    for (const std::string& word : getCapitalWordsList(entityName)) {
        for (const auto& group : groups) {
            // An empty name must be skipped because find would locate it in every word and make
            // the group match everything.
            if (!group.groupName || group.groupName->empty())
                continue;
            const std::string& name = *group.groupName;
            const bool hit = name.find(word) != std::string::npos || name.find(toLowerText(word)) != std::string::npos ||
                             word.find(name) != std::string::npos || word.find(toLowerText(name)) != std::string::npos;
            if (hit)
                code = group.groupCode;
        }
    }
    return code;
}

std::string randomIconName(std::mt19937& generator)
{
    const Json& icons = iconNameMap();
    // Only the first 900 icons at most can be drawn. The distribution includes both ends, hence
    // limit - 1 below, which would wrap around for an empty map without the early return.
    const std::size_t limit = std::min<std::size_t>(900, icons.size());
    if (limit == 0)
        return {};
    std::uniform_int_distribution<std::size_t> index(0, limit - 1);
    auto entry = icons.begin();
    std::advance(entry, static_cast<std::ptrdiff_t>(index(generator)));
    return entry.key();
}

std::int64_t flagNumber(bool on) { return on ? 1 : 0; }

}  // namespace

std::optional<std::string> tablePrefixOf(const std::string& restTableName)
{
    // "hr_employee" gives "hr", while a name starting with "_" gives an empty prefix rather than
    // none.
    const auto underscore = restTableName.find('_');
    if (underscore == std::string::npos)
        return std::nullopt;
    return restTableName.substr(0, underscore);
}

Result<MenuPath> generatedMenuPath(std::mt19937& random, const Json& entry, std::int64_t sequence,
                                   const QorvaneApplication& application,
                                   const std::vector<NavigationGroup>& navigationGroups)
{
    const DescriptionEntry read(entry);
    const std::string restTableName = entry.at("restTableName").get<std::string>();
    const std::string entityName = StringExtension::snakeToPascalCase(restTableName);
    // Without an underscore, find returns npos and the whole name becomes the first part, whereas
    // tablePrefixOf returns none for the same name.
    const std::string firstPart = restTableName.substr(0, restTableName.find('_'));
    const auto partCount = std::count(restTableName.begin(), restTableName.end(), '_') + 1;

    // Names of four or more parts lose their prefix in the label: "hr_emp_pay_item" has three
    // underscores, so the first two characters of the entity name are cut, while "hr_emp_pay"
    // keeps them. The size check keeps substr within the name. The description below is built from
    // the full entity name either way.
    std::string label = partCount > 3 && !firstPart.empty() && entityName.size() >= firstPart.size()
                            ? getCapitalWords(entityName.substr(firstPart.size())).value_or("")
                            : getCapitalWords(entityName).value_or("");
    const std::string description =
        getCapitalWords(entityName).value_or("") + " For " + application.name.value_or("");
    const bool isView = entry.contains("isView") && read.text("isView") == "true";

    MenuPath path;
    path.allowGet = flagNumber(!read.isOne("doNotAllowGet"));
    // A view refuses patch, post and delete whatever its own flags say; reading depends on
    // doNotAllowGet alone.
    path.allowPatch = flagNumber(!isView && !read.isOne("doNotAllowPatch"));
    path.allowPost = flagNumber(!isView && !read.isOne("doNotAllowPost"));
    path.allowDelete = flagNumber(!isView && !read.isOne("doNotAllowDelete"));
    path.singleEntityForPost = flagNumber(read.isOne("singleEntityForPost"));
    path.asChildShowInMain = flagNumber(read.isOne("asChildShowInMain"));
    path.enableSingleFormSubmission = flagNumber(read.isOne("enableSingleFormSubmission"));
    path.usePathFromDataToPost = 0;

    const std::pair<const char*, std::optional<std::string>*> textKeys[]{
        {"beforeGet", &path.beforeGet},         {"afterGet", &path.afterGet},
        {"beforePatch", &path.beforePatch},     {"afterPatch", &path.afterPatch},
        {"beforePost", &path.beforePost},       {"afterPost", &path.afterPost},
        {"beforeDelete", &path.beforeDelete},   {"afterDelete", &path.afterDelete},
        {"moduleName", &path.moduleName},       {"pathPreFix", &path.pathPreFix},
        {"applicationCode", &path.applicationCode}, {"navGroup", &path.navigationGroup},
        {"baseTableName", &path.baseTableName},
    };
    // Each target is overwritten even when the entry supplies nothing, so the defaults below must
    // come after this loop.
    for (const auto& [key, target] : textKeys) {
        auto value = read.suppliedText(key);
        if (!value)
            return Error{value.error()};
        *target = *value;
    }
    if (!path.pathPreFix)
        path.pathPreFix = application.basePath;
    if (!path.applicationCode)
        path.applicationCode = application.code;
    if (!path.baseTableName) {
        if (restTableName.ends_with("_ev"))
            path.baseTableName = restTableName.substr(0, restTableName.size() - 3);
        else if (restTableName.ends_with("_v"))
            path.baseTableName = restTableName.substr(0, restTableName.size() - 2);
        else
            path.baseTableName = restTableName;
    }
    // The suffix decides the group even over a supplied navGroup, and being set here it also
    // bypasses the group matching below. The label loses the suffix letters and the blank before
    // them: "Order Ev" becomes "Order Adv", and "Order V" becomes "Order View". The length checks
    // turn a shorter label into an empty one before the new ending is added.
    if (restTableName.ends_with("_ev")) {
        label = label.substr(0, label.size() >= 3 ? label.size() - 3 : 0) + " Adv";
        path.navigationGroup = "DOCUMENTS";
    } else if (restTableName.ends_with("_v")) {
        label = label.substr(0, label.size() >= 2 ? label.size() - 2 : 0) + " View";
        path.navigationGroup = "VIEWS";
    }
    if (!path.navigationGroup)
        path.navigationGroup = matchingGroup(entityName, navigationGroups);
    if (!path.navigationGroup)
        path.navigationGroup = entityName.starts_with("Sys") ? "ADMIN" : "DEFAULT";

    // The supplied module name is an input here and is then replaced by the result, so the text
    // keys must already have been read.
    path.moduleName = generatedModuleCode(path.moduleName, firstPart, entityName, description).value_or("DOC");

    auto firstField = generatedField(entry, 10, tablePrefixOf(restTableName), application.code.value_or(""));
    if (!firstField)
        return Error{firstField.error()};
    // A first column that yields no field is not an error; the path is returned with an empty
    // field list.
    if (*firstField)
        path.menuFormFields.push_back(std::move(**firstField));

    // The path is its own parent, which makes it a top-level entry.
    path.pathUrl = path.pathCode = path.parentPathUrl = path.parentPathCode = entityName;
    path.type = typePlaying(&SystemRoles::typesDescribedTables);
    path.moduleApi = application.code;
    path.label = label;
    path.description = description;
    path.icon = randomIconName(random);
    path.sequence = sequence;
    path.restTableName = restTableName;

    // Prefix, application code, base table and submission flag are taken from the path, so any
    // change to their defaults must stay above this block to reach both records. The definition is
    // held by shared pointer, so copies of the path refer to the same object.
    EntityDefinition definition;
    definition.entityPath = definition.menuPathCode = definition.parentEntityPath = entityName;
    definition.entityPathCode = definition.entityParentPathCode = definition.entityName = entityName;
    definition.entityModule = application.code;
    definition.entityType = typePlaying(&SystemRoles::typesDescribedTables);
    definition.entityHierarchyType = EntityHierarchyType::parent;
    definition.pathPreFix = path.pathPreFix;
    definition.applicationCode = path.applicationCode;
    definition.restTableName = restTableName;
    definition.baseTableName = path.baseTableName;
    definition.enableSingleFormSubmission = path.enableSingleFormSubmission;
    definition.elementCount = 0;
    path.entityDefinition = std::make_shared<EntityDefinition>(std::move(definition));
    return path;
}

}  // namespace plexar
