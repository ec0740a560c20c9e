/*
 * Fills the document of one local record in place, from the opener's data or from the stored row,
 * and turns read errors and standard exceptions into the loadingFailed status. loadLocalRecord
 * drives the steps: it picks the source, collects a tab for each value that tabDataKindOf
 * recognises, applies the event, stores the record in the document and then builds the child
 * forms. The steps share the tab list in the page state, so it is reset first and must be filled
 * before the child forms are made from it.
 */
#include "form/local_records_load.h"

#include "definition/saved_search_result_list.h"
#include "form/child_forms.h"
#include "form/form_screen_utils.h"
#include "form/local_records_repository.h"
#include "form/local_records_tables.h"
#include "form/record_copy.h"
#include "util/log.h"
#include "util/identifier_labels.h"
#include "util/log.h"

namespace plexar {
namespace {

// Also the name by which the child form loop skips this tab, since its values come from the record
// itself and not from a structured column.
constexpr std::string_view kBasicsTab = "Basics";

void addTabsForTabData(std::vector<FormTabTitle>& tabs, const Json& record)
{
    for (const auto& [key, value] : record.items())
        if (tabDataKindOf(value))
            FormScreenUtils::addFormTabTitle(tabs, key, std::nullopt);
}

// Non-empty object data alone is not enough: an existing record opened with fetchFromDb not set to
// false is still read from its table. Empty data goes to the table too, even for a new form, and
// there ends in the blank record built from the element names.
bool takesOwnData(const FormHeader& document, bool isNewForm)
{
    const bool hasData = document.formData && document.formData->is_object() && !document.formData->empty();
    return hasData && (document.fetchFromDb == false || isNewForm ||
                       document.formViewMode == FormViewMode::create);
}

// The store hands a report's sources over as stored text; the form shows them as the
// saved-query list they describe.
void decodeReportSources(const FormHeader& document, Json& record, const Log& log)
{
    const auto& definition = document.entityDefinition;
    const auto sources = record.find("report_sources");
    if (definition && definition->entityPath == "report_definition" && sources != record.end() &&
        sources->is_string())
        *sources = SavedSearchResultList::fromString(sources->get<std::string>(), log).toJson();
}

Result<Json> readRecord(const FormRecordParts& parts, const FormHeader& document, std::vector<FormTabTitle>& tabs)
{
    Json record = Json::object();
    const auto read = FormHeaderRepositoryLocal::findLocalEntity(parts.local(), document);
    if (!read)
        return Error{read.error()};
    const Json& found = *read;
    if (found.is_object() && !found.empty()) {
        for (const auto& [key, value] : found.items())
            record[key] = value;
        // Has to run before the tabs are collected, because a tab is chosen by the kind of the
        // value and the sources should be judged as the decoded list, not as text.
        decodeReportSources(document, record, parts.log());
        addTabsForTabData(tabs, record);
        return record;
    }
    // No row was found, so the form starts from a blank record: each element name of the
    // definition becomes a key with a null value. No tabs are added on this path, and without
    // element names the load fails.
    const auto& definition = document.entityDefinition;
    if (!definition || !definition->elementNames)
        return Error{"The local record has no element names to start from"};
    for (const std::string& name : *definition->elementNames)
        record[name] = nullptr;
    return record;
}

// A copy is a new record: its own id and the fields not to copy lose their values;
// foreign keys such as menu_path_id keep theirs.
void adjustForCopy(const FormHeader& document, Json& record)
{
    // Done before the definition is looked at, so a copy loses its id even when there is no
    // definition or it lists no fields.
    if (record.contains("id"))
        record["id"] = nullptr;
    const auto& definition = document.entityDefinition;
    if (!definition || !definition->formFields)
        return;
    for (const MenuFormField& field : *definition->formFields)
        if (field.isNotCopied == true || field.name == "id")
            record[field.name] = nullptr;
}

// Keeps the shape of the record but no values: the first loop adds declared fields the record
// lacks, the second blanks what it already held. With the declared fields name and note, {"id": 7,
// "name": "A"} becomes id, name and note, all null. Tabs collected earlier from structured values
// stay in the list.
void adjustForCopyToNew(const FormHeader& document, Json& record)
{
    const auto& definition = document.entityDefinition;
    if (definition && definition->formFields)
        for (const MenuFormField& field : *definition->formFields)
            record[field.name] = nullptr;
    for (auto& [key, value] : record.items())
        value = nullptr;
}

void adjustForEvent(FormHeader& document, Json& record, std::optional<FormHeaderEvent> event)
{
    if (!event)
        return;
    switch (*event) {
    case FormHeaderEvent::create:
        document.formViewMode = FormViewMode::create;
        break;
    case FormHeaderEvent::copy:
        document.formViewMode = FormViewMode::create;
        adjustForCopy(document, record);
        break;
    case FormHeaderEvent::copyToNew:
        document.formViewMode = FormViewMode::create;
        adjustForCopyToNew(document, record);
        break;
    default:
        break;
    }
}

// The document marked as failed to load, with the reason as its message.
FormHeaderPtr failedLoad(const Log& log, FormHeaderPtr document, const std::string& error)
{
    log.write("fetchLocalEntityDetails error " + error);
    document->status = FormHeaderStatus::loadingFailed;
    document->statusMessage = error;
    return document;
}

}  // namespace

FormHeaderPtr loadLocalRecord(FormHeaderRepository& repository, std::optional<FormHeaderEvent> event)
{
    FormHeaderPtr document = repository.formHeader;
    if (!document)
        return document;
    try {
        repository.parts.valueLists.keepValues(
            "content_type",
            Json{{"NAV_MENU", "Navigation Menus"}, {"SAVED_QUERY", "Saved Query Result"}, {"CHART", "Chart"}});
        PageState& page = *repository.page;
        // Starting from an empty list keeps the tabs of an earlier load from piling up, and adding
        // the basics tab first puts it ahead of the structured columns.
        FormScreenUtils::resetFormTabTitle(page.currentFormTabTitles);
        FormScreenUtils::addFormTabTitle(page.currentFormTabTitles, std::string(kBasicsTab), std::nullopt);
        Json record = Json::object();
        if (takesOwnData(*document, page.isNewForm)) {
            record = *document->formData;
            addTabsForTabData(page.currentFormTabTitles, record);
        } else {
            auto read = readRecord(repository.parts, *document, page.currentFormTabTitles);
            if (!read)
                return failedLoad(repository.parts.log(), document, read.error());
            record = std::move(*read);
        }
        // The order matters: a create, copy or copy to new switches the view mode here, and the
        // test for create mode below relies on it to show the new record values. The record is
        // stored in the document between the two, after the event has blanked its values.
        adjustForEvent(*document, record, event);
        document->formData = record;
        if (document->formViewMode == FormViewMode::create)
            showNewRecordValues(*document, document->formFields);
        // Provisional, since the child form steps below can still fail and then replace this
        // status with loadingFailed. The record already stored in the document stays there in that
        // case.
        document->status = FormHeaderStatus::loaded;
        document->name = document->entityDefinition ? document->entityDefinition->entityName : std::nullopt;

        // The loop walks a copy of the list. The basics tab counts as one, so more than one entry
        // means there is at least one structured column; with the basics tab alone, the childForms
        // the document already has are left as they are here.
        const auto tabs = page.currentFormTabTitles;
        if (tabs.size() > 1) {
            document->childForms = std::make_shared<ChildFormMap>();
            for (const FormTabTitle& tab : tabs) {
                if (tab.name == kBasicsTab || !tab.path || !tab.name)
                    continue;
                if (auto set =
                        setChildDataForLocalEntity(repository.parts.local(), repository.parts.log(), *document,
                                                   record, *tab.path, *tab.name);
                    !set)
                    return failedLoad(repository.parts.log(), document, set.error());
            }
        }
        if (document->name)
            page.docTitle = getCapitalWords(*document->name);
        if (auto tabs = getChildFormsAndSetFormTabTitles(repository.parts.childTabs(), *document,
                                                         repository.appInstance, page.currentFormTabTitles);
            !tabs)
            return failedLoad(repository.parts.log(), document, tabs.error());
        page.module.reset();
    } catch (const std::exception& failure) {
        return failedLoad(repository.parts.log(), document, failure.what());
    }
    return document;
}

}  // namespace plexar
