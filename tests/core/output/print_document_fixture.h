#pragma once
// Small documents for print and export tests: fields with labels and edit texts, and a
// line form whose lines carry fields and data.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "form/form_header.h"
#include "support/editable.h"

namespace plexar::test {

inline MenuFormField printField(std::string name, std::optional<std::string> label = std::nullopt,
                                std::optional<std::string> editText = std::nullopt)
{
    MenuFormField field(std::move(name), {.label = std::move(label)});
    field.textEditingController = std::move(editText);
    return field;
}

inline FormHeaderPtr printLine(std::vector<MenuFormField> fields, Json formData = Json::object())
{
    auto line = std::make_shared<FormHeader>();
    line->formFields = std::make_shared<std::vector<MenuFormField>>(std::move(fields));
    line->formData = std::move(formData);
    return line;
}

// A document of the entity type, its name and fields, with its lines on the second tab
// (the first has none).
inline FormHeaderPtr printDocument(std::optional<std::string> name, std::vector<MenuFormField> fields = {},
                                   std::vector<FormHeaderPtr> lines = {},
                                   EntityType type = EntityType::oracleCloud)
{
    auto document = std::make_shared<FormHeader>();
    document->name = std::move(name);
    document->entityDefinition = std::make_shared<EntityDefinition>();
    test::editable(document->entityDefinition).entityType = type;
    document->formFields = std::make_shared<std::vector<MenuFormField>>(std::move(fields));
    document->formData = Json::object();
    (*document->childForms)["empty"] = std::make_shared<FormHeader>();
    auto lineForm = std::make_shared<FormHeader>();
    lineForm->formLines = std::make_shared<FormHeaderList>(std::move(lines));
    (*document->childForms)["lines"] = lineForm;
    return document;
}

inline std::vector<MenuFormField> numberedFields(int count, const std::string& prefix = "f")
{
    std::vector<MenuFormField> fields;
    for (int index = 1; index <= count; ++index)
        fields.push_back(printField(prefix + std::to_string(index), "Label " + std::to_string(index),
                                    "v" + std::to_string(index)));
    return fields;
}

}  // namespace plexar::test
