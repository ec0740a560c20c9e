// The table pass of the table-file import and the run of the table and key passes.
#include <algorithm>
#include <array>
#include <memory>

#include "backend/default_systems.h"
#include "definition/entity_definition.h"
#include "definition/menu_path.h"
#include "definition/navigation_group.h"
#include "generation/stored_records.h"
#include "generation/table_file_import.h"
#include "store/db_connection.h"
#include "util/bounded_json.h"
#include "util/file_io.h"
#include "util/identifier_labels.h"
#include "util/log.h"
#include "util/string_extension.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

struct TablePrefixModule {
    // A row with fewer than five prefixes leaves the remaining places as empty views, so a lookup
    // must never search for an empty text.
    std::array<std::string_view, 5> prefixes;
    std::string_view module;
};

// Prefixes must be written in capitals, because the lookup raises its argument to upper case
// before comparing. No prefix stands in two rows, so the order of the rows does not affect the
// result.
constexpr TablePrefixModule kTablePrefixModules[] = {
    {{"WIP", "QA", "FLM", "MFG"}, "MFG"},
    {{"INV", "WMS", "IBE"}, "INV"},
    {{"OM", "ONT", "OE", "RLM"}, "OM"},
    {{"MSC", "MSD", "MSO", "MRP"}, "SCM"},
    {{"EGO", "ENG"}, "PLM"},
    {{"OKC", "OKE", "OKL", "OKT", "OKX"}, "SERV"},
    {{"EAM"}, "EAM"},
    {{"PO"}, "PO"},
    {{"PA", "PJM", "PJC", "PJB"}, "PRJ"},
    {{"PAY", "PER", "HR"}, "HCM"},
    {{"GL", "JE", "JA"}, "GL"},
    {{"AP"}, "AP"},
    {{"AR"}, "AR"},
    {{"ZX"}, "TAX"},
    {{"OIE"}, "EXP"},
    {{"CE"}, "CM"},
    {{"FA"}, "FA"},
    {{"ADMIN"}, "ADMIN"},
};
// Doubles as the sign that no row matched: the table pass skips files that get this module, so it
// must not be used as the module of a row.
constexpr std::string_view kOtherModule = "OTHER";
constexpr std::int64_t kColumnSequenceStep = 10;

// PO_HEADER_ID gives poHeaderId.
std::string fieldNameOf(std::string_view column)
{
    return withSmallFirstLetter(StringExtension::snakeToPascalCase(column));
}

// Only the exact names count, in any letter case: "number" gives a number input, while "VARCHAR2"
// or a longer name that merely begins with "DATE" gives a text field.
InputType inputTypeOfColumn(const std::string& dataType)
{
    const std::string upper = toUpperText(dataType);
    if (upper == "NUMBER")
        return InputType::number;
    if (upper == "DATE")
        return InputType::date;
    return InputType::textField;
}

// The fields of one table, in column order; columns without a usable name are skipped.
Result<std::vector<MenuFormField>> tableFields(const std::string& table, const Json& columns)
{
    std::vector<MenuFormField> fields;
    // Columns that are not a list give no fields and no error, so the table still gets its menu
    // path.
    if (!columns.is_array())
        return fields;
    std::int64_t sequence = kColumnSequenceStep;
    for (const Json& column : columns) {
        if (!column.is_object())
            continue;
        // The key must stay spelled like this, because it is how the table files name it.
        const auto name = column.find("ColumName");
        if (name == column.end() || !name->is_string() || name->get<std::string>().empty())
            continue;
        const std::string columnName = name->get<std::string>();
        const auto dataType = column.find("DataType");
        // A named column without a type fails the whole table, unlike a nameless one, which is
        // passed over.
        if (dataType == column.end() || !dataType->is_string())
            return Error{table + "." + columnName + " has no \"DataType\" text"};
        const auto length = column.find("DataLength");
        // An absent or null length means no limit. A length written as 30.0 is refused, since JSON
        // reads it as a floating-point number.
        if (length != column.end() && !length->is_null() && !length->is_number_integer())
            return Error{table + "." + columnName + " has a \"DataLength\" that is no integer"};
        const std::string caption = StringExtension::snakeToCapitalize(columnName);
        fields.emplace_back(fieldNameOf(columnName),
                            MenuFormFieldAttributes{
                                .label = caption, .title = caption, .description = caption,
                                .inputType = inputTypeOfColumn(dataType->get<std::string>()),
                                .maxLength = length == column.end() || length->is_null()
                                                 ? std::nullopt
                                                 : std::optional<std::int64_t>(length->get<std::int64_t>()),
                                .isReadonly = false, .isHidden = false, .isRequired = false, .sequence = sequence});
        // Moves on only after a column was kept, so skipped columns leave no gap: if the second of
        // three is skipped, the others get 10 and 20.
        sequence += kColumnSequenceStep;
    }
    return fields;
}

// The groups are tried in their given order and the first that matches any word of the name wins,
// so their order decides between several matches. Containment is tested in both directions, and
// again with the contained text in lower case, so the word "Order" matches a group named "Purchase
// order".
std::string navigationGroupOf(const std::string& entityName, const std::vector<NavigationGroup>& groups)
{
    const std::vector<std::string> words = getCapitalWordsList(entityName);
    for (const NavigationGroup& group : groups) {
        const std::string name = group.groupName.value_or("");
        for (const std::string& word : words) {
            const auto holds = [](const std::string& text, const std::string& part) {
                return text.find(part) != std::string::npos;
            };
            if (holds(name, word) || holds(name, toLowerText(word)) || holds(word, name) ||
                holds(word, toLowerText(name)))
                return group.groupCode.value_or("DEFAULT");
        }
    }
    return "DEFAULT";
}

MenuPath tablePath(const std::string& table, const std::string& module, std::vector<MenuFormField> fields,
                   const std::vector<NavigationGroup>& groups)
{
    const std::string entity = StringExtension::snakeToPascalCase(table);
    const std::string label(trimText(getCapitalWords(entity).value_or(entity)));
    auto names = std::make_shared<std::vector<std::string>>();
    for (const MenuFormField& field : fields)
        names->push_back(field.name);
    // The names and the count must be taken before the fields are moved into the definition;
    // afterwards the list could no longer be relied on to hold them.
    const auto count = std::int64_t(fields.size());
    // The fields go only into this definition. The path's own menuFormFields stay empty, so code
    // that needs a table's fields has to read them from here.
    auto definition = std::make_shared<EntityDefinition>(EntityDefinition::noParams({
        .entityPath = entity, .applicationCode = std::string(kTableFileApplicationCode), .parentEntityPath = entity,
        .entityModule = module, .entityType = typePlaying(&SystemRoles::typesDescribedTables), .elementCount = count,
        .entityName = entity, .formFields = std::make_shared<std::vector<MenuFormField>>(std::move(fields)),
        .elementNames = names, .entityHierarchyType = EntityHierarchyType::parent, .entityPathCode = entity,
        .entityParentPathCode = entity}));
    MenuPath path;
    // The path is its own parent, which makes it a top-level path.
    path.pathUrl = path.pathCode = path.parentPathUrl = path.parentPathCode = entity;
    path.type = typePlaying(&SystemRoles::typesDescribedTables);
    path.moduleName = module;
    path.moduleApi = "EBS";
    path.applicationCode = std::string(kTableFileApplicationCode);
    path.instanceName = "QORVANE_PROD";
    path.label = path.description = label;
    path.icon = "open_with";
    path.navigationGroup = navigationGroupOf(entity, groups);
    path.allowGet = path.allowPost = path.allowPatch = path.allowDelete = 1;
    path.usePathFromDataToPost = path.enableSingleFormSubmission = 0;
    path.entityDefinition = std::move(definition);
    return path;
}

}  // namespace

Result<std::vector<std::filesystem::path>> folderEntries(const std::filesystem::path& folder, bool filesOnly)
{
    std::error_code error;
    std::vector<std::filesystem::path> entries;
    // The error code forms of the constructor and of increment report a failed read through
    // "error" instead of throwing. The loop tests it first, so a failure ends the walk.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (!filesOnly || entry->is_regular_file())
            entries.push_back(entry->path());
    }
    // A read that broke off halfway fails as a whole, so the caller never works with part of a
    // folder.
    if (error)
        return Error{"the folder " + folder.string() + " cannot be read: " + error.message()};
    // A directory iterator promises no order. Sorting makes runs over the same folder handle the
    // files in the same sequence.
    std::ranges::sort(entries);
    return entries;
}

std::string moduleOfTablePrefix(std::string_view prefix)
{
    const std::string upper = toUpperText(prefix);
    for (const TablePrefixModule& entry : kTablePrefixModules) {
        // The whole prefix must match, so "po" gives "PO" but "pox" gives "OTHER". The test for an
        // empty text keeps it from matching the unfilled places of a row.
        if (!upper.empty() && std::ranges::find(entry.prefixes, std::string_view(upper)) != entry.prefixes.end())
            return std::string(entry.module);
    }
    return std::string(kOtherModule);
}

// Stops at the first file or table that fails and returns its error. Paths stored before that
// point are not removed here, so a repeated run starts from a database that already holds them.
Result<std::size_t> createMenuPathsFromTableFiles(DbConnection& database, const std::filesystem::path& tableFolder)
{
    auto files = folderEntries(tableFolder, true);
    if (!files)
        return Error{files.error()};
    auto groups = storedNavigationGroups(database);
    if (!groups)
        return Error{groups.error()};

    std::size_t written = 0;
    for (const auto& file : *files) {
        const std::string fileName = file.filename().string();
        // The part before the first dot: "po.tables.json" gives "po". A name without a dot is
        // taken whole.
        const std::string prefix = fileName.substr(0, fileName.find('.'));
        const std::string module = moduleOfTablePrefix(prefix);
        // Decided before the file is read, so a file with an unknown prefix cannot fail the run,
        // whatever it contains.
        if (module == kOtherModule)
            continue;
        auto text = readFile(file);
        if (!text)
            return Error{text.error()};
        const auto read = parseBoundedJson(*text);
        if (!read)
            return Error{fileName + " cannot be read: " + read.error()};
        const Json& tables = *read;
        if (!tables.is_object())
            return Error{fileName + " holds no JSON object"};
        for (const auto& [table, columns] : tables.items()) {
            database.log().write("module and entity fileName : " + StringExtension::capitalizeFirstLetter(prefix) +
                                 " : " + module + " :" + StringExtension::snakeToPascalCase(table) + " : " +
                                 getCapitalWords(table).value_or(""));
            auto fields = tableFields(table, columns);
            if (!fields)
                return Error{fields.error()};
            // The definition travels inside the path, so one insert covers the table and its
            // fields.
            if (auto stored = insertNewPath(database, tablePath(table, module, std::move(*fields), *groups)); !stored)
                return Error{stored.error()};
            ++written;
        }
    }
    return written;
}

Result<> createMenusFromTableFiles(DbConnection& database, const TableFileFolders& folders)
{
    // Both folders are checked before the first pass, so a missing key folder does not leave
    // tables written without their keys marked.
    if (!folders.tables)
        return Error{"the EBS table folder (EbsTableFolder) is not set"};
    if (!folders.keys)
        return Error{"the EBS key folder (EbsKeyFolder) is not set"};
    // The order matters: the key pass works on stored paths, so the tables must be written first.
    // When the table pass fails, the key pass does not run.
    if (auto paths = createMenuPathsFromTableFiles(database, *folders.tables); !paths)
        return Error{paths.error()};
    if (auto keys = markKeyFieldsFromKeyFiles(database, *folders.keys); !keys)
        return Error{keys.error()};
    return {};
}

}  // namespace plexar
