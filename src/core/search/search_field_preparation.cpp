/*
 * Reads the lists of values a search form draws its choices from, one fetch after another, and
 * stops at the first failure that counts. getAllSelectElements first reads the lists of the
 * definition's own fields, then hands a PreparedLists to the back-end system of the entity type,
 * which calls back for the fixed lists it wants. Both steps write into one `pending` object, from
 * which the transaction types are passed on at the end. addMenuFields is a separate step that
 * completes the menu path; run it first when the path is not known yet, because the path's prefix
 * goes into the addresses of the lists.
 */
#include "search/search_field_preparation.h"

#include <algorithm>

#include "backend/backend_system.h"
#include "backend/lov/lov_cloud.h"
#include "backend/rest_service.h"
#include "definition/changed_copy.h"
#include "definition/local_data_repository.h"
#include "definition/value_list_cache.h"
#include "session/local_menu_paths.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

bool hasText(const std::optional<std::string>& text)
{
    return text && !text->empty();
}

std::string trimmed(const std::string& text)
{
    return std::string(trimText(text));
}

// Keeps the list under the key: a key seen before keeps its place and takes the later list.
void keep(Json& pending, const std::string& key, const LovValues& values)
{
    pending[key] = values ? *values : Json();
}

// Both conditions must hold. A name that has a list but no list record for this entity type does
// not count as listed, and fixedList then goes on to its other sources.
bool isListedField(const ValueListCache& caches, const std::string& name, std::optional<EntityType> type)
{
    return caches.hasListOfValues(name) && caches.hasListRecordOfType(name, type);
}

// A fixed list of the search form: the one a list_of_value record names, read as any
// list; else one the cache or the program holds; else the collection of the service that
// keeps it, as the system of the type names it (BackendSystem::fixedListSource).
// Nothing else is asked: the field's name is no collection of the service.
Result<LovValues> fixedList(const ValueListCache& caches, LovCloud& cloud, const std::string& field,
                            std::optional<EntityType> type, const LovFindOptions& options)
{
    if (isListedField(caches, field, type))
        return cloud.findLOVValue(field, options);
    // The copy drops the entity type but keeps the entity path and the label, so this lookup asks
    // for the name alone.
    LovFindOptions withoutFetch = options;
    withoutFetch.lovEntityType.reset();
    auto held = cloud.findLOVValue(field, withoutFetch);
    // Three cases end here: the lookup failed, it found a list, or there is no instance to ask.
    // The last one is a success that carries no list.
    if (!held || *held || !cloud.appInstance)
        return held;
    // The field name is passed twice: as the member holding the stored value and as the name of
    // the field the list is for, in the same positions as in fetchFieldLists.
    if (const auto source = backendSystemOf(type).fixedListSource(field))
        return cloud.getLovValueFromPathCode(field, std::string(source->collection), std::string(source->labelMember),
                                             field, cloud.appInstance->instanceCode);
    // No source for this field: the result is a success without a list, so callers must accept a
    // null list.
    return held;
}

}  // namespace

Result<> SearchFieldPreparation::addMenuFields(DefinitionCaches& definitions, const LocalDataRepository& localTables)
{
    // A menu path without an id counts as unknown and is replaced as a whole by the one found.
    if ((!menuPath || !menuPath->id) && entityDefinition && entityDefinition->entityPath) {
        auto found = LocalMenuPaths(definitions, localTables)
                         .getMenuPathFromEntityPath(*entityDefinition->entityPath);
        if (!found)
            return Error{found.error()};
        menuPath = std::move(*found);
    }
    // Without a stored menu path or its definition there is nothing to attach fields to, which is
    // no error.
    if (!menuPath || !menuPath->id || !menuPath->entityDefinition)
        return {};
    auto fields = localTables.getRecordsAsObjectsFromSQL<MenuFormField>(
        "SELECT * FROM menu_form_field WHERE menu_path_id = ?", {Json(*menuPath->id)});
    if (!fields)
        return Error{fields.error()};
    // The fields go into a changed copy that takes the place of the menu path's definition. The
    // entityDefinition member of this object stays as it was, and that is the one
    // getAllSelectElements reads. When no rows are found, formFields is an empty list, not a null
    // pointer.
    menuPath->entityDefinition = changedCopy(menuPath->entityDefinition, [&](EntityDefinition& copy) {
        copy.formFields = std::make_shared<std::vector<MenuFormField>>(std::move(*fields));
    });
    return {};
}

// Needs entityDefinition to be set. With the prefix "erp" and the entity path "orders" the result
// is "erp/orders"; without a prefix it is "orders".
std::string SearchFieldPreparation::listPath() const
{
    const std::string path = trimmed(entityDefinition->entityPath.value_or(""));
    if (menuPath && hasText(menuPath->pathPreFix))
        return *menuPath->pathPreFix + "/" + path;
    return path;
}

// The lists a system may ask for before the search form shows its fields.
class SearchFieldPreparation::PreparedLists final : public SearchListPreparation {
public:
    // Keeps references to all three arguments, so it must not outlive the getAllSelectElements
    // call that creates it.
    PreparedLists(const SearchFieldPreparation& preparation, const ValueListReads& reads, Json& pending)
        : _preparation(preparation), _reads(reads), _pending(pending)
    {
    }

    Result<> readRequiredLists() override { return _preparation.fetchGoodsMovementLists(_reads); }
    Result<> startEmptyTransactionTypes() override
    {
        _reads.lists.startInterfaceTransactionTypes();
        return {};
    }
    Result<> readTransactionTypesOnce() override
    {
        // Known transaction types skip the whole fetch, the subinventory and organisation lists
        // included, and leave `pending` as it is.
        if (!_reads.lists.inventoryTransactionTypes().empty())
            return {};
        return _preparation.fetchInventoryTransactionLists(_reads, _pending);
    }

private:
    const SearchFieldPreparation& _preparation;
    const ValueListReads& _reads;
    Json& _pending;
};

Result<> SearchFieldPreparation::getAllSelectElements(const ValueListReads& reads,
                                                      const LocalDataRepository& localTables)
{
    // The helpers called below dereference the definition without a check of their own.
    if (!entityDefinition)
        return Error{"The search has no entity definition"};
    Json pending = Json::object();
    if (auto fetched = fetchFieldLists(reads, localTables, pending); !fetched)
        return fetched;
    // Shares `pending` with the field lists read before, so a fixed list under a key already there
    // replaces the earlier one.
    PreparedLists prepared(*this, reads, pending);
    if (auto done = backendSystemOf(entityDefinition->entityType).prepareSearchLists(prepared); !done)
        return done;
    // Null is passed when no transaction types were fetched in this call, either because the
    // system did not ask for them or because they were known already.
    reads.lists.addInventoryTransactionTypes(pending.value("transactionTypeData", Json()));
    return {};
}

Result<> SearchFieldPreparation::fetchFieldLists(const ValueListReads& reads,
                                                 const LocalDataRepository& localTables, Json& pending) const
{
    const auto type = entityDefinition->entityType;
    LovCloud cloud(reads);
    cloud.appInstance = appInstance;
    cloud.entityDefinition = entityDefinition;
    // Configured fields win: element names are looked at only when there are no form fields or
    // their list is empty.
    if (entityDefinition->formFields && !entityDefinition->formFields->empty()) {
        for (const MenuFormField& field : *entityDefinition->formFields) {
            const std::string name = trimmed(field.name);
            // A select with a path code takes its choices from the records of another menu path,
            // so that path must exist for this entity type.
            if (hasText(field.selectPathCode) && field.inputType == InputType::select) {
                const std::string code = trimmed(*field.selectPathCode);
                const Json lookup = {{"path_code", code}, {"type", type ? std::string(toValue(*type)) : ""}};
                const auto listed =
                    localTables.searchRecordsAsObjects<MenuPath>(lookup, MenuPath::kTableName, {}, true);
                if (!listed)
                    return Error{listed.error()};
                // An unknown path code leaves the field without a list and goes on with the next
                // field.
                if (listed->empty())
                    continue;
                // Checked only now, so a missing instance is an error just for a list that really
                // has to be read from it.
                if (!appInstance)
                    return Error{"No instance to read the list of " + field.name};
                // The prefix is used for the request alone: prefix "erp" and code "suppliers" ask
                // for "erp/suppliers", while the list is kept under "suppliers".
                const std::string listPathOfCode =
                    menuPath && hasText(menuPath->pathPreFix) ? *menuPath->pathPreFix + "/" + code : code;
                // The value and label members fall back to the field's own name, each
                // independently of the other.
                auto values = cloud.getLovValueFromPathCode(
                    hasText(field.selectPathCodeFieldName) ? trimmed(*field.selectPathCodeFieldName) : field.name,
                    listPathOfCode,
                    hasText(field.selectPathCodeFieldLabel) ? trimmed(*field.selectPathCodeFieldLabel) : field.name,
                    field.name, appInstance->instanceCode);
                if (!values)
                    return Error{values.error()};
                // Two fields with the same path code share this key, and the later field's list
                // stays.
                keep(pending, code, *values);
            } else if (isListedField(reads.lists, name, type)) {
                auto values = cloud.findLOVValue(name, {.entityPath = listPath(), .lovEntityType = type});
                if (!values)
                    return Error{values.error()};
                keep(pending, hasText(field.selectPathCode) ? trimmed(*field.selectPathCode) : field.name, *values);
            }
        }
    } else if (entityDefinition->elementNames) {
        // Element names carry no configuration, so having a list under the name is enough here;
        // unlike for form fields, no record of the entity type is required and no type is passed.
        for (const std::string& element : *entityDefinition->elementNames) {
            const std::string name = trimmed(element);
            if (!reads.lists.hasListOfValues(name))
                continue;
            auto values = cloud.findLOVValue(name, {.entityPath = listPath()});
            if (!values)
                return Error{values.error()};
            keep(pending, name, *values);
        }
    }
    return {};
}

// The values themselves are dropped here, and nothing goes into `pending`; the calls are made for
// the session's lists that they fill.
Result<> SearchFieldPreparation::fetchGoodsMovementLists(const ValueListReads& reads) const
{
    const auto type = entityDefinition->entityType;
    LovCloud cloud(reads);
    cloud.appInstance = appInstance;
    cloud.entityDefinition = entityDefinition;
    for (const char* field : {"GoodsMovementType", "GoodsMovementCode"})
        if (auto values = cloud.findLOVValue(field); !values)
            return Error{values.error()};
    // A plant list may be missing.
    (void)fixedList(reads.lists, cloud, "Plant", type, {.lovEntityType = type});
    return {};
}

Result<> SearchFieldPreparation::fetchInventoryTransactionLists(const ValueListReads& reads,
                                                                Json& pending) const
{
    // One list to read: the name asked for, the label member if it is given, whether the entity
    // path goes along, and the key in `pending`. OrganizationId, for example, is asked for with
    // OrganizationCode as its label.
    struct Fetch {
        const char* field;
        std::optional<std::string> label;
        bool withPath;
        const char* key;
    };
    // This method can be called on its own, so a missing definition is tolerated: path and type
    // then stay empty.
    const std::optional<std::string> path = entityDefinition ? entityDefinition->entityPath : std::nullopt;
    const std::optional<EntityType> type = entityDefinition ? entityDefinition->entityType : std::nullopt;
    std::vector<Fetch> fetches = {
        {"Subinventory", std::nullopt, false, "subInventoryList"},
        {"OrganizationCode", "OrganizationCode", false, "organizationList"},
        {"TransactionType", std::nullopt, true, "transactionTypeData"},
        {"OrganizationId", "OrganizationCode", false, "organizationId"},
        {"OrganizationName", "OrganizationName", false, "organizationName"},
        {"SubinventoryCode", std::nullopt, true, "subInventoryCode"},
        {"TransferSubinventory", std::nullopt, true, "transferSubInventory"},
    };
    // Inserted third, so it is fetched just before the transaction types. An empty path does not
    // compare equal and adds nothing.
    if (path == "shipments")
        fetches.insert(fetches.begin() + 2, {"ActionCode", std::nullopt, true, "actionCode"});
    // The form reads them in this order, whatever order they were asked for in.
    static constexpr const char* kOrder[] = {"actionCode",       "transactionTypeData", "organizationList",
                                             "subInventoryList", "organizationId",      "organizationName",
                                             "subInventoryCode", "transferSubInventory"};
    // Holds the lists until all fetches are done, so a failure halfway leaves `pending` untouched.
    std::map<std::string, LovValues> arrived;
    LovCloud cloud(reads);
    cloud.appInstance = appInstance;
    cloud.entityDefinition = entityDefinition;
    for (const Fetch& fetch : fetches) {
        auto values = fixedList(reads.lists, cloud, fetch.field, type,
                                {.entityPath = fetch.withPath ? path : std::nullopt,
                                 .fieldLabel = fetch.label,
                                 .lovEntityType = type});
        if (!values)
            return Error{values.error()};
        arrived[fetch.key] = *values;
    }
    // A key that was not fetched, such as "actionCode" for other paths, is left out, while a
    // fetched key without a list is stored as null.
    for (const char* key : kOrder)
        if (const auto found = arrived.find(key); found != arrived.end())
            keep(pending, key, found->second);
    return {};
}

}  // namespace plexar
