#include "form/line_identity.h"

#include "backend/backend_system.h"
#include "util/string_extension.h"
#include "util/value_text.h"

namespace plexar {
namespace {

// What the screens and the program add to a row besides the record's values: its links,
// the attachments taken out of them to be shown, the note of a failed read.
constexpr std::string_view kNotHeld[] = {"links", "attachments", "error"};

std::optional<std::string> addedLineId(const Json& row)
{
    if (!row.is_object())
        return std::nullopt;
    const auto id = row.find(kAddedLineIdMember);
    if (id == row.end() || !StringExtension::isNotNull(*id))
        return std::nullopt;
    return textForm(*id);
}

std::optional<std::string> selfLinkOf(const Json& row)
{
    std::optional<std::string> self;
    const auto links = row.is_object() ? row.find("links") : row.end();
    if (!row.is_object() || links == row.end() || !links->is_array())
        return self;
    for (const Json& link : *links)
        if (link.is_object() && link.value("rel", Json()) == "self" && StringExtension::isNotNull(link.value("href", Json())))
            self = textForm(link["href"]);
    return self;
}

std::optional<std::string> addressOf(const LineAddressing& at, const FormHeader& tab, const Json& row)
{
    if (!at.settings || !tab.entityDefinition)
        return std::nullopt;
    return backendSystemOf(tab.entityType()).addressOfLine(*at.settings, at.appInstance, *tab.entityDefinition, row);
}

// A row that names nothing of its own is known by the values it holds.
std::string heldValuesOf(const Json& row)
{
    if (!row.is_object())
        return "held:" + row.dump();
    Json held = row;
    for (std::string_view member : kNotHeld)
        held.erase(std::string(member));
    return "held:" + held.dump();
}

Json* rowsOf(FormHeader& tab)
{
    if (!tab.formData || !tab.formData->is_object())
        return nullptr;
    const auto rows = tab.formData->find("items");
    return rows != tab.formData->end() && rows->is_array() ? &*rows : nullptr;
}

// The row among the tab's rows of the line known by `id`; null when none is.
Json* rowOfLine(const LineAddressing& at, FormHeader& tab, const std::string& id)
{
    Json* rows = rowsOf(tab);
    if (!rows)
        return nullptr;
    for (Json& row : *rows)
        if (row.is_object() && lineLifeOfRow(at, tab, row).id == id)
            return &row;
    return nullptr;
}

}  // namespace

std::string startAddedLine(Json& row, std::int64_t issuedId)
{
    const std::string id = std::to_string(issuedId);
    row[std::string(kAddedLineIdMember)] = id;
    return id;
}

bool isAddedLineIdMember(std::string_view member)
{
    return member == kAddedLineIdMember;
}

Json lineValuesOfRow(Json row)
{
    if (row.is_object())
        row.erase(std::string(kAddedLineIdMember));
    return row;
}

std::optional<std::string> namedLineIdOfRow(const LineAddressing& at, const FormHeader& tab, const Json& row)
{
    if (auto added = addedLineId(row))
        return added;
    if (auto self = selfLinkOf(row))
        return self;
    if (auto address = addressOf(at, tab, row); StringExtension::isNotNull(address))
        return address;
    return std::nullopt;
}

LineLife lineLifeOfRow(const LineAddressing& at, const FormHeader& tab, const Json& row)
{
    if (auto added = addedLineId(row))
        return {.id = std::move(*added), .state = LineState::added};
    return {.id = namedLineIdOfRow(at, tab, row).value_or(heldValuesOf(row)), .state = LineState::existing};
}

void dropRowOfLine(const LineAddressing& at, FormHeader& tab, const std::string& id)
{
    Json* rows = rowsOf(tab);
    if (!rows)
        return;
    for (auto row = rows->begin(); row != rows->end(); ++row)
        if (row->is_object() && lineLifeOfRow(at, tab, *row).id == id) {
            rows->erase(row);
            return;
        }
}

void takeCreatedLine(const LineAddressing& at, FormHeader& tab, FormHeader& line)
{
    if (!line.isAddedLine())
        return;
    line.fullEntityPath.reset();
    const Json created = lineValuesOfRow(line.formData.value_or(Json::object()));
    if (Json* row = rowOfLine(at, tab, line.lineLife->id))
        *row = created;
    line.lineLife = lineLifeOfRow(at, tab, created);
}

}  // namespace plexar
