#include "posting/created_record_address.h"

#include <algorithm>
#include <memory>

#include "backend/request_origin.h"
#include "backend/backend_system.h"
#include "posting/reply_handling.h"
#include "session/session.h"
#include "util/uri.h"
#include "util/url_join.h"

namespace plexar {
namespace {

// The document's rows go to `collection` from now on. The definition is a copy: the one
// it had may be shared with the menu path it came from.
void moveUnder(FormHeader& document, const std::string& collection)
{
    if (!document.entityDefinition || isWholeAddress(document.entityDefinition->entityPath))
        return;
    auto moved = std::make_shared<EntityDefinition>(EntityDefinition::withCopy(*document.entityDefinition));
    moved->entityPath = collection;
    moved->initialEntityPath = collection;
    document.entityDefinition = std::move(moved);
}

// Whether the answer links the record's child collections itself ({"rel": "child"} among
// its links): its children are where those links say, not under the record's address.
bool linksItsChildren(const Json& replyMap)
{
    const Json links = replyMap.is_object() ? replyMap.value("links", Json()) : Json();
    return links.is_array() && std::ranges::any_of(links, [](const Json& link) {
               return link.is_object() && link.value("rel", Json()) == "child";
           });
}

}  // namespace

void addressCreatedRecord(const GlobalSettings& settings, FormHeader& document, const HttpResponse& reply,
                          const AppInstance& instance, const std::string& collectionUrl)
{
    if (!document.entityDefinition)
        return;
    const Json replyMap = readReplyMap(reply.body);
    const std::optional<std::string> location = reply.header("location");
    std::optional<std::string> address = backendSystemOf(document.entityType())
                                             .addressOfCreatedRecord({.settings = settings,
                                                                      .instance = instance,
                                                                      .definition = *document.entityDefinition,
                                                                      .reply = replyMap,
                                                                      .location = location,
                                                                      .collectionUrl = collectionUrl});
    if (!address)
        return;
    address = onInstanceOrigin(*address, instance);
    document.entityPath = address;
    if (!document.childForms || linksItsChildren(replyMap))
        return;
    for (auto& [key, child] : *document.childForms) {
        if (!child || !child->entityDefinition || isWholeAddress(child->entityDefinition->entityPath))
            continue;
        const std::string collection = joinUrl({*address, child->entityDefinition->entityPath.value_or("")});
        moveUnder(*child, collection);
        child->entityPath = collection;
        if (child->formLines)
            for (const FormHeaderPtr& line : *child->formLines)
                if (line)
                    moveUnder(*line, collection);
    }
}

}  // namespace plexar
