#include "form/save_outcome.h"

#include <algorithm>

#include "form/form_screen_utils.h"
#include "form/saved_record_line.h"
#include "util/text_basics.h"
#include "util/text_replace.h"

namespace plexar {
namespace {

bool usable(const std::optional<std::string>& message)
{
    return message && !message->empty() && *message != "null";
}

std::string withMessage(std::string text, const std::optional<std::string>& message)
{
    return usable(message) ? text + " : " + *message : text;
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

}  // namespace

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
    const SavedPart* own = outcome.record();
    const std::vector<const SavedPart*> failed = outcome.failedParts();
    if (failed.empty()) {
        const std::string lines = landedLines(outcome);
        if (!lines.empty() && !(own && own->failed())) {
            const bool ownLanded = own && own->end == SaveEnd::landed && !own->message.empty();
            record.status = FormHeaderStatus::updated;
            record.statusMessage = (ownLanded ? own->message : savedRecordLine(record, Json::object(), false)) + lines;
            return;
        }
        // A save of its lines alone tells what it saved, not what the record's last save did.
        const auto landed =
            std::ranges::find_if(outcome.parts, [](const SavedPart& part) { return part.end == SaveEnd::landed; });
        if (!own && landed != outcome.parts.end()) {
            record.status = FormHeaderStatus::updated;
            record.statusMessage = landed->message.empty() ? std::nullopt : std::optional(landed->message);
        }
        return;
    }
    // The record's own failure stays first in the message.
    std::string message =
        own && own->failed() && !own->message.empty() ? own->message : "Not every part of the document was saved";
    for (const SavedPart* part : failed)
        message += "\n" + part->name + ": " + part->message;
    record.status = FormHeaderStatus::updateFailed;
    record.statusMessage = message;
}

FormOutcome shownOutcome(const FormHeader* document)
{
    using Channel = FormOutcome::Channel;
    if (!document || !document->status)
        return {Channel::snackBar, "Document is successfully updated", kSuccessGreen};
    const auto& message = document->statusMessage;
    switch (*document->status) {
    case FormHeaderStatus::loaded:
        return {Channel::formMessage, usable(message) ? *message : "Form action is successfully submitted",
                kSuccessGreen};
    case FormHeaderStatus::updated:
        if (usable(document->statusWarning))  // what the user must know first, then what was saved
            return {Channel::formMessage,
                    *document->statusWarning + "\n" + (usable(message) ? *message : "Update action is completed."),
                    kWarningAmber};
        if (!usable(message))
            return {Channel::snackBar, "Update is successfully completed. ", kSuccessGreen};
        return {Channel::formMessage, *message, kSuccessGreen};  // the record saved, in one line
    case FormHeaderStatus::updateFailed:
    case FormHeaderStatus::validationFailedForSave:
    case FormHeaderStatus::accessDenied:
    case FormHeaderStatus::loadingFailed:
        return {Channel::formMessage, reasonFirst(message), kFailureDeepOrange};
    default:
        return {Channel::formMessage,
                withMessage("Status of last action is unknown :  " + toText(*document->status) + " ", message),
                kFailureDeepOrange};
    }
}

}  // namespace plexar
