#include "form/line_identity.h"

#include <algorithm>
#include <unordered_map>

#include "backend/backend_system.h"
#include "session/issued_ids.h"
#include "session/session_clock.h"
#include "util/string_extension.h"
#include "util/value_text.h"

namespace plexar {
namespace {

// What the screens and the program add to a row besides the record's values: its links,
// the attachments taken out of them to be shown, the note of a failed read.
constexpr std::string_view kNotHeld[] = {"links", "attachments", "error"};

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

// The id of the existing line a row stands for: the record it names, else what it holds.
std::string existingLineIdOf(const LineAddressing& at, const FormHeader& tab, const Json& row)
{
    return namedLineIdOfRow(at, tab, row).value_or(heldValuesOf(row));
}

Json* rowsOf(FormHeader& tab)
{
    if (!tab.formData || !tab.formData->is_object())
        return nullptr;
    const auto rows = tab.formData->find("items");
    return rows != tab.formData->end() && rows->is_array() ? &*rows : nullptr;
}

// Where the line stands among the lines of its tab; none when it is not one of them.
std::optional<std::size_t> placeOf(const FormHeader& tab, const FormHeader& line)
{
    if (!tab.formLines)
        return std::nullopt;
    const FormHeaderList& lines = *tab.formLines;
    const auto found = std::ranges::find_if(lines, [&](const FormHeaderPtr& shown) { return shown.get() == &line; });
    return found == lines.end() ? std::nullopt : std::optional(static_cast<std::size_t>(found - lines.begin()));
}

// Where the row of the line stands among the tab's rows: at the line's place while the rows
// are the lines', else, for an existing line, where the row that names its record stands;
// none when no row stands for it.
std::optional<std::size_t> rowOfLine(const LineAddressing& at, FormHeader& tab, const FormHeader& line)
{
    const Json* rows = rowsOf(tab);
    if (!rows)
        return std::nullopt;
    const auto place = placeOf(tab, line);
    if (place && tab.formLines->size() == rows->size())
        return place;
    if (!line.lineLife || line.isAddedLine())
        return std::nullopt;
    for (std::size_t index = 0; index < rows->size(); ++index)
        if ((*rows)[index].is_object() && existingLineIdOf(at, tab, (*rows)[index]) == line.lineLife->id)
            return index;
    return std::nullopt;
}

}  // namespace

IssueLineId lineIdsOf(IssuedIds& ids, const SessionClock& clock)
{
    return [&ids, &clock] { return std::to_string(ids.getNextUniqueId(clock.now())); };
}

bool isNewEntry(const FormHeader& document)
{
    if (document.lineLife)
        return document.lineLife->isAdded();
    if (document.formLines && !document.formLines->empty() && document.formLines->front() &&
        document.formLines->front()->isAddedLine())
        return true;
    return document.formViewMode == FormViewMode::create;
}

std::optional<std::string> namedLineIdOfRow(const LineAddressing& at, const FormHeader& tab, const Json& row)
{
    if (auto self = selfLinkOf(row))
        return self;
    if (auto address = addressOf(at, tab, row); StringExtension::isNotNull(address))
        return address;
    return std::nullopt;
}

PreviousLines::PreviousLines(const LineAddressing& at, const FormHeader& tab, std::size_t rowCount)
    : _at(at), _tab(tab), _lines(tab.formLines ? *tab.formLines : FormHeaderList{}), _rowCount(rowCount)
{}

FormHeaderPtr PreviousLines::of(std::size_t index, const Json& row) const
{
    const FormHeaderPtr atPlace = index < _lines.size() ? _lines[index] : nullptr;
    if (atPlace && atPlace->isAddedLine() && _rowCount >= _lines.size())
        return atPlace;
    const std::optional<std::string> named = namedLineIdOfRow(_at, _tab, row);
    if (named) {
        const auto found = std::ranges::find_if(_lines, [&](const FormHeaderPtr& line) {
            return line && line->lineLife && !line->isAddedLine() && line->lineLife->id == *named;
        });
        if (found != _lines.end())
            return *found;
    }
    if (_lines.size() != _rowCount || !atPlace || atPlace->isAddedLine())
        return nullptr;
    const bool namesAnother = named && atPlace->lineLife && atPlace->lineLife->id != *named;
    return namesAnother ? nullptr : atPlace;
}

LineLife lineLifeOfRow(const LineAddressing& at, const FormHeader& tab, const Json& row, const FormHeader* previous,
                       bool rowsAreNew, const IssueLineId& issue)
{
    if (previous && previous->isAddedLine())
        return *previous->lineLife;
    if (!previous && rowsAreNew && issue)
        return {.id = issue(), .state = LineState::added};
    return {.id = existingLineIdOf(at, tab, row), .state = LineState::existing};
}

void takeLineOutOfTab(const LineAddressing& at, FormHeader& tab, const FormHeader& line)
{
    if (const auto row = rowOfLine(at, tab, line))
        rowsOf(tab)->erase(*row);
    if (tab.formLines)
        std::erase_if(*tab.formLines, [&](const FormHeaderPtr& shown) { return shown.get() == &line; });
}

void takeCreatedLine(const LineAddressing& at, FormHeader& tab, FormHeader& line)
{
    if (!line.isAddedLine())
        return;
    line.fullEntityPath.reset();
    const Json created = line.formData.value_or(Json::object());
    if (const auto row = rowOfLine(at, tab, line))
        (*rowsOf(tab))[*row] = created;
    line.lineLife = LineLife{.id = existingLineIdOf(at, tab, created), .state = LineState::existing};
}

}  // namespace plexar
