/*
 * Groups report rows by the text of their first value in one pass.
 */
#include "output/report_row_groups.h"

#include <map>

#include "util/value_text.h"

namespace plexar {

std::vector<ReportRowGroup> groupRowsByFirstEntry(const Json& rows)
{
    std::vector<ReportRowGroup> groups;
    if (!rows.is_array())
        return groups;
    // Holds indexes rather than pointers, since these stay valid while the groups vector grows.
    std::map<std::string, std::size_t, std::less<>> positionOf;
    for (const Json& row : rows) {
        if (!row.is_object() || row.empty())
            continue;
        std::string key = textForm(row.begin().value());
        // The map copies the key, so it can still be moved into the new group.
        auto [entry, isNew] = positionOf.try_emplace(key, groups.size());
        if (isNew)
            groups.push_back({std::move(key)});
        groups[entry->second].rows.push_back(row);
    }
    return groups;
}

}  // namespace plexar
