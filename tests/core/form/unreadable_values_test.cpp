/*
 * Checks the message that tells the user which typed texts their field's kind cannot read, and
 * what to type instead. The tests build documents in memory, pass them to unreadableValuesMessage
 * and compare the whole text, so wording and order both count. The first test covers the kinds of
 * field and the texts that are passed over; the second covers the walk through lines and child
 * forms.
 */
#include "form/unreadable_values.h"

#include <gtest/gtest.h>

namespace plexar {
namespace {

// A field of the kind holding `text`, typed by the user unless said otherwise.
MenuFormField typed(const std::string& name, InputType kind, const std::string& text, bool changed = true)
{
    // The label differs from the name, so an expected message shows which of the two was used.
    MenuFormField field(name, {.label = name + " Label", .inputType = kind, .textEditingController = text});
    field.isValueChanged = changed;
    return field;
}

FormHeaderPtr documentWith(std::vector<MenuFormField> fields, Json data = Json::object())
{
    auto document = FormHeader::withData(std::move(data));
    *document->formFields = std::move(fields);
    return document;
}

TEST(UnreadableValues, NameEachTypedTextItsKindCannotReadWithWhatToType)
{
    // The first six fields are each reported and the last six are each passed over, for the reason
    // beside them. Later steps reach the fields by index, so their order matters.
    const auto document = documentWith({
        typed("OrderDate", InputType::date, "2025-13-45"),
        typed("Due", InputType::dateTime, "2300-01-01T00:00Z"),
        typed("Opens", InputType::time, "25:00"),
        typed("Quantity", InputType::number, "12,5"),
        typed("Amount", InputType::number, "1e999"),
        typed("Closes", InputType::dateTime, "2101-01-01T23:30-05:00"),  // past the calendar in UTC
        typed("Delivered", InputType::date, "2025-05-01"),        // read
        typed("Shipped", InputType::date, "soon", false),          // as the service gave it
        typed("Starts", InputType::date, "QV_CURRENT_DATE"),       // a default's token
        typed("Ends", InputType::date, "{{header.Ends}}"),         // a default's template
        typed("Note", InputType::textField, "12,5"),               // any text
        typed("Cleared", InputType::number, ""),                   // emptied
    });
    // There is one line per field, in field order, with no line break at the end. The hint depends
    // on what is wrong: "2300-01-01T00:00Z" is well formed but out of range, so it gets the range
    // and not the format. 23:30 at -05:00 on 2101-01-01 is 04:30 UTC on 2101-01-02, one day too
    // late.
    EXPECT_EQ(unreadableValuesMessage(*document),
              "OrderDate Label: \"2025-13-45\" cannot be read. Type the date as YYYY-MM-DD\n"
              "Due Label: \"2300-01-01T00:00Z\" cannot be read. Type a date from 1901-01-01 to 2101-01-01\n"
              "Opens Label: \"25:00\" cannot be read. Type the time as HH:MM\n"
              "Quantity Label: \"12,5\" cannot be read. Type a number, such as 1234.5 or -2\n"
              "Amount Label: \"1e999\" cannot be read. Type a number from 1e-307 to 1e308 in size, or 0\n"
              "Closes Label: \"2101-01-01T23:30-05:00\" cannot be read. "
              "Type a date from 1901-01-01 to 2101-01-01");

    (*document->formFields)[0].label.reset();
    // Fields 1 to 5 keep their unreadable texts but no longer count as typed, which leaves
    // OrderDate alone to report.
    for (std::size_t i = 1; i < 6; ++i)
        (*document->formFields)[i].isValueChanged = false;
    EXPECT_EQ(unreadableValuesMessage(*document),
              "Order Date: \"2025-13-45\" cannot be read. Type the date as YYYY-MM-DD")
        << "a field without a label by its name in words, as the form shows it";
    (*document->formFields)[0].textEditingController = "2025-05-01";
    // The field still counts as changed, so the readable text alone clears the message. The result
    // is then no value, not an empty string.
    EXPECT_EQ(unreadableValuesMessage(*document), std::nullopt);
}

// The lines of the document and of its child forms, and the child forms themselves.
TEST(UnreadableValues, AreLookedForInLinesAndChildForms)
{
    // The record's own date is readable, so every message below comes from a nested document.
    auto record = documentWith({typed("OrderDate", InputType::date, "2025-05-01")});
    record->formLines->push_back(documentWith({typed("Quantity", InputType::number, "three")}));
    auto child = documentWith({typed("Approved", InputType::date, "yesterday")});
    child->formLines->push_back(documentWith({typed("Price", InputType::number, "1.2.3")}));
    (*record->childForms)["LINES"] = child;
    // The record's lines come first, then the child form's own fields, then that child's lines.
    // Price sits two levels down.
    EXPECT_EQ(unreadableValuesMessage(*record),
              "Quantity Label: \"three\" cannot be read. Type a number, such as 1234.5 or -2\n"
              "Approved Label: \"yesterday\" cannot be read. Type the date as YYYY-MM-DD\n"
              "Price Label: \"1.2.3\" cannot be read. Type a number, such as 1234.5 or -2");
}

}  // namespace
}  // namespace plexar
