/*
 * Runs the load, save and new-record steps of one open form on a document that the service and its
 * repository both point at. A load goes through loadDocument, which picks the local tables, the
 * document cache or a back-end read, turns the result into a new record for copy events, and sets
 * the view mode last. A save picks the local or back-end road by entity type and then brings the
 * cached copy into line. Exceptions thrown inside a load, a save or a hook come back as the error
 * of the Result.
 */
#include "form/form_header_service.h"

#include <algorithm>
#include <stdexcept>

#include "backend/backend_system.h"
#include "form/form_header_snapshot.h"
#include "form/java_script_validation.h"
#include "form/record_copy.h"
#include "session/document_cache.h"
#include "services/form_output_actions.h"
#include "util/string_extension.h"

namespace plexar {
namespace {

// A missing event matches no list, so a form without an event counts neither as a copy nor as a
// load the cache may serve.
bool isEvent(const std::optional<FormHeaderEvent>& event, std::initializer_list<FormHeaderEvent> events)
{
    if (!event)
        return false;
    for (FormHeaderEvent candidate : events)
        if (*event == candidate)
            return true;
    return false;
}

// Which events a document of the type takes from the document cache.
bool servedFromCache(std::optional<EntityType> type, std::optional<FormHeaderEvent> event)
{
    using enum FormHeaderEvent;
    const RecordRules& records = backendSystemOf(type).profile().records;
    // With cachesEveryEvent, having an event at all is enough. Otherwise get and read are served,
    // copy and copyToNew need cachesCopies as well, and fetch goes to the back end.
    if (records.cachesEveryEvent)
        return event.has_value();
    return isEvent(event, {get, read}) || (records.cachesCopies && isEvent(event, {copy, copyToNew}));
}

// A record the form shows: read, and maybe saved since.
bool isShownRecord(const FormHeader& document)
{
    using enum FormHeaderStatus;
    return document.status == loaded || document.status == updated || document.status == updateFailed ||
           document.status == refreshed;
}

// Replaces missing or non-object form data with an empty object, so callers can write fields
// without testing first. The reference points into the document's own data.
Json& dataMap(FormHeader& document)
{
    if (!document.formData || !document.formData->is_object())
        document.formData = Json::object();
    return *document.formData;
}

void clearAllFields(FormHeader& document)
{
    const auto& definition = document.entityDefinition;
    if (!definition || !definition->formFields)
        return;
    // Each defined field is set to null rather than erased; entries of the data that are no form
    // field stay as they are.
    for (const MenuFormField& field : *definition->formFields)
        dataMap(document)[field.name] = nullptr;
}

// Not-copied fields lose their value; the values kept count as changes of the new record.
void keepCopiedFields(FormHeader& document)
{
    const auto& definition = document.entityDefinition;
    if (!definition || !definition->formFields)
        return;
    if (!document.changedData)
        document.changedData = std::make_shared<Json>(Json::object());
    // With A = "x" and B = "y", B marked isNotCopied, the data ends as A = "x", B = null and
    // changedData gains A = "x".
    for (const MenuFormField& field : *definition->formFields) {
        Json& data = dataMap(document);
        if (field.isNotCopied == true) {
            data[field.name] = nullptr;
            continue;
        }
        // A field missing from the data stays missing, and a null value is not recorded as a
        // change.
        const auto value = data.find(field.name);
        if (value != data.end() && StringExtension::isNotNull(*value))
            (*document.changedData)[field.name] = *value;
    }
}

}  // namespace

bool isRestEntityType(std::optional<EntityType> type)
{
    return backendSystemOf(type).profile().records.restRecords;
}

FormHeaderService::FormHeaderService(FormServiceParts parts) : FormHeaderService(std::move(parts), Params{}) {}

FormHeaderService::FormHeaderService(FormServiceParts parts, Params params)
    : parts(std::move(parts)), isCloud(params.isCloud), appInstance(std::move(params.appInstance))
{
    // A definition without a path falls through to noParams and is not used.
    if (params.entityDefinition && params.entityPath)
        formHeader = FormHeader::withEntity(std::move(params.entityPath), std::move(params.entityDefinition));
    else if (params.entityPath)
        formHeader = FormHeader::path(std::move(params.entityPath));
    else
        formHeader = FormHeader::noParams();
    // The member is named through this-> because the parameter of the same name has already been
    // moved from.
    formHeaderRepository = std::make_shared<FormHeaderRepository>(this->parts.record, page, formHeader, event, appInstance);
}

// Moves both holders together. The repository works on its own pointer, so changing only the
// service's would let a save act on the earlier document.
void FormHeaderService::setFormHeader(FormHeaderPtr document)
{
    formHeader = document;
    formHeaderRepository->formHeader = std::move(document);
}

Result<FormHeaderPtr> FormHeaderService::getFormHeaderData()
{
    return resultOf([this] { return loadDocument(); });
}

FormHeaderPtr FormHeaderService::loadDocument()
{
    if (!formHeader)
        throw std::runtime_error("The form has no document to load");
    const auto& definition = formHeader->entityDefinition;
    const bool local = definition && backendSystemOf(definition->entityType).profile().address.localTable;
    // With allowGet 0 a back-end record is not read: the document already held goes on to the
    // steps below.
    const bool readForbidden = formHeader->menuPath && formHeader->menuPath->allowGet == 0;
    // For example, copy on a document with status loaded skips the read, while copy on a search
    // row not yet shown reads it first.
    const bool makesNewRecord = isEvent(event, {FormHeaderEvent::copy, FormHeaderEvent::copyToNew});
    // "Copy Form" and "Create New" of an open record start from the record as the form shows
    // it, the rows of its tabs included; a record not shown yet (a search row) is read first.
    const bool fromShown = makesNewRecord && isShownRecord(*formHeader);
    if (local)
        formHeader = readLocal();
    else if (!fromShown && !readForbidden)
        formHeader = readOrServeFromCache();
    // The back-end read gives null when the repository returns no document; the steps below
    // dereference the pointer.
    if (!formHeader)
        throw std::runtime_error("The record could not be read: it has no address");
    // Done through setFormHeader so that the repository, too, leaves the loaded record and a later
    // save works on the new one. Local documents skip this step and get their create mode from
    // applyViewMode.
    if (!local && makesNewRecord)
        setFormHeader(newRecordFrom(*formHeader, event == FormHeaderEvent::copy ? CopiedValues::copied
                                                                                 : CopiedValues::none));
    // Must follow the switch to the new record, because the copy events change field values in
    // whatever document formHeader points at.
    applyViewMode();
    return formHeader;
}

FormHeaderPtr FormHeaderService::readLocal()
{
    // Any one of these makes the form's own data count: reading the tables switched off, a new
    // form, or create mode. If that data is not empty, the repository is pointed at this document
    // before it is asked for the details.
    const bool useOwnData = formHeader->fetchFromDb == false || page->isNewForm ||
                            formHeader->formViewMode == FormViewMode::create;
    if (useOwnData && formHeader->formData && !formHeader->formData->empty())
        formHeaderRepository->formHeader = formHeader;
    if (auto loaded = formHeaderRepository->fetchLocalEntityDetails(event))
        return loaded;
    // When the repository returns nothing, the document the form already holds stands.
    return formHeader;
}

// A read whose document is marked loadingFailed is not cached, and a failed
// document is never served: the next load reads again. A read for a copy is not kept
// either: the copy's load empties the fields of the document it read.
FormHeaderPtr FormHeaderService::readOrServeFromCache()
{
    DocumentCache& cache = parts.record.documents;
    const auto type = formHeader->entityType();
    if (formHeader->entityPath && servedFromCache(type, event)) {
        const std::shared_ptr<const FormHeader> cached = cache.find(*formHeader->entityPath);
        if (cached && cached->status != FormHeaderStatus::loadingFailed) {
            // The form gets a deep copy, since its edits would otherwise change the copy kept for
            // later loads.
            setFormHeader(workingCopyOf(cached));
            return formHeader;
        }
    }
    // Reached on a cache miss, and also by fetch where not every event is cached: that reads anew
    // and replaces the copy kept below.
    FormHeaderPtr loaded = formHeaderRepository->fetchEntityDetails(appInstance);
    if (!loaded)
        return nullptr;
    setFormHeader(loaded);
    if (loaded->entityPath) {
        // A failed read also drops an older copy, so that later loads do not show it as current.
        if (loaded->status == FormHeaderStatus::loadingFailed)
            cache.forget(*loaded->entityPath);
        else if (!isEvent(event, {FormHeaderEvent::copy, FormHeaderEvent::copyToNew}))
            cache.keep(*loaded->entityPath, snapshotOf(loaded));
    }
    return formHeader;
}

void FormHeaderService::applyViewMode()
{
    // Without an event the view mode and the page stay as they were.
    if (!event)
        return;
    switch (*event) {
    case FormHeaderEvent::read:
        formHeader->formViewMode = FormViewMode::noFormReadOnly;
        break;
    // Both copy events make a new form. This one nulls the defined fields, whereas copy keeps
    // those allowed to be copied and records them as changes.
    case FormHeaderEvent::copyToNew:
        formHeader->formViewMode = FormViewMode::create;
        page->isNewForm = true;
        clearAllFields(*formHeader);
        break;
    case FormHeaderEvent::copy:
        formHeader->formViewMode = FormViewMode::create;
        page->isNewForm = true;
        keepCopiedFields(*formHeader);
        break;
    case FormHeaderEvent::fetch:
    case FormHeaderEvent::get:
        formHeader->formViewMode = FormViewMode::update;
        page->isNewForm = false;
        break;
    default:
        break;
    }
}

// Saves by the road of the entity type, then takes over the repository's document before touching
// the cache, so the copy kept is of the saved state. One failed part is enough to forget the
// cached copy; an outcome without parts counts as having none failed. A throw skips the cache
// step.
Result<SaveOutcome> FormHeaderService::saveFormHeaderData()
{
    if (!formHeader)
        return Error{"The form has no document to save"};
    // A save that cannot run throws: its failure is the result (the walk and the local save).
    return resultOf([this] {
        const auto type = formHeader->entityType();
        SaveOutcome outcome;
        if (backendSystemOf(type).profile().address.localTable)
            outcome = formHeaderRepository->saveLocalEntityDetails();
        else if (isRestEntityType(type))
            outcome = formHeaderRepository->saveCloudEntityDetails();
        else
            outcome = SaveOutcome::ofRecord(SaveEnd::nothingSent, "the form does not save records of this system");
        if (formHeaderRepository->formHeader)  // the document the repository saved
            formHeader = formHeaderRepository->formHeader;
        // A copy kept of a record the service did not take whole would show what it refused.
        if (std::ranges::none_of(outcome.parts, &SavedPart::failed))
            keepInDocumentCache();
        else if (formHeader->entityPath)
            parts.record.documents.forget(*formHeader->entityPath);
        return outcome;
    });
}

void FormHeaderService::expandAll(bool expanded)
{
    if (!formHeader)
        return;
    formHeader->formExpanded = expanded;
    keepInDocumentCache();
}

void FormHeaderService::keepInDocumentCache()
{
    if (!formHeader || !formHeader->entityPath)
        return;
    DocumentCache& cache = parts.record.documents;
    // Replaces a copy but does not add one: a record the cache does not hold stays out of it.
    if (cache.find(*formHeader->entityPath))
        cache.keep(*formHeader->entityPath, snapshotOf(formHeader));
}

Result<bool> FormHeaderService::updateEntityDefinition()
{
    return formHeaderRepository->updateEntityDefinition();
}

// Runs the beforeGet hook first and goes on with the document it returns, so a denial ends the
// work before the repository prepares anything.
Result<FormHeaderState> FormHeaderService::createFormHeaderData()
{
    if (!formHeader)
        return Error{"The form has no document to prepare"};
    auto checked = javaScriptValidation(formHeader, JsCallPoint::beforeGet);
    if (!checked)
        return Error{checked.error()};
    formHeader = std::move(*checked);
    if (formHeader->status == FormHeaderStatus::accessDenied)
        return FormHeaderState::accessDenied();
    // A read of the record the preparation needs may throw: its failure is the outcome too.
    auto prepared = resultOf([this] { return formHeaderRepository->prepareNewRecord(); });
    if (!prepared)
        return Error{prepared.error()};
    // Two layers of failure: the outer result holds an exception, the inner one an error the
    // repository returned. A null document inside a success means the current one stays.
    if (!*prepared)
        return Error{prepared->error()};
    if (**prepared)
        setFormHeader(std::move(**prepared));
    return FormHeaderState::loaded(formHeader);
}

// The hook's document is the result, and callers must go on with it instead of the one they passed
// in.
Result<FormHeaderPtr> FormHeaderService::javaScriptValidation(FormHeaderPtr document, JsCallPoint callPoint)
{
    return resultOf([&] { return JavaScriptValidation::run(parts.javaScript, std::move(document), callPoint); });
}

Result<std::string> FormHeaderService::printFormHeaderData()
{
    return parts.record.services.outputActions->printFormHeaderData(*this);
}

Result<std::string> FormHeaderService::shareFormHeaderData()
{
    return parts.record.services.outputActions->shareFormHeaderData(*this);
}

Result<std::string> FormHeaderService::exportFormHeaderData()
{
    return parts.record.services.outputActions->exportFormHeaderData(*this);
}

std::string FormHeaderService::toString() const
{
    return "FormHeaderService{formHeader: " + (formHeader ? formHeader->toString() : std::string("null")) +
           ", isCloud: " + (isCloud ? (*isCloud ? "true" : "false") : "null") + "}";
}

}  // namespace plexar
