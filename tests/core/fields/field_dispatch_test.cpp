/*
 * Pins down the small decisions made before a field is drawn: which control an input kind gets,
 * which values turn a switch on, which lookup path is used and how a description prints itself.
 * The functions take plain values and descriptions, so no form or session is set up.
 */
#include "fields/field_dispatch.h"

#include <gtest/gtest.h>

namespace plexar {
namespace {

TEST(FieldDispatch, TheInputKindAloneChoosesTheControl)
{
    // A missing kind falls back to text, and so does defferedSelect, which does not get the select
    // control. Check boxes share the switch, and the three date and time kinds share one control.
    const std::vector<std::pair<std::optional<InputType>, FieldControl>> cases = {
        {std::nullopt, FieldControl::text},
        {InputType::textField, FieldControl::text},
        {InputType::text, FieldControl::text},
        {InputType::textWoScan, FieldControl::text},
        {InputType::json, FieldControl::text},
        {InputType::number, FieldControl::text},
        {InputType::defferedSelect, FieldControl::text},
        {InputType::button, FieldControl::button},
        {InputType::switchField, FieldControl::switchField},
        {InputType::checkBox, FieldControl::switchField},
        {InputType::select, FieldControl::select},
        {InputType::searchField, FieldControl::searchField},
        {InputType::date, FieldControl::date},
        {InputType::dateTime, FieldControl::date},
        {InputType::time, FieldControl::date},
    };
    for (const auto& [inputType, control] : cases)
        EXPECT_EQ(fieldControlFor(inputType), control) << (inputType ? toText(*inputType) : "none");
}

TEST(FieldDispatch, ASwitchIsOnForTrueAndOneOnly)
{
    // The match is exact: "true" is on but "TRUE" is off, and 1 is on but 2 is off. An absent
    // value and a JSON null are separate inputs, both off.
    const std::vector<std::pair<std::optional<Json>, bool>> cases = {
        {Json("1"), true},      {Json("true"), true},  {Json(1), true},        {Json(true), true},
        {Json("TRUE"), false},  {Json("yes"), false},  {Json("0"), false},     {Json("false"), false},
        {std::nullopt, false},  {Json(2), false},      {Json(""), false},      {Json(nullptr), false},
    };
    // dump() keeps the quotes of a string, so a failure tells "1" from 1.
    for (const auto& [value, on] : cases)
        EXPECT_EQ(switchValueOf(value), on) << (value ? value->dump() : "absent");
}

TEST(FieldDispatch, TheDefinitionsLookupPathWinsOverTheDescriptions)
{
    FieldDescription description{.lovHrefPath = "given"};
    EXPECT_EQ(lovHrefPathOf(description), "given");
    // A definition without a path of its own must not hide the given one.
    description.entityFormField = MenuFormField("Item");
    EXPECT_EQ(lovHrefPathOf(description), "given");
    description.entityFormField->lovHrefPath = "own";
    EXPECT_EQ(lovHrefPathOf(description), "own");
}

TEST(FieldDispatch, ViewDataNamesEveryValueOrNull)
{
    const FieldDescription description{.eName = "Status", .eValue = Json(3), .inputType = InputType::select};
    // Unset members print as null, and the number 3 prints without quotes. The text is compared
    // whole, so the order and the spacing count too.
    EXPECT_EQ(description.viewData(),
              "GenericFormField{eName: Status, eLabel: null, eValue: 3, inputType: InputType.select, "
              "buttonPath: null, entityType: null}");
}

}  // namespace
}  // namespace plexar
