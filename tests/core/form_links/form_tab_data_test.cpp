// What the tabs of an open form load: child links per back-end family, kept child
// collections, the pending-header rule of new records and the configured actions.
#include "form_links/form_tab_data.h"

#include <gtest/gtest.h>

#include "support/instance_fixture.h"

namespace plexar::test {
namespace {

// Uses one path for both the header and its definition. The type may be left out, which stands for
// a record of no known back-end.
FormHeaderPtr documentOf(std::optional<EntityType> type, std::string entityPath = "purchaseOrders")
{
    return FormHeader::withEntity(entityPath, std::make_shared<EntityDefinition>(EntityDefinition::noParams(
                                                  {.entityPath = entityPath, .entityType = type})));
}

TEST(FormTabDataTest, ChildLinksPerBackEndFamily)
{
    // SAP puts A_ before the path and Oracle Cloud puts the record's entity path and a dash before
    // it. The other types here, and a record without a type, keep the path unchanged.
    const std::tuple<std::optional<EntityType>, std::string, std::string> cases[] = {
        {EntityType::sapHanaCloud, "to_Item", "A_to_Item"},
        {EntityType::oracleCloud, "lines", "purchaseOrders-lines"},
        {EntityType::oracleCloudSimilar, "lines", "lines"},
        {EntityType::msDynamicsBusiness, "salesOrderLines", "salesOrderLines"},
        {std::nullopt, "lines", "lines"},
    };
    for (const auto& [type, path, link] : cases)
        EXPECT_EQ(FormTabData::childLinkOf(*documentOf(type), path), link) << path;
}

TEST(FormTabDataTest, NewRecordsWaitForTheirHeaderUnlessSubmittedAsOneForm)
{
    FormHeaderPtr document = documentOf(EntityType::oracleCloud);
    // A document that was not put into create mode has no header to wait for.
    EXPECT_FALSE(FormTabData::isHeaderPending(*document));
    document->formViewMode = FormViewMode::create;
    EXPECT_TRUE(FormTabData::isHeaderPending(*document));
    document->enableSingleFormSubmission();
    EXPECT_FALSE(FormTabData::isHeaderPending(*document));
    // The header also stops being pending when the definition's flag is off but its numeric
    // setting is 1.
    document->entityDefinition->singleFormSubmissionEnabled = false;
    document->entityDefinition->enableSingleFormSubmission = 1;
    EXPECT_FALSE(FormTabData::isHeaderPending(*document));

    LovPreloadQueue queue;
    (*document->childForms)["lines"] = FormHeader::withData(Json{{"items", {{{"line", 1}}}}});
    // The caller's true decides here, although the document itself no longer counts as pending.
    // The child is withheld even though it exists and has data.
    const ChildTabData pending = FormTabData::getAllCloudElementForOtherTabs(
        document, true, {"Lines", "lines", {}}, FormViewMode::create, std::nullopt, queue);
    EXPECT_EQ(pending.child, nullptr);
    EXPECT_FALSE(pending.hasChildData);
    // With false, the same call returns the stored child itself.
    const ChildTabData shown = FormTabData::getAllCloudElementForOtherTabs(
        document, false, {"Lines", "lines", {}}, FormViewMode::create, std::nullopt, queue);
    EXPECT_EQ(shown.child, document->childForms->at("lines"));
}

TEST(FormTabDataTest, KeptChildWithDataIsShownAgainWithoutALoad)
{
    InstanceHome home;
    LovPreloadQueue queue;
    FormHeaderPtr document = documentOf(EntityType::oracleCloud);
    const FormHeaderPtr byName = FormHeader::withData(Json{{"items", {{{"line", 1}}}}});
    (*document->childForms)["lines"] = FormHeader::withData(Json::object());
    (*document->childForms)["Lines"] = byName;
    EXPECT_EQ(FormTabData::getDataForOthersTab(document, "lines", "Lines", FormViewMode::readOnly, std::nullopt, queue),
              byName);
    // After the load the document has the view mode that was passed in.
    EXPECT_EQ(document->formViewMode, FormViewMode::readOnly);
}

TEST(FormTabDataTest, ConfiguredActionsReplaceTheRecordsOwnOnlyWhenAssigned)
{
    InstanceHome home;
    for (const char* code : {"APPROVE", "REJECT"})
        LocalDataRepository::executeSQL(
            "INSERT INTO action_header (action_name, action_code, action_type) VALUES (?, ?, 'POST')",
            {Json(std::string(code) + " it"), Json(code)});
    // The descending order puts REJECT before APPROVE, the reverse of how the headers were
    // inserted, so the assignments below are made in that order.
    const Json ids = LocalDataRepository::runSQL("SELECT id FROM action_header WHERE action_code IN "
                                                 "('APPROVE','REJECT') ORDER BY action_code DESC");
    ASSERT_EQ(ids.size(), 2u);
    for (const Json& row : ids)
        LocalDataRepository::executeSQL(
            "INSERT INTO action_assignment (action_header_id, menu_path_code) VALUES (?, 'purchaseOrders')",
            {row["id"]});

    // No assignment names "invoices", so the record's own action has to survive the update.
    FormHeaderPtr unassigned = documentOf(EntityType::oracleCloud, "invoices");
    unassigned->formEntityActions->push_back({.name = "own", .link = "/x", .kind = {}, .actionHeader = {},
                                              .actionType = {}});
    FormTabData::updateFormActions(*unassigned);
    ASSERT_EQ(unassigned->formEntityActions->size(), 1u);
    EXPECT_EQ(unassigned->formEntityActions->front().name, "own");

    FormHeaderPtr assigned = documentOf(EntityType::oracleCloud);
    FormTabData::updateFormActions(*assigned);
    ASSERT_EQ(assigned->formEntityActions->size(), 2u);
    // The actions come in the order they were assigned, REJECT first, and not in the order of
    // their headers.
    EXPECT_EQ(assigned->formEntityActions->at(0).actionHeader->actionCode, "REJECT");
    EXPECT_EQ(assigned->formEntityActions->at(1).actionHeader->actionCode, "APPROVE");
}

}  // namespace
}  // namespace plexar::test
