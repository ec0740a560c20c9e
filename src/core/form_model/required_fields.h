#pragma once
// The required-field check before a save: the document's own fields, those of its line
// documents, and those of its child forms and their lines (children of children are not
// visited); a row the user never filled is no line and is not checked. A field counts as
// filled when its control or its data value holds a usable text (not empty, not "null");
// fields that are never posted are never missing.
#include <string>
#include <vector>

#include "definition/menu_form_field.h"
#include "form/form_header.h"
#include "util/json.h"

namespace plexar {

class RequiredFields final {
public:
    RequiredFields() = delete;

    // The missing fields as the form names them (their labels, else their names), in the
    // order they were tested.
    static std::vector<std::string> validateForMandatoryFields(const FormHeader& formHeader);
    static bool checkRequired(const MenuFormField& field, const Json& data);

    // The question asked when fields are missing: "Below fields are missing : \n[a, b]\n\n…".
    static std::string missingFieldsMessage(const std::vector<std::string>& missing);
};

}  // namespace plexar
