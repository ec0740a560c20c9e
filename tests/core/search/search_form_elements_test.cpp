/*
 * Checks how an entity definition becomes the controls of a search form. searchFieldElement
 * chooses select, switch or text for one field, going by the value lists kept in the session, the
 * entity's type and the instance; searchFormElements builds the whole form with its sections.
 * SetUp keeps lists under the keys that the lookup is expected to try, so a key changed there
 * changes which rule a case reaches. Tests alter the fixture's instance before a call when its
 * code or type matters.
 */
#include <gtest/gtest.h>

#include "search/search_form_elements.h"
#include "session/session.h"
#include "support/instance_fixture.h"
#include "support/test_services.h"

namespace plexar::test {
namespace {

// The two lists differ so that a test can see from the result which cache key was used.
const Json kStatusList = {{"OPEN", "Open"}, {"CLOSED", "Closed"}};
const Json kPlantList = {{"P1", "Plant One"}};

class SearchFormElementsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::session().valueLists().keepValues("status", kStatusList);
        // This list and the one under TEST-PLANTS-plant are there to be passed over: the plant
        // record below is given no type, and the field must stay text in spite of both.
        test::session().valueLists().keepValues("plant", kStatusList);
        test::session().valueLists().keepValues("TEST-PLANTS-plant", kPlantList);
        test::session().valueLists().keepValues("PLANTS- site", kStatusList);
        ListOfValue status;
        status.formFieldName = "status";
        status.type = "serviceNow";
        ListOfValue plant;
        plant.formFieldName = "plant";
        test::session().valueLists().keepListRecords({status, plant});
        instance.instanceCode = "TEST";
        instance.type = EntityType::serviceNow;
        instance.hostName = "https://erp.example";
    }

    // The type goes into the definition only; the instance keeps its own until a test changes it.
    // 3 is the position that the view has to hand back.
    SearchFieldView element(const MenuFormField& field, EntityType type = EntityType::serviceNow)
    {
        const EntityDefinition definition = EntityDefinition::noParams({.entityPath = "incident", .entityType = type});
        return searchFieldElement(test::session().settings(), test::session().valueLists(), field, 3, definition, instance);
    }

    InstanceHome home;
    AppInstance instance;
};

struct ElementCase {
    const char* name;
    MenuFormField field;
    EntityType type;
    SearchElementKind kind;
    std::optional<Json> list;
};

TEST_F(SearchFormElementsTest, EachFieldGetsTheControlOfTheFirstRuleThatApplies)
{
    // Two lookups treat blanks differently. The name " status " is trimmed and finds the list kept
    // under status, while " site" with the code PLANTS is looked up as "PLANTS- site", blank
    // included. The plant row shows that a list record which does not match the type ends the
    // search: TEST-PLANTS-plant would fit but is not used.
    const ElementCase cases[] = {
        {"cached list defined for the entity's type", MenuFormField("status"), EntityType::serviceNow,
         SearchElementKind::select, kStatusList},
        {"looked up trimmed", MenuFormField(" status "), EntityType::serviceNow, SearchElementKind::select,
         kStatusList},
        {"cached list of another type stays text, path list or not",
         MenuFormField("plant", {.selectPathCode = "PLANTS"}), EntityType::serviceNow, SearchElementKind::text,
         std::nullopt},
        {"switch", MenuFormField("active", {.inputType = InputType::switchField}), EntityType::serviceNow,
         SearchElementKind::switchField, std::nullopt},
        {"plain text", MenuFormField("number"), EntityType::serviceNow, SearchElementKind::text, std::nullopt},
        {"path list keys take the name untrimmed", MenuFormField(" site", {.selectPathCode = "PLANTS"}),
         EntityType::serviceNow, SearchElementKind::select, kStatusList},
        {"path list without a cached one is text", MenuFormField("bin", {.selectPathCode = "BINS"}),
         EntityType::serviceNow, SearchElementKind::text, std::nullopt},
    };
    for (const ElementCase& row : cases) {
        SCOPED_TRACE(row.name);
        const SearchFieldView shown = element(row.field, row.type);
        EXPECT_EQ(shown.kind, row.kind);
        EXPECT_EQ(shown.selectList, row.list);
        EXPECT_EQ(shown.position, 3);
        // A switch is drawn without a record: its state is not a criterion.
        EXPECT_EQ(shown.fieldRecord.has_value(), row.kind != SearchElementKind::switchField);
    }
}

TEST_F(SearchFormElementsTest, InstanceListOfASelectPathWinsOverTheSharedOne)
{
    // No list is kept under the bare name site, so the path lists decide. With the code TEST the
    // key TEST-PLANTS-site wins; once the instance code is reset, PLANTS-site is used.
    test::session().valueLists().keepValues("PLANTS-site", kStatusList);
    test::session().valueLists().keepValues("TEST-PLANTS-site", kPlantList);
    EXPECT_EQ(element(MenuFormField("site", {.selectPathCode = "PLANTS"})).selectList, kPlantList);
    instance.instanceCode.reset();
    EXPECT_EQ(element(MenuFormField("site", {.selectPathCode = "PLANTS"})).selectList, kStatusList);
}

TEST_F(SearchFormElementsTest, LabelsAndRequiredFlags)
{
    const SearchFieldView text = element(MenuFormField("number", {.label = "Number"}));
    EXPECT_EQ(text.label, "Number");
    EXPECT_EQ(element(MenuFormField("number")).label, "number");
    // Selects and switches are labelled by their name in capital words.
    EXPECT_EQ(element(MenuFormField("status", {.label = "State"})).label, "Status");

    // Both organisation fields are required for this type although the field itself does not ask
    // for it; for plain oracleCloud orgId is not.
    EXPECT_TRUE(element(MenuFormField("orgId"), EntityType::oracleCloudSimilar).required);
    EXPECT_TRUE(element(MenuFormField("organizationId"), EntityType::oracleCloudSimilar).required);
    EXPECT_FALSE(element(MenuFormField("orgId"), EntityType::oracleCloud).required);
    EXPECT_TRUE(element(MenuFormField("number", {.isRequiredInSearch = true})).required);
    // Required in the field, yet not in the view: a switch ignores the flag.
    EXPECT_FALSE(element(MenuFormField("active", {.inputType = InputType::switchField, .isRequiredInSearch = true}))
                     .required);
}

TEST_F(SearchFormElementsTest, TextLookupIsTheFullSearchUrlWithTheQueryOfItsBackEnd)
{
    const MenuFormField customer("customer", {.lovHrefPath = "Account"});
    instance.hostName = "https://sf.example";
    instance.type = EntityType::salesForce;
    const SearchFieldView salesforce = element(customer, EntityType::salesForce);
    ASSERT_TRUE(salesforce.lovHrefPath);
    EXPECT_TRUE(salesforce.lovHrefPath->ends_with("?q=SELECT+FIELDS(ALL)+from+Account")) << *salesforce.lovHrefPath;
    EXPECT_EQ(salesforce.entityType, EntityType::salesForce);

    instance.type = EntityType::serviceNow;
    const SearchFieldView plain = element(customer);
    ASSERT_TRUE(plain.lovHrefPath);
    EXPECT_EQ(plain.lovHrefPath->find("?q="), std::string::npos);
    EXPECT_NE(plain.lovHrefPath->find("Account"), std::string::npos);

    // The text null counts as no lookup at all.
    EXPECT_EQ(element(MenuFormField("customer", {.lovHrefPath = "null"})).lovHrefPath, std::nullopt);
}

TEST_F(SearchFormElementsTest, FormIsSectionsElseElementNamesElseTheErrorMessage)
{
    EntityDefinition definition = EntityDefinition::noParams({.entityPath = "incident",
                                                              .entityType = EntityType::serviceNow});
    // Set from the start to show that it stays hidden as long as there are fields or names to
    // draw.
    definition.errorMessage = "Path not found";
    definition.formFields = std::make_shared<std::vector<MenuFormField>>(
        std::vector<MenuFormField>{MenuFormField("number", {.fieldGroup = "MAIN"}),
                                   MenuFormField("state", {.fieldGroup = "MAIN"}), MenuFormField("caller")});
    definition.elementNames = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"status", "rest_type_code"});

    SearchFormView form = searchFormElements(test::session().settings(), test::session().valueLists(), definition, instance);
    ASSERT_EQ(form.sections.size(), 2u);
    // The field caller has no group and goes into the Default section, which comes first although
    // caller is last in the list.
    EXPECT_EQ(form.sections[0].title, "Default");
    EXPECT_EQ(form.sections[1].title, "Main");
    // Counted in drawing order: caller 0, number 1, state 2. By the order of the list, state would
    // be 1.
    EXPECT_EQ(form.sections[1].fields[1].position, 2);  // positions run across the sections
    EXPECT_EQ(form.errorMessage, std::nullopt);

    // A list that is present but empty counts as no fields, so the element names take over.
    definition.formFields = std::make_shared<const std::vector<MenuFormField>>();
    form = searchFormElements(test::session().settings(), test::session().valueLists(), definition, instance);
    ASSERT_EQ(form.sections.size(), 1u);
    EXPECT_EQ(form.sections[0].title, "");
    // Refers into form, so it must not be used after form is assigned again further down.
    const auto& names = form.sections[0].fields;
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0].kind, SearchElementKind::select);
    EXPECT_EQ(names[0].selectList, kStatusList);
    EXPECT_EQ(names[1].kind, SearchElementKind::text);
    EXPECT_EQ(names[1].position, 1);
    EXPECT_FALSE(names[0].required || names[1].required);
    // Labelled as the record's form labels them; searched by what is typed or picked under
    // the name itself: both keep a name-only record.
    EXPECT_EQ(names[1].label, "Rest Type Code");
    EXPECT_EQ(names[1].name, "rest_type_code");
    ASSERT_TRUE(names[1].fieldRecord);
    EXPECT_EQ(names[1].fieldRecord->name, "rest_type_code");
    EXPECT_EQ(form.errorMessage, std::nullopt);

    // With neither fields nor names left there is nothing to draw, and only now the message
    // appears.
    definition.elementNames = std::make_shared<const std::vector<std::string>>();
    form = searchFormElements(test::session().settings(), test::session().valueLists(), definition, instance);
    EXPECT_TRUE(form.sections.empty());
    EXPECT_EQ(form.errorMessage, "Path not found");
}

}  // namespace
}  // namespace plexar::test
