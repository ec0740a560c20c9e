#pragma once
// How one part of a save ended: the record, one of its child forms or lines. The request
// of a part tells it (TransactionPoster), and the save walk gathers the parts into the
// save's outcome (form/save_outcome.h).
#include <string>

namespace plexar {

// How one part of a save (the record, one of its child forms or lines) ended.
enum class SaveEnd {
    landed,       // the back-end took it
    refused,      // it went out and failed: refused, not answered, or broken off
    heldBack,     // it could not go out, and the save says so
    nothingSent,  // it had nothing to send
};

struct SavedPart {
    std::string name;       // the part as the user reads it: its name, else its entity path
    bool isRecord = false;  // the record the form shows, not one of its child forms or lines
    SaveEnd end = SaveEnd::nothingSent;
    std::string message;    // the record saved ("Saved: Order 12"), or why the part was not saved

    bool failed() const { return end == SaveEnd::refused || end == SaveEnd::heldBack; }
    bool operator==(const SavedPart&) const = default;
};

}  // namespace plexar
