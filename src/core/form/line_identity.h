#pragma once
// How a line is known among the rows of its tab. A tab keeps its rows ("items"), and its
// line documents are built from them, anew whenever the tab is drawn anew; so a row keeps
// what tells its line:
// - a row the user added keeps the id the program gave its line, under "qvNewElementId",
//   until the service has created the line. That member is the one mark of an added row:
//   it is no value of the row, is never sent and is not shown as one;
// - any other row is known by the record it names: the "href" of its last "self" link, else
//   the address its system gives it (BackendSystem::addressOfLine), else what it holds.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "definition/app_instance.h"
#include "form/form_header.h"
#include "form/line_life.h"
#include "util/json.h"

namespace plexar {

class GlobalSettings;

// The member of an added row that keeps its line's id.
inline constexpr std::string_view kAddedLineIdMember = "qvNewElementId";

// The row becomes the row of a line the user added, known by `issuedId` (an id never issued
// before): the one place where a line starts as added. Returns the id as text.
std::string startAddedLine(Json& row, std::int64_t issuedId);

// Whether the member of a row is the id an added row keeps, rather than a value.
bool isAddedLineIdMember(std::string_view member);

// The values of the row's line: the row without the id it keeps while its line is added.
Json lineValuesOfRow(Json row);

// What tells where the rows of a tab are addressed: the settings and instance its system
// addresses them with. Without settings a row is known by its self link or what it holds.
struct LineAddressing {
    const GlobalSettings* settings = nullptr;
    const AppInstance* appInstance = nullptr;
};

// The life of the line a row of `tab` stands for: added, with its id, while the row keeps
// one; else existing, known by the record the row names.
LineLife lineLifeOfRow(const LineAddressing& at, const FormHeader& tab, const Json& row);

// The line id as far as the row names its line (its added id, self link or address); none
// for a row that names nothing of its own, which is known by what it holds alone.
std::optional<std::string> namedLineIdOfRow(const LineAddressing& at, const FormHeader& tab, const Json& row);

// The row of the line known by `id` leaves the tab's rows (its "items"); the other rows
// stay as they are.
void dropRowOfLine(const LineAddressing& at, FormHeader& tab, const std::string& id);

// The one move of a line's life once the service has answered its create: an added line of
// `tab` is one of its record's lines from then on, known by the record it holds now (the
// service's key and version, which the reply handling gave it) and changed at its own
// address, no longer sent to the collection it was made in; its row in the tab becomes that
// record, so that the line built from it again is that existing line. Nothing happens to a
// line that is not added.
void takeCreatedLine(const LineAddressing& at, FormHeader& tab, FormHeader& line);

}  // namespace plexar
