/*
 * Runs the validation of a typed item against one in-memory form and checks its outcomes: the
 * status, the messages shown, the requests sent and the conditions stored on the form. The fixture
 * builds an Oracle Cloud form; run fills an AssignFormValidation with it and the typed field, runs
 * it and hands it back. The form, its conditions and the messages stay on the fixture between
 * runs, so a second run in a test meets what the first left. The system type has to be set before
 * the run it is meant for.
 */
#include <gtest/gtest.h>

#include "form/validation_rules.h"
#include "loading_fixture.h"
#include "support/editable.h"

namespace plexar::test {
namespace {

class ValidationRules : public LoadingFixture {
protected:
    void SetUp() override
    {
        // This override replaces the base set-up, so LoadingFixture is prepared only through this
        // call.
        LoadingFixture::SetUp();
        document = FormHeader::withEntity("inventoryTransactions", std::make_shared<EntityDefinition>());
        // The module becomes the first segment of the lookup path that the tests expect.
        test::editable(document->entityDefinition).entityModule = "fscmRestApi";
        ofSystem(EntityType::oracleCloud);
        // Without a field of this kind the validation ends with no status and sends nothing, so
        // the other tests depend on it.
        document->formFields->push_back(MenuFormField("OrganizationCode"));  // where it is chosen
    }
    void ofSystem(EntityType type) { test::editable(document->entityDefinition).entityType = type; }
    // Builds a new validation on each call but hands it the same document. Passing a control name
    // and value supplies the item's control directly, and no lookup is sent then.
    AssignFormValidation run(std::string fieldName, std::optional<std::string> fieldValue,
                             std::optional<std::string> controlName = std::nullopt,
                             std::optional<std::string> controlValue = std::nullopt)
    {
        AssignFormValidation validation(ItemLookupParts::of(test::session()));
        validation.formHeader = document;
        validation.fieldName = std::move(fieldName);
        validation.fieldValue = std::move(fieldValue);
        validation.controlName = std::move(controlName);
        validation.controlValue = std::move(controlValue);
        validation.formName = "inventoryTransactions";
        // Texts pile up in shown over several runs, so a test that checks them per run has to
        // clear the list itself.
        validation.context = [this](const SnackBarMessage& message) { shown.push_back(message.text); };
        validation.assignValidation();
        return validation;
    }
    // Renders each condition as code:name, for example INV_SERIAL_CONTROL:2, with ? where the name
    // is missing.
    std::vector<std::string> conditionNames() const
    {
        std::vector<std::string> names;
        for (const FormValidationCondition& condition : *document->formValidationConditions)
            names.push_back(std::string(toValue(condition.code)) + ":" + condition.name.value_or("?"));
        return names;
    }

    FormHeaderPtr document;
    std::vector<std::string> shown;
};

TEST_F(ValidationRules, TypedItemLooksItsSerialControlUpOnceForTheFormsOrganization)
{
    (*document->changedData)["inventoryTransactions"] = {{"row-0", {{"OrganizationCode", "M 1"}}}};
    // Each request would get the same good reply, so a needless second lookup shows only in the
    // request count.
    server.setHandler([](const RecordedRequest&) {
        return FakeReply{200, R"({"items": [{"SerialGenerationValue": "Predefined serial numbers"}]})"};
    });

    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(run("Item", "AS100").validationStatus, true);

    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].path, "/fscmRestApi/resources/11.13.18.05/itemsV2");
    // The organization is found inside row-0 of the changed data, and the space in "M 1" is sent
    // as %20.
    EXPECT_EQ(server.requests()[0].query, "q=ItemNumber=AS100;OrganizationCode=M%201;");
    EXPECT_EQ(conditionNames(), std::vector<std::string>{"INV_SERIAL_CONTROL:2"});
    EXPECT_EQ(document->formValidationConditions->at(0).description, "Predefined serial numbers");
    // The typed item itself passes with status true, while the condition it brings starts out as
    // not passed.
    EXPECT_EQ(document->formValidationConditions->at(0).isPassed, false);
}

TEST_F(ValidationRules, WithoutOrganizationTheUserIsToldAndNothingIsAsked)
{
    EXPECT_EQ(run("Product", "P1").validationStatus, false);
    EXPECT_EQ(shown, std::vector<std::string>{"First select an organization"});
    EXPECT_TRUE(server.requests().empty());
}

// A form that offers no field to choose the organisation in asks for none: nothing is
// said, nothing asked, and the item stays. A field of the form's lines counts as the
// form's own.
TEST_F(ValidationRules, OnlyAFormWithAnOrganizationFieldToChooseAsksForOne)
{
    // A status of false means the user was told to choose an organization; no status means the
    // check did not apply.
    struct Offer {
        const char* name;
        std::optional<MenuFormField> field;
        bool inALine;
        std::optional<bool> status;
    };
    // A hidden or read-only field cannot be chosen in, and Organization alone is not a recognised
    // name, so these offers count like no field.
    const Offer offers[] = {
        {"none", std::nullopt, false, std::nullopt},
        {"hidden", MenuFormField("OrganizationCode", {.isHidden = true}), false, std::nullopt},
        {"read-only", MenuFormField("OrganizationId", {.isReadonly = true}), false, std::nullopt},
        {"another name", MenuFormField("Organization"), false, std::nullopt},
        {"in a line", MenuFormField("OrganizationId"), true, false},
    };
    for (const Offer& offer : offers) {
        // The field from SetUp has to go first, or each offer would have one to choose.
        document->formFields->clear();
        document->childForms->clear();
        // The field ends up two levels down: the child form "lines" holds a line, and the line
        // holds the field.
        if (offer.field && offer.inALine) {
            auto tab = FormHeader::withData(Json::object());
            auto line = FormHeader::withData(Json::object());
            line->formFields->push_back(*offer.field);
            tab->formLines->push_back(line);
            (*document->childForms)["lines"] = tab;
        } else if (offer.field) {
            document->formFields->push_back(*offer.field);
        }
        shown.clear();
        EXPECT_EQ(run("Item", "AS100").validationStatus, offer.status) << offer.name;
        EXPECT_EQ(shown.size(), offer.status.has_value() ? 1u : 0u) << offer.name;
    }
    EXPECT_TRUE(server.requests().empty());
}

// Only a system that looks typed items up asks for an organisation and looks the item up.
TEST_F(ValidationRules, ATypedItemOfASystemThatLooksNoItemsUpIsLeftAsItIs)
{
    // Each system is tried without and with an organization, so the missing status cannot come
    // from the organization.
    for (const EntityType type : {EntityType::sapHanaCloud, EntityType::serviceNow, EntityType::oracleEBS}) {
        ofSystem(type);
        (*document->changedData)["inventoryTransactions"] = Json::object();
        EXPECT_EQ(run("Product", "P1").validationStatus, std::nullopt) << toValue(type);
        (*document->changedData)["inventoryTransactions"] = {{"OrganizationCode", "M1"}};
        EXPECT_EQ(run("Item", "AS100").validationStatus, std::nullopt) << toValue(type);
    }
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(server.requests().empty());
    EXPECT_TRUE(document->formValidationConditions->empty());
}

struct SerialCase {
    const char* name;
    std::vector<std::string> serialGenerations;  // one override run each
    std::vector<std::string> conditions;
};

// The text is matched with its case, so a lower-case "predefined" gives nothing. In FirstRowWins
// the receipt text gives 5, and the later Predefined text neither replaces it nor adds a 2.
const SerialCase kSerialCases[] = {
    {"Predefined", {"Predefined serial numbers"}, {"INV_SERIAL_CONTROL:2"}},
    {"NoControl", {"No Serial Number Control"}, {}},
    {"SalesOrderIssue", {"Dynamic entry at sales order issue"}, {"INV_SERIAL_CONTROL:6"}},
    {"UnknownText", {"predefined serial numbers"}, {}},
    {"FirstRowWins", {"Dynamic entry at inventory receipt", "Predefined serial numbers"}, {"INV_SERIAL_CONTROL:5"}},
};

class SerialGeneration : public ValidationRules, public ::testing::WithParamInterface<SerialCase> {};

TEST_P(SerialGeneration, GivesAtMostOneCondition)
{
    for (const std::string& value : GetParam().serialGenerations)
        EXPECT_FALSE(run("ItemNumber", "AS100", "serialGenerationValue", value).validationStatus);
    EXPECT_EQ(conditionNames(), GetParam().conditions);
    EXPECT_TRUE(server.requests().empty());
}

// The case names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Values, SerialGeneration, ::testing::ValuesIn(kSerialCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ValidationRules, LotControlAddsNothingAndSapProfileAddsItsCondition)
{
    EXPECT_FALSE(run("ItemNumber", "AS100", "LotControlValue", "2").validationStatus);
    EXPECT_TRUE(document->formValidationConditions->empty());
    run("Product", "P1", "SerialNumberProfile", "ZS01");
    EXPECT_TRUE(document->formValidationConditions->empty()) << "no profile of Oracle Cloud's rows";
    // From here on the same document counts as SAP, and the profile value itself, ZS01, becomes
    // the condition's name.
    ofSystem(EntityType::sapHanaCloud);
    run("Product", "P1", "serialNumberProfile", "ZS01");
    EXPECT_EQ(conditionNames(), std::vector<std::string>{"SAP_SERIAL_CONTROL:ZS01"});
    EXPECT_EQ(document->formValidationConditions->at(0).description, "Serial profile is enabled for the product");
}

}  // namespace
}  // namespace plexar::test
