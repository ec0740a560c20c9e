// The child forms of the structured columns of a local record: one per tab, listing
// the column's rows (form fields of a definition, the entries a dashboard tab can
// enable, the slots of a chart data set, a report selection).
#include <algorithm>

#include "definition/chart_data.h"
#include "definition/chart_definition.h"
#include "definition/chart_list.h"
#include "definition/local_data_repository.h"
#include "definition/navigation_list.h"
#include "definition/saved_search_result.h"
#include "definition/saved_search_result_list.h"
#include "form/load_completion.h"
#include "form/local_records_load.h"
#include "form/local_records_tables.h"
#include "definition/chart_data.h"
#include "definition/chart_definition.h"
#include "definition/saved_search_result.h"
#include "util/log.h"
#include "util/bounded_json.h"
#include "util/identifier_labels.h"
#include "util/json_text.h"
#include "util/value_text.h"

namespace plexar {
namespace {

// The module buttons a navigation list can enable, in the order they are offered.
constexpr std::string_view kNavigationButtonKeys[] = {
    "INV-Oracle", "OM-Oracle", "MFG-Oracle", "SCCV", "PLM-Oracle",
    "SCMC-Oracle", "SCM-Oracle", "EAM-Oracle", "SCP-Oracle", "SLOG-Oracle"};

// The keys of a form-field row, each the field's value of the same name.
constexpr std::string_view kFieldRowKeys[] = {
    "name", "parentFieldName", "label", "title", "group", "description", "inputType", "defaultValue",
    "maxLength", "isReadonly", "isHidden", "isPrimaryKey", "isIntransient", "isNotSelectable", "isForeignKey",
    "fieldFormula", "isReadonlyAfterInsert", "isDisabled", "isPrintable", "validationFormula",
    "javaScriptFunction", "isUniqueKey", "isRequired", "isNotPosted", "isPostedOnPatch", "isRequiredInSearch",
    "isNotCopied", "isConfirmationRequired", "buttonPath", "buttonFunction", "buttonFunctionName", "sequence",
    "selectList", "selectOtherFieldMappings", "sourceFieldName", "selectPathCode", "selectPathCodeFieldName",
    "selectPathCodeFieldLabel", "lovHrefPath"};

// Element names offered for a chart over menu_path itself when the search in
// getLovValuesForChartDefinition finds no stored record.
constexpr std::string_view kMenuPathColumns[] = {
    "id", "module_name", "module_api", "path_url", "parent_path_url", "label", "icon", "description", "type",
    "entity_definition", "allow_get", "allow_post", "allow_patch", "allow_delete", "sequence"};

std::shared_ptr<const EntityDefinition> listDefinition(const std::string& path, const FormHeader& document)
{
    return std::make_shared<EntityDefinition>(EntityDefinition::noParams(
        {.entityPath = path, .entityModule = document.module, .entityType = EntityType::local}));
}

// Used for chart data and report selections in place of listDefinition: it names the entity after
// its path and marks it as a child, but carries no module.
std::shared_ptr<const EntityDefinition> childDefinition(const std::string& path)
{
    return std::make_shared<EntityDefinition>(
        EntityDefinition::noParams({.entityPath = path,
                                    .entityType = EntityType::local,
                                    .entityName = path,
                                    .entityHierarchyType = EntityHierarchyType::child}));
}

// The form fields a stored definition map holds, else those stored for the record's
// menu path.
Result<std::vector<MenuFormField>> definitionFields(const LocalDataRepository& local, const Json& definition,
                                                    const Json& formData)
{
    std::vector<MenuFormField> fields;
    // The fields may be stored as an array or as the JSON text of one. Text that cannot be parsed
    // ends up as no array, and entries that are no objects are passed over, so either can lead to
    // the menu path lookup below.
    Json stored = definition.value("formFields", Json());
    if (stored.is_string())
        stored = boundedJsonOrDiscarded(stored.get<std::string>());
    if (stored.is_array())
        for (const Json& field : stored)
            if (field.is_object())
                fields.push_back(MenuFormField::fromMap(field));
    // Only tried when the definition gave no field at all. A menu_path_id that is no whole number
    // is not an error: the list just stays empty, while a failed read of the tables is passed on.
    if (fields.empty() && formData.contains("menu_path_id")) {
        if (const auto id = parseWholeNumber(textForm(formData["menu_path_id"]))) {
            auto stored = local.getMenuFields(*id);
            if (!stored)
                return Error{stored.error()};
            fields = stored->value_or(std::vector<MenuFormField>{});
        }
    }
    return fields;
}

Result<Json> fieldRows(const LocalDataRepository& local, const Log& log, const Json& definitionMap,
                       const Json& formData)
{
    // The map is wrapped under "entity" and read back as a definition, because setControlField
    // needs its element names to decide which fields control others.
    const EntityDefinition definition =
        EntityDefinition::fromString(jsonText(Json{{"entity", definitionMap}}), log);
    const auto fields = definitionFields(local, definitionMap, formData);
    if (!fields)
        return Error{fields.error()};
    Json rows = Json::array();
    for (const MenuFormField& field : *fields) {
        const Json values = field.toMapForDb();
        Json row = Json::object();
        // Each row gets the same keys, with null where the field has no value. The row's "group"
        // comes from the stored name fieldGroup; the other keys match their source names.
        for (std::string_view key : kFieldRowKeys) {
            const std::string from = key == "group" ? "fieldGroup" : std::string(key);
            row[std::string(key)] = values.value(from, Json());
        }
        setControlField(field, row, definition);
        rows.push_back(std::move(row));
    }
    return rows;
}

// Enabled entries by ascending number, then every other code with sequence 100.
template <class List>
Json listRows(const Json& value, const char* keyName, const std::vector<std::string>& allCodes, const Log& log)
{
    // With B at 20 and A at 10 enabled and the codes A, B and C, the rows are A 10 and B 20, both
    // ticked, then C with 100 and no tick. An enabled code that allCodes lacks still keeps its
    // row.
    const List list = List::fromString(jsonText(value), log);
    std::vector<std::pair<std::string, Json>> enabled;
    if (list.enabled && list.enabled->is_object())
        for (const auto& [code, number] : list.enabled->items())
            enabled.emplace_back(code, number);
    // Equal numbers keep the order they had in the map. Comparing throws when an entry is no
    // number; setChildDataForLocalEntity turns that into the tab's error.
    std::stable_sort(enabled.begin(), enabled.end(), [](const auto& a, const auto& b) {
        return a.second.template get<double>() < b.second.template get<double>();
    });
    Json rows = Json::array();
    for (const auto& [code, number] : enabled)
        rows.push_back({{keyName, code}, {"sequence", number}, {"enable_flag", true}});
    for (const std::string& code : allCodes) {
        const bool isEnabled = std::any_of(enabled.begin(), enabled.end(),
                                           [&](const auto& entry) { return entry.first == code; });
        if (!isEnabled)
            rows.push_back({{keyName, code}, {"sequence", 100}, {"enable_flag", false}});
    }
    return rows;
}

std::vector<std::string> navigationButtonCodes()
{
    return {std::begin(kNavigationButtonKeys), std::end(kNavigationButtonKeys)};
}

// The stored codes of a configuration table, in store order.
template <class Record>
Result<std::vector<std::string>> storedCodes(const LocalDataRepository& local, std::optional<std::string> Record::*code)
{
    const auto records = local.getAllRecordsAsObjects<Record>();
    if (!records)
        return Error{records.error()};
    std::vector<std::string> codes;
    // A record without a code could not be named in a list, so it gets no row.
    for (const Record& record : *records)
        if (record.*code)
            codes.push_back(*(record.*code));
    return codes;
}

// The rows of a list over the stored codes of a table.
template <class List, class Record>
Result<Json> storedListRows(const LocalDataRepository& local, const Log& log, const Json& value, const char* keyName,
                            std::optional<std::string> Record::*code)
{
    // The codes are read from the table at each call, so a record added since the list was saved
    // shows up as an unticked row.
    const auto codes = storedCodes(local, code);
    if (!codes)
        return Error{codes.error()};
    return listRows<List>(value, keyName, *codes, log);
}

// The forty fields of a chart data set: field1 … field20, then value1 … value20, each
// defaulting to the set's value; select fields over the list when it has entries.
Json chartFieldRows(const Json& value, const Json& selectList, const Log& log)
{
    const ChartData chart = ChartData::fromString(jsonText(value), log);
    // An empty select list would leave nothing to choose from, so the slots become text fields
    // then.
    const InputType type = selectList.empty() ? InputType::textField : InputType::select;
    Json rows = Json::array();
    const auto add = [&](const std::string& name, std::optional<std::string> defaultValue) {
        MenuFormField field(name, {.inputType = type, .defaultValue = std::move(defaultValue),
                                   .selectList = selectList});
        rows.push_back(field.toMapForDb());
    };
    // Slots count from 0 in the arrays and from 1 in the names: fields[0] becomes field1 and
    // fields[19] becomes field20. applyChartRow in local_records_derived.cpp maps the same names
    // back, so both must change together.
    for (std::size_t slot = 0; slot < ChartData::kSlotCount; ++slot)
        add("field" + std::to_string(slot + 1), chart.fields[slot]);
    for (std::size_t slot = 0; slot < ChartData::kSlotCount; ++slot)
        add("value" + std::to_string(slot + 1),
            chart.values[slot] ? std::optional<std::string>(textForm(Json(*chart.values[slot]))) : std::nullopt);
    return rows;
}

Result<Json> chartSelectList(const LocalDataRepository& local, const Json& formData)
{
    const auto found = getLovValuesForChartDefinition(local, formData);
    if (!found)
        return Error{found.error()};
    const MenuPath& menuPath = *found;
    // Maps each element name to what getCapitalWords makes of it, or to the name itself when that
    // gives nothing. Without a definition or element names it stays empty, and chartFieldRows
    // falls back to text fields.
    Json selectList = Json::object();
    if (menuPath.entityDefinition && menuPath.entityDefinition->elementNames)
        for (const std::string& name : *menuPath.entityDefinition->elementNames)
            selectList[name] = getCapitalWords(name).value_or(name);
    return selectList;
}

// The usable text of a key: present, not null and not the text "null".
std::optional<std::string> usableText(const Json& data, const char* key)
{
    const auto found = data.find(key);
    if (found == data.end() || found->is_null() || textForm(*found) == "null")
        return std::nullopt;
    return textForm(*found);
}

}  // namespace

Result<MenuPath> getLovValuesForChartDefinition(const LocalDataRepository& localTables, const Json& formData)
{
    Json criteria = Json::object();
    for (const auto& [column, camel] : {std::pair{"path_url", "pathUrl"}, std::pair{"module_api", "moduleApi"}}) {
        // The column spelling decides when its key is present, even with a null in it:
        // {"path_url": null, "pathUrl": "items"} sets no path criterion. The camel-case key is
        // read only when the column key is absent.
        const auto value = formData.contains(column) ? usableText(formData, column) : usableText(formData, camel);
        if (value)
            criteria[column] = *value;
    }
    auto found = localTables.searchRecordsAsObjects<MenuPath>(criteria, "menu_path", {}, true);
    if (!found)
        return Error{found.error()};
    if (!found->empty())
        return found->front();
    // No match is not a failure: a menu path whose definition holds element names alone is
    // returned. The single name "unKnownElement" keeps the select list from being empty, so the
    // chart's slots still become select fields.
    MenuPath empty = MenuPath::fromMap(Json::object());
    auto names = std::make_shared<std::vector<std::string>>();
    if (usableText(formData, "path_url") == "menu_path")
        names->assign(std::begin(kMenuPathColumns), std::end(kMenuPathColumns));
    else
        names->push_back("unKnownElement");
    empty.entityDefinition =
        std::make_shared<EntityDefinition>(EntityDefinition::noParams({.elementNames = std::move(names)}));
    return empty;
}

Result<> setChildDataForLocalEntity(const LocalDataRepository& local, const Log& log, FormHeader& document,
                                    const Json& formData,
                                    const std::string& path, const std::string& name)
{
    try {
        // A missing column reads as null; when tabDataKindOf finds no kind for the value, the call
        // succeeds and adds no tab.
        const Json value = formData.value(path, Json());
        const auto kind = tabDataKindOf(value);
        if (!kind)
            return {};
        Result<Json> rows = Json();
        // The default for the list kinds; the chart data and report cases replace it with a child
        // definition.
        std::shared_ptr<const EntityDefinition> definition = listDefinition(path, document);
        switch (*kind) {
        case TabDataKind::entityDefinition:
            rows = fieldRows(local, log, value, formData);
            break;
        case TabDataKind::navigationList:
            // The key names "name", "reportCode" and "chartCode" in this and the next two cases
            // are the ones rebuildTabContent in local_records_derived.cpp reads from the rows; a
            // different name here would make it skip each changed row.
            rows = listRows<NavigationList>(value, "name", navigationButtonCodes(), log);
            break;
        case TabDataKind::savedSearchResultList:
            rows = storedListRows<SavedSearchResultList>(local, log, value, "reportCode",
                                                         &SavedSearchResult::savedResultCode);
            break;
        case TabDataKind::chartList:
            rows = storedListRows<ChartList>(local, log, value, "chartCode", &ChartDefinition::chartCode);
            break;
        case TabDataKind::chartData: {
            const auto selectList = chartSelectList(local, formData);
            if (!selectList)
                return Error{selectList.error()};
            rows = chartFieldRows(value, *selectList, log);
            definition = childDefinition(path);
            break;
        }
        case TabDataKind::reportSelect:
            // The stored value already is the rows and is passed on unchanged.
            rows = value;
            definition = childDefinition(path);
            break;
        }
        // Checked before the document is touched, so a failed tab leaves its child forms as they
        // were.
        if (!rows)
            return Error{rows.error()};
        // The map is made with the first tab. A form already under the name is replaced, and the
        // rows go under "items", where rebuildTabContent later looks them up by position.
        if (!document.childForms)
            document.childForms = std::make_shared<ChildFormMap>();
        (*document.childForms)[name] = FormHeader::withData(Json{{"items", std::move(*rows)}}, definition);
    } catch (const std::exception& failure) {
        return Error{"The tab " + name + " cannot be shown: " + failure.what()};
    }
    return {};
}

}  // namespace plexar
