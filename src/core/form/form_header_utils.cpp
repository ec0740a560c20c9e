#include "form/form_header_utils.h"

#include <stdexcept>

namespace plexar {

FormHeaderUtils::FormHeaderUtils(FormHeaderPtr formHeader) : formHeader(std::move(formHeader)) {}

Json FormHeaderUtils::mergeChangedDataForSingleFormSubmission()
{
    if (!formHeader)
        throw std::runtime_error("No document for a single-form submission");
    Json merged = _updateChangedDataForFormHeader(*formHeader, Json::object());
    formHeader->changedDataForSingleForm = std::make_shared<Json>(merged);
    return merged;
}

Json FormHeaderUtils::_updateChangedDataForFormHeader(const FormHeader& document, Json target)
{
    if (!document.entityDefinition || !document.entityDefinition->entityPath)
        throw std::runtime_error("A document without entity path in a single-form submission");
    Json changed = Json::object();
    if (document.formFields) {
        for (const MenuFormField& field : *document.formFields) {
            if (!field.isValueChanged)
                continue;
            if (!field.textEditingController)
                throw std::runtime_error("The edited field " + field.name + " has no text");
            changed[field.name] = *field.textEditingController;
        }
    }
    Json& own = target[*document.entityDefinition->entityPath];
    if (document.formLines && !document.formLines->empty()) {
        Json lines = Json::array();
        for (const FormHeaderPtr& line : *document.formLines) {
            if (line)
                lines.push_back(_updateChangedDataForFormHeader(*line, Json::object()));
        }
        own = Json{{"lines", std::move(lines)}};
        own.update(changed);
    } else {
        own = std::move(changed);
    }
    if (document.childForms) {
        for (const auto& [key, child] : *document.childForms) {
            if (child)
                target[key] = _updateChangedDataForFormHeader(*child, Json::object());
        }
    }
    return target;
}

}  // namespace plexar
