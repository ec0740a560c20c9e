// The actions configured for an entity replace the record's own, in assignment order.
#include "form_model/configured_form_actions.h"

#include <gtest/gtest.h>

#include "definition/local_data_repository.h"
#include "support/instance_fixture.h"
#include "support/test_services.h"

namespace plexar {
namespace {

// Stores two action headers with their assignments in the local database, then loads the actions
// of two records. A header belongs to a record when the assignment's menu_path_code equals the
// entityPath of the record's definition. The order gets the assigned actions in place of its own,
// and the invoice keeps what it had.
TEST(ConfiguredFormActionsTest, AssignedHeadersReplaceTheRecordsActionsInAssignmentOrder)
{
    test::InstanceHome home;
    for (const auto& [id, name] : {std::pair{41, "Approve"}, std::pair{42, "Reject"}})
        EXPECT_TRUE(test::localData().executeSQL(
            "INSERT INTO action_header (id, action_name, action_code, action_path, action_type) VALUES (?, ?, ?, ?, ?)",
            {Json(id), Json(name), Json(name), Json("/actions/" + std::string(name)), Json("POST")}));
    // Assigned against the order of the ids, 42 before 41, so Reject coming first shows that the
    // assignments decide.
    for (const int header : {42, 41})
        EXPECT_TRUE(test::localData().executeSQL("INSERT INTO action_assignment (action_header_id, menu_path_code) VALUES (?, ?)",
                                        {Json(header), Json("purchaseOrders")}));

    // Both records share this definition, so the order must be checked before the path changes.
    auto definition = std::make_shared<EntityDefinition>();
    definition->entityPath = "purchaseOrders";
    FormHeader order;
    order.entityDefinition = definition;
    order.formEntityActions->push_back(FormEntityAction{.name = "own"});
    ASSERT_TRUE(ConfiguredFormActions::updateFormActions(test::localData(), order));
    ASSERT_EQ(order.formEntityActions->size(), 2u);
    EXPECT_EQ(order.formEntityActions->at(0).actionHeader->actionName, "Reject");
    EXPECT_EQ(order.formEntityActions->at(1).actionHeader->actionPath, "/actions/Approve");

    // An entity without assignments keeps the actions it was loaded with; a quote in the
    // path is only a value.
    definition->entityPath = "invoices' OR '1'='1";
    FormHeader invoice;
    invoice.entityDefinition = definition;
    invoice.formEntityActions->push_back(FormEntityAction{.name = "own"});
    // Finding no assignment still returns true. Were the path pasted into the SQL text, its OR
    // could match the stored assignments and replace "own".
    ASSERT_TRUE(ConfiguredFormActions::updateFormActions(test::localData(), invoice));
    ASSERT_EQ(invoice.formEntityActions->size(), 1u);
    EXPECT_EQ(invoice.formEntityActions->front().name, "own");
}

}  // namespace
}  // namespace plexar
