/*
 * Prepares what the search screen's menu opens or stores: a new record, the form of the entity's
 * menu path, a favourite and a chart. Each action first checks the parts of the screen's state it
 * depends on and returns an Error when one is missing. The actions are const and hand out new
 * objects, so the screen's own fields stay as they are. The new record takes the most steps: it
 * starts as a copy of the search document, whose definition, data, fields and change maps are then
 * replaced in turn.
 */
#include "search/search_screen_actions.h"

#include <algorithm>
#include <cctype>

#include "definition/chart_header.h"
#include "definition/local_data_repository.h"
#include "definition/user_favourite.h"
#include "form/menu_path_repository.h"
#include "form_model/field_cells.h"
#include "util/identifier_labels.h"
#include "util/object_values.h"
#include "util/string_extension.h"
#include "util/text_basics.h"
#include "util/value_text.h"

namespace plexar {
namespace {

Json orNull(const std::optional<std::string>& text)
{
    return text ? Json(*text) : Json();
}

std::string upperSnake(std::string text)
{
    // The unsigned parameter keeps toupper defined for bytes above 127. "Sales Order" becomes
    // "SALES_ORDER".
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    std::replace(text.begin(), text.end(), ' ', '_');
    return text;
}

// The text in the shape the field has in the first record holding it: an object read as
// one value holds the text in its shown member; any other value leaves it a text.
Json inShapeOf(const Json& records, const std::string& field, const std::string& text)
{
    // The first record with a value other than null decides alone. If Address is the shown member,
    // records holding null and then {"Address": "old"} turn "new" into {"Address": "new"}; a first
    // value of "old" leaves "new" a text.
    for (const Json& record : records) {
        const Json held = record.is_object() ? record.value(field, Json()) : Json();
        if (!held.is_null())
            return shownMember(held) ? withTypedText(held, text) : Json(text);
    }
    return text;
}

}  // namespace

Result<FormHeaderPtr> SearchScreenActions::completeNewRecordAction(PageState& opened, const Json& records) const
{
    if (!entityDefinition || !searchFormHeader || !searchFormHeader->entityDefinition)
        return Error{"The search has no entity definition to create a record of"};
    opened.isNewForm = true;
    opened.currentFormTabTitles.clear();
    FormHeaderPtr record = FormHeader::withCopy(*searchFormHeader);
    // A new record: every field of the entity, holding what was typed into the search form
    // where the new record's form shows the field for typing, and nothing else: a key the
    // service gives, a value it keeps, a hidden field are the service's to fill. A text is
    // carried in the shape the entity's records keep the field in (an email {"Address": …}).
    // The search form's fields and change maps stay the search form's.
    const Json typed = record->formData && record->formData->is_object() ? *record->formData : Json::object();
    // The typed values were copied out above, before the reset below works on the form data. The
    // loops further down dereference formData, so it has to exist after that reset.
    auto definition = std::make_shared<EntityDefinition>(EntityDefinition::withCopy(*searchFormHeader->entityDefinition));
    record->entityDefinition = definition;
    record->resetFormDataFromEntityElements();
    const std::vector<MenuFormField> noFields;
    const std::vector<MenuFormField>& defined = definition->formFields ? *definition->formFields : noFields;
    // Null means that nothing is carried: nothing was typed, or the new form does not offer the
    // field for typing. Only strings are reshaped; a number or an object goes over as it is.
    const auto carried = [&](const MenuFormField& field) {
        const Json value = typed.value(field.name, Json());
        if (value.is_null() || !FieldCells::isTypedOnNewRecord(*record, field))
            return Json();
        return value.is_string() ? inShapeOf(records, field.name, value.get<std::string>()) : value;
    };
    auto fields = std::make_shared<std::vector<MenuFormField>>();
    for (MenuFormField field : defined) {
        const Json value = carried(field);
        // The controller holds as text what formData holds in its own shape. Without a value the
        // controller is absent and formData gets null.
        field.textEditingController = value.is_null() ? std::nullopt : std::optional(textForm(value));
        field.isValueChanged = false;
        (*record->formData)[field.name] = value;
        fields->push_back(std::move(field));
    }
    // Typed names without a field in the definition pass the same test, through a field made from
    // the name alone; one that fails it is stored as null.
    for (const auto& [name, value] : typed.items())
        if (std::ranges::none_of(defined, [&](const MenuFormField& field) { return field.name == name; }))
            (*record->formData)[name] = carried(MenuFormField(name));
    record->formFields = std::move(fields);
    // The new record starts with no changes; the carried values stand in its fields and formData
    // only.
    record->changedData = std::make_shared<Json>(Json::object());
    record->changedDataForSingleForm = std::make_shared<Json>(Json::object());
    record->formViewMode = FormViewMode::create;
    record->enableSingleFormSubmission();
    record->searchResultDisplayType = SearchResultDisplayType::TABLE;
    record->menuPath = menuPath ? std::make_shared<MenuPath>(*menuPath) : nullptr;
    return record;
}

Result<SearchScreenActions::PathUpdateForm> SearchScreenActions::completePathUpdateAction(const LocalDataRepository& data,
                                                                                       PageState& opened) const
{
    if (!entityDefinition)
        return Error{"The search has no entity definition"};
    opened.isNewForm = true;
    const Json values = {{"path_url", orNull(entityDefinition->entityPath)},
                         {"module_api", orNull(entityDefinition->entityModule)}};
    const LocalDataRepository local = data;
    auto read = local.searchRecordsAsObjects<MenuPath>(values, MenuPath::kTableName, {}, true);
    // Only an exact search that succeeded without a row is repeated with the looser match; a store
    // failure goes straight to the Error.
    if (read && read->empty())
        read = local.searchRecordsAsObjects<MenuPath>(values, MenuPath::kTableName);
    if (!read)
        return Error{read.error()};
    const std::vector<MenuPath>& found = *read;
    if (found.empty() || !found.front().entityDefinition)
        return Error{"No menu path of " + entityDefinition->entityPath.value_or("this entity") +
                     " holds an entity definition"};
    const MenuPath& path = found.front();
    // The form fields come from the stored row, the path and module from the searched entity. The
    // type is local whatever the entity's own type is, as the form shows a row of the local menu
    // path table.
    auto definition = std::make_shared<EntityDefinition>(EntityDefinition::noParams(
        {.entityPath = entityDefinition->entityPath, .entityModule = entityDefinition->entityModule,
         .entityType = EntityType::local, .entityName = "Menu Path", .formFields = path.entityDefinition->formFields}));
    definition->setElementNamesFromFormFields();
    opened.docTitle = "Menu Path";
    return PathUpdateForm{MenuPathRepository::toMapFromRecord(path), std::move(definition)};
}

Result<std::optional<Json>> SearchScreenActions::completeAddToFavouriteAction(const LocalDataRepository& data) const
{
    if (!entityDefinition || !menuPath)
        return Error{"The search has no menu path to add to the favourites"};
    UserFavourite favourite;
    favourite.id = -1;
    favourite.linkName = getCapitalWords(entityDefinition->entityPath);
    // The menu path's own description wins. Otherwise a link name "Sales Orders" and module words
    // "Order Management" give "Sales Orders available in Order Management"; a missing part counts
    // as empty.
    favourite.description =
        menuPath->description ? *menuPath->description
                              : favourite.linkName.value_or("") + " available in " +
                                    getCapitalWords(entityDefinition->entityModule).value_or("");
    favourite.pathId = menuPath->id;
    auto saved = data.save(favourite, true);
    if (!saved)
        return Error{saved.error()};
    return std::optional<Json>{std::move(*saved)};
}

Result<Json> SearchScreenActions::completeNewChartDefinition() const
{
    if (!entityDefinition || !entityDefinition->entityName || !menuPath || !appInstance)
        return Error{"A new chart needs the entity's name, menu path and instance"};
    const std::string& name = *entityDefinition->entityName;
    ChartHeader chart;
    // Trimmed before the code is made from it, so that a blank at the end does not become an
    // underscore: "Sales Order " gives the code "SALES_ORDER".
    chart.chartName = std::string(trimText(name));
    chart.chartCode = upperSnake(*chart.chartName);
    chart.chartType = ChartType::HorizontalBar;
    chart.pathUrl = menuPath->pathUrl;
    chart.pathCode = menuPath->pathCode;
    chart.moduleApi = menuPath->moduleApi;
    chart.moduleName = menuPath->moduleName;
    chart.description = name;
    chart.applicationCode = appInstance->applicationCode;
    chart.width = 450;
    chart.height = 450;
    chart.showInDashboard = 0;
    chart.sequence = 1000;
    Json data = {{"chartName", name},
                 {"pathUrl", orNull(entityDefinition->entityPath)},
                 {"description", name},
                 {"moduleApi", orNull(entityDefinition->entityModule)}};
    // Written after the entity's values so that the chart's replace them: a column chart_name
    // becomes the key chartName and puts the trimmed name over the untrimmed one. A null column
    // replaces too; a column whose name has no camel-case form is skipped.
    const Json columns = chart.toMapFromEntity();
    for (const auto& [column, value] : columns.items())
        if (const auto key = StringExtension::snakeToCamelCase(column))
            data[*key] = value;
    return data;
}

}  // namespace plexar
