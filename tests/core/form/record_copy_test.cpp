// What "Copy Form" carries into the new record's rows, system by system: the values the
// user chose, never the service's own members (its keys, links, statuses, totals, audit
// values), whether or not the rows have field definitions.
#include "form/record_copy.h"

#include <gtest/gtest.h>

#include "form/child_member.h"

#include "support/test_services.h"

namespace plexar {
namespace {

// An empty `fields` leaves the definition's field list unset, which is how the cases express a tab
// without field definitions. The result is not const, so a test can still fill in further paths.
std::shared_ptr<EntityDefinition> copyDefinitionOf(EntityType type, std::string path,
                                                   std::vector<MenuFormField> fields = {})
{
    auto definition =
        std::make_shared<EntityDefinition>(EntityDefinition::noParams({.entityPath = path, .entityType = type}));
    if (!fields.empty())
        definition->formFields = std::make_shared<const std::vector<MenuFormField>>(std::move(fields));
    return definition;
}

// Both flags matter. A key that is also read-only loses its value in the copy, while one that the
// user may write, such as `dataAreaId` in the cases below, keeps it.
MenuFormField serviceKey(std::string name)
{
    return MenuFormField(std::move(name), {.isReadonly = true, .isPrimaryKey = true});
}

// `recordFields` and `lineFields` are kept apart because a line can repeat the key of its record:
// where the tab has no definitions, the record's are all there is to name that key.
struct RowCase {
    const char* name;
    EntityType type;
    std::vector<MenuFormField> recordFields;  // the copied record's
    std::vector<MenuFormField> lineFields;    // its line tab's; none where the tab has no definitions
    Json line;                                // a line as the service answered it
    Json copied;                              // what the copy's line holds
};

TEST(RecordCopy, ACopiedLineCarriesNoneOfTheServicesOwnMembers)
{
    // The address ends in 41, the same value as the line's RequisitionLineId, which the copy
    // drops. ItemId also looks like a key by its name, but its 7 is a chosen value and stays.
    const Json oracleSelf = {{"rel", "self"},
                             {"href", "https://h/fscmRestApi/resources/11.13.18.05/purchaseRequisitions/400/child/lines/41"},
                             {"name", "lines"},
                             {"kind", "item"}};
    // Dropped and null are different outcomes. The record's key repeated in a line stays as a null
    // member: RequisitionHeaderId, PurchaseOrder and PurchaseOrderNumber. The line's `sys_id` and
    // `Id` vanish altogether, as do links, audit values and the total. Line numbers stay, even
    // LineNumber in the third case, which is a primary key but not read-only. The SAP item also
    // loses `to_PurchaseOrder`, which would still point at the source order.
    const RowCase cases[] = {
        {"oracle_requisition_line_without_field_definitions", EntityType::oracleCloud,
         {serviceKey("RequisitionHeaderId")}, {},
         {{"RequisitionLineId", 41}, {"RequisitionHeaderId", 400}, {"LineNumber", 1}, {"LineStatus", "APPROVED"},
          {"ItemDescription", "Laptop"}, {"Quantity", 2}, {"ItemId", 7}, {"TotalTax", 12.5},
          {"CreationDate", "2024-05-02"}, {"CreatedBy", "CASEY"}, {"LastUpdateLogin", "E1"},
          {"links", {oracleSelf}}},
         {{"RequisitionHeaderId", nullptr}, {"LineNumber", 1}, {"ItemDescription", "Laptop"}, {"Quantity", 2},
          {"ItemId", 7}}},
        {"sap_item_without_its_link_to_the_source_order", EntityType::sapHanaCloud, {serviceKey("PurchaseOrder")}, {},
         {{"__metadata", {{"uri", "https://h/A_PurchaseOrderItem(PurchaseOrder='1',PurchaseOrderItem='10')"}}},
          {"PurchaseOrder", "4500000001"}, {"PurchaseOrderItem", "10"}, {"Material", "TG11"},
          {"to_PurchaseOrder", {{"__deferred", {{"uri", "https://h/A_PurchaseOrderItem(...)/to_PurchaseOrder"}}}}},
          {"CreatedByUser", "CC_USER"}},
         {{"PurchaseOrder", nullptr}, {"PurchaseOrderItem", "10"}, {"Material", "TG11"}}},
        {"finance_operations_line_keeps_its_company", EntityType::msDynamics,
         {MenuFormField("dataAreaId", {.isPrimaryKey = true}), serviceKey("PurchaseOrderNumber")},
         {MenuFormField("dataAreaId", {.isPrimaryKey = true}), serviceKey("PurchaseOrderNumber"),
          MenuFormField("LineNumber", {.isPrimaryKey = true}), MenuFormField("ItemNumber")},
         {{"@odata.etag", "W/\"1\""}, {"dataAreaId", "usmf"}, {"PurchaseOrderNumber", "00000101"}, {"LineNumber", 1},
          {"ItemNumber", "D0001"}},
         {{"dataAreaId", "usmf"}, {"PurchaseOrderNumber", nullptr}, {"LineNumber", 1}, {"ItemNumber", "D0001"}}},
        {"service_now_row_without_field_definitions", EntityType::serviceNow, {serviceKey("sys_id")}, {},
         {{"sys_id", "46d4"}, {"number", "TASK0001"}, {"sys_created_on", "2024-05-02"}, {"sys_mod_count", "3"},
          {"short_description", "Call back"}},
         {{"short_description", "Call back"}}},
        {"quick_books_line_inside_the_record", EntityType::quickBooks, {serviceKey("Id")}, {},
         {{"Id", "1"}, {"LineNum", 1}, {"Amount", 275.0}, {"DetailType", "SalesItemLineDetail"}},
         {{"LineNum", 1}, {"Amount", 275.0}, {"DetailType", "SalesItemLineDetail"}}},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Record and lines get the same system type, so a row is judged by one system's rules
        // throughout. The record's own data stays empty, which leaves the line as the thing under
        // test.
        auto record = FormHeader::withEntity("https://h/records/1", copyDefinitionOf(c.type, "records", c.recordFields));
        record->formData = Json::object();
        auto lines = FormHeader::withEntity("lines", copyDefinitionOf(c.type, "lines", c.lineFields));
        lines->formData = Json{{"items", {c.line}}};
        (*record->childForms)["LINES"] = lines;

        const FormHeaderPtr copy = newRecordFrom(*record, CopiedValues::copied);
        // The whole row is compared, so a service member that slips through fails the case, and so
        // does a user value that gets lost. The child form must also keep its key "LINES" in the
        // copy.
        EXPECT_EQ(copy->childForms->at("LINES")->formData, (Json{{"items", {c.copied}}}));
        EXPECT_EQ(lines->formData->at("items")[0], c.line) << "the source's line stays as it was";
    }
}

// A collection's address ending in "/" names the same collection: the copy's lines go
// into the new record under that collection's name, never under an empty one.
TEST(RecordCopy, ATrailingSlashDoesNotChangeWhichCollectionTheLinesGoIn)
{
    // The second address ends in two slashes and a query. The name has to be the last segment that
    // is not empty, once the query is set aside: "lines" in both cases.
    for (const std::string address : {"https://h/resources/purchaseOrders/1/child/lines/",
                                      "https://h/resources/purchaseOrders/1/child/lines//?limit=25"}) {
        SCOPED_TRACE(address);
        auto record =
            FormHeader::withEntity("https://h/resources/purchaseOrders/1", copyDefinitionOf(EntityType::oracleCloud, "purchaseOrders"));
        record->formData = Json::object();
        auto lineDefinition = copyDefinitionOf(EntityType::oracleCloud, address);
        // The address is put in the definition's two paths and in the form's own, so the slash is
        // met whichever of them the copy takes the name from.
        lineDefinition->initialEntityPath = address;
        auto lines = FormHeader::withEntity(address, lineDefinition);
        lines->fullEntityPath = address;
        lines->formData = Json{{"items", {{{"Quantity", 5}}}}};
        (*record->childForms)["ORA_PURCHASE_ORDER_LINES"] = lines;

        const FormHeaderPtr copied = newRecordFrom(*record, CopiedValues::copied)->childForms->at("ORA_PURCHASE_ORDER_LINES");
        // The name must agree in three places: the member the copy's lines are sent under, the
        // path in the copy's definition, and what `childCollectionName` finds for the source form.
        // An empty name in any of them would separate the lines from their collection.
        EXPECT_EQ(copied->memberInParent, "lines");
        EXPECT_EQ(copied->entityDefinition->entityPath, "lines");
        EXPECT_EQ(childCollectionName(*record, *lines), "lines");
    }
}

}  // namespace
}  // namespace plexar
