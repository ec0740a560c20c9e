#include "posting/created_record_address.h"

#include <memory>

#include "util/back_end_kinds.h"
#include "util/common_utils.h"
#include "util/url_join.h"

namespace plexar {
namespace {

bool isAddress(const std::optional<std::string>& path)
{
    return path && path->starts_with("http");
}

// The document's rows go to `collection` from now on. The definition is a copy: the one
// it had may be shared with the menu path it came from.
void moveUnder(FormHeader& document, const std::string& collection)
{
    if (!document.entityDefinition || isAddress(document.entityDefinition->entityPath))
        return;
    auto moved = std::make_shared<EntityDefinition>(EntityDefinition::withCopy(*document.entityDefinition));
    moved->entityPath = collection;
    moved->initialEntityPath = collection;
    document.entityDefinition = std::move(moved);
}

}  // namespace

void addressCreatedRecord(FormHeader& document, const Json& replyMap, const AppInstance& instance)
{
    if (!isDynamicsKind(document.entityType()) || isAddress(document.entityPath) || !replyMap.is_object())
        return;
    const auto address = CommonUtils::getRecordUrlForDynamics(instance, *document.entityDefinition, replyMap);
    if (!address)
        return;
    document.entityPath = address;
    if (!document.childForms)
        return;
    for (auto& [key, child] : *document.childForms) {
        if (!child || !child->entityDefinition || isAddress(child->entityDefinition->entityPath))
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
