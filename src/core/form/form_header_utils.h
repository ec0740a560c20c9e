#pragma once
// The nested single-form map that a record link of the form screen sends: under the
// document's entity path its edited fields (and "lines": one such map per line), and
// under each child form's key that child's map.
#include "form/form_header.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

class FormHeaderUtils {
public:
    explicit FormHeaderUtils(FormHeaderPtr formHeader);

    // Builds the map, stores it in formHeader's changedDataForSingleForm and returns it.
    // Fails, storing nothing, for a document (or line, or child) without entity path and
    // for an edited field without text.
    Result<Json> mergeChangedDataForSingleFormSubmission();

    FormHeaderPtr formHeader;

private:
    static Result<Json> _updateChangedDataForFormHeader(const FormHeader& document, Json target);
};

}  // namespace plexar
