/*
 * Answers a request for a local table's definition with a sample row, and fills the value-list
 * cache on the way. The table name is looked up in the entity registry, a repository is built from
 * the entry found, and its getEntity() supplies the row. The select lists come from the constant
 * arrays below, turned into JSON objects, except the list kept under "type", which
 * EntityDefinition supplies. Nothing is remembered here between calls: results go into the
 * caller's cache and the returned value.
 */
#include "session/local_entity_definitions.h"

#include <algorithm>
#include <string>
#include <utility>

#include "definition/db_repository.h"
#include "definition/entity_definition.h"
#include "definition/entity_registry.h"
#include "definition/local_data_repository.h"
#include "definition/value_list_cache.h"

namespace plexar {
namespace {

using Entry = std::pair<std::string_view, std::string_view>;

// Module code stored in menu_path.module_name -> the label the select list shows.
constexpr Entry kModuleNames[] = {
    {"LOCAL_ADMIN", "Local Admin"},
    {"INV", "Inventory Management"},
    {"OM", "Order Management"},
    {"MFG", "Manufacturing"},
    {"SCCV", "Supply Chain Collaboration and Visibility"},
    {"PLM", "Product Lifecycle Management"},
    {"SCMC", "SCM Common"},
    {"SCM", "SCM"},
    {"EAM", "Maintenance"},
    {"SCP", "Supply Chain Planning"},
    {"SLOG", "Service Logistics"},
    {"PO", "Purchase Order"},
    {"PRJ", "Project"},
    {"PRJ_COSTING", "Project Costing"},
    {"PRJ_BILLING", "Project Billing"},
    {"RISK", "Risk"},
    {"HCM", "HCM"},
    {"COM", "Common"},
    {"GL", "General Ledger"},
    {"AP", "Payable"},
    {"AR", "Receivable"},
    {"TAX", "eTax"},
    {"EXP", "Expense"},
    {"CM", "Cash Management"},
    {"CST", "Cost Management"},
    {"FA", "Fixed Asset"},
    {"SAP", "SAP"},
    {"MM", "Material Management"},
    {"Production", "Production"},
    {"Warehousing", "Warehousing"},
    {"Analytics", "Analytics"},
    {"PUR", "Purchasing"},
    {"HR", "HR"},
    {"Payment", "Payment"},
    {"ContractManagement", "Contract Management"},
    {"Finance", "Finance"},
    {"MasterData", "Master Data"},
    {"SALES", "Sales"},
    {"Logistics", "Logistics"},
    {"Project", "Project"},
    {"Billing", "Billing"},
    {"DOC", "Document"},
    {"ASSET", "Asset Management"},
    {"ADMIN", "Admin EBS"},
    {"SERV", "Services EBS"},
    {"OTHER", "EBS Others"},
    {"SAP_OTHER", "Sap Others"},
    {"Service", "Service"},
    {"Request", "Request"},
    {"Incident", "Incident"},
    {"Catalog", "Catalog"},
    {"Business", "Business"},
    {"Applications", "Business"},
    {"Knowledge", "Knowledge "},
    {"ORA_OTHER", "Oracle Cloud Others"},
};

// Stored input kind of a form field -> its label.
constexpr Entry kInputTypes[] = {
    {"InputType.select", "Select"},
    {"InputType.checkBox", "Check Box"},
    {"InputType.switchField", "Switch"},
    {"InputType.button", "Button"},
    {"InputType.text", "Text Area"},
    {"InputType.json", "Json"},
    {"InputType.textField", "Text"},
    {"InputType.textWoScan", "Text Wo Scan"},
    {"InputType.number", "Number"},
    {"InputType.date", "Date"},
    {"InputType.dateTime", "Date & Time"},
    {"InputType.defferedSelect", "Deffered Select"},
};

// What a dashboard tab can show.
constexpr Entry kTabContentTypes[] = {
    {"NAV_MENU", "Navigation Menus"},
    {"SAVED_QUERY", "Saved Query Result"},
    {"CHART", "Chart"},
};

// The table behind the related-actions service: it has none.
constexpr std::string_view kRelatedActions = "related_actions";

// Builds an object of stored code -> label, with N deduced from the array. Codes must be unique
// within an array, since a repeated one would keep only its last label; labels may repeat, as
// "Business" and "Applications" both show "Business".
template <std::size_t N>
Json selectList(const Entry (&entries)[N])
{
    Json list = Json::object();
    for (const auto& [key, label] : entries)
        list[std::string(key)] = label;
    return list;
}

// Null tells the caller that the registry has no such table. The whole name must match, so "menu"
// does not find "menu_path".
const RegistryEntry* findTable(std::string_view tableName)
{
    const auto entries = registryEntries();
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [&](const RegistryEntry& e) { return e.tableName == tableName; });
    return it == entries.end() ? nullptr : &*it;
}

// Turns a registry entry into the metadata the generic repository works from. Every table reached
// this way is keyed by "id", so a table registered with another key column would need a change
// here.
DbRepository repositoryOf(const LocalDataRepository& localTables, const RegistryEntry& table)
{
    return DbRepository(localTables.database(), localTables.secrets(),
                        TableMetadata{.tableName = std::string(table.tableName),
                                      .columnNames = table.columnNames(),
                                      .createDbSql = std::string(table.createSql()),
                                      .primaryId = "id"});
}

}  // namespace

Result<std::optional<Json>> EntityDefinitionRepositoryLocal::getLocalEntityResponse(
    ValueListCache& lists, const LocalDataRepository& localTables, std::string_view tableName)
{
    // Tested before the registry lookup, so that this name gives an error and not the empty
    // success of an unknown name.
    if (tableName == kRelatedActions)
        return Error{"related_actions has no table to describe its records"};
    const RegistryEntry* table = findTable(tableName);
    // An unknown name is a success without a value, so callers have to test the Result first and
    // then the optional. No list has been published at this point.
    if (!table)
        return std::optional<Json>{};

    if (tableName == "app_instance")
        lists.keepValues("type", EntityDefinition::getEntityValues());
    else if (tableName == "dashboard_tab")
        lists.keepValues("content_type", selectList(kTabContentTypes));

    DbRepository repository = repositoryOf(localTables, *table);
    Json sample = repository.getEntity();

    // The key "type" is shared with app_instance: both tables keep the result of the same
    // getEntityValues() call under it, so reading one after the other does not change what the
    // list offers.
    if (tableName == "menu_path") {
        lists.keepValues("module_name", selectList(kModuleNames));
        lists.keepValues("type", EntityDefinition::getEntityValues());
        lists.keepValues("inputType", selectList(kInputTypes));
    }
    // The explicit optional marks the row as present, which keeps it apart from the empty answer
    // for an unknown table.
    return std::optional<Json>{std::move(sample)};
}

}  // namespace plexar
