#include "backend/lov/lov_rest_values.h"

#include "definition/backend_profile.h"
#include <string>
#include <vector>

#include "backend/rest_replies.h"
#include "util/value_text.h"

namespace plexar {
namespace {

Json listUnder(const Json& map, std::string_view key)
{
    const auto found = map.find(std::string(key));
    return found != map.end() && found->is_array() ? *found : Json::array();
}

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
    if (!type)
        return listUnder(answer, "items");
    const ReplyRules& reply = backendProfileOf(type).reply;
    switch (reply.rowsPlace) {
    case RowsPlace::odataEnvelope:
        if (answer.contains("d"))
            return answer["d"].is_object() ? listUnder(answer["d"], "results") : Json::array();
        return listUnder(answer, "value");
    case RowsPlace::queryResponse:
        return answer.contains("QueryResponse") ? RestReplies::getDataFromRestResult(answer, type)["items"]
                                                : Json::array();
    case RowsPlace::member:
        break;
    }
    return reply.rowsKey.empty() ? Json::array() : listUnder(answer, reply.rowsKey);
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
                for (const auto& [name, value] : row.items())
                    if (name != "links" && !endsWithId(name))
                        addPiece(text, hasPiece, textForm(value));
            } else {
                addPiece(text, hasPiece, code);
            }
        }
        if (hasPiece)
            values[code] = text;
    }
    return values;
}

}  // namespace plexar
