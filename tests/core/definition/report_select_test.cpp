/*
 * Checks reading and writing of a stored report selection. Text that is empty or not JSON leaves
 * selectedFields unset, while valid JSON without a usable list gives an empty array.
 */
#include <gtest/gtest.h>

#include "definition/report_select.h"
#include "util/log.h"

namespace plexar {
namespace {

TEST(ReportSelect, ReadsTheStoredSelection)
{
    const Log log;
    struct Case {
        const char* text;
        std::optional<Json> selected;
    };
    // An element of the list is itself JSON kept as a string, so it is compared as text and must
    // not be parsed into an object.
    const std::string element = R"({"report_field":{"fieldName":"ItemNumber"}})";
    const std::vector<Case> cases = {
        {"", std::nullopt},
        {"{broken", std::nullopt},
        {R"({"report_fields":[]})", Json::array()},
        {R"({"report_fields":"none"})", Json::array()},
        {"null", Json::array()},
        {R"({"report_fields":["{\"report_field\":{\"fieldName\":\"ItemNumber\"}}"]})", Json::array({element})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReportSelect::fromString(c.text, log).selectedFields, c.selected) << c.text;
}

TEST(ReportSelect, WritesTheStoredShape)
{
    const Log log;
    const std::string stored = R"({"report_fields":["{\"report_field\":{}}"]})";
    EXPECT_EQ(ReportSelect::fromString(stored, log).toJson().dump(), stored);
    // An unset selection is written as null, which keeps it distinct from an empty one.
    EXPECT_EQ(ReportSelect().toJson().dump(), R"({"report_fields":null})");
}

}  // namespace
}  // namespace plexar
