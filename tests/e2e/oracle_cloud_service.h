#pragma once
// Oracle Cloud Applications' REST services played on a ServiceServer, with the path layout
// of the Fusion REST API (resources under /fscmRestApi/resources/<version>), its Basic
// login, its ADF media types and the links of its items; 404 to any other address. A
// write names only attributes of the resource and none the service keeps itself (keys,
// numbers, statuses, totals: "JBO-27008 ... is read only"); a new item may bring the items
// of its child collections under the child's name ("lines": [...]), and an item gets new
// child items posted to its child collection, neither with a line number another line of
// the item has nor without a quantity; a write without a JSON object is refused; a change
// goes to an item, never to a collection (405).
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "e2e/service_server.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar::test {

inline const std::string kOracleRoot = "/fscmRestApi/resources/11.13.18.05";
inline const std::string kOracleCollectionType = "application/vnd.oracle.adf.resourcecollection+json";
inline const std::string kOracleItemType = "application/vnd.oracle.adf.resourceitem+json";

// Each resource: the attribute that keys its items, its items, the attributes the service
// keeps itself, and its child collections with their items by the key of their parent item.
const Json& oracleResources();

// The service: its records change with the writes it takes.
class OracleCloudService {
public:
    OracleCloudService();

    // The service writes its child links with this scheme, host and port.
    void nameItselfInChildLinks(std::string host);
    Json items(const std::string& resource) const;
    // The resource holds these items alone from now on, keyed 1, 2, ... in their order.
    void holdItems(const std::string& resource, const std::vector<Json>& items);
    // The rows of the item's child collection; none when the item has none.
    Json children(const std::string& resource, const std::string& key, const std::string& child) const;

    ServiceServer server;

private:
    std::string itemHref(const std::string& resource, const Json& item) const;
    Json withLinks(Json item, const std::string& resource) const;
    FakeReply page(const RecordedRequest& request, const Json& rows, const std::string& href,
                   const std::function<Json(Json)>& linked) const;
    FakeReply collection(const RecordedRequest& request, const std::string& resource) const;
    FakeReply childCollection(const RecordedRequest& request, const std::string& resource, const std::string& key,
                              const std::string& child) const;
    std::optional<std::size_t> indexOf(const std::string& resource, const std::string& key) const;
    FakeReply item(const std::string& resource, const std::string& key) const;
    // The record of a write of `resource` (its items like `sample`), when the service takes it.
    static Result<Json> writtenRecord(const RecordedRequest& request, const Json& sample, const Json& readOnly,
                                      const std::string& resource);
    // The items of the new record's child collections, each taken as its child takes a write.
    Result<Json> childItems(Json& record, const std::string& resource) const;
    // A new item of a child collection (`child` as the resource describes it), beside the
    // items its parent holds (`siblings`): keyed anew, with the values the service assigns.
    Result<Json> childItem(const RecordedRequest& request, const Json& child, const Json& siblings,
                           const std::string& name) const;
    FakeReply createChild(const RecordedRequest& request, const std::string& resource, const std::string& key,
                          const std::string& child);
    FakeReply create(const RecordedRequest& request, const std::string& resource);
    FakeReply update(const RecordedRequest& request, const std::string& resource, const std::string& key);
    FakeReply updateChild(const RecordedRequest& request, const std::string& resource, const std::string& key,
                          const std::string& child, const std::string& childKey);
    FakeReply remove(const std::string& resource, const std::string& key);

    mutable std::mutex _mutex;
    Json _resources = oracleResources();
    std::string _childLinkHost;
};

}  // namespace plexar::test
