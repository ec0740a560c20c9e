/*
 * Works out the key under which a new record carries each child tab's rows: nameChildMembers
 * checks the system's write profile, then stores childCollectionName's result in every child
 * present.
 */
#include "form/child_member.h"

#include "backend/backend_system.h"
#include "util/string_extension.h"
#include "util/uri.h"

namespace plexar {

std::string childCollectionName(const FormHeader& parent, const FormHeader& child)
{
    // The name the child's menu path gives the collection under its parent, when it gives one.
    if (child.entityDefinition && StringExtension::isNotNull(child.entityDefinition->pathUrlAsChild))
        return *child.entityDefinition->pathUrlAsChild;
    // Presence decides, not content: an entityPath that is set but empty still keeps the
    // definition's path from being used.
    std::string path;
    if (isWholeAddress(child.fullEntityPath))
        path = *child.fullEntityPath;
    else if (child.entityPath)
        path = *child.entityPath;
    else if (child.entityDefinition)
        path = child.entityDefinition->entityPath.value_or("");
    std::string name = lastPathSegment(path);
    const auto& parentDefinition = parent.entityDefinition;
    // Parent path "orders" gives the prefix "orders-", so "orders-lines" becomes "lines". Without
    // a parent path the prefix is "-" or empty, and the size test leaves the name whole.
    const std::string parentPrefix = parentDefinition ? parentDefinition->entityPath.value_or("") + "-" : "";
    if (parentPrefix.size() > 1 && name.starts_with(parentPrefix))
        name.erase(0, parentPrefix.size());
    return name;
}

void nameChildMembers(FormHeader& record)
{
    if (!backendSystemOf(record.entityType()).profile().write.linesNamedByService ||
        !record.childForms)
        return;
    for (auto& [key, child] : *record.childForms)
        if (child)
            child->memberInParent = childCollectionName(record, *child);
}

}  // namespace plexar
