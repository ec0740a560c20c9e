/*
 * Builds, copies, compares and prints form documents. The factories build on one another:
 * withEntity starts from path, withEntityDefinition from withData, and withCopy passes its source
 * through allParams. Part of a document's state sits behind shared pointers, so a copy and its
 * source go on seeing the same child forms and change record, while their top-level data maps part
 * ways. The entity definition is shared as const, so changing it means putting a changed copy in
 * its place.
 */
#include "form/form_header.h"

#include "definition/changed_copy.h"
#include "util/enum_traits.h"
#include "util/value_text.h"

namespace plexar {
namespace {

std::string orNull(const std::optional<std::string>& text)
{
    return text.value_or("null");
}

// A new map with the top-level entries of the source; empty for a missing or empty map.
Json topLevelCopy(const std::optional<Json>& source)
{
    // A missing source, or one that is not a map, comes back as {}. The copy of a document without
    // formData therefore holds an empty map, and operator== tells the two apart.
    Json copy = Json::object();
    if (source && source->is_object())
        for (const auto& [key, value] : source->items())
            copy[key] = value;
    return copy;
}

// Calls toString of each child, which comes back here for that child's own tabs, so the text nests
// as deep as the forms do.
std::string childFormsText(const std::shared_ptr<ChildFormMap>& childForms)
{
    if (!childForms)
        return "null";
    std::string text = "{";
    for (const auto& [key, child] : *childForms) {
        // Longer than the opening brace means an entry is already written, so the first one gets
        // no comma: "{lines: ..., notes: null}".
        if (text.size() > 1)
            text += ", ";
        text += key + ": " + (child ? child->toString() : "null");
    }
    return text + "}";
}

template <class T>
bool equalOrBothNull(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b)
{
    // The pointer comparison settles two nulls and one shared object without looking inside; only
    // two distinct objects are compared by content.
    return a == b || (a && b && *a == *b);
}

}  // namespace

std::string FormEntityAction::toString() const
{
    return "FormEntityAction{name: " + orNull(name) + ", link: " + orNull(link) + ", kind: " + orNull(kind) + "}";
}

std::string FormValidationCondition::toString() const
{
    return "FormValidationCondition{code: " + toText(code) + ", name: " + orNull(name) +
           ", description: " + orNull(description) +
           ", isPassed: " + (isPassed ? (*isPassed ? "true" : "false") : "null") + "}";
}

// The module starts as "ADMIN" here, but allParams overwrites it, so a copy keeps the module of
// its source.
FormHeader::FormHeader(std::optional<std::string> name, std::optional<std::string> entityPath,
                       std::optional<Json> formData)
    : name(std::move(name)), entityPath(std::move(entityPath)), module("ADMIN"), formData(std::move(formData))
{
}

FormHeaderPtr FormHeader::noParams()
{
    return std::make_shared<FormHeader>();
}

// The empty map lets values be written at once: FormFieldUpdate refuses a document whose formData
// is not a map.
FormHeaderPtr FormHeader::path(std::optional<std::string> entityPath)
{
    auto document = std::make_shared<FormHeader>();
    document->entityPath = std::move(entityPath);
    document->formData = Json::object();
    return document;
}

FormHeaderPtr FormHeader::withEntity(std::optional<std::string> entityPath,
                                     std::shared_ptr<const EntityDefinition> entityDefinition)
{
    auto document = path(std::move(entityPath));
    document->entityDefinition = std::move(entityDefinition);
    return document;
}

FormHeaderPtr FormHeader::withData(std::optional<Json> formData, std::shared_ptr<const EntityDefinition> entityDefinition)
{
    auto document = std::make_shared<FormHeader>();
    document->formData = std::move(formData);
    document->entityDefinition = std::move(entityDefinition);
    return document;
}

// Unlike withEntity, which takes the path from its caller, this reads it from the definition;
// without a definition the path is left as the new document has it.
FormHeaderPtr FormHeader::withEntityDefinition(std::shared_ptr<const EntityDefinition> entityDefinition,
                                               std::optional<Json> formData)
{
    auto document = withData(std::move(formData), std::move(entityDefinition));
    if (document->entityDefinition)
        document->entityPath = document->entityDefinition->entityPath;
    return document;
}

// Sets only what AllParams lists: changedFields, memberInParent and menuPath are not among them. A
// new member reaches copies only when it is added to AllParams, here and in withCopy.
FormHeaderPtr FormHeader::allParams(AllParams params)
{
    auto document = std::make_shared<FormHeader>();
    document->name = std::move(params.name);
    document->entityPath = std::move(params.entityPath);
    document->fullEntityPath = std::move(params.fullEntityPath);
    document->module = std::move(params.module);
    document->formData = std::move(params.formData);
    document->formHeaderData = std::move(params.formHeaderData);
    document->status = params.status;
    document->statusMessage = std::move(params.statusMessage);
    document->entityDefinition = std::move(params.entityDefinition);
    document->changedData = std::move(params.changedData);
    document->changedDataForSingleForm = std::move(params.changedDataForSingleForm);
    document->childForms = std::move(params.childForms);
    document->formLines = std::move(params.formLines);
    document->parentFormCopy = std::move(params.parentFormCopy);
    document->formEntityActions = std::move(params.formEntityActions);
    document->formFields = std::move(params.formFields);
    document->formViewMode = params.formViewMode;
    document->formValidationConditions = std::move(params.formValidationConditions);
    document->addedFromHeaderData = params.addedFromHeaderData;
    document->formFunctions = std::move(params.formFunctions);
    return document;
}

// Setting a top-level value in the copy's formData leaves the source alone. An edit recorded in an
// existing changedData, or a tab added to an existing childForms map, shows in both documents.
FormHeaderPtr FormHeader::withCopy(const FormHeader& source)
{
    return allParams({.name = source.name,
                      .entityPath = source.entityPath,
                      .fullEntityPath = source.fullEntityPath,
                      .module = source.module,
                      .formData = topLevelCopy(source.formData),
                      .formHeaderData = topLevelCopy(source.formHeaderData),
                      .status = source.status,
                      .statusMessage = source.statusMessage,
                      .entityDefinition = source.entityDefinition,
                      .changedData = source.changedData,
                      .changedDataForSingleForm = source.changedDataForSingleForm,
                      .childForms = source.childForms,
                      .formLines = source.formLines,
                      .parentFormCopy = source.parentFormCopy,
                      .formEntityActions = source.formEntityActions,
                      .formFields = source.formFields,
                      .formViewMode = source.formViewMode,
                      .formValidationConditions = source.formValidationConditions,
                      .addedFromHeaderData = source.addedFromHeaderData,
                      .formFunctions = source.formFunctions});
}

Json FormHeader::toMap() const
{
    auto textOrNull = [](const std::optional<std::string>& text) { return text ? Json(*text) : Json(); };
    Json map = Json::object();
    map["entityPath"] = textOrNull(entityPath);
    map["name"] = textOrNull(name);
    map["fullEntityPath"] = textOrNull(fullEntityPath);
    // Written as null whatever the document holds, as are links, primaryId and selectedAction
    // below.
    map["parentPath"] = nullptr;
    map["module"] = textOrNull(module);
    map["formData"] = formData.value_or(Json());
    map["formHeaderData"] = formHeaderData.value_or(Json());
    map["links"] = nullptr;
    map["primaryId"] = nullptr;
    // An unset status becomes the text "null", unlike the unset texts around it, which become a
    // JSON null.
    map["status"] = status ? toText(*status) : std::string("null");
    map["statusMessage"] = textOrNull(statusMessage);
    map["selectedAction"] = nullptr;
    // Without a definition or menu path the key is absent from the map, not null, so a reader has
    // to test for it.
    if (entityDefinition)
        map["entityDefinition"] = entityDefinition->toMapForDb();
    if (menuPath)
        map["menuPath"] = menuPath->toMapFromEntity();
    return map;
}

std::string FormHeader::toString() const
{
    return "Form Print disabled : _entityPath: " + orNull(entityPath) + " \n childForms: " +
           childFormsText(childForms) + "\n formData: " + (formData ? textForm(*formData) : "null") + " \n, ";
}

// Mixes two kinds of comparison: the definition and the parent are compared by content, but
// childForms and changedData by pointer, so separate maps with equal entries make two documents
// differ. A parent that no longer exists counts as null. addedFromHeaderData, formFunctions and
// menuPath play no part in the result.
bool FormHeader::operator==(const FormHeader& other) const
{
    if (this == &other)
        return true;
    return name == other.name && entityPath == other.entityPath && fullEntityPath == other.fullEntityPath &&
           module == other.module && formData == other.formData && formHeaderData == other.formHeaderData &&
           status == other.status && statusMessage == other.statusMessage &&
           equalOrBothNull(entityDefinition, other.entityDefinition) && changedData == other.changedData &&
           changedDataForSingleForm == other.changedDataForSingleForm && childForms == other.childForms &&
           formLines == other.formLines && equalOrBothNull(parentFormCopy.lock(), other.parentFormCopy.lock()) &&
           formEntityActions == other.formEntityActions && formFields == other.formFields &&
           formViewMode == other.formViewMode &&
           formValidationConditions == other.formValidationConditions;
}

void FormHeader::enableSingleFormSubmission()
{
    // The flag goes on a copy that only this document then points to; other holders of the old
    // definition see no change.
    if (entityDefinition)
        entityDefinition = changedCopy(entityDefinition,
                                       [](EntityDefinition& copy) { copy.singleFormSubmissionEnabled = true; });
}

// Drops every value held, then gives each element a null entry so that its key exists: elements
// "id" and "total" yield {"id": null, "total": null}. Without element names the map stays empty.
void FormHeader::resetFormDataFromEntityElements()
{
    formData = Json::object();
    if (entityDefinition && entityDefinition->elementNames)
        for (const std::string& element : *entityDefinition->elementNames)
            (*formData)[element] = nullptr;
}

// Matches four exact spellings and falls back to child for everything else: "reference" gives
// reference, while "Reference", null or a number gives child.
FormTabType FormHeader::getFormTabType(const Json& value)
{
    if (!value.is_string())
        return FormTabType::child;
    const auto& text = value.get_ref<const std::string&>();
    const bool reference = text == "REFERENCE" || text == "FormTabType.REFERENCE" || text == "reference" ||
                           text == "FormTabType.reference";
    return reference ? FormTabType::reference : FormTabType::child;
}

}  // namespace plexar
