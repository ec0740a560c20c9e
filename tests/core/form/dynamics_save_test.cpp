// Saving from a form of the bundled Dynamics 365 Finance and Operations application to a
// service with the real OData layout: a new purchase order is created from its form, and
// the form shows the outcome.
#include "e2e/end_to_end_test.h"
#include "e2e/finance_operations_service.h"
#include "form/form_header_service.h"

namespace plexar::test {
namespace {

constexpr const char* kToken = "fo-access-token";

class DynamicsSave : public EndToEndTest<FinanceOperationsService> {
protected:
    DynamicsSave() : EndToEndTest("D365", kToken)
    {
        instance = application.logInWithToken({.name = "Contoso FO", .code = "FO", .type = "msDynamics",
                                               .authorizationType = "OAuth2", .hostName = server.baseUrl()},
                                              kToken);
    }
};

TEST_F(DynamicsSave, ANewPurchaseOrderIsCreatedFromItsFormAndTheFormShowsTheOutcome)
{
    const auto definition = application.openMenuPath(application.menuPath("D365_PURCHASE_ORDERS"));
    ASSERT_TRUE(definition);
    FormHeaderService form(FormServiceParts::of(test::session()), {.appInstance = instance});
    form.setFormHeader(FormHeader::withEntity(std::nullopt, definition));
    FormHeader& order = *form.formHeader;
    order.formViewMode = FormViewMode::create;
    order.formData = Json{{"dataAreaId", "usmf"}, {"OrderVendorAccountNumber", "US-101"},
                          {"PurchaseOrderName", "Desks"}, {"CurrencyCode", ""}};

    const auto saved = form.saveFormHeaderData();

    ASSERT_TRUE(saved) << saved.error();
    ASSERT_EQ(saved->parts.size(), 1u);
    EXPECT_EQ(saved->parts[0].ended.end, SaveEnd::landed);
    // The create, then the record read back as the service holds it.
    EXPECT_EQ(server.received(),
              (std::vector<std::string>{"POST /data/PurchaseOrderHeadersV2",
                                        "GET /data/PurchaseOrderHeadersV2(dataAreaId='usmf',PurchaseOrderNumber='00000901')"}));
    EXPECT_EQ(Json::parse(server.requests().at(0).body),
              (Json{{"dataAreaId", "usmf"}, {"OrderVendorAccountNumber", "US-101"}, {"PurchaseOrderName", "Desks"}}));
    EXPECT_EQ(order.status, FormHeaderStatus::updated);
    EXPECT_EQ(order.statusMessage, "Created: Purchase Order 00000901") << "the record made, by its number";
    EXPECT_EQ(order.formViewMode, FormViewMode::update);
    EXPECT_EQ(order.formData->value("PurchaseOrderNumber", Json()), "00000901") << "the number the service gave it";
    const std::vector<Json> orders = service.rows("PurchaseOrderHeadersV2");
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0]["PurchaseOrderName"], "Desks");
}

}  // namespace
}  // namespace plexar::test
