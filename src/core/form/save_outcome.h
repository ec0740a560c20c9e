#pragma once
// What a save did, part by part, and what the user reads when it ends. Every save (a
// record form's, the result table's changed lines, a local record's) gathers one outcome;
// its end is written into the record where hooks and peers read it (writeSaveOutcome), but
// whether it went through is read from the outcome alone, as is what the user reads, its
// colour and where it goes (a short snack bar on the screen, or the form's message bar),
// made in one place (toldOutcome).
#include <optional>
#include <string>
#include <vector>

#include "form/form_header.h"
#include "util/argb.h"

namespace plexar {

// What became of one part of a save (the record, one of its child forms or lines).
enum class SaveEnd {
    landed,       // the back-end took it
    refused,      // it went out and failed: refused, not answered, or broken off
    heldBack,     // it could not go out, and the save says so
    nothingSent,  // it had nothing to send
};

// How one part of a save ended (the record, one of its child forms or lines; the record also
// as the whole save leaves it): the one home of a part's end and of the words of it.
struct PartEnd {
    SaveEnd end = SaveEnd::nothingSent;
    std::string message{};  // the part saved ("Saved: Order 12"), or why it was not saved

    bool failed() const { return end == SaveEnd::refused || end == SaveEnd::heldBack; }
    bool operator==(const PartEnd&) const = default;
};

// Where a line of the record stands on its form: the tab that holds it, its row there, and
// the field its refusal names.
struct LinePlace {
    std::string tab;       // the key of the line's child form, as the form's tab names it
    std::string tabLabel;  // what that tab says
    std::size_t row = 0;   // from 0, as the tab's rows are drawn
    std::string field{};   // empty when the part was not refused, or its refusal names no field of the line

    // "line 2 of Lines": the line as its card counts it, on the tab as it says.
    std::string shown() const;
    bool operator==(const LinePlace&) const = default;
};

// One part of a save (the record, one of its child forms or lines) and how it ended, sent
// or not: what the save's outcome lists of it.
struct PartOutcome {
    std::string name{};     // the part as the user reads it: its name, else its entity path
    bool isRecord = false;  // the record the form shows, not one of its child forms or lines
    PartEnd ended{};
    bool isLine = false;    // one of the record's lines (a row of one of its tabs)
    bool created = false;   // it went out as a new entry
    std::optional<LinePlace> place{};  // a line of one of the record's tabs: where it stands there
    // What the user must know of a part that landed: a secret the store could not keep, the
    // address of a record created that the answer gave and the save could not take.
    std::optional<std::string> warning{};

    bool failed() const { return ended.failed(); }
    bool operator==(const PartOutcome&) const = default;
};

// What the request of one part did: the part's outcome as far as the request knows it (how
// it ended, whether it went out as a new entry, what the user must know of it; its name and
// place are the save's to give), and where it went.
struct RequestEnd {
    PartOutcome part{};
    std::string address{};  // where its last request went, without its query; empty when none went
};

// What a save did: every part it sent or held back, in the order it handled them.
struct SaveOutcome {
    std::vector<PartOutcome> parts{};
    // The record as a save of its lines alone names it ("Saved: Purchase Order 4500000003").
    std::string savedRecord{};

    // A save whose record alone ended so: one that stopped before it sent anything, or
    // that broke off (`message` says why), or a record saved on its own.
    static SaveOutcome ofRecord(SaveEnd end, std::string message);

    // How the save ended as a whole: refused when a child form or line was not saved, else
    // as its record ended, else landed when any part did; nothing sent when no part went out.
    SaveEnd end() const;
    // The child forms and lines that were not saved.
    std::vector<const PartOutcome*> failedParts() const;
    // The record's own part; none when the record sent nothing.
    const PartOutcome* record() const;
    // What the user must know of a save that went through: its record's warning.
    std::optional<std::string> warning() const;
};

// Writes how one part ended into that part, where peers, hooks and the form read it: landed makes it updated, refused updateFailed, held back
// validationFailedForSave, each with the request's message; a part that sent nothing keeps
// the status it had.
void writePartEnd(FormHeader& part, const PartEnd& ended);

// Writes the end of a save into the record, where peers and hooks read it: updated with the
// line the user reads of a save that went through, updateFailed (validationFailedForSave
// for a record held back) with why of one that did not; a save that sent nothing leaves
// the record as it was.
void writeSaveOutcome(FormHeader& record, const SaveOutcome& outcome);

// How a save ended as a whole, and what the form tells of it.
struct FormOutcome {
    enum class Channel { snackBar, formMessage };
    SaveEnd end = SaveEnd::nothingSent;  // whether the save went through (SaveOutcome::end)
    Channel channel = Channel::snackBar;
    std::string text;
    Argb color = 0;
    // What the user must know of a save that went through, told before its text, as a
    // message of its own.
    std::optional<std::string> warning{};
    // The cell the user is to mend: the first refused line whose refusal names one of its
    // fields. The form puts the focus there.
    std::optional<LinePlace> toMend{};

    // The warning, when there is one, and the text, one under the other.
    std::string wholeText() const { return warning ? *warning + "\n" + text : text; }

    bool operator==(const FormOutcome&) const = default;
};

// What the user reads when the save ends, made from its outcome alone. A save that went
// through tells the record saved, then how many of its lines it added and changed
// ("Saved: Purchase Order 4500000003, 1 line added, 2 lines changed"), in green; with a
// warning, the warning apart, then that line, in amber. One that did not tells why first, each refused
// part once ("<part>: <why>", without the lead of a request's message; a line of a tab named
// by its place there, "line 2 of Lines"), then "Error in completing the last action.", in
// deep orange, with the cell to mend. One that sent nothing tells so, in blue grey: why,
// where its record says, else that nothing was changed; never what an earlier save told.
FormOutcome toldOutcome(const SaveOutcome& outcome);

}  // namespace plexar
