// The lines of a new transaction made from selected rows, before and after its override.
#include <gtest/gtest.h>

#include "posting/transaction_lines.h"
#include "session/default_value_tokens.h"
#include "session/session.h"
#include "support/test_services.h"

namespace plexar {
namespace {

MenuFormField field(std::string name, MenuFormFieldAttributes attributes = {})
{
    return MenuFormField(std::move(name), std::move(attributes));
}

// One row run through lineFromRow. A key with null and a missing key are different results, so the
// expected line also fixes which keys are left out.
struct LineCase {
    const char* name;
    std::vector<MenuFormField> fields;
    Json row;
    LineRule rule;
    Json line;
};

class LineFromRowTest : public ::testing::TestWithParam<LineCase> {
protected:
};

// allNames also pairs itemNumber with vvItemNumber, in both directions; nameOnly and nameOrSource
// do not. links is left out although the row has a column of that name. A sourceFieldName under
// allNames writes the key with null, neither the row's 5 nor the default "1". A default in double
// braces writes no key. A token is resolved when it stands alone, but with blanks around it the
// key gets null; another default such as OPEN is written as it stands.
const LineCase kLineCases[] = {
    {"field_takes_the_vv_column", {field("itemNumber")}, {{"vvItemNumber", "AS-1"}}, LineRule::allNames,
     {{"itemNumber", "AS-1"}}},
    {"vv_field_takes_the_plain_column", {field("vvItemNumber")}, {{"itemNumber", "AS-1"}}, LineRule::allNames,
     {{"vvItemNumber", "AS-1"}}},
    {"one_row_map_gets_no_vv_lookup", {field("itemNumber"), field("links")}, {{"vvItemNumber", "AS-1"}, {"links", 1}},
     LineRule::nameOnly, Json::object()},
    {"a_single_post_gets_no_vv_lookup", {field("itemNumber")}, {{"vvItemNumber", "AS-1"}}, LineRule::nameOrSource,
     Json::object()},
    {"source_field_only_gives_the_key_without_value", {field("Qty", {.defaultValue = "1", .sourceFieldName = "Quantity"})},
     {{"Quantity", 5}}, LineRule::allNames, {{"Qty", nullptr}}},
    {"a_field_between_braces_writes_nothing", {field("Note", {.defaultValue = "{{Other}}"})}, Json::object(),
     LineRule::allNames, Json::object()},
    {"a_token_with_blanks_gives_the_key_without_value", {field("User", {.defaultValue = " QV_USER_ID "})},
     Json::object(), LineRule::allNames, {{"User", nullptr}}},
    {"a_token_is_resolved", {field("User", {.defaultValue = "QV_USER_ID"})}, Json::object(), LineRule::nameOnly,
     {{"User", "1"}}},
    {"another_default_is_written_as_stored", {field("Status", {.defaultValue = "OPEN"})}, Json::object(),
     LineRule::allNames, {{"Status", "OPEN"}}},
};

TEST_P(LineFromRowTest, BuildsTheLine)
{
    const LineCase& test = GetParam();
    EXPECT_EQ(lineFromRow(TokenSources::of(test::session()), test.fields, test.row, test.rule), test.line);
}

// GoogleTest wants these names unique and made of letters, digits and underscores, so a new case
// needs such a name.
INSTANTIATE_TEST_SUITE_P(Rules, LineFromRowTest, ::testing::ValuesIn(kLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TransactionLinesTest, SingleEntityPostTakesTheFirstRowOnly)
{
    const std::vector<MenuFormField> fields{field("Item")};
    const Json rows = Json::array({{{"Item", "A"}}, {{"Item", "B"}}, {{"Item", "C"}}});
    // The last argument marks a single-entity post: with true, B and C are dropped; with false,
    // each row gives a line.
    EXPECT_EQ(linesFromSelection(TokenSources::of(test::session()), fields, rows, true), Json::array({{{"Item", "A"}}}));
    EXPECT_EQ(linesFromSelection(TokenSources::of(test::session()), fields, rows, false).size(), 3u);
}

TEST(TransactionLinesTest, OrganisationComesFromTheRowAtTheLinesPosition)
{
    // Lines and rows are paired by index. The first line's nulls are filled from its row, the
    // second keeps its null because the text "null" in its row counts as no value, and the third
    // keeps its own 1 although its row offers 300.
    Json lines = Json::array({{{"OrganizationId", nullptr}, {"OrganizationCode", nullptr}},
                              {{"OrganizationId", nullptr}},
                              {{"OrganizationId", 1}}});
    const Json rows = Json::array({{{"ToOrganizationId", 204}, {"ToOrganizationCode", "M1"}},
                                   {{"ToOrganizationId", "null"}},
                                   {{"ToOrganizationId", 300}}});
    fillFieldsFromSelectedRows(lines, rows, EntityDefinition::noParams({.entityType = EntityType::oracleCloud}));
    EXPECT_EQ(lines, Json::array({{{"OrganizationId", 204}, {"OrganizationCode", "M1"}},
                                  {{"OrganizationId", nullptr}},
                                  {{"OrganizationId", 1}}}));
    // the columns are Oracle Cloud's: a target of another system takes none of them
    Json other = Json::array({{{"OrganizationId", nullptr}}});
    fillFieldsFromSelectedRows(other, rows, EntityDefinition::noParams({.entityType = EntityType::sapHanaCloud}));
    EXPECT_EQ(other, Json::array({{{"OrganizationId", nullptr}}}));
}

TEST(TransactionLinesTest, PickWavesAndShipmentsLoseTheirAuditValues)
{
    const Json copied = Json::array({{{"CreatedBy", "ann"}, {"LastUpdateDate", "2026-01-01"}, {"Item", "A"}}});
    const auto target = [](const char* path) {
        return EntityDefinition::noParams({.entityPath = path, .entityType = EntityType::oracleCloud});
    };
    Json pickWave = copied;
    // The audit fields are set to null while their keys stay in the line, and Item is not touched.
    // The receipt target below has the same system type, so it is the entity path that decides.
    clearAuditFields(pickWave, target("pickWaves"));
    EXPECT_EQ(pickWave, Json::array({{{"CreatedBy", nullptr}, {"LastUpdateDate", nullptr}, {"Item", "A"}}}));
    Json receipt = copied;
    clearAuditFields(receipt, target("receivingReceiptRequests"));
    EXPECT_EQ(receipt, copied);
}

TEST(TransactionLinesTest, FirstFetchedLineFillsBySourceNameThenEmptiesUnpostedFields)
{
    const std::vector<MenuFormField> fields{field("Qty", {.sourceFieldName = "TransactionQuantity"}),
                                            field("Secret", {.isNotPosted = true}),
                                            field("Copy", {.isNotCopied = true})};
    const Json copied = {{"Qty", 1}, {"Secret", "s"}, {"Copy", "c"}};
    Json line = copied;
    // Qty takes 6 from the first fetched line, found by its source name, and the second line's 9
    // is ignored. The fields marked isNotPosted or isNotCopied become null.
    applyFirstFetchedLine(fields, Json::array({{{"TransactionQuantity", 6}}, {{"TransactionQuantity", 9}}}), line);
    EXPECT_EQ(line, Json({{"Qty", 6}, {"Secret", nullptr}, {"Copy", nullptr}}));
    // No fetch result and an empty one both leave the line as it was. Even Secret and Copy keep
    // their values, so the emptying depends on a fetched line being there.
    for (const std::optional<Json>& nothing : {std::optional<Json>(), std::optional<Json>(Json::array())}) {
        Json kept = copied;
        applyFirstFetchedLine(fields, nothing, kept);
        EXPECT_EQ(kept, copied);
    }
}

}  // namespace
}  // namespace plexar
