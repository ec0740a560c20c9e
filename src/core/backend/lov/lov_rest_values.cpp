/*
 * Turns a decoded reply into a display list in two steps that keep no state. The first finds the
 * array of rows, asking the back-end's system object once a type is known; the second builds one
 * object from code to text. A reply that is not an object gives no rows, and a row without its
 * code member is skipped.
 */
#include "backend/lov/lov_rest_values.h"

#include <string>
#include <vector>

#include "backend/backend_system.h"
#include "util/value_text.h"

namespace plexar {
namespace {

// Empty parts are kept: "a||b" gives three, an empty label one. After the last bar the count is
// oversized and substr stops at the end.
std::vector<std::string> labelParts(std::string_view label)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = label.find('|', start);
        parts.emplace_back(label.substr(start, bar - start));
        if (bar == std::string_view::npos)
            return parts;
        start = bar + 1;
    }
}

bool endsWithId(std::string_view name)
{
    return name.size() >= 2 && name.substr(name.size() - 2) == "Id";
}

// The flag decides on the separator, not the text's length, so a first piece that is empty still
// counts as one.
void addPiece(std::string& text, bool& hasPiece, const std::string& piece)
{
    if (hasPiece)
        text += " : ";
    text += piece;
    hasPiece = true;
}

}  // namespace

Json lovRowsOfAnswer(const Json& answer, std::optional<EntityType> type)
{
    if (!answer.is_object())
        return Json::array();
    if (!type) {
        const auto items = answer.find("items");
        return items != answer.end() && items->is_array() ? *items : Json::array();
    }
    return backendSystemOf(type).listRowsOfAnswer(answer);
}

Json lovValuesFromRows(const Json& rows, std::string_view fieldLabel, std::string_view dbFieldName)
{
    Json values = Json::object();
    const std::vector<std::string> parts = labelParts(fieldLabel);
    const std::string codeMember(dbFieldName);
    for (const Json& row : rows) {
        if (!row.is_object() || !row.contains(codeMember))
            continue;
        const std::string code = textForm(row[codeMember]);
        std::string text;
        bool hasPiece = false;
        for (const std::string& part : parts) {
            if (row.contains(part)) {
                addPiece(text, hasPiece, textForm(row[part]));
            } else if (row.size() < 4) {
                // With 3 members, {"Code":"A","Name":"Alpha","links":[]} shows "A : Alpha" for a
                // label it lacks.
                for (const auto& [name, value] : row.items())
                    if (name != "links" && !endsWithId(name))
                        addPiece(text, hasPiece, textForm(value));
            } else {
                addPiece(text, hasPiece, code);
            }
        }
        // A short row whose members were all passed over has no piece and is left out.
        if (hasPiece)
            values[code] = text;
    }
    return values;
}

}  // namespace plexar
