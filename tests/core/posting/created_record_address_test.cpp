// Where a record created on a back-end without a "self" link lives once its reply is in,
// and where the rows of its child tabs go from then on.
#include <gtest/gtest.h>

#include "posting/created_record_address.h"
#include "session/session.h"
#include "support/test_services.h"

namespace plexar {
namespace {

constexpr const char* kHost = "https://bc.example/api/v2.0";

std::shared_ptr<const EntityDefinition> definitionOf(EntityType type, const std::string& path)
{
    return std::make_shared<EntityDefinition>(EntityDefinition::noParams({.entityPath = path, .entityType = type}));
}

// Mimics the back-end's answer to a create: status 201 with the record as its body, and headers
// only where a test passes them.
HttpResponse replyOf(const Json& record, HttpHeaders headers = {})
{
    return {.statusCode = 201, .headers = std::move(headers), .body = record.dump()};
}

// Chooses company c1 for each test, because the company is part of the address expected for a
// Business Central record.
class CreatedRecordAddress : public ::testing::Test {
protected:
    CreatedRecordAddress() { test::session().changeSettings().chooseCompanyById("c1"); }
    // The settings belong to the shared test session, so the company is cleared again to keep it
    // out of later tests.
    ~CreatedRecordAddress() override { test::session().changeSettings().chooseCompanyById(std::nullopt); }

    // A new order with a Lines tab holding one line, all on the menu paths' definitions.
    FormHeaderPtr newOrder(EntityType type)
    {
        FormHeaderPtr order = FormHeader::withEntity(std::nullopt, definitionOf(type, "purchaseOrders"));
        lines = FormHeader::withEntity("purchaseOrderLines", linesDefinition);
        // The tab and its line share linesDefinition, as they would share a menu path's.
        // Addressing the order must give them changed copies and leave this one alone.
        lines->formLines->push_back(FormHeader::withEntity(std::nullopt, linesDefinition));
        (*order->childForms)["BC_PURCHASE_ORDER_LINES"] = lines;
        return order;
    }

    AppInstance instance{{.type = EntityType::msDynamicsBusiness, .hostName = kHost}};
    std::shared_ptr<const EntityDefinition> linesDefinition =
        definitionOf(EntityType::msDynamicsBusiness, "purchaseOrderLines");
    // The lines tab of the order that newOrder built last; each call replaces it.
    FormHeaderPtr lines;
};

TEST_F(CreatedRecordAddress, ABusinessCentralRecordIsAddressedByItsIdAndItsLinesGoUnderIt)
{
    FormHeaderPtr order = newOrder(EntityType::msDynamicsBusiness);
    // The reply has no link, so the address is put together from the host, the company, the entity
    // path and the id. The "number" plays no part in it.
    addressCreatedRecord(test::session().settings(), *order, replyOf({{"id", "o1"}, {"number", "106003"}}), instance);

    const std::string address = std::string(kHost) + "/companies(c1)/purchaseOrders(o1)";
    EXPECT_EQ(order->entityPath, address);
    EXPECT_EQ(lines->entityPath, address + "/purchaseOrderLines");
    // Both the tab and each line's definition must take the new path, since the rows are sent
    // under the order's address.
    EXPECT_EQ(lines->entityDefinition->entityPath, address + "/purchaseOrderLines");
    EXPECT_EQ((*lines->formLines)[0]->entityDefinition->entityPath, address + "/purchaseOrderLines");
    EXPECT_EQ(linesDefinition->entityPath, "purchaseOrderLines");  // the menu path's stays as it was
}

TEST_F(CreatedRecordAddress, ARecordThatHasAnAddressOrIsNoDynamicsRecordKeepsWhatItHas)
{
    // Three reasons to leave a document alone: it already has an address, its type is not
    // addressed by key, or its reply has no id.
    FormHeaderPtr linked = newOrder(EntityType::msDynamicsBusiness);
    linked->entityPath = "https://bc.example/own/link";
    FormHeaderPtr oracle = newOrder(EntityType::oracleCloud);
    FormHeaderPtr withoutId = newOrder(EntityType::msDynamicsBusiness);
    for (const FormHeaderPtr& document : {linked, oracle, withoutId}) {
        const auto before = document->entityPath;
        addressCreatedRecord(test::session().settings(), *document,
                             replyOf(document == withoutId ? Json{{"number", "1"}} : Json{{"id", "o1"}}), instance);
        EXPECT_EQ(document->entityPath, before);
        // Read through the document and not through lines, which by now points to the tab of the
        // order built last.
        EXPECT_EQ((*document->childForms)["BC_PURCHASE_ORDER_LINES"]->entityPath, "purchaseOrderLines");
    }
}

// An OData reply names the new record by "@odata.id" or its Location header, which win
// over the key; the address is kept on the instance's own origin.
TEST_F(CreatedRecordAddress, AnODataRecordLearnsItsAddressFromTheReply)
{
    const std::string own = std::string(kHost) + "/companies(c1)/purchaseOrders(o7)";
    const struct {
        const char* name;
        EntityType type;
        HttpResponse reply;
        std::optional<std::string> address;
    } cases[] = {
        {"odata_id", EntityType::msDynamicsBusiness, replyOf({{"@odata.id", own}, {"id", "o1"}}), own},
        {"location", EntityType::sapHanaCloud, replyOf({{"d", Json::object()}}, {{"Location", own}}), own},
        {"odata_id_before_location", EntityType::externalREST,
         replyOf({{"@odata.id", own}}, {{"Location", std::string(kHost) + "/other"}}), own},
        {"another_origin_moved_to_the_instances",  EntityType::externalREST,
         replyOf({{"@odata.id", "https://elsewhere.example/api/v2.0/x(1)"}}), std::string(kHost) + "/x(1)"},
        {"relative_id_is_no_address", EntityType::externalREST, replyOf({{"@odata.id", "x(1)"}}), std::nullopt},
        {"nothing_named", EntityType::sapHanaCloud, replyOf({{"d", Json::object()}}), std::nullopt},
    };
    for (const auto& c : cases) {
        // Names the failing case in the output, since the checks below are the same for all of
        // them.
        SCOPED_TRACE(c.name);
        FormHeaderPtr order = newOrder(c.type);
        addressCreatedRecord(test::session().settings(), *order, c.reply, instance);
        EXPECT_EQ(order->entityPath, c.address);
        // The child tab follows the order: it goes under the new address, or keeps its relative
        // path when there is none.
        EXPECT_EQ(lines->entityPath, c.address ? *c.address + "/purchaseOrderLines" : "purchaseOrderLines");
    }
}

}  // namespace
}  // namespace plexar
