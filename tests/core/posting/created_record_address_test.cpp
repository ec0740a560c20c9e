// Where a record created on a Dynamics back-end lives once its reply is in, and where
// the rows of its child tabs go from then on.
#include <gtest/gtest.h>

#include "posting/created_record_address.h"
#include "state/global_states.h"

namespace plexar {
namespace {

constexpr const char* kHost = "https://bc.example/api/v2.0";

std::shared_ptr<EntityDefinition> definitionOf(EntityType type, const std::string& path)
{
    return std::make_shared<EntityDefinition>(EntityDefinition::noParams({.entityPath = path, .entityType = type}));
}

class CreatedRecordAddress : public ::testing::Test {
protected:
    CreatedRecordAddress() { GlobalStates::settings.d365bcCompanyId = "c1"; }
    ~CreatedRecordAddress() override { GlobalStates::settings.d365bcCompanyId.reset(); }

    // A new order with a Lines tab holding one line, all on the menu paths' definitions.
    FormHeaderPtr newOrder(EntityType type)
    {
        FormHeaderPtr order = FormHeader::withEntity(std::nullopt, definitionOf(type, "purchaseOrders"));
        lines = FormHeader::withEntity("purchaseOrderLines", linesDefinition);
        lines->formLines->push_back(FormHeader::withEntity(std::nullopt, linesDefinition));
        (*order->childForms)["BC_PURCHASE_ORDER_LINES"] = lines;
        return order;
    }

    AppInstance instance{{.type = EntityType::msDynamicsBusiness, .hostName = kHost}};
    std::shared_ptr<EntityDefinition> linesDefinition =
        definitionOf(EntityType::msDynamicsBusiness, "purchaseOrderLines");
    FormHeaderPtr lines;
};

TEST_F(CreatedRecordAddress, ABusinessCentralRecordIsAddressedByItsIdAndItsLinesGoUnderIt)
{
    FormHeaderPtr order = newOrder(EntityType::msDynamicsBusiness);
    addressCreatedRecord(*order, {{"id", "o1"}, {"number", "106003"}}, instance);

    const std::string address = std::string(kHost) + "/companies(c1)/purchaseOrders(o1)";
    EXPECT_EQ(order->entityPath, address);
    EXPECT_EQ(lines->entityPath, address + "/purchaseOrderLines");
    EXPECT_EQ(lines->entityDefinition->entityPath, address + "/purchaseOrderLines");
    EXPECT_EQ((*lines->formLines)[0]->entityDefinition->entityPath, address + "/purchaseOrderLines");
    EXPECT_EQ(linesDefinition->entityPath, "purchaseOrderLines");  // the menu path's stays as it was
}

TEST_F(CreatedRecordAddress, ARecordThatHasAnAddressOrIsNoDynamicsRecordKeepsWhatItHas)
{
    FormHeaderPtr linked = newOrder(EntityType::msDynamicsBusiness);
    linked->entityPath = "https://bc.example/own/link";
    FormHeaderPtr oracle = newOrder(EntityType::oracleCloud);
    FormHeaderPtr withoutId = newOrder(EntityType::msDynamicsBusiness);
    for (const FormHeaderPtr& document : {linked, oracle, withoutId}) {
        const auto before = document->entityPath;
        addressCreatedRecord(*document, document == withoutId ? Json{{"number", "1"}} : Json{{"id", "o1"}},
                             instance);
        EXPECT_EQ(document->entityPath, before);
        EXPECT_EQ((*document->childForms)["BC_PURCHASE_ORDER_LINES"]->entityPath, "purchaseOrderLines");
    }
}

}  // namespace
}  // namespace plexar
