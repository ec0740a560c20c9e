/*
 * Pins how input kinds become stored text and are read back. One table writes each kind and reads
 * the result again, which shows that the trip can lose information; the other feeds hand-written
 * texts to the reader alone.
 */
#include <gtest/gtest.h>

#include "definition/menu_form_field_integrator.h"
#include "util/enum_traits.h"

namespace plexar {
namespace {

TEST(MenuFormFieldIntegrator, StoredTextOfEveryInputKindAndWhatItReadsBackAs)
{
    struct Case {
        std::optional<InputType> kind;
        const char* stored;
        InputType readBack;
    };
    // The searchField, text and null kinds share the stored text "textField" and come back as
    // textField, so a search field is no longer one after a round trip. The textField kind itself
    // is written as "text".
    const std::vector<Case> cases = {
        {InputType::textField, "text", InputType::textField},
        {InputType::checkBox, "checkBox", InputType::checkBox},
        {InputType::select, "select", InputType::select},
        {InputType::button, "button", InputType::button},
        {InputType::textWoScan, "textWoScan", InputType::textWoScan},
        {InputType::json, "json", InputType::json},
        {InputType::date, "date", InputType::date},
        {InputType::dateTime, "dateTime", InputType::dateTime},
        {InputType::time, "time", InputType::time},
        {InputType::number, "number", InputType::number},
        {InputType::searchField, "textField", InputType::textField},
        {InputType::switchField, "switchField", InputType::switchField},
        {InputType::defferedSelect, "defferedSelect", InputType::defferedSelect},
        {InputType::text, "textField", InputType::textField},
        {std::nullopt, "textField", InputType::textField},
    };
    for (const auto& c : cases) {
        // A null kind cannot be dereferenced, so it gets a label of its own.
        const std::string label = c.kind ? toText(*c.kind) : "null";
        EXPECT_EQ(MenuFormFieldIntegrator::getInputTypeAsString(c.kind), c.stored) << label;
        EXPECT_EQ(MenuFormFieldIntegrator::getInputTypeFromString(c.stored), c.readBack) << label;
    }
}

TEST(MenuFormFieldIntegrator, ReadsTrimmedExactNamesAndFallsBackToTextField)
{
    // Blanks at the ends are trimmed and an "InputType." prefix is accepted, but case must match:
    // " date\t" gives date, while "DATE" falls back to textField.
    const std::vector<std::pair<std::string, InputType>> cases = {
        {" date\t", InputType::date},
        {"InputType.searchField", InputType::searchField},
        {"InputType.text", InputType::textField},
        {"Text", InputType::textField},
        {"DATE", InputType::textField},
        {"InputType.", InputType::textField},
        {"", InputType::textField},
    };
    for (const auto& [text, kind] : cases)
        EXPECT_EQ(MenuFormFieldIntegrator::getInputTypeFromString(text), kind) << '"' << text << '"';
}

}  // namespace
}  // namespace plexar
