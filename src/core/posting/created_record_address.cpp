#include "posting/created_record_address.h"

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

// The address the reply names: its "@odata.id", else its Location header; none unless
// it is an http(s) address.
std::optional<std::string> answeredAddress(const Json& replyMap, const HttpResponse& reply)
{
    const Json id = replyMap.is_object() ? replyMap.value("@odata.id", Json()) : Json();
    if (id.is_string() && isWholeAddress(id.get<std::string>()))
        return id.get<std::string>();
    if (auto location = reply.header("location"); isWholeAddress(location))
        return location;
    return std::nullopt;
}

}  // namespace

void addressCreatedRecord(const GlobalSettings& settings, FormHeader& document, const HttpResponse& reply,
                          const AppInstance& instance)
{
    if (isWholeAddress(document.entityPath) || !document.entityDefinition)
        return;
    const Json replyMap = readReplyMap(reply.body);
    std::optional<std::string> address = answeredAddress(replyMap, reply);
    if (address)
        address = onInstanceOrigin(*address, instance);
    else if (replyMap.is_object())
        address = backendSystemOf(document.entityType())
                      .addressOfCreatedRecord(settings, instance, *document.entityDefinition, replyMap);
    if (!address)
        return;
    document.entityPath = address;
    if (!document.childForms)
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
