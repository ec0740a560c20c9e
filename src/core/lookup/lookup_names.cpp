/*
 * Converts lookup column names between their plain and "vv" forms, and uses both forms to list the
 * fields a picked row may fill. The prefix test is case-sensitive.
 */
#include "lookup/lookup_names.h"

#include <algorithm>

#include "util/text_basics.h"

namespace plexar {
namespace {

constexpr std::string_view kPrefix = "vv";

bool hasPrefix(std::string_view name)
{
    return name.starts_with(kPrefix);
}

}  // namespace

std::string plainColumnOf(std::string_view name)
{
    if (!hasPrefix(name))
        return std::string(name);
    return withSmallFirstLetter(name.substr(kPrefix.size()));
}

std::string vvColumnOf(std::string_view name)
{
    // The empty name must return early, since substr(1) on it would throw.
    if (hasPrefix(name) || name.empty())
        return std::string(name);
    std::string form(kPrefix);
    form += toUpperText(name.substr(0, 1));
    form += name.substr(1);
    return form;
}

std::vector<std::string> copyNamesOf(std::string_view labelColumns, const Json& pickedRow)
{
    const std::vector<std::string> entries = splitText(labelColumns, "|");
    std::vector<std::string> names;
    const bool addAll = std::find(entries.begin(), entries.end(), "QV_ADD_ALL") != entries.end();
    if (addAll && pickedRow.is_object())
        for (const auto& column : pickedRow.items())
            names.push_back(column.key());
    for (const std::string& entry : entries) {
        // Drops the empty entries that "ab||cd" yields, and one-letter entries as well.
        if (entry.size() < 2)
            continue;
        // "calendarName" adds "vvCalendarName" and "calendarName". Names already added from the
        // row are not filtered out, so the list can hold duplicates.
        names.push_back(vvColumnOf(entry));
        names.push_back(plainColumnOf(entry));
    }
    return names;
}

}  // namespace plexar
