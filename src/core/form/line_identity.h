#pragma once
// How a line is known among the rows of its tab. A tab keeps its rows ("items"), and its
// line documents are built from them, anew whenever they no longer match the rows; so:
// - a line the program starts as added (one the user adds, one of a record not made yet, the
//   first of a tab the service holds no rows of) carries its id and its life in its document
//   alone (FormHeader::lineLife), never in its row: whatever a row holds, nothing in it makes
//   its line an added one. The program puts the row of an added line at the end of the tab's
//   rows and takes it out together with its line, so a line built anew finds the added line
//   it stands for at its own place;
// - any other row is known by the record it names: the "href" of its last "self" link, else
//   the address its system gives it (BackendSystem::addressOfLine), else what it holds.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "definition/app_instance.h"
#include "form/form_header.h"
#include "form/line_life.h"
#include "util/json.h"

namespace plexar {

class GlobalSettings;
class IssuedIds;
class SessionClock;

// What tells where the rows of a tab are addressed: the settings and instance its system
// addresses them with. Without settings a row is known by its self link or what it holds.
struct LineAddressing {
    const GlobalSettings* settings = nullptr;
    const AppInstance* appInstance = nullptr;
};

// Gives the id of a line the program starts as added: one never given before.
using IssueLineId = std::function<std::string()>;

// The ids of the session's issued ids, taken at the clock's time. Both must outlive it.
IssueLineId lineIdsOf(IssuedIds& ids, const SessionClock& clock);

// Whether a save creates the document rather than changes it: a line by its life, a
// document whose first line is added (a child form the lines of a new line share) as that
// line, any other (the record, a child form) while its form is in create mode. Every step
// of a save asks this: whether the document may go out, as one form or field by field, what
// its changes hold, and what its answer makes of it.
bool isNewEntry(const FormHeader& document);

// The line id as far as the row names its line (its self link or address); none for a row
// that names nothing of its own, which is known by what it holds alone.
std::optional<std::string> namedLineIdOfRow(const LineAddressing& at, const FormHeader& tab, const Json& row);

// The lines a tab had before its lines are built anew from its rows, each found again for
// the row it stands for: an added line at its own place, while the rows have not become
// fewer than the lines were; any other by the record its row names, else at its place
// while the rows are as many as the lines were.
class PreviousLines {
public:
    PreviousLines(const LineAddressing& at, const FormHeader& tab, std::size_t rowCount);

    // The line the row at `index` stood for; none for a row new to the tab.
    FormHeaderPtr of(std::size_t index, const Json& row) const;

private:
    LineAddressing _at;
    const FormHeader& _tab;
    FormHeaderList _lines;
    std::size_t _rowCount;
};

// The life of the line a row of `tab` stands for, `previous` the line it stood for before
// (none for a row new to the tab): an added line stays added, with its id; a row new to a tab
// whose rows the service does not hold yet (`rowsAreNew`: the tab, or the record it belongs
// to, is not made yet) starts as added, with an id of its own; any other is an existing
// line, known by the record the row names.
LineLife lineLifeOfRow(const LineAddressing& at, const FormHeader& tab, const Json& row, const FormHeader* previous,
                       bool rowsAreNew, const IssueLineId& issue);

// The line leaves its tab: its document and the row that stands for it (at its place while
// the rows are the lines', else the row that names its record); the other rows and lines
// stay as they are.
void takeLineOutOfTab(const LineAddressing& at, FormHeader& tab, const FormHeader& line);

// The one move of a line's life once the service has answered its create: an added line of
// `tab` is one of its record's lines from then on, known by the record it holds now (the
// service's key and version, which the reply handling gave it) and changed at its own
// address, no longer sent to the collection it was made in; its row in the tab becomes that
// record, so that the line built from it again is that existing line. Nothing happens to a
// line that is not added.
void takeCreatedLine(const LineAddressing& at, FormHeader& tab, FormHeader& line);

}  // namespace plexar
