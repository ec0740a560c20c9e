#include "form/save_outcome.h"

#include <algorithm>
#include <string_view>

#include "form/form_screen_utils.h"
#include "util/text_basics.h"
#include "util/text_replace.h"

namespace plexar {
namespace {

bool usable(std::string_view message)
{
    return !message.empty() && message != "null";
}

// Why the save failed, first: the message's lines without the lead of a request's
// message, then the line that the action failed.
std::string reasonFirst(const std::string& message)
{
    constexpr std::string_view failed = "Error in completing the last action.";
    if (!usable(message))
        return std::string(failed) + " ";
    std::string reason = message;
    replaceAll(reason, std::string(kActionMessage), "");
    const std::string_view trimmed = trimText(reason);
    return trimmed.empty() ? std::string(failed) + " " : std::string(trimmed) + "\n" + std::string(failed);
}

// The status a part takes from how it ended; none for a part that sent nothing.
std::optional<FormHeaderStatus> statusAfter(SaveEnd end)
{
    switch (end) {
    case SaveEnd::landed:
        return FormHeaderStatus::updated;
    case SaveEnd::refused:
        return FormHeaderStatus::updateFailed;
    case SaveEnd::heldBack:
        return FormHeaderStatus::validationFailedForSave;
    case SaveEnd::nothingSent:
        break;
    }
    return std::nullopt;
}

// ", 1 line added, 2 lines changed": the lines that landed, by what was done to them;
// empty when none did.
std::string landedLines(const SaveOutcome& outcome)
{
    std::size_t added = 0;
    std::size_t changed = 0;
    for (const PartOutcome& part : outcome.parts)
        if (part.isLine && part.ended.end == SaveEnd::landed)
            ++(part.created ? added : changed);
    std::string told;
    const auto tell = [&told](std::size_t count, std::string_view done) {
        if (count > 0)
            told += ", " + std::to_string(count) + (count == 1 ? " line " : " lines ") + std::string(done);
    };
    tell(added, "added");
    tell(changed, "changed");
    return told;
}

// The end of the record as the whole save leaves it, and the line the user reads of it; a
// save that sent nothing, without one.
PartEnd recordEndOf(const SaveOutcome& outcome)
{
    const PartOutcome* own = outcome.record();
    const std::vector<const PartOutcome*> failed = outcome.failedParts();
    if (!failed.empty()) {
        // The record's own failure stays first in the message, then each part refused, once.
        std::string message = own && own->failed() && !own->ended.message.empty()
                                  ? own->ended.message
                                  : "Not every part of the document was saved";
        for (const PartOutcome* part : failed)
            message += "\n" + (part->place ? part->place->shown() : part->name) + ": " + part->ended.message;
        return {.end = SaveEnd::refused, .message = std::move(message)};
    }
    if (own && own->failed())
        return own->ended;
    const std::string lines = landedLines(outcome);
    if (!lines.empty()) {
        const bool ownLanded = own && !own->ended.message.empty();
        return {.end = SaveEnd::landed, .message = (ownLanded ? own->ended.message : outcome.savedRecord) + lines};
    }
    if (own)
        return {.end = SaveEnd::landed, .message = own->ended.message};
    // A save of its child forms alone tells the first that landed.
    const auto landed = std::ranges::find_if(
        outcome.parts, [](const PartOutcome& part) { return part.ended.end == SaveEnd::landed; });
    if (landed == outcome.parts.end())
        return {};
    return landed->ended;
}

// What a save that sent nothing tells: why, where its record says; else that nothing had
// changed.
std::string nothingSentText(const SaveOutcome& outcome)
{
    for (const PartOutcome& part : outcome.parts)
        if (part.isRecord && part.ended.end == SaveEnd::nothingSent && !part.ended.message.empty())
            return "Nothing was sent: " + part.ended.message + ".";
    return "Nothing was changed, so nothing was sent.";
}

// The cell of the first refused line whose refusal names one of its fields.
std::optional<LinePlace> cellToMend(const SaveOutcome& outcome)
{
    for (const PartOutcome* part : outcome.failedParts())
        if (part->place && !part->place->field.empty())
            return part->place;
    return std::nullopt;
}

}  // namespace

std::string LinePlace::shown() const
{
    return "line " + std::to_string(row + 1) + " of " + (tabLabel.empty() ? tab : tabLabel);
}

SaveOutcome SaveOutcome::ofRecord(SaveEnd end, std::string message)
{
    return {.parts = {{.name = "", .isRecord = true, .ended = {.end = end, .message = std::move(message)}}}};
}

SaveEnd SaveOutcome::end() const
{
    return recordEndOf(*this).end;
}

std::vector<const PartOutcome*> SaveOutcome::failedParts() const
{
    std::vector<const PartOutcome*> failed;
    for (const PartOutcome& part : parts)
        if (!part.isRecord && part.failed())
            failed.push_back(&part);
    return failed;
}

const PartOutcome* SaveOutcome::record() const
{
    const auto own = std::ranges::find_if(
        parts, [](const PartOutcome& part) { return part.isRecord && part.ended.end != SaveEnd::nothingSent; });
    return own == parts.end() ? nullptr : &*own;
}

std::optional<std::string> SaveOutcome::warning() const
{
    const PartOutcome* own = record();
    return own ? own->warning : std::nullopt;
}

void writePartEnd(FormHeader& part, const PartEnd& ended)
{
    if (const auto status = statusAfter(ended.end)) {
        part.status = status;
        part.statusMessage = ended.message;
    }
}

void writeSaveOutcome(FormHeader& record, const SaveOutcome& outcome)
{
    writePartEnd(record, recordEndOf(outcome));
}

FormOutcome toldOutcome(const SaveOutcome& outcome)
{
    using Channel = FormOutcome::Channel;
    const PartEnd ended = recordEndOf(outcome);
    const SaveEnd end = ended.end;
    const std::string& message = ended.message;
    switch (end) {
    case SaveEnd::nothingSent:
        return {end, Channel::formMessage, nothingSentText(outcome), kCancelledBlueGrey};
    case SaveEnd::refused:
    case SaveEnd::heldBack:
        return {.end = end,
                .channel = Channel::formMessage,
                .text = reasonFirst(message),
                .color = kFailureDeepOrange,
                .toMend = cellToMend(outcome)};
    case SaveEnd::landed:
        break;
    }
    // What the user must know, apart from what was saved.
    if (const auto warning = outcome.warning(); warning && usable(*warning))
        return {end, Channel::formMessage, usable(message) ? message : "Update action is completed.", kWarningAmber,
                warning};
    if (!usable(message))
        return {end, Channel::snackBar, "Update is successfully completed. ", kSuccessGreen};
    return {end, Channel::formMessage, message, kSuccessGreen};  // the record saved, in one line
}

}  // namespace plexar
