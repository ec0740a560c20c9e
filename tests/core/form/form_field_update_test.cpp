/*
 * Edits document data through the static update call and compares the places where one value ends
 * up: the first row of the loaded data, the change record, and the flat set of changed fields. The
 * row argument steers the change record alone.
 */
#include "form/form_field_update.h"

#include <gtest/gtest.h>

#include "session/session.h"
#include "support/test_services.h"

namespace plexar {
namespace {

class FormFieldUpdateTest : public ::testing::Test {
protected:
};

TEST_F(FormFieldUpdateTest, ValuesGoIntoTheFirstRowAndTheChangeRecordByRowText)
{
    auto document = FormHeader::withData(Json{{"items", Json::array({{{"a", 1}}, {{"a", 5}}})}});
    // Row 3 collects b and c, then row 4 gives b again. The change record keeps 2 and 7 apart
    // under "3" and "4", while the first item and changedFields hold one b, so the later 7
    // replaces 2 there.
    ASSERT_TRUE(FormFieldUpdate::updateOnChangedData("b", 2, "Lines", *document, 3));
    ASSERT_TRUE(FormFieldUpdate::updateOnChangedData("c", "x", "Lines", *document, 3));
    ASSERT_TRUE(FormFieldUpdate::updateOnChangedData("b", 7, "Lines", *document, 4));

    EXPECT_EQ((*document->formData)["items"],
              Json::parse(R"([{"a": 1, "b": 7, "c": "x"}, {"a": 5}])"));
    EXPECT_EQ(*document->changedData,
              Json::parse(R"({"Lines": {"3": {"b": 2, "c": "x"}, "4": {"b": 7}}})"));
    EXPECT_EQ(document->changedFields, Json::parse(R"({"b": 7, "c": "x"})"));
}

TEST_F(FormFieldUpdateTest, LocalRecordsAlsoKeepTheValueFlat)
{
    auto definition = std::make_shared<EntityDefinition>(
        EntityDefinition::noParams({.entityType = EntityType::local}));
    auto document = FormHeader::withData(Json{{"code", "A"}}, definition);
    ASSERT_TRUE(FormFieldUpdate::updateOnChangedData("code", "B", "app_instance", *document, 0));

    EXPECT_EQ(*document->formData, Json::parse(R"({"code": "B"})"));
    EXPECT_EQ(*document->changedData,
              Json::parse(R"({"code": "B", "app_instance": {"0": {"code": "B"}}})"));
}

TEST_F(FormFieldUpdateTest, DataThatIsNotAMapIsRefusedAndLeftAlone)
{
    // The first case is an array, the second a map whose item list is empty and so has no first
    // row to write to.
    for (const Json& data : {Json::array({1}), Json{{"items", Json::array()}}}) {
        auto document = FormHeader::withData(data);
        const Result<> refused =
            FormFieldUpdate::updateOnChangedData("b", 2, "Lines", *document, 0);
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.error(), "Unable to update form data");
        EXPECT_EQ(*document->formData, data);
        EXPECT_TRUE(document->changedData->empty());
    }
}

}  // namespace
}  // namespace plexar
