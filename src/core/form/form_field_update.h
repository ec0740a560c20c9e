#pragma once
// How a field control records an edited value in its document: in the document's data,
// in its map of the last value per field name (changedFields), and in its change
// record under form name and row text ({formName: {"3": {field: value}}}); local
// configuration records also keep the value flat in that record.
#include <string>

#include "form/form_header.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

class FormFieldUpdate final {
public:
    FormFieldUpdate() = delete;

    // Fails with "Unable to update form data", writing nothing, when the document's
    // formData is not a map or holds "items" without a first row map.
    static Result<> updateOnChangedData(const std::string& fieldName, const Json& value, const std::string& formName,
                                        FormHeader& document, const Json& rowIndex);
};

}  // namespace plexar
