#pragma once
// Completes a document whose record a back-end read accepted: the record becomes the
// form data, the document is named and marked loaded, and then its child forms and tab
// titles, the lists of values of its fields and its own form fields are built. The
// three builds run one after another on the core worker; each runs even when an
// earlier one failed, and any failure fails the completion afterwards (the read then
// marks the document loadingFailed).
//
// Also here: the control-field rule of a form field (which fields a field controls).
#include <optional>
#include <string_view>

#include "definition/control_field.h"
#include "definition/entity_definition.h"
#include "definition/menu_form_field.h"
#include "form/form_header_repository.h"
#include "util/enums.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

// The record of a reply body: a JSON object, or the first element of an array. Then, by
// type: the object under "d" for the SAP kinds; for ServiceNow the object under "result"
// when there is one, else the record itself; for QuickBooks the object under the entity's
// name when that and "time" are all the reply holds, else the record itself; the record
// for every other type. Fails when the body is no JSON, or nothing of it is an object.
Result<Json> formDataFromBody(std::string_view body, std::optional<EntityType> entityType);

// Completes the repository's document with the reply's header map and its record.
Result<> fetchCloudEntityDetailsForSuccess(FormHeaderRepository& repository, Json headers, Json formData);

// The document's form fields: copies of the definition's, holding the record's values
// (emptied for a copy to new, and for not-copied fields of a copy) and read-only where
// the record's "dataDefinition" says so. A document that already has at least as many
// fields keeps them, unless it is being copied. Fails without an entity definition.
Result<> updateFormFields(const FormHeaderRepository& repository, FormHeader& document);

// Fetches the lists of values that the document's fields need and the cache lacks, and
// keeps each under the field's trimmed name unless a list arrived there meanwhile. The
// fields are the definition's (not those with a select path code); without any, the
// keys of the form data, whose fetch failures are only logged. Fails for a document
// with neither form fields nor form data.
Result<> getAndSetLovValues(const FormHeaderRepository& repository, FormHeader& document);

// The rule of a field that controls others ("OrganizationId", "OrganizationCode") when
// the definition's element names hold one of the controlled names; else none.
std::optional<ControlField> controlFieldFor(const MenuFormField& field, const EntityDefinition& entityDefinition);
// map["controlField"] = the stored text of that rule, or null.
void setControlField(const MenuFormField& field, Json& map, const EntityDefinition& entityDefinition);

}  // namespace plexar
