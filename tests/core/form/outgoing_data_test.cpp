// The body of a new record, merged from form data, changes and default values.
#include <gtest/gtest.h>

#include "form/outgoing_data.h"
#include "util/typed_field_texts.h"

namespace plexar {
namespace {

// One row of the merge table: `formData`, `changes` and `formFields` go in, and `body` is the
// exact result expected, so an extra key fails the case as much as a missing one. `name` becomes
// part of the test's name and must be unique, made of letters, digits and underscores.
struct MergeCase {
    const char* name;
    Json formData;
    Json changes;
    std::vector<MenuFormField> formFields;
    Json body;
    std::optional<EntityType> type = std::nullopt;  // the document's system
};

// Single values leave as text: the quantity 5 becomes "5". In the lines case Quantity is 1, then
// 2, so "2" lands at the top, while the changed "items" list goes whole, its 3 still a number. In
// the maps case Ann stays over Bob, and Oslo, taken from the form data, stays over Rome from the
// changes. In the defaults case the text "null" counts as no value, so Status becomes OPEN; a
// default that is empty, "null" or on a field not posted adds no key, and QV_CURRENT_DATE passes
// through unresolved.
const MergeCase kMergeCases[] = {
    {"markers_and_empty_values_stay_out",
     {{"@odata.etag", "W/1"}, {"dataDefinition", {{"a", 1}}}, {"links", Json::array()},
      {"Empty", ""}, {"Nothing", nullptr}, {"Gone", "NULL"}, {"Quantity", 5}},
     Json::object(), {}, {{"Quantity", "5"}}, EntityType::msDynamics},
    {"a_change_replaces_the_form_value", {{"Description", "Chairs"}}, {{"Description", "Desks"}}, {},
     {{"Description", "Desks"}}},
    {"line_values_land_at_the_top_the_last_line_winning",
     {{"items", {{{"Item", "AS-1"}, {"Quantity", 1}, {"Note", nullptr}}, {{"Quantity", 2}}}}},
     {{"items", {{{"Quantity", 3}}}}}, {},
     {{"Item", "AS-1"}, {"Quantity", "2"}, {"items", {{{"Quantity", 3}}}}}},
    {"map_values_add_only_missing_keys",
     {{"Buyer", "Ann"}, {"address", {{"Buyer", "Bob"}, {"City", "Oslo"}}}}, {{"dff", {{"City", "Rome"}, {"Zip", 1}}}},
     {}, {{"Buyer", "Ann"}, {"City", "Oslo"}, {"Zip", "1"}}},
    {"default_values_fill_what_has_no_value",
     {{"Status", "null"}, {"Currency", "EUR"}},
     {{"Priority", "High"}},
     {MenuFormField("Status", {.defaultValue = "OPEN"}), MenuFormField("Currency", {.defaultValue = "USD"}),
      MenuFormField("Priority", {.defaultValue = "Low"}),
      MenuFormField("Hidden", {.defaultValue = "x", .isNotPosted = true}),
      MenuFormField("NullDefault", {.defaultValue = "null"}), MenuFormField("EmptyDefault", {.defaultValue = ""}),
      MenuFormField("CreatedOn", {.defaultValue = "QV_CURRENT_DATE"})},
     {{"Currency", "EUR"}, {"Priority", "High"}, {"Status", "OPEN"}, {"CreatedOn", "QV_CURRENT_DATE"}}},
};

class MergeChangedAndFormData : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergeChangedAndFormData, BuildsTheBodyOfANewRecord)
{
    const MergeCase& c = GetParam();
    FormHeader document;
    document.formData = c.formData;
    document.formFields = std::make_shared<std::vector<MenuFormField>>(c.formFields);
    // Cases without a type leave the document with no entity definition at all, so the merge has
    // to work without one and not merely with an unknown system.
    if (c.type)
        document.entityDefinition =
            std::make_shared<EntityDefinition>(EntityDefinition::noParams({.entityType = c.type}));
    EXPECT_EQ(mergeChangedAndFormData(c.changes, document), c.body);
}

INSTANTIATE_TEST_SUITE_P(Cases, MergeChangedAndFormData, ::testing::ValuesIn(kMergeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Texts of number fields that read as numbers go as numbers; everything else as it is.
TEST(WithNumbersAsNumbers, TurnsTheTextsOfNumberFieldsIntoNumbers)
{
    FormHeader document;
    // Conversion follows the field's input type and not the look of the value: the field called
    // "number" is a text field, so its "106001" must stay text.
    document.entityDefinition = std::make_shared<EntityDefinition>(EntityDefinition::noParams(
        {.entityPath = "purchaseOrderLines",
         .formFields = std::make_shared<std::vector<MenuFormField>>(std::vector{
             MenuFormField("quantity", {.inputType = InputType::number}),
             MenuFormField("unitCost", {.inputType = InputType::number}),
             MenuFormField("discount", {.inputType = InputType::number}),
             MenuFormField("tax", {.inputType = InputType::number}),
             MenuFormField("already", {.inputType = InputType::number}),
             MenuFormField("number", {.inputType = InputType::textField})})}));
    // Traced: "7" becomes 7 and "-12.50" becomes -12.5. The empty text stays, "1e999" stays
    // because it is too large for a double, 3 is a number already, and "other" has no field, so
    // its "5" is left as text.
    const Json sent = {{"quantity", "7"}, {"unitCost", "-12.50"}, {"discount", ""}, {"tax", "1e999"},
                       {"already", 3}, {"number", "106001"}, {"other", "5"}};
    EXPECT_EQ(withNumbersAsNumbers(sent, document),
              (Json{{"quantity", 7}, {"unitCost", -12.5}, {"discount", ""}, {"tax", "1e999"}, {"already", 3},
                    {"number", "106001"}, {"other", "5"}}));
    // The whole text has to read as a number; a leading 7 followed by a percent sign is not cut
    // down to 7.
    EXPECT_EQ(withNumbersAsNumbers({{"tax", "7 %"}}, document), (Json{{"tax", "7 %"}}));
    EXPECT_EQ(withNumbersAsNumbers(sent, FormHeader()), sent);  // no definition: nothing to go by
}

// What a number field reads, it sends as that number; what it refuses goes as it was typed.
TEST(WithNumbersAsNumbers, SendsWhatTheFieldReadsAsTheNumberItReads)
{
    FormHeader document;
    document.entityDefinition = std::make_shared<EntityDefinition>(EntityDefinition::noParams(
        {.entityPath = "lines",
         .formFields = std::make_shared<std::vector<MenuFormField>>(
             std::vector{MenuFormField("quantity", {.inputType = InputType::number})})}));
    // `sent` holds a number where the text should be converted and the same text where it should
    // not. 1e308 still fits a double; 1e999 is too large and -1e-999 too small, so both stay as
    // typed, as does a decimal comma. The literals are split after the space bytes because a hex
    // escape would otherwise swallow the digits that follow it.
    const struct {
        std::string typed;
        Json sent;
    } cases[] = {
        {"\xC2\xA0" "12.5\xC2\xA0", 12.5},      // no-break spaces, as spreadsheets copy them
        {"\v-3\f", -3},                           // a vertical tab and a form feed
        {"\xE2\x80\xAF" "1e3 ", 1000.0},         // a narrow no-break space
        {"1e308", 1e308},
        {"1e999", "1e999"},
        {"-1e-999", "-1e-999"},
        {"12,5", "12,5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const Json sent = withNumbersAsNumbers({{"quantity", c.typed}}, document)["quantity"];
        // JSON numbers compare by value, so the -3 in the table matches whether the conversion
        // yields an integer or a floating-point number.
        EXPECT_EQ(sent, c.sent);
        // Ties two functions together: the user sees a typing hint exactly when the value would go
        // out as text. Changing what one of them accepts without the other breaks this line.
        EXPECT_EQ(typingHint(InputType::number, c.typed).has_value(), sent.is_string());
    }
}

}  // namespace
}  // namespace plexar
