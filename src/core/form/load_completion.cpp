// Load completion of a back-end record and the control-field rule of form fields.
#include "form/load_completion.h"

#include <algorithm>
#include <exception>
#include <functional>

#include "backend/lov/lov_cache.h"
#include "backend/lov/lov_cloud.h"
#include "backend/backend_system.h"
#include "form/child_forms.h"
#include "definition/value_list_cache.h"
#include "util/log.h"
#include "util/bounded_json.h"
#include "util/common_utils.h"
#include "util/identifier_labels.h"
#include "util/object_values.h"
#include "util/string_extension.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

// A step of the completion; an escaping exception counts as its failure.
Result<> guardedStep(const std::function<Result<>()>& step)
{
    try {
        return step();
    } catch (const std::exception& error) {
        return Error{error.what()};
    }
}

// An absent event compares unequal to both values, so a load without an event is no copy.
bool isCopyEvent(std::optional<FormHeaderEvent> event)
{
    return event == FormHeaderEvent::copy || event == FormHeaderEvent::copyToNew;
}

// The properties map a field name to an object with a "readonly" flag. A missing field, an entry
// that is no object or a flag that getBool does not turn into true leaves the field as its
// definition has it.
bool marksReadOnly(const Json& properties, const std::string& fieldName)
{
    if (!properties.is_object())
        return false;
    const auto entry = properties.find(fieldName);
    if (entry == properties.end() || !entry->is_object() || !entry->contains("readonly"))
        return false;
    return CommonUtils::getBool((*entry)["readonly"]) == true;
}

// Fetches the list of `name` when the cache lacks it, and keeps it unless a list
// arrived under the name meanwhile.
Result<> fetchMissingLov(const FormHeaderRepository& repository, const std::string& name)
{
    ValueListCache& values = repository.parts.valueLists;
    if (!values.hasListOfValues(name) || LovCache::isFilled(values, name))
        return {};
    const auto& definition = repository.formHeader ? repository.formHeader->entityDefinition : nullptr;
    LovCloud cloud(repository.parts.valueListReads());
    cloud.appInstance = repository.appInstance;
    cloud.entityDefinition = definition;
    auto found = cloud.findLOVValue(name, {.entityPath = definition ? definition->entityPath : std::nullopt,
                                          .lovEntityType = definition ? definition->entityType : std::nullopt});
    if (!found)
        return Error{"list of values of " + name + ": " + found.error()};
    if (LovCache::isMissingOrNone(values, name))
        LovCache::store(values, name, *found);
    return {};
}

// Independent field -> dependent field -> {collection path: field in the collection}.
const Json& controlFieldTable()
{
    // The JSON library turns a brace list into an object only when each element is a pair that
    // starts with a string; an entry of another shape would make this an array, and
    // controlFieldFor could no longer find names in it.
    static const Json dependents = {
        {"Subinventory", {{"subinventories", "SecondaryInventoryName"}}},
        {"WorkAreaCode", {{"workAreas", "WorkAreaCode"}}},
        {"WorkAreaName", {{"workAreas", "WorkAreaName"}}},
    };
    static const Json table = {{"OrganizationId", dependents}, {"OrganizationCode", dependents}};
    return table;
}

}  // namespace

Result<Json> formDataFromBody(std::string_view body, std::optional<EntityType> entityType)
{
    auto read = parseBoundedJson(body);
    if (!read)
        return Error{"The reply cannot be read: " + read.error()};
    Json record = std::move(*read);
    // Only the first record of an array counts, and it is copied before the array holding it is
    // overwritten. An empty array becomes null, so [] ends in the error below.
    if (record.is_array())
        record = record.empty() ? Json() : Json(record.front());
    if (!record.is_object())
        return Error{"The reply holds no JSON record"};
    record = backendSystemOf(entityType).recordOfReply(std::move(record));
    if (!record.is_object())
        return Error{"The reply holds no JSON record"};
    return record;
}

Result<> fetchCloudEntityDetailsForSuccess(FormHeaderRepository& repository, Json headers, Json formData)
{
    if (!repository.formHeader)
        return Error{"The form has no document"};
    FormHeader& document = *repository.formHeader;
    // The record goes in before the name is made and before the steps run, as they work on the
    // document. Data, name and status stay changed when a step fails later; the function itself
    // only returns the error.
    document.formData = std::move(formData);
    if (!StringExtension::isNotNull(document.name))
        document.name = loadedDocumentName(document);
    document.formHeaderData = std::move(headers);
    document.status = FormHeaderStatus::loaded;
    PageState& page = *repository.page;
    page.docTitle = getCapitalWords(document.name);

    std::string failures;
    // Collects each failure instead of stopping: if the first and last steps fail with A and B,
    // the result is the single error "A; B".
    const auto run = [&](const std::function<Result<>()>& step) {
        if (auto done = guardedStep(step); !done)
            failures += (failures.empty() ? "" : "; ") + done.error();
    };
    run([&] {
        return getChildFormsAndSetFormTabTitles(repository.parts.childTabs(), document, repository.appInstance,
                                                page.currentFormTabTitles);
    });
    run([&] { return getAndSetLovValues(repository, document); });
    // Runs last: for a copy it sets values in the form data to null, so the two steps above still
    // see the record as it was read.
    run([&] { return updateFormFields(repository, document); });
    if (!failures.empty())
        return Error{failures};
    // Reached only when no step failed; after a failure the page keeps its module.
    page.module = std::nullopt;
    return {};
}

Result<> updateFormFields(const FormHeaderRepository& repository, FormHeader& document)
{
    const auto& definition = document.entityDefinition;
    if (!definition)
        return Error{"The document has no entity definition"};
    const auto& fieldDefinitions = definition->formFields;
    const bool copying = isCopyEvent(repository.event);
    // With five fields in the definition, a document holding five or more keeps them as they are,
    // while one holding four gets all five built anew. A copy goes on regardless, because its
    // values still have to be emptied.
    if (document.formFields && fieldDefinitions && document.formFields->size() >= fieldDefinitions->size() &&
        !copying)
        return {};
    if (!fieldDefinitions || fieldDefinitions->empty())
        return {};

    // Stands in when there is no record, so the loop finds no values. Otherwise data refers to the
    // document's own form data, and what the loop clears there is cleared in the document.
    Json noData = Json::object();
    Json& data = document.formData && document.formData->is_object() ? *document.formData : noData;
    const Json properties = data.contains("dataDefinition") ? data["dataDefinition"] : Json::object();
    auto fields = std::make_shared<std::vector<MenuFormField>>();
    for (const MenuFormField& fieldDefinition : *fieldDefinitions) {
        MenuFormField field = MenuFormField::withCopy(fieldDefinition);
        if (const auto value = data.find(field.name); value != data.end()) {
            const bool cleared = repository.event == FormHeaderEvent::copyToNew ||
                                 (repository.event == FormHeaderEvent::copy &&
                                  fieldDefinition.isNotCopied.value_or(false));
            field.textEditingController = cleared ? std::string() : fieldText(*value);
            // The record's value is emptied along with the field's text, so the two agree; the key
            // itself stays, holding null.
            if (cleared)
                *value = nullptr;
        }
        // Only adds the restriction: a field its definition made read-only stays so even when the
        // record does not mark it.
        if (marksReadOnly(properties, field.name)) {
            field.isDisabled = true;
            field.isReadonly = true;
        }
        fields->push_back(std::move(field));
    }
    document.formFields = std::move(fields);
    return {};
}

Result<> getAndSetLovValues(const FormHeaderRepository& repository, FormHeader& document)
{
    const auto& definition = document.entityDefinition;
    if (definition && definition->formFields && !definition->formFields->empty()) {
        for (const MenuFormField& field : *definition->formFields) {
            if (field.selectPathCode)
                continue;
            // The first failure ends the work, so lists of later fields are not fetched; the
            // fallback below goes on to the next key instead.
            if (auto fetched = fetchMissingLov(repository, std::string(trimText(field.name))); !fetched)
                return fetched;
        }
        return {};
    }
    if (!document.formData || !document.formData->is_object())
        return Error{"The document has no form data for its lists of values"};
    // Nobody waits for these lookups: a failure stays in the log.
    for (const auto& [key, ignored] : document.formData->items())
        if (auto fetched = guardedStep([&] { return fetchMissingLov(repository, std::string(trimText(key))); });
            !fetched)
            repository.parts.log().write("FormHeaderRepository: " + fetched.error());
    return {};
}

std::optional<ControlField> controlFieldFor(const MenuFormField& field, const EntityDefinition& entityDefinition)
{
    const Json& table = controlFieldTable();
    const auto dependents = table.find(field.name);
    if (dependents == table.end())
        return std::nullopt;
    const auto& names = entityDefinition.elementNames;
    const auto isElement = [&](const std::string& name) {
        return names && std::find(names->begin(), names->end(), name) != names->end();
    };
    // One match is enough, and the rule then carries all dependents, not just the matching one.
    // For OrganizationId with the single element name "workAreas", WorkAreaCode matches by its
    // path and Subinventory comes along too.
    for (const auto& [dependent, collection] : dependents->items())
        for (const auto& [path, member] : collection.items())
            if (isElement(dependent) || isElement(path) || isElement(member.get<std::string>()))
                return ControlField{field.name, *dependents};
    return std::nullopt;
}

void setControlField(const MenuFormField& field, Json& map, const EntityDefinition& entityDefinition)
{
    const auto rule = controlFieldFor(field, entityDefinition);
    map["controlField"] = rule ? Json(rule->toStringForDb()) : Json();
}

}  // namespace plexar
