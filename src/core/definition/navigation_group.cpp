/*
 * Turns stored navigation group rows into records and records into text. The field table drives
 * the base class's generic conversions, while fromRepositoryRow reads a row by hand in a fixed
 * order: sequence, then id, then the four texts. The first value of the wrong kind ends it with an
 * error, so a half-filled group is not returned.
 */
#include "definition/navigation_group.h"

#include <array>
#include <charconv>
#include <utility>

#include "definition/record_layout.h"
#include "util/common_utils.h"
#include "util/json_text.h"
#include "util/string_extension.h"
#include "util/text_basics.h"
#include "util/value_text.h"

namespace plexar {
namespace navigation_group_layout {

constexpr RecordField<NavigationGroup> kFields[] = {
    {"id", &NavigationGroup::id},
    {"group_name", &NavigationGroup::groupName},
    {"group_code", &NavigationGroup::groupCode},
    {"description", &NavigationGroup::description},
    {"sequence", &NavigationGroup::sequence},
    {"icon", &NavigationGroup::icon},
};

constexpr RecordLayout<NavigationGroup> kLayout{kFields, TableDescription::fullTable};

}  // namespace navigation_group_layout

namespace {

// The text columns of the strict reader; id and sequence have checks of their own. A new text
// column belongs here as well as in kFields, or fromRepositoryRow leaves it empty.
constexpr std::array<std::pair<const char*, std::optional<std::string> NavigationGroup::*>, 4> kRowTextColumns = {{
    {"group_name", &NavigationGroup::groupName},
    {"group_code", &NavigationGroup::groupCode},
    {"description", &NavigationGroup::description},
    {"icon", &NavigationGroup::icon},
}};

Json valueAt(const Json& row, const char* key)
{
    // A missing key and a row that is not an object both read as null, so callers need a single
    // test for absence.
    return row.is_object() && row.contains(key) ? row[key] : Json();
}

std::string typeError(const char* key, const Json& value, const char* expected)
{
    return "type error: \"" + std::string(key) + "\" holds " + jsonText(value) + " where " + expected
        + " or null is expected";
}

Result<std::int64_t> storedSequence(const Json& value)
{
    if (value.is_null() || !CommonUtils::isNumeric(value))
        return NavigationGroup::kDefaultSequence;
    const std::string text = textForm(value);
    if (const auto number = parseWholeNumber(text))
        return *number;
    return Error{"format error: \"sequence\" holds " + text + ", not a whole number"};
}
}  // namespace

// Copied from a constexpr value, so it is set before any dynamic initializer can build a group,
// whose base constructor reads it.
const RecordLayout<NavigationGroup> NavigationGroup::kLayout = navigation_group_layout::kLayout;
// The base's member definitions come from record_layout.h, so they are compiled here for the
// sources that see only the class.
template struct TableRecord<NavigationGroup>;

Result<NavigationGroup> NavigationGroup::fromRepositoryRow(const Json& row)
{
    NavigationGroup group;
    const auto storedOrder = storedSequence(valueAt(row, "sequence"));
    if (!storedOrder)
        return Error{storedOrder.error()};
    group.sequence = *storedOrder;

    const Json id = valueAt(row, "id");
    if (!id.is_null() && !id.is_number_integer())
        return Error{typeError("id", id, "an integer")};
    if (!id.is_null())
        group.id = id.get<std::int64_t>();

    for (const auto& [key, member] : kRowTextColumns) {
        const Json value = valueAt(row, key);
        if (!value.is_null() && !value.is_string())
            return Error{typeError(key, value, "a text")};
        if (value.is_string())
            group.*member = value.get<std::string>();
    }
    return group;
}

// Like the textual form of the other records, but without the table metadata.
std::string NavigationGroup::toString() const
{
    const Json columns = writeRecordFields<NavigationGroup>(*this, kLayout.fields);
    std::string fields;
    for (const auto& [column, value] : columns.items()) {
        // group_name prints as groupName; a column with no camelCase form keeps its own name.
        fields += (fields.empty() ? "" : ", ") + StringExtension::snakeToCamelCase(column).value_or(column)
            + ": " + textForm(value);
    }
    return std::string(kClassName) + "{" + fields + "}";
}

}  // namespace plexar
