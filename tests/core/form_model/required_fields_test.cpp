// The required-field check before a save and the defaults derived from other fields.
#include <gtest/gtest.h>

#include "form_model/derived_defaults.h"
#include "form_model/required_fields.h"

namespace plexar {
namespace {

FormHeaderPtr documentWith(std::vector<MenuFormField> fields, Json data)
{
    auto document = FormHeader::withData(std::move(data));
    document->formFields = std::make_shared<std::vector<MenuFormField>>(std::move(fields));
    return document;
}

TEST(RequiredFieldsTest, ListsMissingNamesOfDocumentLinesAndChildren)
{
    auto document = documentWith(
        {MenuFormField("customer", {.label = "Customer", .isRequired = true}),
         MenuFormField("typed", {.isRequired = true, .textEditingController = "x"}),
         MenuFormField("never", {.isRequired = true, .isNotPosted = true}),
         MenuFormField("filled", {.isRequired = true}), MenuFormField("optional", {.isRequired = false})},
        {{"filled", 3}, {"customer", "null"}});
    auto line = documentWith({MenuFormField("qty", {.isRequired = true})}, {{"qty", ""}});
    document->formLines->push_back(line);
    auto child = documentWith({MenuFormField("site", {.isRequired = true})}, Json::object());
    child->formLines->push_back(documentWith({MenuFormField("bin", {.isRequired = true})}, Json::object()));
    auto grandChild = documentWith({MenuFormField("deep", {.isRequired = true})}, Json::object());
    (*child->childForms)["deeper"] = grandChild;
    (*document->childForms)["sites"] = child;

    EXPECT_EQ(RequiredFields::validateForMandatoryFields(*document),
              (std::vector<std::string>{"customer", "qty", "site", "bin"}));
}

TEST(RequiredFieldsTest, MissingFieldsQuestionReadsExactly)
{
    EXPECT_EQ(RequiredFields::missingFieldsMessage({"customer", "site"}),
              "Below fields are missing : \n[customer, site]\n\nDo you want to proceed with the save ?");
}

TEST(DerivedDefaultsTest, TakesTheNthPartOfTheSourceValue)
{
    struct Case {
        const char* defaultValue;
        Json source;
        Json expected;  // null: the field is left unset
    };
    const Case cases[] = {
        {"2{{code}}", "AB-CD-EF", "CD"}, {"3{{ code }}", "AB-CD-EF", "EF"}, {"4{{code}}", "AB-CD-EF", nullptr},
        {"{{code}}", "AB-CD-EF", nullptr}, {"0{{code}}", "AB-CD-EF", nullptr}, {"x{{code}}", "AB-CD", nullptr},
        {"2{{code}}", "A|B.C", "B.C"},   {"1{{code}}", "ABC", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.defaultValue);
        auto document = FormHeader::withData(Json{{"code", c.source}});
        document->entityDefinition = std::make_shared<EntityDefinition>(EntityDefinition::noParams(
            {.formFields = std::make_shared<std::vector<MenuFormField>>(
                 std::vector{MenuFormField("part", {.defaultValue = c.defaultValue})})}));
        validateFormHeader(*document);
        EXPECT_EQ(document->formData->value("part", Json()), c.expected);
    }
}

TEST(DerivedDefaultsTest, FillsRowsWhenTheRecordLacksTheSource)
{
    auto document = FormHeader::withData(
        Json{{"items", Json::array({{{"code", "A-B"}}, {{"code", "C"}}, {{"other", 1}}, "text"})}});
    document->entityDefinition = std::make_shared<EntityDefinition>(EntityDefinition::noParams(
        {.formFields = std::make_shared<std::vector<MenuFormField>>(
             std::vector{MenuFormField("second", {.defaultValue = "2{{code}}"})})}));
    validateFormHeader(*document);
    EXPECT_EQ(document->formData->at("items"),
              Json::array({{{"code", "A-B"}, {"second", "B"}}, {{"code", "C"}}, {{"other", 1}}, "text"}));
}

}  // namespace
}  // namespace plexar
