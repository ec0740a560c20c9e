// Which entries of a back-end record are its bookkeeping, never shown as data.
#include "util/service_keys.h"

#include <gtest/gtest.h>

namespace plexar {
namespace {

TEST(ServiceKeysTest, BookkeepingKeysAndLinksOnlyToDeferredDataAreNotShown)
{
    struct Case {
        const char* name;
        const char* key;
        Json value;
        bool hidden;
    };
    // OData leaves a navigation property that was not expanded as such an object, a link without
    // data; an expanded one carries its records under results and has to stay visible.
    const Json deferred = {{"__deferred", {{"uri", "https://sap.test/A_PurchaseOrder('1')/to_Item"}}}};
    const Case cases[] = {
        {"odata_metadata", "__metadata", {{"uri", "u"}, {"type", "T"}}, true},
        {"any_double_underscore_key", "__count", "3", true},
        {"odata_v4_version", "@odata.etag", "W/\"JzE1OzI7Jw==\"", true},
        {"odata_v4_context", "@odata.context", "https://bc.test/$metadata#purchaseOrders", true},
        {"annotation_of_a_property", "number@odata.type", "#Int64", false},
        {"deferred_navigation_property", "to_PurchaseOrderItem", deferred, true},
        {"deferred_under_any_key", "Items", deferred, true},
        {"expanded_navigation_property", "to_PurchaseOrderItem", {{"results", Json::array({{{"Item", "10"}}})}},
         false},
        {"deferred_beside_data", "to_Item", {{"__deferred", {{"uri", "u"}}}, {"Item", "10"}}, false},
        {"text_naming_a_deferred_link", "Note", "__deferred", false},
        {"plain_value", "Supplier", "17300001", false},
        {"single_underscore_key", "_to_Item", "x", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isServiceEntry(c.key, c.value), c.hidden) << c.name;
}

}  // namespace
}  // namespace plexar
