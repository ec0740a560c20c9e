/*
 * Puts a document into create mode and leaves it ready for entry. The entity type picks one of
 * three roads: a local table, a REST back end whose fields and data are prepared in place, or a
 * cached or freshly read document for the rest. All three then meet in the same closing steps,
 * which reduce child forms to template lines, add further tabs and name the child members. The
 * repository's formHeader is both the starting point and the place where the result is left.
 */
#include "form/new_record.h"

#include "backend/backend_system.h"
#include "form/child_forms.h"
#include "form/child_member.h"
#include "form/form_header_service.h"
#include "form/form_header_snapshot.h"
#include "session/document_cache.h"
#include "util/audit_fields.h"

namespace plexar {
namespace {

Json reducedRow(const Json& row, const std::vector<MenuFormField>& fields)
{
    Json reduced = Json::object();
    for (const MenuFormField& field : fields) {
        const auto found = row.find(field.name);
        // Driven by the fields and not by the row, so a key without a field is dropped. For the
        // fields id (not copied) and name, the row {id: 7, name: "A", x: 1} becomes {id: null,
        // name: "A"}.
        reduced[field.name] = field.isNotCopied == true || found == row.end() ? Json() : *found;
    }
    if (row.contains("links"))
        reduced["links"] = row["links"];
    return reduced;
}

Result<> prepareBackEndRecord(FormHeaderRepository& repository, FormHeader& document)
{
    const EntityDefinition& definition = *document.entityDefinition;
    repository.page->docTitle = definition.entityName;
    // The document gets a list of its own, so adding or removing fields in the form does not alter
    // the definition's list.
    document.formFields = std::make_shared<std::vector<MenuFormField>>();
    if (definition.formFields)
        for (const MenuFormField& field : *definition.formFields)
            document.formFields->push_back(MenuFormField::withCopy(field));
    NewRecord::updateFormDataFromSearchResultData(document);
    // Child forms already present are kept; fetching them again is left to documents that have
    // none.
    if (!document.childForms || document.childForms->empty())
        return getChildFormsAndSetFormTabTitles(repository.parts.childTabs(), document, repository.appInstance,
                                                repository.page->currentFormTabTitles);
    return {};
}

// Keeps a copy of the document as it is now; the form goes on with its own.
void cacheDocument(DocumentCache& caches, const FormHeaderPtr& document)
{
    if (document->entityPath)
        caches.keep(*document->entityPath, snapshotOf(document));
}

}  // namespace

Result<FormHeaderPtr> NewRecord::prepare(FormHeaderRepository& repository)
{
    FormHeaderPtr document = repository.formHeader;
    if (!document)
        return Error{"There is no document to prepare as a new record"};
    // Set before the roads part, on the document at hand; the last road may go on with a different
    // one.
    document->formViewMode = FormViewMode::create;
    const auto type = document->entityType();
    if (backendSystemOf(type).profile().address.localTable) {
        // A read that gives nothing is no failure on this road: the document at hand is used
        // further, unlike on the last road.
        if (auto loaded = repository.fetchLocalEntityDetails(FormHeaderEvent::create))
            document = loaded;
        repository.page->isNewForm = false;
    } else if (isRestEntityType(type)) {
        if (auto prepared = prepareBackEndRecord(repository, *document); !prepared)
            return Error{prepared.error()};
        // Kept before the template lines are made, so the cached snapshot does not have its child
        // lines emptied by the steps below.
        cacheDocument(repository.parts.documents, document);
    } else {
        if (const std::shared_ptr<const FormHeader> cached =
                document->entityPath ? repository.parts.documents.find(*document->entityPath) : nullptr)
            document = workingCopyOf(cached);
        else
            document = repository.fetchEntityDetails(std::nullopt);
        if (!document)
            return Error{"The new record could not be read"};
        cacheDocument(repository.parts.documents, document);
    }
    // Stored before the tabs are added, so the repository already holds this document if that step
    // fails.
    repository.formHeader = document;
    makeTemplateLines(*document);
    if (auto tabs = findAndSetOtherTabsForNewEntityAction(
            repository.parts.definitions, repository.parts.valueLists, repository.parts.local(), *document,
            repository.page->currentFormTabTitles);
        !tabs)
        return Error{tabs.error()};
    nameChildMembers(*document);
    return document;
}

void NewRecord::updateFormDataFromSearchResultData(FormHeader& document)
{
    const auto& definition = document.entityDefinition;
    const std::vector<MenuFormField> fields =
        definition && definition->formFields ? *definition->formFields : std::vector<MenuFormField>{};
    // A copy, so the rows can still be read while formData is replaced.
    const Json data = document.formData && document.formData->is_object() ? *document.formData : Json::object();
    if (data.contains("items") && data["items"].is_array()) {
        Json items = Json::array();
        // A row that is no object counts as an empty one and yields null for each field, which
        // keeps the number of rows unchanged.
        for (const Json& row : data["items"])
            items.push_back(reducedRow(row.is_object() ? row : Json::object(), fields));
        // Only the list remains: other keys beside "items", a top-level "links" included, are
        // dropped.
        document.formData = Json{{"items", std::move(items)}};
    } else {
        document.formData = reducedRow(data, fields);
    }
}

void NewRecord::makeTemplateLines(FormHeader& document)
{
    if (!document.childForms)
        return;
    for (auto& [key, child] : *document.childForms) {
        if (!child)
            continue;
        // Done before the lines are looked at, so a child without lines gets its path too.
        child->fullEntityPath = child->entityPath;
        if (!child->formLines || child->formLines->empty())
            continue;
        // The list is known not to be empty, so this can only shorten it and adds no null line.
        child->formLines->resize(1);
        FormHeaderPtr& line = child->formLines->front();
        if (!line)
            continue;
        line->changedData = std::make_shared<Json>(Json::object());
        if (line->formData && line->formData->is_object())
            for (auto& [name, value] : line->formData->items())
                if (!isAuditField(name))
                    value = "";
        if (line->formFields)
            for (MenuFormField& field : *line->formFields)
                if (field.textEditingController)
                    field.textEditingController =
                        field.defaultValue && isAuditField(field.name) ? *field.defaultValue : std::string();
    }
}

}  // namespace plexar
