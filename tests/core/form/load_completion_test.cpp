/*
 * Checks the steps that turn a fetched body into a filled form. formDataFromBody picks the record
 * out of the wrapping that each back-end type uses, updateFormFields turns the record's values
 * into field texts according to the repository's event, and fetchCloudEntityDetailsForSuccess sets
 * the document's name and status and the page title. The last test covers the rule that ties an
 * organization field to the fields depending on it. Tables of cases drive the field and body
 * tests; only the completion test needs the back-end of LoadingFixture.
 */
#include <gtest/gtest.h>

#include "form/load_completion.h"
#include "loading_fixture.h"
#include "session/session.h"
#include "support/test_services.h"
#include "util/identifier_labels.h"

namespace plexar::test {
namespace {

struct FieldsCase {
    const char* name;
    FormHeaderEvent event;
    // Of A (not copied, 1), B ("x"), C (null: an empty text, never the word "null"), D (not
    // in the record).
    std::vector<std::string> texts;
    // The record after the call, not before it: a copy also sets to null the values it does not
    // carry over.
    Json formData;
};

// Every row starts from A = 1, B = "x", C = null. Copy blanks only A, which is marked as not
// copied, while CopyToNew blanks B as well. D keeps its "typed" text each time, because the record
// has no such key to overwrite it.
const FieldsCase kFieldCases[] = {
    {"Get", FormHeaderEvent::get, {"1", "x", "", "typed"}, {{"A", 1}, {"B", "x"}, {"C", nullptr}}},
    {"Copy", FormHeaderEvent::copy, {"", "x", "", "typed"}, {{"A", nullptr}, {"B", "x"}, {"C", nullptr}}},
    {"CopyToNew", FormHeaderEvent::copyToNew, {"", "", "", "typed"}, {{"A", nullptr}, {"B", nullptr}, {"C", nullptr}}},
};

class FormFieldsByEvent : public ::testing::TestWithParam<FieldsCase> {};

TEST_P(FormFieldsByEvent, HoldTheRecordsValues)
{
    const FieldsCase& row = GetParam();
    auto definition = std::make_shared<EntityDefinition>();
    definition->formFields = std::make_shared<std::vector<MenuFormField>>(std::vector{
        MenuFormField("A", {.isNotCopied = true}), MenuFormField("B"), MenuFormField("C"),
        MenuFormField("D", {.textEditingController = "typed"})});
    FormHeaderRepository repository(FormRecordParts::of(test::session()), std::make_shared<PageState>(),
                                    FormHeader::withEntity("x", definition), row.event, std::nullopt);
    FormHeader& document = *repository.formHeader;
    document.formData = Json{{"A", 1}, {"B", "x"}, {"C", nullptr}};
    // A copy rebuilds fields that a plain read would keep.
    const std::size_t heldFields = row.event == FormHeaderEvent::get ? 0 : 4;
    // Copies start with four stale fields named "old", which must be replaced. Get starts with an
    // empty list, since a filled one would be kept and the record's values would not show.
    document.formFields = std::make_shared<std::vector<MenuFormField>>(heldFields, MenuFormField("old"));

    ASSERT_TRUE(updateFormFields(repository, document));

    std::vector<std::string> texts;
    for (const MenuFormField& field : *document.formFields)
        texts.push_back(field.textEditingController.value_or("<none>"));
    EXPECT_EQ(texts, row.texts);
    EXPECT_EQ(document.formData, row.formData);
}

INSTANTIATE_TEST_SUITE_P(Events, FormFieldsByEvent, ::testing::ValuesIn(kFieldCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FormFields, KeptOnReReadReadOnlyFromDataDefinitionAndNeedADefinition)
{
    auto definition = std::make_shared<EntityDefinition>();
    definition->formFields = std::make_shared<std::vector<MenuFormField>>(
        std::vector{MenuFormField("Status"), MenuFormField("Note")});
    FormHeaderRepository repository(FormRecordParts::of(test::session()), std::make_shared<PageState>(),
                                    FormHeader::withEntity("x", definition), FormHeaderEvent::get, std::nullopt);
    FormHeader& document = *repository.formHeader;
    // The number 1 makes Status read-only and disabled, while the text "false" leaves Note
    // editable, so a flag that is merely present is not enough.
    document.formData = Json::parse(R"({"Status": "OPEN", "Note": "n",
        "dataDefinition": {"Status": {"readonly": 1}, "Note": {"readonly": "false"}}})");
    document.formFields = std::make_shared<std::vector<MenuFormField>>();

    ASSERT_TRUE(updateFormFields(repository, document));
    EXPECT_EQ(document.formFields->at(0).isReadonly, true);
    EXPECT_EQ(document.formFields->at(0).isDisabled, true);
    EXPECT_NE(document.formFields->at(1).isReadonly, true);

    // Compares pointers, not contents: on a second get the filled list itself must stay, even
    // though Status has changed to CLOSED in the data.
    const auto kept = document.formFields;
    document.formData = Json{{"Status", "CLOSED"}};
    ASSERT_TRUE(updateFormFields(repository, document));
    EXPECT_EQ(document.formFields, kept);

    // Without a definition there is nothing to build the fields from, and the call reports false
    // although the document still holds a list.
    document.entityDefinition = nullptr;
    EXPECT_FALSE(updateFormFields(repository, document));
}

struct BodyCase {
    const char* name;
    std::optional<EntityType> type;
    std::string body;
    std::optional<Json> record;  // none: not a record
};

// SAP types need the `d` wrapper and give no record without it, whereas ServiceNow falls back to
// the whole body when `result` is absent. For QuickBooks, Customer is unwrapped but Ref is not,
// though each is the only object beside a plain value; so being the only object does not make a
// member the record.
const BodyCase kBodies[] = {
    {"Object", EntityType::oracleCloud, R"({"a": 1})", Json{{"a", 1}}},
    {"ArrayGivesFirst", EntityType::externalREST, R"([{"a": 1}, {"a": 2}])", Json{{"a", 1}}},
    {"SapD", EntityType::sapHana, R"({"d": {"a": 1}})", Json{{"a", 1}}},
    {"SapArrayD", EntityType::sapHanaCloudSimilar, R"([{"d": {"a": 1}}])", Json{{"a", 1}}},
    {"ServiceNowResult", EntityType::serviceNow, R"({"result": {"a": 1}})", Json{{"a", 1}}},
    {"ServiceNowWhole", EntityType::serviceNow, R"({"a": 1})", Json{{"a", 1}}},
    {"QuickBooksUnderEntityName", EntityType::quickBooks, R"({"Customer": {"a": {"b": 1}}, "time": "t"})",
     Json{{"a", {{"b", 1}}}}},
    {"QuickBooksRecordItself", EntityType::quickBooks, R"({"a": 1, "Ref": {"value": "1"}})",
     Json{{"a", 1}, {"Ref", {{"value", "1"}}}}},
    {"QuickBooksTwoObjects", EntityType::quickBooks, R"({"A": {"x": 1}, "B": {"y": 2}})",
     Json{{"A", {{"x", 1}}}, {"B", {{"y", 2}}}}},
    {"EmptyArray", EntityType::oracleCloud, "[]", std::nullopt},
    {"NotJson", EntityType::oracleCloud, "<html/>", std::nullopt},
    {"SapWithoutD", EntityType::sapHanaCloud, R"({"error": {}})", std::nullopt},
};

class BodyToFormData : public ::testing::TestWithParam<BodyCase> {};

TEST_P(BodyToFormData, PicksTheRecord)
{
    const auto record = formDataFromBody(GetParam().body, GetParam().type);
    // Stops the test when just one side has a record, so the dereferences below are reached only
    // when both do. Two missing records pass.
    ASSERT_EQ(bool(record), bool(GetParam().record));
    if (record) {
        EXPECT_EQ(*record, *GetParam().record);
    }
}

INSTANTIATE_TEST_SUITE_P(Bodies, BodyToFormData, ::testing::ValuesIn(kBodies),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadingFixture, CompletionNamesOnlyUnnamedDocumentsAndSetsTheTitle)
{
    // The name of the self link is what an unnamed document receives.
    const Json record = Json::parse(R"({"links": [{"rel": "self", "kind": "item", "name": "purchaseOrders"}]})");
    // The text "null" counts as no name and gives way to purchaseOrders; "Mine" is kept, and the
    // title follows whichever name results.
    for (const auto& [given, expected] : {std::pair<std::optional<std::string>, std::string>{"null", "purchaseOrders"},
                                          {"Mine", "Mine"}}) {
        FormHeaderRepository repository = repositoryFor("po", definition(EntityType::oracleCloud, "po"));
        repository.formHeader->name = given;
        // Set in each round because both rounds share the fixture's page, and the completion is
        // expected to clear it.
        page->module = "SCM";

        ASSERT_TRUE(fetchCloudEntityDetailsForSuccess(repository, {{"etag", "1"}}, record));

        EXPECT_EQ(repository.formHeader->name, expected);
        EXPECT_EQ(repository.formHeader->status, FormHeaderStatus::loaded);
        EXPECT_EQ(repository.formHeader->formHeaderData, (Json{{"etag", "1"}}));
        EXPECT_EQ(page->docTitle, getCapitalWords(expected));
        EXPECT_FALSE(page->module);
    }
}

TEST(ControlField, RuleWhenTheDefinitionHoldsAControlledName)
{
    // Returns the rule as computed and as stored in the map. Reading a missing controlField
    // through operator[] yields null, which is how a rule that was not stored shows up.
    const auto ruleFor = [](const std::string& field, std::vector<std::string> elements) {
        EntityDefinition definition;
        definition.elementNames = std::make_shared<std::vector<std::string>>(std::move(elements));
        Json map = Json::object();
        setControlField(MenuFormField(field), map, definition);
        return std::pair{controlFieldFor(MenuFormField(field), definition), map["controlField"]};
    };

    // A rule needs both sides: an organization field and at least one controlled name among the
    // elements. WorkAreaCode supplies the second here; ItemNumber alone does not, and ItemNumber
    // as the field gives no rule even beside WorkAreaCode.
    const auto [rule, stored] = ruleFor("OrganizationId", {"ItemNumber", "WorkAreaCode"});
    ASSERT_TRUE(rule);
    EXPECT_EQ(rule->independentField, "OrganizationId");
    // All three dependents are listed, although the definition holds just one controlled name.
    EXPECT_EQ(rule->dependentFields.size(), 3u);
    EXPECT_EQ(rule->dependentFields["Subinventory"], (Json{{"subinventories", "SecondaryInventoryName"}}));
    EXPECT_EQ(stored, rule->toStringForDb());
    // The list name `subinventories` is enough on its own; the definition need not hold
    // Subinventory itself.
    EXPECT_TRUE(ruleFor("OrganizationCode", {"subinventories"}).first);
    EXPECT_FALSE(ruleFor("OrganizationId", {"ItemNumber"}).first);
    EXPECT_TRUE(ruleFor("OrganizationId", {"ItemNumber"}).second.is_null());
    EXPECT_FALSE(ruleFor("ItemNumber", {"WorkAreaCode"}).first);
}

}  // namespace
}  // namespace plexar::test
