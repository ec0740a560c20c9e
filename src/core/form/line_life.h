#pragma once
// Where a line of a record stands in its life, and which line it is. A line lives through
// several saves: the user adds it on the screen (added: the service does not hold it yet,
// the next save creates it), and once the service has answered its create it is one of the
// record's lines (existing: a save changes it at its own address, or sends nothing for it).
// The line document carries this (FormHeader::lineLife); every step that asks whether a
// line is new asks it.
#include <string>

namespace plexar {

enum class LineState { added, existing };

struct LineLife {
    // Which line it is, never its place in a list: the id the program gave it while it is
    // added, else the record its row names (line_identity.h).
    std::string id;
    LineState state = LineState::existing;

    bool isAdded() const { return state == LineState::added; }
    bool operator==(const LineLife&) const = default;
};

}  // namespace plexar
