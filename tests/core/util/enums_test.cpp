/*
 * Checks the enumeration helpers in both directions: values to their bare or type-prefixed text,
 * and either text back to the value. Listing the values of a type ties the two together, since the
 * round trip walks that list. Matching is exact, so a changed spelling shows up here as a failure.
 */
#include <gtest/gtest.h>

#include "util/enums.h"

namespace plexar {
namespace {

TEST(Enums, TextsKeepTheValueNamesExactly)
{
    EXPECT_EQ(toText(EntityType::qorREST), "EntityType.qorREST");
    EXPECT_EQ(toValue(EntityType::qorREST), "qorREST");
    EXPECT_EQ(toValue(AuthorizationType::OAuth2Local), "OAuth2Local");
    EXPECT_EQ(toValue(FilePurpose::ExportConfigD365BC), "ExportConfigD365BC");
    EXPECT_EQ(toValue(FormValidationConditionCode::INV_SERIAL_CONTROL), "INV_SERIAL_CONTROL");
    EXPECT_EQ(toValue(InputType::defferedSelect), "defferedSelect");
    EXPECT_EQ(toText(ButtonType::href), "ButtonType.href");
    // Keyword-named values lose the underscore of their C++ spelling.
    EXPECT_EQ(toText(FormAction::delete_), "FormAction.delete");
    EXPECT_EQ(toValue(FormAction::export_), "export");
}

TEST(Enums, ValuesComeInDeclaredOrder)
{
    std::vector<std::string_view> names;
    for (HrefLinkAction action : enumValues<HrefLinkAction>())
        names.push_back(toValue(action));
    EXPECT_EQ(names, (std::vector<std::string_view>{"get", "post", "delete", "patch",
                                                    "localUpdate", "localGet"}));
    // The counts are fixed numbers, so adding or removing a value means changing them here too.
    // The check of the last value notices a change of order at the end, which a count alone would
    // miss.
    EXPECT_EQ(enumValues<EntityType>().size(), 20u);
    EXPECT_EQ(enumValues<FormAction>().size(), 34u);
    EXPECT_EQ(enumValues<EntityType>().back(), EntityType::demo);
    EXPECT_EQ(enumName<UserAction>(), "UserAction");
}

TEST(Enums, EveryValueReadsBackFromBothForms)
{
    for (EntityFormFieldActionValue value : enumValues<EntityFormFieldActionValue>()) {
        SCOPED_TRACE(toText(value));
        EXPECT_EQ(enumFromText<EntityFormFieldActionValue>(toValue(value)), value);
        EXPECT_EQ(enumFromText<EntityFormFieldActionValue>(toText(value)), value);
    }
}

TEST(Enums, ReadingIsExactAndCaseSensitive)
{
    // Near misses that must give none: wrong case, a prefix without a value, a prefix in the wrong
    // case, another type's prefix, a doubled prefix and a leading blank.
    const std::vector<std::string_view> unknown = {
        "", "oraclecloud", "OracleCloud", "EntityType.", "entityType.oracleCloud",
        "AuthorizationType.oracleCloud", "EntityType.EntityType.oracleCloud", " oracleCloud"};
    for (std::string_view text : unknown) {
        SCOPED_TRACE(text);
        EXPECT_EQ(enumFromText<EntityType>(text), std::nullopt);
    }
    // The same bare name means different values in different enumerations.
    EXPECT_EQ(enumFromText<FormViewMode>("readOnly"), FormViewMode::readOnly);
    EXPECT_EQ(enumFromText<SearchScreenMode>("readOnly"), SearchScreenMode::readOnly);
    // The bare name exists in both types, but a prefix binds the text to its own type.
    EXPECT_EQ(enumFromText<SearchScreenMode>("FormViewMode.readOnly"), std::nullopt);
}

}  // namespace
}  // namespace plexar
