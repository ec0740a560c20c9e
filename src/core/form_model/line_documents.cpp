#include "form_model/line_documents.h"

#include <memory>
#include <unordered_map>

#include "backend/backend_system.h"
#include "form/line_identity.h"
#include "form_model/typed_value.h"
#include "session/session.h"
#include "util/identifier_labels.h"
#include "util/string_extension.h"
#include "util/text_basics.h"
#include "util/value_text.h"

namespace plexar {
namespace {

struct RowPath {
    std::optional<std::string> path;
    std::optional<std::string> name;
};

// The path that names and addresses every line row of the tab, where the transaction of
// the tab's path says so; none where each row's self link does.
std::optional<std::string> pathNamingLines(const FormHeader& tab)
{
    if (!tab.entityPath)
        return std::nullopt;
    const auto transaction = backendSystemOf(tab.entityType()).transactionOf(*tab.entityPath);
    return transaction && transaction->linesNamedByPath ? tab.entityPath : std::nullopt;
}

// The last "self" link of the row names its record.
RowPath selfLinkOf(const Json& row)
{
    RowPath result;
    if (!row.is_object() || !row.contains("links") || !row["links"].is_array())
        return result;
    for (const Json& link : row["links"]) {
        if (!link.is_object() || link.value("rel", Json()) != "self")
            continue;
        const Json& name = link.value("name", Json());
        const Json& href = link.value("href", Json());
        result.name = name.is_null() ? std::nullopt : std::optional(textForm(name));
        result.path = href.is_null() ? std::nullopt : std::optional(textForm(href));
    }
    return result;
}

// An empty row value takes what the previous line of the row shows.
Json valueFromPreviousLine(const FormHeader* previous, const std::string& key)
{
    if (!previous)
        return nullptr;
    return typedOrHeldValue(*previous, key, {previous->formData ? &*previous->formData : nullptr});
}

// The field of that name the user changed in the previous line, when it holds a text.
const MenuFormField* changedFieldOf(const FormHeader* previous, const std::string& key)
{
    if (!previous || !previous->formFields)
        return nullptr;
    const MenuFormField* changed = nullptr;
    for (const MenuFormField& field : *previous->formFields)
        if (field.name == key && field.isValueChanged && field.textEditingController)
            changed = &field;
    return changed;
}

// The field of a row key: a copy of the last defined field of that name, else a new one
// labelled after the key. Made once per key and build, then copied for each row.
class FieldsForKeys {
public:
    explicit FieldsForKeys(const EntityDefinition& definition) : _definition(definition) {}

    MenuFormField operator()(const std::string& key)
    {
        auto found = _made.find(key);
        if (found == _made.end())
            found = _made.emplace(key, make(key)).first;
        return found->second;
    }

private:
    MenuFormField make(const std::string& key) const
    {
        const MenuFormField* defined = nullptr;
        if (_definition.formFields)
            for (const MenuFormField& field : *_definition.formFields)
                if (field.name == key)
                    defined = &field;
        if (defined)
            return MenuFormField::withCopy(*defined);
        return MenuFormField(key, {.label = getCapitalWords(key)});
    }

    const EntityDefinition& _definition;
    std::unordered_map<std::string, MenuFormField> _made;
};

bool isMarkedReadOnly(const Json& dataDefinition, const std::string& name)
{
    if (!dataDefinition.is_object() || !dataDefinition.contains(name) || !dataDefinition[name].is_object())
        return false;
    const Json& entry = dataDefinition[name];
    if (!entry.contains("readonly"))
        return false;
    const std::string text = textForm(entry["readonly"]);
    return text == "true" || text == "1";
}

// The fields a line's definition lists: one per key of its row, read-only where the row's
// data definition marks it, without the row's values (the line's own fields carry those).
// The lines of one build whose rows have the same keys and marks share one list.
class DefinedLineFields {
public:
    explicit DefinedLineFields(FieldsForKeys& fieldForKey) : _fieldForKey(fieldForKey) {}

    SharedList<MenuFormField> operator()(const Json& row, const Json& dataDefinition)
    {
        std::string shape;
        for (const auto& [key, value] : row.items())
            shape += std::to_string(key.size()) + ':' + key + (isMarkedReadOnly(dataDefinition, key) ? '1' : '0');
        SharedList<MenuFormField>& list = _lists[shape];
        if (!list) {
            std::vector<MenuFormField> fields;
            fields.reserve(row.size());
            for (const auto& [key, value] : row.items()) {
                MenuFormField& field = fields.emplace_back(_fieldForKey(key));
                if (isMarkedReadOnly(dataDefinition, key)) {
                    field.isDisabled = true;
                    field.isReadonly = true;
                }
            }
            list = std::make_shared<const std::vector<MenuFormField>>(std::move(fields));
        }
        return list;
    }

private:
    FieldsForKeys& _fieldForKey;
    std::unordered_map<std::string, SharedList<MenuFormField>> _lists;
};

// The tab's child forms cut down to the item of this row.
std::shared_ptr<ChildFormMap> childFormsForRow(const ChildFormMap& childForms, std::size_t index, const Json& row)
{
    auto result = std::make_shared<ChildFormMap>();
    for (const auto& [key, child] : childForms) {
        if (!child)
            continue;
        auto copy = FormHeader::withCopy(*child);
        if (copy->formData && copy->formData->contains("items") && (*copy->formData)["items"].is_array() &&
            (*copy->formData)["items"].size() > index) {
            const Json& item = (*copy->formData)["items"][index];
            Json kept = Json::object();
            if (item.is_object())
                for (const auto& [name, value] : item.items())
                    kept[name] = row.contains(name) ? value : Json();
            (*copy->formData)["items"] = Json::array({kept});
        }
        (*result)[key] = copy;
    }
    return result;
}

FormHeaderPtr lineForRow(const FormHeader& tab, const RowPath& rowPath, const Json& row, LineLife life,
                         const FormHeader* previous, FieldsForKeys& fieldForKey, DefinedLineFields& definedFields)
{
    std::vector<MenuFormField> fields;
    fields.reserve(row.size());
    const Json dataDefinition = row.value("dataDefinition", Json::object());
    Json texts = Json::object();
    for (const auto& [key, value] : row.items()) {
        // What the user changed in the row's previous line stays changed; an empty value
        // shows what that line showed.
        const MenuFormField* changed = changedFieldOf(previous, key);
        Json shown = changed                              ? Json(*changed->textEditingController)
                     : StringExtension::isNotNull(value) ? value
                                                          : valueFromPreviousLine(previous, key);
        MenuFormField field = fieldForKey(key);
        if (StringExtension::isNotNull(shown))
            field.textEditingController = textForm(shown);
        field.isValueChanged = changed != nullptr;
        if (isMarkedReadOnly(dataDefinition, field.name)) {
            field.isDisabled = true;
            field.isReadonly = true;
        }
        texts[field.name] = field.textEditingController.value_or("");
        fields.push_back(std::move(field));
    }

    auto definition = std::make_shared<EntityDefinition>(EntityDefinition::withCopy(*tab.entityDefinition));
    definition->entityName = tab.entityDefinition->entityName;
    if (rowPath.path)
        definition->entityPath = rowPath.path;
    if (rowPath.name)
        definition->entityName = rowPath.name;
    definition->elementNames = std::make_shared<const std::vector<std::string>>();
    definition->formFields = definedFields(row, dataDefinition);
    auto line = FormHeader::withEntity(rowPath.path, definition);
    line->formFields = std::make_shared<std::vector<MenuFormField>>(std::move(fields));

    Json data = Json::object();
    for (const auto& [key, value] : row.items())
        data[key] = value;
    // Typed texts overlay the row's plain values; lists and maps keep their structure, and
    // a value shown as its own text keeps its type.
    for (const auto& [name, text] : texts.items())
        if (toLowerText(name) != "links" && StringExtension::isNotNull(text) && !data[name].is_structured() &&
            textForm(data[name]) != text.get<std::string>())
            data[name] = text;
    line->formData = std::move(data);
    line->changedData = std::make_shared<Json>(Json::object());
    line->lineLife = std::move(life);
    if (previous)  // what the user changed in the line is still measured against what it held
        line->textsBeforeEdits = previous->textsBeforeEdits;
    // An added line has no address of its own: it is made in the collection the tab's rows
    // were read from, the record's own lines.
    if (line->isAddedLine() && !rowPath.path && tab.fullEntityPath && tab.fullEntityPath->starts_with("http"))
        line->fullEntityPath = tab.fullEntityPath;
    return line;
}

// Builds the line documents of a tab's rows, one row at a time.
class LineBuilder {
public:
    LineBuilder(const GlobalSettings& settings, const AppInstance* appInstance, const FormHeader& formHeader,
                const FormHeader* parentFormHeader, IssueLineId issue)
        : _settings(settings), _appInstance(appInstance), _addressing{.settings = &settings, .appInstance = appInstance},
          _formHeader(formHeader), _fieldForKey(*formHeader.entityDefinition),
          _definedFields(_fieldForKey),
          _parentIsNew(parentFormHeader && parentFormHeader->formViewMode == FormViewMode::create),
          _rowsAreNew(_parentIsNew || formHeader.formViewMode == FormViewMode::create),
          _issue(std::move(issue)),
          _pathNamingLines(pathNamingLines(formHeader))
    {}

    // The line document of the row at `index`; `previous` is the line it stood for before,
    // and `life` what it is when the program knows it already (a line the user adds).
    FormHeaderPtr lineOf(std::size_t index, Json& row, const FormHeader* previous,
                         std::optional<LineLife> life = std::nullopt)
    {
        if (_parentIsNew && _formHeader.childForms)
            for (const auto& [key, child] : *_formHeader.childForms)
                if (child)
                    LineDocuments::updateDataUsingExistingParent(child->parentFormCopy.lock().get(), row);
        // An existing line is known by the row as it stands now, the record's values written
        // into it.
        if (!life)
            life = lineLifeOfRow(_addressing, _formHeader, row, previous, _rowsAreNew, _issue);

        RowPath rowPath = _pathNamingLines ? RowPath{_pathNamingLines, _pathNamingLines} : selfLinkOf(row);
        if (auto address = backendSystemOf(_formHeader.entityType())
                               .addressOfLine(_settings, _appInstance, *_formHeader.entityDefinition, row))
            rowPath.path = address;

        auto line = lineForRow(_formHeader, rowPath, row, std::move(*life), previous, _fieldForKey, _definedFields);
        if (_formHeader.childForms && !_formHeader.childForms->empty())
            line->childForms = childFormsForRow(*_formHeader.childForms, index, row);
        return line;
    }

private:
    const GlobalSettings& _settings;
    const AppInstance* _appInstance;
    const LineAddressing _addressing;
    const FormHeader& _formHeader;
    FieldsForKeys _fieldForKey;
    DefinedLineFields _definedFields;
    bool _parentIsNew;
    bool _rowsAreNew;  // the service holds none of the tab's rows: the tab or its record is not made yet
    IssueLineId _issue;
    std::optional<std::string> _pathNamingLines;
};

}  // namespace

void LineDocuments::buildFormsForMultipleLines(const GlobalSettings& settings, const AppInstance* appInstance,
                                               FormHeader& formHeader, Json& rows, const FormHeader* parentFormHeader,
                                               const IssueLineId& issue)
{
    const std::size_t rowCount = rows.is_array() ? rows.size() : 0;
    const PreviousLines previous({.settings = &settings, .appInstance = appInstance}, formHeader, rowCount);
    formHeader.formLines = std::make_shared<FormHeaderList>();
    if (!formHeader.entityDefinition || !rows.is_array())
        return;
    LineBuilder builder(settings, appInstance, formHeader, parentFormHeader, issue);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Json& row = rows[i];
        if (row.is_object())
            formHeader.formLines->push_back(builder.lineOf(i, row, previous.of(i, row).get()));
    }
}

void LineDocuments::appendAddedLine(const GlobalSettings& settings, const AppInstance* appInstance,
                                    FormHeader& formHeader, Json row, const std::string& id,
                                    const FormHeader* parentFormHeader, const IssueLineId& issue)
{
    if (!formHeader.entityDefinition || !formHeader.formData || !formHeader.formData->is_object())
        return;
    Json& rows = (*formHeader.formData)["items"];
    if (!rows.is_array())
        rows = Json::array();
    if (!formHeader.formLines || formHeader.formLines->size() != rows.size())
        buildFormsForMultipleLines(settings, appInstance, formHeader, rows, parentFormHeader, issue);
    rows.push_back(std::move(row));
    LineBuilder builder(settings, appInstance, formHeader, parentFormHeader, issue);
    formHeader.formLines->push_back(
        builder.lineOf(rows.size() - 1, rows.back(), nullptr, LineLife{.id = id, .state = LineState::added}));
}

void LineDocuments::buildFormsForMultipleFormFields(const std::vector<FieldOrData>& list, FormHeader& formHeader)
{
    formHeader.formLines = std::make_shared<FormHeaderList>();
    std::shared_ptr<EntityDefinition> definition;
    if (!formHeader.entityDefinition) {
        definition = std::make_shared<EntityDefinition>(EntityDefinition::noParams(
            {.entityPath = "local_fake_entity", .entityType = EntityType::Others, .entityName = "local_fake_entity"}));
    } else {
        const EntityDefinition& own = *formHeader.entityDefinition;
        definition = std::make_shared<EntityDefinition>(EntityDefinition::noParams(
            {.entityModule = own.entityModule, .entityType = own.entityType, .entityName = own.entityName,
             .entityHierarchyType = EntityHierarchyType::child}));
        definition->entityPath = own.entityPath;
    }
    definition->elementNames = std::make_shared<std::vector<std::string>>();
    auto line = FormHeader::withEntity(definition->entityPath, definition);
    for (const FieldOrData& element : list) {
        if (const auto* field = std::get_if<MenuFormField>(&element))
            line->formFields->push_back(*field);
        else if (const auto& data = std::get<Json>(element); !data.is_null())
            line->formData = data;
    }
    formHeader.formLines->push_back(std::move(line));
}

void LineDocuments::updateDataUsingExistingParent(const FormHeader* parentCopy, Json& row)
{
    if (!parentCopy || !parentCopy->formFields)
        return;
    for (const MenuFormField& field : *parentCopy->formFields)
        if (field.isValueChanged && field.textEditingController)
            row[field.name] = *field.textEditingController;
}

}  // namespace plexar
