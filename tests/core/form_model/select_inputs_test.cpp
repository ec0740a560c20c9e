// Options of select inputs, deferred list-of-values addresses and default-value tokens.
#include "form_model/select_inputs.h"

#include <gtest/gtest.h>

#include "session/default_value_tokens.h"
#include "session/session.h"
#include "support/editable.h"
#include "support/test_services.h"

namespace plexar {
namespace {

// Checks where a select input gets its options, which address a deferred list is loaded from, and
// how default-value tokens turn into field values. The value caches and the clock belong to the
// test session, so what a test stores there stays in place for its later checks. An empty object
// and no value are different answers for options, and the tests keep them apart.
class SelectInputsTest : public ::testing::Test {
protected:

    static EntityDefinition definitionOf(EntityType type)
    {
        return EntityDefinition::noParams({.entityPath = "items", .entityType = type});
    }
    static ListOfValue listFor(std::string field, std::string type)
    {
        ListOfValue list;
        list.formFieldName = std::move(field);
        list.type = std::move(type);
        return list;
    }
};

TEST_F(SelectInputsTest, OptionsComeFromTheFieldOrTheCaches)
{
    const Json colours = {{"R", "Red"}};
    const Json units = {{"EA", "Each"}};
    ValueListCache& caches = test::session().valueLists();
    // Two key shapes: entity type and field name for lists shared by a type, and instance code,
    // path code and field name for lists of one instance. A list can also be kept under its code
    // alone.
    caches.keepValues("oracleCloud-Status", colours);
    caches.keepValues("I1-UOM_CODE-uom", units);
    caches.keepValues("UOMS", {{"KG", "Kilo"}});
    const EntityDefinition oracle = definitionOf(EntityType::oracleCloud);
    AppInstance instance({.instanceCode = "I1"});

    const MenuFormField withList("Status", {.selectList = Json{{"A", "a"}}});
    // The cache also has a list for Status, so this shows that the field's own list comes first.
    EXPECT_EQ(SelectInputs::checkIfSelectInput(caches, "Status", &instance, &oracle, &withList), Json({{"A", "a"}}));

    // The type-keyed cache counts only when a stored list of values names the field.
    EXPECT_EQ(SelectInputs::checkIfSelectInput(caches, "Status", nullptr, &oracle, nullptr), Json::object());
    // One record has the right field but another type, the other has the right type but a blank
    // before the name. Neither counts as naming the field.
    caches.keepListRecords({listFor("Status", "sapHana"), listFor(" Status", "oracleCloud")});
    EXPECT_EQ(SelectInputs::checkIfSelectInput(caches, "Status", nullptr, &oracle, nullptr), Json::object());
    // The type may also be written with its enum prefix.
    caches.keepListRecords({listFor("Status", "EntityType.oracleCloud")});
    EXPECT_EQ(SelectInputs::checkIfSelectInput(caches, "Status", nullptr, &oracle, nullptr), colours);
    // Without a definition there is no type to build the key from, so the result is an empty
    // object.
    EXPECT_EQ(SelectInputs::checkIfSelectInput(caches, "Status", nullptr, nullptr, nullptr), Json::object());

    // A path code: instance code first, then the code alone when it is a listed field.
    const MenuFormField coded("uom", {.selectPathCode = "UOM_CODE"});
    EXPECT_EQ(SelectInputs::checkIfSelectInput(caches, "uom", &instance, &oracle, &coded), units);
    const MenuFormField listed("uom", {.selectPathCode = " UOMS "});
    // The list is in the cache already, but its code is not yet a listed field, so the result
    // stays empty.
    EXPECT_EQ(SelectInputs::checkIfSelectInput(caches, "uom", &instance, &oracle, &listed), Json::object());
    caches.keepListRecords({listFor("UOMS", ""), listFor("PENDING", "")});
    // The blanks around the path code are ignored in the lookup, and the plain code now finds the
    // list.
    EXPECT_EQ(SelectInputs::checkIfSelectInput(caches, "uom", &instance, &oracle, &listed), Json({{"KG", "Kilo"}}));
    const MenuFormField pending("p", {.selectPathCode = "PENDING"});
    // PENDING is listed but has no values kept yet. The answer is no value instead of an empty
    // object, so a caller can tell the two apart.
    EXPECT_EQ(SelectInputs::checkIfSelectInput(caches, "p", &instance, &oracle, &pending), std::nullopt);
}

TEST_F(SelectInputsTest, DeferredListAddressPrefersTheRecordsLovLink)
{
    // Two links carry the name made of the field and "Lov", and the later one wins. The link with
    // another name is passed over.
    const Json data = {{"links", Json::array({{{"rel", "lov"}, {"name", "uomLov"}, {"href", "/first"}},
                                              {{"rel", "lov"}, {"name", "uomLov"}, {"href", "/lov/uom"}},
                                              {{"rel", "lov"}, {"name", "other"}, {"href", "/no"}}})}};
    const MenuFormField field("uom", {.lovHrefPath = "uoms?q={{org}}"});
    const GlobalSettings& settings = test::session().settings();
    EXPECT_EQ(
        SelectInputs::checkDeferredSelectInput(settings, nullptr, data, definitionOf(EntityType::oracleCloud), field),
        "/lov/uom");
    // For a local entity the record's links are ignored and the field's own path is returned, with
    // its placeholder still unfilled.
    EXPECT_EQ(SelectInputs::checkDeferredSelectInput(settings, nullptr, data, definitionOf(EntityType::local), field),
              "uoms?q={{org}}");
    // The text "NULL" counts as no path.
    const MenuFormField nullPath("uom", {.lovHrefPath = "NULL"});
    EXPECT_EQ(
        SelectInputs::checkDeferredSelectInput(settings, nullptr, Json::object(), definitionOf(EntityType::local),
                                               nullPath),
        std::nullopt);
}

TEST_F(SelectInputsTest, DefaultTokensResolveIntoTheField)
{
    Session& session = test::session();
    // Fixes the time at 400 days after the clock's epoch, so a date token gives the same text in
    // the expected value and in the field.
    session.setClock([] { return std::chrono::system_clock::time_point(std::chrono::hours(24 * 400)); });
    const TokenSources tokens = TokenSources::of(session);
    FormHeader document;
    document.entityDefinition = std::make_shared<EntityDefinition>(definitionOf(EntityType::oracleCloud));
    const auto today = DefaultValueTokens::getDefaultValueOverride(TokenSources::of(test::session()), "QV_CURRENT_DATE");

    // The record already has a date, so that is returned and the field does not count as changed.
    // Its default is still replaced by the resolved date, blanks around the token notwithstanding.
    MenuFormField shown("day", {.defaultValue = " QV_CURRENT_DATE "});
    EXPECT_EQ(SelectInputs::updateDefaultValueOverride(tokens, document, shown, "2020-01-01", nullptr), "2020-01-01");
    EXPECT_EQ(shown.defaultValue, today);
    EXPECT_FALSE(shown.isValueChanged);

    // With an empty value the resolved default is returned instead, and the field is marked as
    // changed.
    MenuFormField empty("day", {.defaultValue = "QV_CURRENT_DATE_ALWAYS"});
    EXPECT_EQ(SelectInputs::updateDefaultValueOverride(tokens, document, empty, "", nullptr),
              DefaultValueTokens::getDefaultValueOverride(TokenSources::of(test::session()), "QV_CURRENT_DATE_ALWAYS"));
    EXPECT_TRUE(empty.isValueChanged);

    // This token gives no value, yet the field counts as changed.
    MenuFormField removed("x", {.defaultValue = "QV_REMOVE_ALL"});
    EXPECT_EQ(SelectInputs::updateDefaultValueOverride(tokens, document, removed, std::nullopt, nullptr),
              std::nullopt);
    EXPECT_TRUE(removed.isValueChanged);

    // A placeholder for another field is no token: the default stays as written and the value
    // passes through.
    MenuFormField placeholder("x", {.defaultValue = "{{code}}"});
    EXPECT_EQ(SelectInputs::updateDefaultValueOverride(tokens, document, placeholder, "v", nullptr), "v");
    EXPECT_EQ(placeholder.defaultValue, "{{code}}");

    // Without a selected action the token gives nothing. Once the definition has one, the same
    // field takes it over, in its control text as well as in the result.
    MenuFormField action("act", {.defaultValue = "QV_SELECTED_ACTION"});
    EXPECT_EQ(SelectInputs::updateDefaultValueOverride(tokens, document, action, std::nullopt, nullptr), std::nullopt);
    test::editable(document.entityDefinition).selectedAction = "APPROVE";
    EXPECT_EQ(SelectInputs::updateDefaultValueOverride(tokens, document, action, std::nullopt, nullptr), "APPROVE");
    EXPECT_EQ(action.textEditingController, "APPROVE");
    EXPECT_TRUE(action.isValueChanged);
}

}  // namespace
}  // namespace plexar
