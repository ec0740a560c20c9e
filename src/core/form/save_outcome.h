#pragma once
// What a save did, part by part, and what the form tells when it ends. The walk of a
// back-end save gathers one outcome; its end is written into the record in one place
// (writeSaveOutcome), and the words, their colour and where they go (a short snack bar on
// the screen, or the form's message bar) are made from the record in one place
// (shownOutcome), on the core worker.
#include <string>
#include <vector>

#include "form/form_header.h"
#include "util/argb.h"

namespace plexar {

// How one part of a save (the record, one of its child forms or lines) ended.
enum class SaveEnd {
    landed,       // the back-end took it
    refused,      // it went out and failed: refused, not answered, or broken off
    heldBack,     // it could not go out, and the save says so
    nothingSent,  // it had nothing to send
};

// How the request of one part ended, as the request tells it.
struct PartEnd {
    SaveEnd end = SaveEnd::nothingSent;
    std::string message;  // the record saved ("Saved: Order 12"), or why the part was not saved
    std::string address{};  // where its last request went, without its query; empty when none went

    bool operator==(const PartEnd&) const = default;
};

struct SavedPart {
    std::string name;       // the part as the user reads it: its name, else its entity path
    bool isRecord = false;  // the record the form shows, not one of its child forms or lines
    SaveEnd end = SaveEnd::nothingSent;
    std::string message;    // the record saved ("Saved: Order 12"), or why the part was not saved
    bool isLine = false;    // one of the record's lines (a row of one of its tabs)
    bool created = false;   // it went out as a new entry

    bool failed() const { return end == SaveEnd::refused || end == SaveEnd::heldBack; }
    bool operator==(const SavedPart&) const = default;
};

// What a save did: every part it sent or held back, in the order it handled them. A save
// that could not run at all has no outcome: its caller gets the error instead.
struct SaveOutcome {
    std::vector<SavedPart> parts;

    // The child forms and lines that were not saved.
    std::vector<const SavedPart*> failedParts() const;
    // The record's own part; none when the record sent nothing.
    const SavedPart* record() const;
};

// Writes how the request of one part ended into that part, where peers, hooks and the
// form read it: landed makes it updated, refused updateFailed, held back
// validationFailedForSave, each with the request's message; a part that sent nothing keeps
// the status it had.
void writePartEnd(FormHeader& part, const PartEnd& ended);

// Writes the end of a back-end save into the record, where peers, hooks and the form read
// it. With no child form or line failed, the record keeps its own outcome; one that sent
// nothing itself tells the first part that landed. Lines that landed are told after the
// record they belong to, which the save names even where the record itself sent nothing:
// "Saved: Purchase Order 4500000003, 1 line added, 2 lines changed". A failed child form or line makes the
// record updateFailed, its message the record's own failure (else "Not every part of the
// document was saved"), then one line per failed part ("<part>: <why>").
void writeSaveOutcome(FormHeader& record, const SaveOutcome& outcome);

struct FormOutcome {
    enum class Channel { snackBar, formMessage };
    Channel channel = Channel::snackBar;
    std::string text;
    Argb color = 0;

    bool operator==(const FormOutcome&) const = default;
};

// By the status of the saved document. A success tells its message (the line naming the
// record saved); a failure tells why first (the message's lines without their "Action
// Message : " lead), then "Error in completing the last action."; a save with a warning
// tells the warning first, in the warning colour, then its message.
FormOutcome shownOutcome(const FormHeader* document);

}  // namespace plexar
