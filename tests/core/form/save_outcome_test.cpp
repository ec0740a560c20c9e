// How a part's end is written into it, and what the form tells when a save ends, by the
// saved document's status.
#include "form/save_outcome.h"

#include <gtest/gtest.h>

namespace plexar {
namespace {

TEST(SaveOutcomeTest, APartsEndIsWrittenIntoItsStatus)
{
    struct Case {
        SaveEnd end;
        std::optional<FormHeaderStatus> status;
        std::optional<std::string> message;
    };
    const Case cases[] = {
        {SaveEnd::landed, FormHeaderStatus::updated, "Saved: Order 12"},
        {SaveEnd::refused, FormHeaderStatus::updateFailed, "Action Message : Item is blocked (Bad Request)"},
        {SaveEnd::heldBack, FormHeaderStatus::validationFailedForSave, "The changes of lines are not a record"},
        // A part that sent nothing keeps what its last save told.
        {SaveEnd::nothingSent, FormHeaderStatus::loaded, "Read at 9:00"},
    };
    for (const Case& c : cases) {
        FormHeader part;
        part.status = FormHeaderStatus::loaded;
        part.statusMessage = "Read at 9:00";
        writePartEnd(part, {.end = c.end, .message = c.end == SaveEnd::nothingSent ? "" : *c.message});
        EXPECT_EQ(part.status, c.status) << *c.message;
        EXPECT_EQ(part.statusMessage, c.message);
    }
}

TEST(SaveOutcomeTest, ShownByTheSavedStatus)
{
    using C = FormOutcome::Channel;
    struct Case {
        const char* name;
        std::optional<FormHeaderStatus> status;
        std::optional<std::string> message;
        FormOutcome outcome;
    };
    const Case cases[] = {
        {"no status", {}, {}, {C::snackBar, "Document is successfully updated", kSuccessGreen}},
        {"loaded, null message", FormHeaderStatus::loaded, "null",
         {C::formMessage, "Form action is successfully submitted", kSuccessGreen}},
        {"loaded with message", FormHeaderStatus::loaded, "PO 12 saved", {C::formMessage, "PO 12 saved", kSuccessGreen}},
        {"updated, no message", FormHeaderStatus::updated, {},
         {C::snackBar, "Update is successfully completed. ", kSuccessGreen}},
        {"updated with message", FormHeaderStatus::updated, "Saved: Purchase Order 4500000001",
         {C::formMessage, "Saved: Purchase Order 4500000001", kSuccessGreen}},
        {"update failed", FormHeaderStatus::updateFailed, "refused",
         {C::formMessage, "refused\nError in completing the last action.", kFailureDeepOrange}},
        {"refusals of two requests", FormHeaderStatus::updateFailed,
         "Action Message : Quantity must be positive (Bad Request)\nLine 2: Action Message : Item is blocked",
         {C::formMessage,
          "Quantity must be positive (Bad Request)\nLine 2: Item is blocked\nError in completing the last action.",
          kFailureDeepOrange}},
        {"update failed, empty", FormHeaderStatus::updateFailed, "",
         {C::formMessage, "Error in completing the last action. ", kFailureDeepOrange}},
        {"other status", FormHeaderStatus::refreshed, {},
         {C::formMessage, "Status of last action is unknown :  FormHeaderStatus.refreshed ", kFailureDeepOrange}},
    };
    for (const Case& c : cases) {
        FormHeader document;
        document.status = c.status;
        document.statusMessage = c.message;
        EXPECT_EQ(shownOutcome(&document), c.outcome) << c.name;
    }
    // A save that went through with a caveat says it in the warning colour.
    FormHeader kept;
    kept.status = FormHeaderStatus::updated;
    kept.statusWarning = "The keyring did not keep the password";
    EXPECT_EQ(shownOutcome(&kept),
              (FormOutcome{C::formMessage, "The keyring did not keep the password\nUpdate action is completed.",
                           kWarningAmber}));
    kept.statusMessage = "Created: Purchase Order 4500000003";
    EXPECT_EQ(shownOutcome(&kept).text,
              "The keyring did not keep the password\nCreated: Purchase Order 4500000003");
    EXPECT_EQ(shownOutcome(nullptr).text, "Document is successfully updated");
}

}  // namespace
}  // namespace plexar
