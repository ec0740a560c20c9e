// The required-field check before a save and the defaults derived from other fields.
#include <gtest/gtest.h>

#include "form_model/derived_defaults.h"
#include "form_model/required_fields.h"

namespace plexar {
namespace {

// Checks two steps that work on a form's fields: the list of required fields still empty, and
// defaults cut out of another field's value. documentWith pairs a field list with data, and the
// tests nest such documents as lines and child forms to see how far each step reaches.
FormHeaderPtr documentWith(std::vector<MenuFormField> fields, Json data)
{
    auto document = FormHeader::withData(std::move(data));
    document->formFields = std::make_shared<std::vector<MenuFormField>>(std::move(fields));
    return document;
}

// Names come in the order of the walk: the document, its lines, a child form, then that child's
// lines. A label is used where there is one, else the field name, as with site and bin.
TEST(RequiredFieldsTest, ListsMissingFieldsOfDocumentLinesAndChildrenByTheirLabels)
{
    // The text "null" counts as empty, so customer is missing. A text in the control is enough for
    // typed, a data value is enough for filled, and a field that is not posted is not asked for.
    auto document = documentWith(
        {MenuFormField("customer", {.label = "Customer", .isRequired = true}),
         MenuFormField("typed", {.isRequired = true, .textEditingController = "x"}),
         MenuFormField("never", {.isRequired = true, .isNotPosted = true}),
         MenuFormField("filled", {.isRequired = true}), MenuFormField("optional", {.isRequired = false})},
        {{"filled", 3}, {"customer", "null"}});
    // The item gives this row some content; a row without any would be skipped as one nobody
    // filled.
    auto line = documentWith({MenuFormField("qty", {.label = "Quantity", .isRequired = true})},
                             {{"qty", ""}, {"item", "A1"}});
    document->formLines->push_back(line);
    auto child = documentWith({MenuFormField("site", {.isRequired = true})}, {{"note", "x"}});
    child->formLines->push_back(documentWith({MenuFormField("bin", {.isRequired = true})}, {{"lot", "L1"}}));
    // A child form of a child form is not checked, so deep must not appear in the result.
    auto grandChild = documentWith({MenuFormField("deep", {.isRequired = true})}, {{"note", "x"}});
    (*child->childForms)["deeper"] = grandChild;
    (*document->childForms)["sites"] = child;

    EXPECT_EQ(RequiredFields::validateForMandatoryFields(*document),
              (std::vector<std::string>{"Customer", "Quantity", "site", "bin"}));
}

// The empty row a new record's tab starts with, or a row added and left empty, is no
// line: nobody is asked about it, until something is typed into it.
TEST(RequiredFieldsTest, ARowNobodyFilledIsNotChecked)
{
    const std::vector<MenuFormField> lineFields = {MenuFormField("LineNumber", {.label = "Line", .isRequired = true}),
                                                   MenuFormField("Quantity", {.isRequired = true})};
    // Null, an empty text and an empty links list all count as nothing filled in.
    const Json empty = {{"LineNumber", nullptr}, {"Quantity", ""}, {"links", Json::array()}};
    const Json added = {{"LineNumber", ""}, {"Quantity", ""}};
    auto document = documentWith({MenuFormField("order", {.isRequired = true})}, {{"order", "PO-1"}});
    auto tab = documentWith(lineFields, {{"items", {empty, added}}});
    auto emptyLine = documentWith(lineFields, empty);
    auto addedLine = documentWith(lineFields, added);
    // Being an added line does not by itself make a row count as filled.
    addedLine->lineLife = LineLife{.id = "7", .state = LineState::added};
    tab->formLines->push_back(emptyLine);
    tab->formLines->push_back(addedLine);
    (*document->childForms)["LINES"] = tab;
    (*document->childForms)["EMPTY_TAB"] = documentWith(lineFields, Json::object());
    EXPECT_EQ(RequiredFields::validateForMandatoryFields(*document), std::vector<std::string>{});

    (*addedLine->formFields)[1].isValueChanged = true;
    (*addedLine->formFields)[1].textEditingController = "3";
    // Typing a quantity makes the added row count. Its line number is now missing, the quantity is
    // not, and the untouched row beside it is still skipped.
    EXPECT_EQ(RequiredFields::validateForMandatoryFields(*document), std::vector<std::string>{"Line"});
}

// Compares the whole text, including the blanks before the colon and the question mark.
TEST(RequiredFieldsTest, MissingFieldsQuestionReadsExactly)
{
    EXPECT_EQ(RequiredFields::missingFieldsMessage({"customer", "site"}),
              "Below fields are missing : \n[customer, site]\n\nDo you want to proceed with the save ?");
}

// The number before the braces picks a part, counting from 1: "2{{code}}" on "AB-CD-EF" gives
// "CD", and 4 is past the end and sets nothing.
TEST(DerivedDefaultsTest, TakesTheNthPartOfTheSourceValue)
{
    struct Case {
        const char* defaultValue;
        Json source;
        Json expected;  // null: the field is left unset
    };
    // No number, 0 or a letter sets nothing, and neither does a source without a separator, such
    // as "ABC". In "A|B.C" the bar splits and the dot does not, so part 2 is "B.C".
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
        // An unset field reads as null through the fallback, which matches the null in the table.
        EXPECT_EQ(document->formData->value("part", Json()), c.expected);
    }
}

// The record has no code of its own, so each row is worked out from its own. "A-B" gives "B", "C"
// has no second part, and the row without a code and the plain text stay as they were.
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
