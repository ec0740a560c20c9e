#include "form/created_record_address.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "backend/answered_address.h"
#include "backend/backend_system.h"
#include "form/reply_handling.h"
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

std::optional<std::string> addressCreatedRecord(const GlobalSettings& settings, FormHeader& document,
                                                const HttpResponse& reply, const AppInstance& instance,
                                                const std::string& collectionUrl)
{
    if (!document.entityDefinition)
        return std::nullopt;
    const Json replyMap = readReplyMap(reply.body);
    const std::optional<std::string> location = reply.header("location");
    // The reply handling took the answer's "self" link as the entity path: it is the
    // record's address only when the system reads none of its own and it is taken too.
    const std::optional<std::string> selfLink = std::exchange(document.entityPath, std::nullopt);
    Result<std::optional<std::string>> found = backendSystemOf(document.entityType())
                                                   .addressOfCreatedRecord({.settings = settings,
                                                                            .instance = instance,
                                                                            .definition = *document.entityDefinition,
                                                                            .reply = replyMap,
                                                                            .location = location,
                                                                            .collectionUrl = collectionUrl});
    if (found && !*found)
        found = firstAnsweredRecordAddress({selfLink.value_or("")}, instance);
    if (!found)
        return "The record was created, but its address in the service's answer is not taken: " + found.error() +
               ". Open the record from a search to read or change it.";
    if (!*found)
        return std::nullopt;
    const std::string address = std::move(**found);
    document.entityPath = address;
    if (!document.childForms || linksItsChildren(replyMap))
        return std::nullopt;
    for (auto& [key, child] : *document.childForms) {
        if (!child || !child->entityDefinition || isWholeAddress(child->entityDefinition->entityPath))
            continue;
        const std::string collection = joinUrl({address, child->entityDefinition->entityPath.value_or("")});
        moveUnder(*child, collection);
        child->entityPath = collection;
        if (child->formLines)
            for (const FormHeaderPtr& line : *child->formLines)
                if (line)
                    moveUnder(*line, collection);
    }
    return std::nullopt;
}

}  // namespace plexar
