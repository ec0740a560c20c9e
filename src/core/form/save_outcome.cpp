#include "form/save_outcome.h"

#include <algorithm>

#include "form/form_screen_utils.h"
#include "util/text_basics.h"
#include "util/text_replace.h"

namespace plexar {
namespace {

bool usable(const std::optional<std::string>& message)
{
    return message && !message->empty() && *message != "null";
}

// Why the save failed, first: the message's lines without the lead of a request's
// message, then the line that the action failed.
std::string reasonFirst(const std::optional<std::string>& message)
{
    constexpr std::string_view failed = "Error in completing the last action.";
    if (!usable(message))
        return std::string(failed) + " ";
    std::string reason = *message;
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
    for (const SavedPart& part : outcome.parts)
        if (part.isLine && part.end == SaveEnd::landed)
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

// How the whole save ended for its record: its status and the line the user reads; no
// status for a save that sent nothing.
struct RecordEnd {
    std::optional<FormHeaderStatus> status;
    std::optional<std::string> message;
};

RecordEnd endOf(const SaveOutcome& outcome)
{
    const SavedPart* own = outcome.record();
    const std::vector<const SavedPart*> failed = outcome.failedParts();
    if (!failed.empty()) {
        // The record's own failure stays first in the message, then each part refused, once.
        std::string message =
            own && own->failed() && !own->message.empty() ? own->message : "Not every part of the document was saved";
        for (const SavedPart* part : failed)
            message += "\n" + (part->place ? part->place->shown() : part->name) + ": " + part->message;
        return {FormHeaderStatus::updateFailed, std::move(message)};
    }
    if (own && own->failed())
        return {statusAfter(own->end), own->message};
    const std::string lines = landedLines(outcome);
    if (!lines.empty()) {
        const bool ownLanded = own && !own->message.empty();
        return {FormHeaderStatus::updated, (ownLanded ? own->message : outcome.savedRecord) + lines};
    }
    if (own)
        return {FormHeaderStatus::updated, own->message};
    // A save of its child forms alone tells the first that landed.
    const auto landed =
        std::ranges::find_if(outcome.parts, [](const SavedPart& part) { return part.end == SaveEnd::landed; });
    if (landed == outcome.parts.end())
        return {};
    return {FormHeaderStatus::updated, landed->message.empty() ? std::nullopt : std::optional(landed->message)};
}

// What a save that sent nothing tells: why, where its record says; else that nothing had
// changed.
std::string nothingSentText(const SaveOutcome& outcome)
{
    for (const SavedPart& part : outcome.parts)
        if (part.isRecord && part.end == SaveEnd::nothingSent && !part.message.empty())
            return "Nothing was sent: " + part.message + ".";
    return "Nothing was changed, so nothing was sent.";
}

// The cell of the first refused line whose refusal names one of its fields.
std::optional<LinePlace> cellToMend(const SaveOutcome& outcome)
{
    for (const SavedPart* part : outcome.failedParts())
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
    return {.parts = {{.name = "", .isRecord = true, .end = end, .message = std::move(message)}}};
}

std::vector<const SavedPart*> SaveOutcome::failedParts() const
{
    std::vector<const SavedPart*> failed;
    for (const SavedPart& part : parts)
        if (!part.isRecord && part.failed())
            failed.push_back(&part);
    return failed;
}

const SavedPart* SaveOutcome::record() const
{
    const auto own = std::ranges::find_if(
        parts, [](const SavedPart& part) { return part.isRecord && part.end != SaveEnd::nothingSent; });
    return own == parts.end() ? nullptr : &*own;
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
    RecordEnd end = endOf(outcome);
    if (!end.status)
        return;
    record.status = end.status;
    record.statusMessage = std::move(end.message);
}

FormOutcome toldOutcome(const SaveOutcome& outcome)
{
    using Channel = FormOutcome::Channel;
    const RecordEnd end = endOf(outcome);
    if (!end.status)
        return {Channel::formMessage, nothingSentText(outcome), kCancelledBlueGrey};
    const auto& message = end.message;
    if (*end.status != FormHeaderStatus::updated)
        return {.channel = Channel::formMessage,
                .text = reasonFirst(message),
                .color = kFailureDeepOrange,
                .toMend = cellToMend(outcome)};
    if (usable(outcome.warning))  // what the user must know, apart from what was saved
        return {Channel::formMessage, usable(message) ? *message : "Update action is completed.", kWarningAmber,
                outcome.warning};
    if (!usable(message))
        return {Channel::snackBar, "Update is successfully completed. ", kSuccessGreen};
    return {Channel::formMessage, *message, kSuccessGreen};  // the record saved, in one line
}

}  // namespace plexar
