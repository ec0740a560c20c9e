/*
 * Checks how record links are built and how REST replies are turned into rows, by comparing return
 * values with literals and sending no request. The link tests hand RecordUrls an entity definition
 * and a record as JSON, so the result depends on which fields are marked as keys and which of
 * those keys the record holds. The Dynamics links also read the settings of the shared test
 * session, where the chosen company decides the path. The reply tests feed RestReplies one sample
 * per back-end and expect the rows under a single "items" member.
 */
#include <gtest/gtest.h>

#include <memory>

#include "backend/record_urls.h"
#include "backend/rest_replies.h"
#include "definition/entity_definition.h"
#include "form/form_header.h"
#include "session/session.h"
#include "support/editable.h"
#include "support/test_services.h"

namespace plexar {
namespace {

using Replies = RestReplies;
using ET = EntityType;

// The fields go into a shared vector owned by the definition. Which of them are keys is told by
// each field's isPrimaryKey, so callers mix keyField() with plain MenuFormField entries.
EntityDefinition definitionWithFields(EntityType type, std::string path, std::vector<MenuFormField> fields)
{
    return EntityDefinition::noParams(
        {.entityPath = std::move(path),
         .entityType = type,
         .formFields = std::make_shared<std::vector<MenuFormField>>(std::move(fields))});
}

MenuFormField keyField(std::string name, InputType inputType = InputType::textField)
{
    return MenuFormField(std::move(name), {.inputType = inputType, .isPrimaryKey = true});
}

class RecordLinks : public ::testing::Test {
protected:
};

TEST_F(RecordLinks, ServiceNowTakesTheLastKeyTheRecordHolds)
{
    // Field order matters here: alt_key stands after sys_id, so it wins when a record holds both,
    // while number is no key at all.
    EntityDefinition definition = definitionWithFields(
        ET::serviceNow, "incident", {keyField("sys_id"), MenuFormField("number"), keyField("alt_key")});
    EXPECT_EQ(RecordUrls::getLinkForServiceNow(definition, {{"sys_id", "a1"}, {"number", "INC1"}}), "a1");
    // Both keys are present, so the later one is taken, and its space is percent-encoded: "b 2"
    // becomes "b%202".
    EXPECT_EQ(RecordUrls::getLinkForServiceNow(definition, {{"sys_id", "a1"}, {"alt_key", "b 2"}}), "b%202");
    // A record without a key value gives no link rather than an empty one.
    EXPECT_EQ(RecordUrls::getLinkForServiceNow(definition, {{"number", "INC1"}}), std::nullopt);
    ASSERT_TRUE(definition.primaryKeyFields);
    EXPECT_EQ(definition.primaryKeyFields->size(), 2u);  // kept for later calls
}

TEST_F(RecordLinks, FinanceAndOperationsKeyPredicate)
{
    EntityDefinition definition = definitionWithFields(
        ET::msDynamics, "PurchaseOrderHeadersV2",
        {keyField("dataAreaId"), keyField("RecId", InputType::number), MenuFormField("Note")});
    // A text key is quoted and a number key is written bare; Note is left out because it is not a
    // key.
    EXPECT_EQ(RecordUrls::getLinkForDynamics(test::session().settings(), definition,
                                    {{"dataAreaId", "usmf"}, {"RecId", 5}, {"Note", "x"}}),
              "PurchaseOrderHeadersV2(dataAreaId='usmf',RecId=5)");
    // The missing RecId is skipped instead of failing the link. The apostrophe is doubled as OData
    // asks and then percent-encoded, so ' becomes %27%27, while the quotes around the value stay
    // as they are.
    EXPECT_EQ(RecordUrls::getLinkForDynamics(test::session().settings(), definition, {{"dataAreaId", "O'Brien & Co"}}),
              "PurchaseOrderHeadersV2(dataAreaId='O%27%27Brien%20%26%20Co')");
    EXPECT_EQ(RecordUrls::getLinkForDynamics(test::session().settings(), definition, {{"Note", "x"}}), std::nullopt);
}

TEST_F(RecordLinks, BusinessCentralRecordUnderItsCompany)
{
    // The company comes from the session settings, not from the record, so it must be chosen
    // before the links are built.
    test::session().changeSettings().chooseCompanyById("c0ffee");
    EntityDefinition items = definitionWithFields(ET::msDynamicsBusiness, "items", {});
    EntityDefinition companies = definitionWithFields(ET::msDynamicsBusiness, "companies", {});
    // The slash inside the id is encoded as %2F, otherwise it would split the path into another
    // segment.
    EXPECT_EQ(RecordUrls::getLinkForDynamics(test::session().settings(), items, {{"id", "42/x"}}),
              "companies(c0ffee)/items(42%2Fx)");
    // A company is itself the top of the path, so it is not nested under the chosen company.
    EXPECT_EQ(RecordUrls::getLinkForDynamics(test::session().settings(), companies, {{"id", "c0ffee"}}), "companies(c0ffee)");
    EXPECT_EQ(RecordUrls::getLinkForDynamics(test::session().settings(), items, {{"number", "1"}}), std::nullopt);
    // With no company chosen there is nothing to put an item under, so even a record with an id
    // gets no link.
    test::session().changeSettings().chooseCompanyById(std::nullopt);
    EXPECT_EQ(RecordUrls::getLinkForDynamics(test::session().settings(), items, {{"id", "42"}}), std::nullopt);
}

struct UnwrapCase {
    const char* name;
    std::optional<EntityType> type;
    Json reply;
    // The expected value of "items" in the unwrapped reply, not the whole result.
    Json items;
};

TEST(RestResults, RowsAreFoundWhereEachBackEndPutsThem)
{
    const Json row = {{"a", 1}};
    const Json rows = Json::array({row});
    // A reply lacking the expected list is kept whole: the SAP row keeps its "d" wrapper, and a
    // bare ServiceNow object becomes a list of one. QuickBooks rows are found whatever the list is
    // called, past startPosition and maxResults. Without a type the reply is passed on untouched,
    // even a plain string.
    const std::vector<UnwrapCase> cases = {
        {"sap_d_results", ET::sapHana, {{"d", {{"results", rows}}}}, rows},
        {"sap_single_record", ET::sapHanaCloud, {{"d", row}}, Json::array({{{"d", row}}})},
        {"sap_value", ET::sapHanaCloudSimilar, {{"value", rows}}, rows},
        {"service_now", ET::serviceNow, {{"result", rows}}, rows},
        {"service_now_without_result", ET::serviceNow, row, rows},
        {"quickbooks", ET::quickBooks, {{"QueryResponse", {{"Item", rows}}}}, rows},
        {"quickbooks_named_after_the_entity", ET::quickBooks,
         {{"QueryResponse", {{"startPosition", 1}, {"Customer", rows}, {"maxResults", 1}}}, {"time", "t"}}, rows},
        {"quickbooks_nothing_found", ET::quickBooks, {{"QueryResponse", Json::object()}}, Json::array()},
        {"salesforce", ET::salesForce, {{"records", rows}, {"done", true}}, rows},
        {"dynamics", ET::msDynamicsBusiness, {{"value", rows}}, rows},
        {"oracle", ET::oracleCloud, {{"items", rows}, {"hasMore", false}}, rows},
        {"oracle_similar", ET::oracleCloudSimilar, {{"items", row}}, rows},
        {"oracle_list_as_it_came", ET::oracleCloud, rows, rows},
        {"other_type", ET::qorREST, {{"items", rows}}, Json::array({{{"items", rows}}})},
        {"no_type", std::nullopt, Json("text"), Json("text")},
    };
    for (const UnwrapCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Replies::getDataFromRestResult(c.reply, c.type), (Json{{"items", c.items}}));
    }
}

TEST(RestResults, EntityTests)
{
    for (const EntityType type : {ET::sapHana, ET::oracleEBS, ET::msDynamics, ET::serviceNow, ET::salesForce,
                                  ET::quickBooks, ET::local})
        EXPECT_TRUE(Replies::entityHasRestData(type)) << toValue(type);
    for (const EntityType type : {ET::qorREST, ET::externalREST, ET::webLocal, ET::chart})
        EXPECT_FALSE(Replies::entityHasRestData(type)) << toValue(type);
    EXPECT_FALSE(Replies::entityHasRestData(std::nullopt));

    FormHeader document;
    // A header without a definition passes null here, which must hide nothing.
    EXPECT_FALSE(Replies::hideField("__metadata", document.entityDefinition.get()));
    document.entityDefinition =
        std::make_shared<EntityDefinition>(EntityDefinition::noParams({.entityType = ET::sapHana}));
    EXPECT_TRUE(Replies::hideField("__metadata", document.entityDefinition.get()));
    EXPECT_FALSE(Replies::hideField("to_Item", document.entityDefinition.get()));
    // Changing the type on the same definition shows that the field is hidden because of the
    // back-end, not because of its name alone.
    test::editable(document.entityDefinition).entityType = ET::oracleCloud;
    EXPECT_FALSE(Replies::hideField("__metadata", document.entityDefinition.get()));

    const EntityDefinition definition = definitionWithFields(
        ET::oracleCloud, "po",
        {MenuFormField("a"), MenuFormField("b", {.isNotPosted = true}), MenuFormField("c")});
    // Field b is marked isNotPosted, so its name is left out while the order of the others is
    // kept.
    EXPECT_EQ(Replies::getEntityElementNames(&definition), (std::vector<std::string>{"a", "c"}));
    EXPECT_TRUE(Replies::getEntityElementNames(nullptr).empty());
}

}  // namespace
}  // namespace plexar
