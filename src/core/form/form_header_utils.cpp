/*
 * Builds the nested map of edited fields by walking a document, its lines and its child forms
 * recursively. Each call returns a map of its own that the caller places under "lines" or the
 * child's key, and the first error ends the whole walk.
 */
#include "form/form_header_utils.h"

namespace plexar {

FormHeaderUtils::FormHeaderUtils(FormHeaderPtr formHeader) : formHeader(std::move(formHeader)) {}

Result<Json> FormHeaderUtils::mergeChangedDataForSingleFormSubmission()
{
    if (!formHeader)
        return Error{"No document for a single-form submission"};
    auto merged = _updateChangedDataForFormHeader(*formHeader, Json::object());
    // Stored only after the whole walk succeeds, so a failure leaves the earlier map in place.
    if (merged)
        formHeader->changedDataForSingleForm = std::make_shared<Json>(*merged);
    return merged;
}

Result<Json> FormHeaderUtils::_updateChangedDataForFormHeader(const FormHeader& document, Json target)
{
    if (!document.entityDefinition || !document.entityDefinition->entityPath)
        return Error{"A document without entity path in a single-form submission"};
    Json changed = Json::object();
    if (document.formFields) {
        for (const MenuFormField& field : *document.formFields) {
            if (!field.isValueChanged)
                continue;
            if (!field.textEditingController)
                return Error{"The edited field " + field.name + " has no text"};
            changed[field.name] = *field.textEditingController;
        }
    }
    // The entry exists even without edits, so an unchanged line still adds its path with an empty
    // object. With path P, edited A = "5" and one line of path L with B = "2", the result is {"P":
    // {"lines": [{"L": {"B": "2"}}], "A": "5"}}.
    Json& own = target[*document.entityDefinition->entityPath];
    if (document.formLines && !document.formLines->empty()) {
        Json lines = Json::array();
        for (const FormHeaderPtr& line : *document.formLines) {
            if (!line)
                continue;
            auto merged = _updateChangedDataForFormHeader(*line, Json::object());
            if (!merged)
                return merged;
            lines.push_back(std::move(*merged));
        }
        own = Json{{"lines", std::move(lines)}};
        own.update(changed);
    } else {
        own = std::move(changed);
    }
    if (document.childForms) {
        for (const auto& [key, child] : *document.childForms) {
            if (!child)
                continue;
            auto merged = _updateChangedDataForFormHeader(*child, Json::object());
            if (!merged)
                return merged;
            target[key] = std::move(*merged);
        }
    }
    return target;
}

}  // namespace plexar
