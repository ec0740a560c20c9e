// Saving local configuration records: the header row, every row of its "items" and
// the changed rows of its child forms, in one transaction.
#include <algorithm>
#include <stdexcept>

#include "backend/backend_system.h"
#include "backend/rest_replies.h"
#include "definition/app_instance.h"
#include "definition/changed_copy.h"
#include "definition/instance_secret_rows.h"
#include "definition/local_data_repository.h"
#include "form/form_header_save.h"
#include "form/local_records_derived.h"
#include "form/local_records_repository.h"
#include "form/local_records_tables.h"
#include "form/save_outcome.h"
#include "form/saved_record_line.h"
#include "form/user_edits.h"
#include "services/secret_store.h"
#include "util/log.h"
#include "store/db_connection.h"
#include "store/transaction.h"
#include "util/common_utils.h"
#include "util/json_text.h"
#include "util/text_basics.h"
#include "util/value_text.h"

namespace plexar {
namespace {

std::string tableOf(const FormHeader& document)
{
    const auto& definition = document.entityDefinition;
    return localTableOf(definition && definition->entityPath ? *definition->entityPath : std::string());
}

bool isChanged(const MenuFormField& field)
{
    return field.isValueChanged;
}

// Every changed field with a control text sets the row's value of its name.
void putChangedTexts(const DocumentFields& fields, Json& row)
{
    // Leaves the row alone unless it is an object, because setting a value by field name needs
    // one. A changed field without a control text keeps the value the row already has.
    if (!fields || !row.is_object())
        return;
    for (const MenuFormField& field : *fields)
        if (isChanged(field) && field.textEditingController)
            row[field.name] = *field.textEditingController;
}

// The row as the table stores it: only the table's columns, and structured values
// (tab lists, chart data, report selections) as their JSON text.
Json storableRow(const Json& row, const std::vector<std::string>& columns)
{
    Json stored = Json::object();
    if (!row.is_object())
        return stored;
    // Goes by the table's columns, not by the row's keys, so helper values in the form data never
    // reach the table. A column the row lacks is left out instead of being written as null. With
    // the columns id and tab_content, {"id": 3, "tab_content": [1], "extra": 5} keeps id 3 and the
    // list as JSON text, and drops extra.
    for (const std::string& column : columns) {
        const auto found = row.find(column);
        if (found == row.end() || stored.contains(column))
            continue;
        stored[column] = found->is_structured() ? Json(jsonText(*found)) : *found;
    }
    return stored;
}

// The work a table's rows need before they are written; why it failed, when it did.
std::optional<std::string> runTableWork(FormHeader& document, const std::string& table, const Log& log)
{
    // These branches change the document's own form data, so they have to run before the row to
    // write is copied from it.
    if (table == "menu_path" && document.formData && document.formData->is_object())
        document.formData->erase("EntityFormFieldAction");
    else if (table == "app_instance")
        FormLocalUpdates::updateFieldValuesForAppInstance(document);
    else if (table == "dashboard_tab")
        FormLocalUpdates::updateFieldValuesForDashboardTab(document, log);
    else if (table == "navigation_group")
        FormLocalUpdates::updateFieldValuesForNavigationGroup(document);
    else if (table == "chart_definition") {
        // A chart set that cannot be rebuilt marks the save failed; the row is still
        // written with the chart data as it stands.
        try {
            FormLocalUpdates::updateFieldValuesForChartDefinition(document, log);
        } catch (const std::exception& failure) {
            return failure.what();
        }
    }
    return std::nullopt;
}

// The row the instance form saves.
Json instanceRowOf(const FormHeader& document)
{
    // Matches the place where changed field texts are put: the first entry of a non-empty items
    // list, otherwise the form data itself.
    if (!document.formData)
        return Json::object();
    const Json& data = *document.formData;
    const bool inItems = data.contains("items") && data["items"].is_array() && !data["items"].empty();
    return inItems ? data["items"][0] : data;
}

bool hasChangedField(const FormHeader& document)
{
    if (!document.formFields)
        return false;
    for (const MenuFormField& field : *document.formFields)
        if (isChanged(field))
            return true;
    return false;
}

// A child can be marked as changed in two ways, by entries in changedData or by a changed flag on
// one of its fields, and either one is enough to have it written.
bool isChangedChild(const FormHeader& document)
{
    return (document.changedData && !document.changedData->empty()) || hasChangedField(document);
}

// The child's data reduced to its posted element names, with its changes applied.
void reduceToPostedElements(FormHeader& document, const Json& source, const std::string& tableKey)
{
    // A child without a definition gets a minimal local one for its table, because the element
    // names are read from the definition just below and the save later takes the table from it.
    if (!document.entityDefinition)
        document.entityDefinition = std::make_shared<EntityDefinition>(
            EntityDefinition::noParams({.entityPath = tableKey, .entityType = EntityType::local}));
    Json reduced = Json::object();
    for (const std::string& name : RestReplies::getEntityElementNames(document.entityDefinition.get()))
        if (source.contains(name))
            reduced[name] = source[name];
    // A change replaces a value that survived the reduction but adds no new key. With the element
    // names id, label and note, the source {"id": 5, "label": "A"} and the changes label "B" and
    // note "x", the result is {"id": 5, "label": "B"}.
    if (document.changedData && document.changedData->is_object())
        for (const auto& [key, value] : document.changedData->items())
            if (reduced.contains(key))
                reduced[key] = value;
    document.formData = std::move(reduced);
    // The path is set on a copy because the definition is held by a shared pointer and other
    // documents may use the same one. From here on the child's key in childForms decides which
    // table its row goes to.
    document.entityDefinition =
        changedCopy(document.entityDefinition, [&](EntityDefinition& copy) { copy.entityPath = tableKey; });
}

// The changed lines and child forms to write, in child-form order.
std::vector<FormHeaderPtr> changedChildDocuments(const FormHeader& document)
{
    std::vector<FormHeaderPtr> collected;
    if (!document.childForms)
        return collected;
    for (const auto& [key, child] : *document.childForms) {
        if (!child)
            continue;
        // Lines take precedence: a child form that has them is judged line by line and its items
        // are not looked at. Without lines, only the first item is considered, and only when the
        // child form itself is changed. The collected pointers are the documents in the form, not
        // copies, which lets the saved rows be put back into them after the commit.
        if (child->formLines && !child->formLines->empty()) {
            for (const FormHeaderPtr& line : *child->formLines) {
                if (!line || !isChangedChild(*line))
                    continue;
                const Json source = line->formData && line->formData->is_object() ? *line->formData : Json::object();
                reduceToPostedElements(*line, source, key);
                collected.push_back(line);
            }
            continue;
        }
        const Json* items = child->formData && child->formData->is_object() && child->formData->contains("items")
                                ? &(*child->formData)["items"]
                                : nullptr;
        if (items && items->is_array() && !items->empty() && (*items)[0].is_object() && isChangedChild(*child)) {
            const Json first = (*items)[0];
            reduceToPostedElements(*child, first, key);
            collected.push_back(child);
        }
    }
    return collected;
}

// The id of a row that was just inserted.
std::optional<std::int64_t> insertedId(const std::optional<Json>& row)
{
    // Accepts an integer as well as the text of one, so 42 and "42" both give 42. None means that
    // the child rows are not linked.
    if (!row || !row->is_object() || !row->contains("id"))
        return std::nullopt;
    const Json& id = (*row)["id"];
    return id.is_number_integer() ? std::optional<std::int64_t>(id.get<std::int64_t>())
                                  : parseWholeNumber(textForm(id));
}

// Child rows of a header that was just inserted point at it.
void linkToHeader(FormHeader& child, const std::string& headerTable, std::int64_t headerId)
{
    // The key is the table name plus "_id", so a header in navigation_group gives
    // navigation_group_id. A child whose table has no such column is saved without a link.
    const std::string foreignKey = headerTable + "_id";
    const auto columns = localColumns(tableOf(child));
    if (std::find(columns.begin(), columns.end(), foreignKey) != columns.end() && child.formData)
        (*child.formData)[foreignKey] = headerId;
}

void acceptSaved(FormHeader& document, const std::optional<Json>& saved)
{
    // No row means that nothing was written for this document, so its edits and view mode are
    // kept.
    if (!saved)
        return;
    forgetUserEdits(document);
    document.formData = withNumericId(*saved);
    if (document.formData->contains("items") && (*document.formData)["items"].is_array())
        for (Json& item : (*document.formData)["items"])
            item = withNumericId(item);
    // Without this switch the next save of the same document would count as new again and insert a
    // second row.
    if (document.formViewMode == FormViewMode::create)
        document.formViewMode = FormViewMode::update;
}

}  // namespace

// Absent and null values stay as they are, so a box that was not answered is not stored as 0.
// Other values become 1 when getBool reads them as true and 0 otherwise.
void FormHeaderRepositoryLocal::_updateBooleanValues(FormHeader& formHeader)
{
    if (!formHeader.formFields || !formHeader.formData || !formHeader.formData->is_object())
        return;
    Json& data = *formHeader.formData;
    for (const MenuFormField& field : *formHeader.formFields) {
        if (field.inputType != InputType::checkBox && field.inputType != InputType::switchField)
            continue;
        const auto found = data.find(field.name);
        if (found == data.end() || found->is_null())
            continue;
        *found = CommonUtils::getBool(*found) == true ? 1 : 0;
    }
}

Result<std::optional<Json>> FormHeaderRepositoryLocal::_saveTheLocalFormHeader(const LocalDataRepository& local,
                                                                               const Log& log,
                                                                               FormHeader& formHeader,
                                                                               bool isNewEntity,
                                                                               std::vector<std::string>& workFailures)
{
    // Either sign is enough: child rows under a new header are inserted whatever their own mode,
    // and a child in create mode is inserted even under an existing header.
    isNewEntity = isNewEntity || formHeader.formViewMode == FormViewMode::create;
    _updateBooleanValues(formHeader);
    const std::string table = tableOf(formHeader);
    // A failure here is only noted and the write goes on; saveLocalEntity reports it once the
    // transaction is committed.
    if (auto failed = runTableWork(formHeader, table, log))
        workFailures.push_back(std::move(*failed));
    // A path that is not local ends with no row and no error, whereas a local path without a
    // record class is an error and stops the whole save.
    if (!isLocalEntityPath(table))
        return std::optional<Json>{};
    const auto className = localClassName(table);
    if (!className)
        return Error{"The local store has no table " + table};

    const std::vector<std::string> columns = localColumns(table);
    // The write uses a copy because storableRow turns structured values into text and drops keys
    // that are not columns; the user's document has to keep its own form in case the save fails.
    auto toWrite = FormHeader::withCopy(formHeader);
    toWrite->formFields = std::make_shared<std::vector<MenuFormField>>();
    toWrite->formLines = std::make_shared<FormHeaderList>();
    const Json data = formHeader.formData ? *formHeader.formData : Json::object();
    if (data.is_object() && data.contains("items") && data["items"].is_array()) {
        Json items = Json::array();
        for (std::size_t i = 0; i < data["items"].size(); ++i) {
            // Items and lines are matched by position. With three items and two lines, the first
            // two take the changed texts of their lines and the third is written with the values
            // it holds.
            Json item = data["items"][i];
            if (formHeader.formLines && i < formHeader.formLines->size() && (*formHeader.formLines)[i])
                putChangedTexts((*formHeader.formLines)[i]->formFields, item);
            items.push_back(storableRow(item, columns));
        }
        toWrite->formData = Json{{"items", std::move(items)}};
    } else {
        toWrite->formData = storableRow(data, columns);
    }
    const auto saved = saveWithFormHeader(local, *toWrite, isNewEntity, *className);
    if (!saved)
        return Error{saved.error()};
    return std::optional<Json>{*saved};
}

SaveOutcome FormHeaderRepositoryLocal::saveLocalEntity(const LocalDataRepository& local, const Log& log,
                                                       const FormHeaderPtr& formHeader)
{
    if (!formHeader)
        return {};
    FormHeader& document = *formHeader;
    // Applies to a document without lines, where the changed texts belong to the header's own
    // fields. When there are lines, their texts are merged into the items later, as each row is
    // prepared.
    if (document.formFields && !document.formFields->empty() && (!document.formLines || document.formLines->empty())) {
        if (!document.formData || !document.formData->is_object())
            document.formData = Json::object();
        Json& data = *document.formData;
        // With items present, the items are what gets written, so the texts must go into the first
        // of them; put beside the list, they would be lost.
        if (data.contains("items") && data["items"].is_array() && !data["items"].empty())
            putChangedTexts(document.formFields, data["items"][0]);
        else
            putChangedTexts(document.formFields, data);
    }
    // Remembered before anything is written, because accepting the saved row turns create mode
    // into update, and the final outcome line still needs to know that the record was new.
    const bool headerIsNew = document.formViewMode == FormViewMode::create;
    const std::string headerTable = tableOf(document);
    const auto failed = [&](const std::string& error) {
        SaveOutcome refused = SaveOutcome::ofRecord(SaveEnd::refused, error);
        writeSaveOutcome(document, refused);
        return refused;
    };
    // Taken after the changed texts were merged, so the check sees what the user just entered. It
    // comes before the transaction begins, so a refusal ends the save with nothing written.
    const Json instanceRow = headerTable == kInstanceTable ? instanceRowOf(document) : Json::object();
    if (const auto refusal = authorizationRefusal(AppInstance::fromMap(instanceRow)))
        return failed(*refusal);

    // Each return between here and the commit leaves the transaction uncommitted, which is how one
    // failed child row also undoes the header row.
    auto transaction = Transaction::begin(local.database());
    if (!transaction)
        return failed(transaction.error());
    std::vector<std::string> workFailures;  // the rows are written all the same
    auto header = _saveTheLocalFormHeader(local, log, document, false, workFailures);
    if (!header)
        return failed(header.error());

    const std::vector<FormHeaderPtr> children = changedChildDocuments(document);
    // The header has to be written first, since a new one gets its id from the insert and the
    // children need that id. For an existing header this stays empty and the children keep the
    // foreign keys they have.
    const auto headerId = headerIsNew ? insertedId(*header) : std::nullopt;
    std::vector<std::optional<Json>> childRows;
    for (const FormHeaderPtr& child : children) {
        if (headerId)
            linkToHeader(*child, headerTable, *headerId);
        auto saved = _saveTheLocalFormHeader(local, log, *child, headerIsNew, workFailures);
        if (!saved)
            return failed(saved.error());
        // Added once for each child, even when no row came back, so that childRows[i] belongs to
        // children[i] when the rows are accepted below.
        childRows.push_back(*saved);
    }
    if (auto committed = transaction->commit(); !committed)
        return failed(committed.error());

    // Waits for the commit, because accepting a row discards the user's edits, and these must
    // survive a save that was undone.
    acceptSaved(document, *header);
    for (std::size_t i = 0; i < children.size(); ++i)
        acceptSaved(*children[i], childRows[i]);
    // At this point the rows are committed and accepted, yet the save is reported as refused so
    // that the user learns what could not be derived. Two failing chart sets give one message with
    // two lines.
    if (!workFailures.empty())
        return failed(joinText(workFailures, "\n"));
    if (!*header)
        return {};
    SaveOutcome saved = SaveOutcome::ofRecord(SaveEnd::landed, savedLocalRecordLine(document, headerIsNew));
    // Asked after the write: the store knows by then whether it kept the secrets.
    saved.parts.front().warning = givesSecret(instanceRow) ? local.secrets().warning() : std::nullopt;
    writeSaveOutcome(document, saved);
    return saved;
}

}  // namespace plexar
