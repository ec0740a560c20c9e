/*
 * Turns a tab document into the rows its tab draws, then sorts each row's links into attachments
 * and others. The two steps are separate calls: the rows come back as a copy, and addAttachment
 * changes that copy in place.
 */
#include "form_model/tab_rows.h"

#include <stdexcept>

#include "util/text_basics.h"

namespace plexar {
namespace {

bool isActionsTab(const FormTabTitle& tab)
{
    return tab.name && toLowerText(*tab.name) == "actions";
}

// An action header, when present, supplies all the values and its missing ones become null; only
// an action without a header falls back to "GET" and "MANUAL".
Json actionLinkOf(const FormEntityAction& action)
{
    const auto text = [](const std::optional<std::string>& value) { return value ? Json(*value) : Json(); };
    if (const auto& header = action.actionHeader)
        return {{"href", text(header->actionPath)}, {"name", text(header->actionName)}, {"rel", "action"},
                {"actionType", text(header->actionType)}, {"actionMethod", text(header->actionMethod)}};
    return {{"href", text(action.link)},
            {"name", text(action.name)},
            {"kind", text(action.kind)},
            {"rel", "action"},
            {"actionType", action.actionType ? Json(*action.actionType) : Json("GET")},
            {"actionMethod", "MANUAL"}};
}

}  // namespace

Json TabRows::getAndSetItems(const FormHeader* formHeader, const FormTabTitle& formTabTitle)
{
    if (!formHeader)
        return nullptr;
    const auto& data = formHeader->formData;
    // The value under "items" is returned as it stands, list or not, so the caller has to check
    // its shape.
    if (data && data->is_object() && data->contains("items") && formTabTitle.name && !isActionsTab(formTabTitle))
        return (*data)["items"];
    if (!isActionsTab(formTabTitle))
        return Json::array({data.value_or(Json())});
    Json links = Json::array();
    if (formHeader->formEntityActions)
        for (const FormEntityAction& action : *formHeader->formEntityActions)
            links.push_back(actionLinkOf(action));
    // All the links share one row, which is there even when the document has no actions; its
    // "links" are then an empty array.
    return Json::array({{{"links", std::move(links)}}});
}

void TabRows::addAttachment(Json& rows)
{
    if (!rows.is_array())
        return;
    for (Json& row : rows) {
        if (!row.is_object() || row.contains("attachments") || !row.contains("links") || !row["links"].is_array())
            continue;
        Json others = Json::array();
        Json attachments = Json::array();
        for (Json& link : row["links"]) {
            if (!link.is_object())
                throw std::invalid_argument("A link of the row is not a map");
            (link.value("group", Json()) == "attachment" ? attachments : others).push_back(std::move(link));
        }
        row["links"] = std::move(others);
        row["attachments"] = std::move(attachments);
    }
}

}  // namespace plexar
