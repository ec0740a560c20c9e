// How a part's end is written into it and the save's into its record, and what the user
// reads when a save ends.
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

PartOutcome line(std::string name, SaveEnd end, std::string message, bool created = false)
{
    return {.name = std::move(name), .ended = {end, std::move(message)}, .isLine = true, .created = created};
}

// A line at `row` of the Lines tab; refused on `field` where it names one.
PartOutcome lineAt(std::size_t row, SaveEnd end, std::string message, std::string field = "")
{
    PartOutcome part = line("https://erp.example/orders/7/lines", end, std::move(message));
    part.place = LinePlace{.tab = "PO_LINES", .tabLabel = "Lines", .row = row, .field = std::move(field)};
    return part;
}

PartOutcome record(SaveEnd end, std::string message)
{
    return {.name = "Order", .isRecord = true, .ended = {end, std::move(message)}};
}

// What the user reads is made from the outcome alone, whatever the record held before: a
// save that sent nothing says so, never what the last save told, and never that it
// submitted anything; a refused line is named by its place on the form, and the first
// whose refusal names one of its fields is the cell to mend.
TEST(SaveOutcomeTest, WhatTheUserReadsIsMadeFromTheOutcome)
{
    using C = FormOutcome::Channel;
    using enum SaveEnd;
    struct Case {
        const char* name;
        SaveOutcome outcome;
        FormOutcome told;
    };
    const Case cases[] = {
        {"nothing sent", {},
         {nothingSent, C::formMessage, "Nothing was changed, so nothing was sent.", kCancelledBlueGrey}},
        {"nothing sent, and why", SaveOutcome::ofRecord(nothingSent, "the form does not save records of this system"),
         {nothingSent, C::formMessage, "Nothing was sent: the form does not save records of this system.",
          kCancelledBlueGrey}},
        {"record landed", {.parts = {record(landed, "Saved: Order 12")}},
         {landed, C::formMessage, "Saved: Order 12", kSuccessGreen}},
        {"record landed, no message", {.parts = {record(landed, "")}},
         {landed, C::snackBar, "Update is successfully completed. ", kSuccessGreen}},
        {"lines alone", {.parts = {line("a", landed, "x", true), line("b", landed, "y"), line("c", landed, "z")},
                         .savedRecord = "Saved: Order 12"},
         {landed, C::formMessage, "Saved: Order 12, 1 line added, 2 lines changed", kSuccessGreen}},
        {"a child form alone", {.parts = {{.name = "Notes", .ended = {landed, "Saved: Note 3"}}}},
         {landed, C::formMessage, "Saved: Note 3", kSuccessGreen}},
        {"record refused", {.parts = {record(refused, "Action Message : Quantity must be positive (Bad Request)")}},
         {refused, C::formMessage, "Quantity must be positive (Bad Request)\nError in completing the last action.",
          kFailureDeepOrange}},
        {"record held back, no reason", {.parts = {record(heldBack, "")}},
         {heldBack, C::formMessage, "Error in completing the last action. ", kFailureDeepOrange}},
        {"each refusal once",
         {.parts = {record(landed, "Saved: Order 12"), line("Line 2", refused, "Action Message : Item is blocked"),
                    line("Line 3", heldBack, "not saved, new entries are not allowed here")}},
         {refused, C::formMessage,
          "Not every part of the document was saved\nLine 2: Item is blocked\nLine 3: not saved, new entries are "
          "not allowed here\nError in completing the last action.",
          kFailureDeepOrange}},
        {"refused lines named by their place, the first with a field to mend",
         {.parts = {record(landed, "Saved: Order 7"), lineAt(0, landed, "Saved: Line 1"),
                    lineAt(1, refused, "Action Message : Line 2 is closed"),
                    lineAt(2, refused, "The value 1 of LineNumber is already used", "LineNumber")}},
         {.end = refused,
          .channel = C::formMessage,
          .text = "Not every part of the document was saved\nline 2 of Lines: Line 2 is closed\nline 3 of Lines: "
                  "The value 1 of LineNumber is already used\nError in completing the last action.",
          .color = kFailureDeepOrange,
          .toMend = LinePlace{.tab = "PO_LINES", .tabLabel = "Lines", .row = 2, .field = "LineNumber"}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toldOutcome(c.outcome), c.told) << c.name;

    // A save that went through with a caveat tells it apart, first, in the warning colour.
    SaveOutcome kept = SaveOutcome::ofRecord(landed, "");
    kept.parts[0].warning = "The keyring did not keep the password";
    EXPECT_EQ(toldOutcome(kept), (FormOutcome{landed, C::formMessage, "Update action is completed.", kWarningAmber,
                                              "The keyring did not keep the password"}));
    kept.parts[0].ended.message = "Created: Purchase Order 4500000003";
    EXPECT_EQ(toldOutcome(kept).text, "Created: Purchase Order 4500000003");
    EXPECT_EQ(toldOutcome(kept).wholeText(),
              "The keyring did not keep the password\nCreated: Purchase Order 4500000003");
}

// The record keeps the save's end where hooks and peers read it; a save that sent nothing
// leaves it as it was.
TEST(SaveOutcomeTest, TheSavesEndIsWrittenIntoTheRecord)
{
    FormHeader order;
    order.status = FormHeaderStatus::loaded;
    writeSaveOutcome(order, {});
    EXPECT_EQ(order.status, FormHeaderStatus::loaded);
    writeSaveOutcome(order, {.parts = {record(SaveEnd::landed, "Saved: Order 12"),
                                       line("Line 2", SaveEnd::refused, "Item is blocked")}});
    EXPECT_EQ(order.status, FormHeaderStatus::updateFailed);
    EXPECT_EQ(order.statusMessage, "Not every part of the document was saved\nLine 2: Item is blocked");
    writeSaveOutcome(order, SaveOutcome::ofRecord(SaveEnd::heldBack, "Order Date cannot be read"));
    EXPECT_EQ(order.status, FormHeaderStatus::validationFailedForSave);
    writeSaveOutcome(order, {.parts = {line("Line 2", SaveEnd::landed, "")}, .savedRecord = "Saved: Order 12"});
    EXPECT_EQ(order.status, FormHeaderStatus::updated);
    EXPECT_EQ(order.statusMessage, "Saved: Order 12, 1 line changed");
}

}  // namespace
}  // namespace plexar
