// Where a record created on a back-end lives once the answer to its create is in, as each
// system reads that answer, and where the rows of its child tabs go from then on.
#include <gtest/gtest.h>

#include "form/created_record_address.h"
#include "session/session.h"
#include "support/test_services.h"

namespace plexar {
namespace {

// This is a service root with a path, not a bare host: the refusal message quotes it whole as the
// address that a record must lie under.
constexpr const char* kHost = "https://bc.example/api/v2.0";
// The collection the record was created in. The expected addresses extend it in each system's own
// way: "(o1)" for a Business Central key, "/001" for a Salesforce id.
const std::string kCollection = std::string(kHost) + "/companies(c1)/purchaseOrders";

std::shared_ptr<const EntityDefinition> definitionOf(EntityType type, const std::string& path)
{
    return std::make_shared<EntityDefinition>(EntityDefinition::noParams({.entityPath = path, .entityType = type}));
}

// Builds a definition with a marked primary key and a path prefix. The ServiceNow row needs both:
// its expected address is the host, then the prefix api/now/table, the path incident and the value
// of sys_id, 46d4.
std::shared_ptr<const EntityDefinition> keyedDefinition(EntityType type, const std::string& path,
                                                        const std::string& key, const std::string& prefix)
{
    auto fields = std::make_shared<const std::vector<MenuFormField>>(
        std::vector<MenuFormField>{MenuFormField(key, {.isPrimaryKey = true})});
    return std::make_shared<EntityDefinition>(EntityDefinition::noParams(
        {.entityPath = path, .pathPreFix = prefix, .entityType = type, .formFields = fields}));
}

// The status is 201 for each reply, the Salesforce error list included, so the cases differ only
// in body and headers.
HttpResponse replyOf(const Json& record, HttpHeaders headers = {})
{
    return {.statusCode = 201, .headers = std::move(headers), .body = record.dump()};
}

// Holds what the cases share: the chosen company, the instance and the definition of the lines.
// The company is set on the shared session, so the destructor has to clear it again or later tests
// would run with c1 chosen.
class CreatedRecordAddress : public ::testing::Test {
protected:
    CreatedRecordAddress() { test::session().changeSettings().chooseCompanyById("c1"); }
    ~CreatedRecordAddress() override { test::session().changeSettings().chooseCompanyById(std::nullopt); }

    // A new order with a Lines tab holding one line, all on the menu paths' definitions.
    FormHeaderPtr newOrder(EntityType type)
    {
        FormHeaderPtr order = FormHeader::withEntity(std::nullopt, definitionOf(type, "purchaseOrders"));
        // The tab and its row are given the same definition object, as forms opened from one menu
        // path would be. That lets a test tell whether a new address was written to a copy or into
        // the shared definition.
        lines = FormHeader::withEntity("purchaseOrderLines", linesDefinition);
        lines->formLines->push_back(FormHeader::withEntity(std::nullopt, linesDefinition));
        (*order->childForms)["BC_PURCHASE_ORDER_LINES"] = lines;
        return order;
    }

    // The instance stays Business Central while the definitions change type. An answered id of
    // "001" still gives the Salesforce form "/001", so it is the definition's type that decides
    // how an answer is read.
    AppInstance instance{{.type = EntityType::msDynamicsBusiness, .hostName = kHost}};
    std::shared_ptr<const EntityDefinition> linesDefinition =
        definitionOf(EntityType::msDynamicsBusiness, "purchaseOrderLines");
    // Points at the tab of the latest order; a second newOrder call replaces it, and the earlier
    // tab is then reached only through its own order.
    FormHeaderPtr lines;
};

TEST_F(CreatedRecordAddress, ABusinessCentralRecordIsAddressedByItsIdAndItsLinesGoUnderIt)
{
    FormHeaderPtr order = newOrder(EntityType::msDynamicsBusiness);
    addressCreatedRecord(test::session().settings(), *order, replyOf({{"id", "o1"}, {"number", "106003"}}), instance,
                         kCollection);

    // The id goes into the address, not the number: o1 is used and 106003 is ignored.
    const std::string address = std::string(kHost) + "/companies(c1)/purchaseOrders(o1)";
    EXPECT_EQ(order->entityPath, address);
    EXPECT_EQ(lines->entityPath, address + "/purchaseOrderLines");
    EXPECT_EQ(lines->entityDefinition->entityPath, address + "/purchaseOrderLines");
    // The row carries a definition of its own, so it has to receive the new address as well as the
    // tab above it.
    EXPECT_EQ((*lines->formLines)[0]->entityDefinition->entityPath, address + "/purchaseOrderLines");
    EXPECT_EQ(linesDefinition->entityPath, "purchaseOrderLines");  // the menu path's stays as it was
}

// Two ways to learn nothing: an Oracle answer with an id but no self link, and a Business Central
// answer with a number but no id. Neither may disturb the order's address or that of its lines.
TEST_F(CreatedRecordAddress, ARecordWhoseAnswerNamesNoAddressKeepsWhatItHas)
{
    FormHeaderPtr oracle = newOrder(EntityType::oracleCloud);
    FormHeaderPtr withoutId = newOrder(EntityType::msDynamicsBusiness);
    for (const FormHeaderPtr& document : {oracle, withoutId}) {
        // Taken before the call so that the comparison shows the address unchanged, whatever
        // withEntity left there.
        const auto before = document->entityPath;
        addressCreatedRecord(test::session().settings(), *document,
                             replyOf(document == withoutId ? Json{{"number", "1"}} : Json{{"id", "o1"}}), instance,
                             kCollection);
        EXPECT_EQ(document->entityPath, before);
        // Looked up through the document because the lines member holds just the second order's
        // tab by now.
        EXPECT_EQ((*document->childForms)["BC_PURCHASE_ORDER_LINES"]->entityPath, "purchaseOrderLines");
    }
}

// Each system reads the new record's address from what its create answers: the record's
// self link, its "__metadata" uri, its id under the table or the object, an OData id or
// the Location header. An address the answer names is taken only under the instance's
// service root; else the record is found by its key where the system addresses records
// by their keys, and otherwise the document's warning says plainly why it has none.
TEST_F(CreatedRecordAddress, EachSystemLearnsTheNewRecordsAddressFromItsAnswer)
{
    const std::string own = std::string(kHost) + "/companies(c1)/purchaseOrders(o7)";
    // Lies under the service root like the address above, but the blank in it is enough to have it
    // refused.
    const std::string blank = std::string(kHost) + "/companies(c1)/purchaseOrders(o 7)";
    const std::string elsewhere = "https://elsewhere.example/api/v2.0/x(1)";
    // Rows append the refused address and as much of the reason as they want checked. Control
    // characters are escaped in the message: the carriage return and line feed appear as %0D%0A.
    const std::string notTaken = "The record was created, but its address in the service's answer is not taken: ";
    // Sources are tried in order. With a Location naming o7 and an id of o1, o7 wins; when the
    // Location holds a blank it is refused and the id gives o1. A refused SAP uri likewise gives
    // way to a good Location.
    const struct {
        const char* name;
        std::shared_ptr<const EntityDefinition> definition;
        HttpResponse reply;
        std::optional<std::string> address;
        // Left empty, it demands that no warning comes back. That covers the rows where a refused
        // address is made up for by another source, and those where the answer names no address at
        // all.
        std::string warning = {};
        std::optional<std::string> selfLink = {};  // as the reply handling took it
    } cases[] = {
        {"odata_id", definitionOf(EntityType::msDynamicsBusiness, "purchaseOrders"),
         replyOf({{"@odata.id", own}, {"id", "o1"}}), own},
        {"location_before_the_key", definitionOf(EntityType::msDynamicsBusiness, "purchaseOrders"),
         replyOf({{"id", "o1"}}, {{"Location", own}}), own},
        {"oracle_self_link", definitionOf(EntityType::oracleCloud, "purchaseOrders"),
         replyOf({{"POHeaderId", 7}, {"links", {{{"rel", "self"}, {"href", own}, {"kind", "item"}}}}}), own},
        {"sap_metadata_uri", definitionOf(EntityType::sapHanaCloud, "A_PurchaseOrder"),
         replyOf({{"d", {{"__metadata", {{"uri", own}}}, {"PurchaseOrder", "4500000026"}}}}), own},
        {"sap_location", definitionOf(EntityType::sapHanaCloud, "A_PurchaseOrder"),
         replyOf({{"d", Json::object()}}, {{"Location", own}}), own},
        {"service_now_sys_id", keyedDefinition(EntityType::serviceNow, "incident", "sys_id", "api/now/table"),
         replyOf({{"result", {{"sys_id", "46d4"}, {"number", "INC0010031"}}}}),
         std::string(kHost) + "/api/now/table/incident/46d4"},
        {"salesforce_id_without_location", definitionOf(EntityType::salesForce, "Account"),
         replyOf({{"id", "001Dn00000XYZ"}, {"success", true}, {"errors", Json::array()}}), kCollection + "/001Dn00000XYZ"},
        {"odata_id_before_location", definitionOf(EntityType::externalREST, "purchaseOrders"),
         replyOf({{"@odata.id", own}}, {{"Location", std::string(kHost) + "/other"}}), own},
        {"self_link_when_the_system_reads_none", definitionOf(EntityType::externalREST, "purchaseOrders"),
         replyOf({{"number", "7"}}), own, "", own},
        {"nothing_named", definitionOf(EntityType::sapHanaCloud, "A_PurchaseOrder"), replyOf({{"d", Json::object()}}),
         std::nullopt},
        {"salesforce_failure_names_nothing", definitionOf(EntityType::salesForce, "Account"),
         replyOf(Json::array({{{"errorCode", "REQUIRED_FIELD_MISSING"}}})), std::nullopt},
        // Addresses that are not taken.
        {"refused_location_then_the_key", definitionOf(EntityType::msDynamicsBusiness, "purchaseOrders"),
         replyOf({{"id", "o1"}}, {{"Location", blank}}), std::string(kHost) + "/companies(c1)/purchaseOrders(o1)"},
        {"refused_location_then_the_salesforce_id", definitionOf(EntityType::salesForce, "Account"),
         replyOf({{"id", "001"}}, {{"Location", elsewhere}}), kCollection + "/001"},
        {"refused_uri_then_the_location", definitionOf(EntityType::sapHanaCloud, "A_PurchaseOrder"),
         replyOf({{"d", {{"__metadata", {{"uri", elsewhere}}}}}}, {{"Location", own}}), own},
        {"another_host", definitionOf(EntityType::externalREST, "purchaseOrders"), replyOf({{"@odata.id", elsewhere}}),
         std::nullopt,
         notTaken + "the address " + elsewhere + " is not under the service's address https://bc.example/api/v2.0. " +
             "Open the record from a search to read or change it."},
        {"no_scheme", definitionOf(EntityType::sapHanaCloud, "A_PurchaseOrder"),
         replyOf({{"d", Json::object()}}, {{"Location", "httpp.example/x"}}), std::nullopt,
         notTaken + "the address httpp.example/x is no absolute http or https address"},
        {"relative_id", definitionOf(EntityType::externalREST, "purchaseOrders"), replyOf({{"@odata.id", "x(1)"}}),
         std::nullopt, notTaken + "the address x(1) is no absolute http or https address"},
        {"a_blank", definitionOf(EntityType::sapHanaCloud, "A_PurchaseOrder"),
         replyOf({{"d", {{"__metadata", {{"uri", blank}}}}}}), std::nullopt, notTaken + "the address " + blank},
        {"a_control_character", definitionOf(EntityType::oracleCloud, "purchaseOrders"),
         replyOf({{"links", {{{"rel", "self"}, {"href", own + "\r\nX: 1"}}}}}), std::nullopt,
         notTaken + "the address " + own + "%0D%0AX: 1 holds"},
        {"self_link_of_another_host", definitionOf(EntityType::externalREST, "purchaseOrders"),
         replyOf({{"number", "7"}}), std::nullopt, notTaken + "the address " + elsewhere, elsewhere},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FormHeaderPtr order = FormHeader::withEntity(std::nullopt, c.definition);
        // Stands in for an address taken before the call. If it lies under the service root it is
        // kept when the answer names none; if it points to another host it must be cleared, and
        // the warning names it.
        order->entityPath = c.selfLink;
        // The tab is built anew for each row but from the shared linesDefinition, so an address
        // written into that definition could carry over into the next row.
        lines = FormHeader::withEntity("purchaseOrderLines", linesDefinition);
        (*order->childForms)["LINES"] = lines;
        const std::optional<std::string> warning =
            addressCreatedRecord(test::session().settings(), *order, c.reply, instance, kCollection);
        EXPECT_EQ(order->entityPath, c.address);
        // The lines follow the order: with an address they go under it, and without one they keep
        // their relative path.
        EXPECT_EQ(lines->entityPath, c.address ? *c.address + "/purchaseOrderLines" : "purchaseOrderLines");
        // An expected warning is compared by its beginning, so a row may stop partway through the
        // sentence; on failure the text that came back is printed.
        if (c.warning.empty())
            EXPECT_EQ(warning, std::nullopt);
        else
            EXPECT_TRUE(warning && warning->starts_with(c.warning)) << warning.value_or("no warning");
    }
}

}  // namespace
}  // namespace plexar
