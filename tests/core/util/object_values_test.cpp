// Objects a user reads as one value: what the form shows of them, and what a typed text
// makes of them.
#include "util/object_values.h"

#include <gtest/gtest.h>

namespace plexar {
namespace {

struct ObjectCase {
    const char* name;
    Json value;
    Json shown;
    Json typed;  // after "new" is typed over it
};

TEST(ObjectValues, AnObjectReadAsOneValueShowsItAndTakesATypedTextInItsShape)
{
    const ObjectCase cases[] = {
        {"phone", {{"FreeFormNumber", "(650) 555-1234"}}, "(650) 555-1234", {{"FreeFormNumber", "new"}}},
        {"reference", {{"value", "56"}, {"name", "Bob"}}, "56", {{"value", "new"}, {"name", "Bob"}}},
        {"service reference", {{"link", "https://x/sys_user/1"}, {"value", "1"}}, "1",
         {{"link", "https://x/sys_user/1"}, {"value", "new"}}},
        {"object of several members", {{"Line1", "Main St"}, {"City", "Austin"}},
         {{"Line1", "Main St"}, {"City", "Austin"}}, "new"},
        {"object holding an object", {{"ItemRef", {{"value", "5"}}}}, {{"ItemRef", {{"value", "5"}}}}, "new"},
        {"text", "plain", "plain", "new"},
        {"number", 4, 4, "new"},
        {"none", nullptr, nullptr, "new"},
    };
    for (const ObjectCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(shownValue(row.value), row.shown);
        EXPECT_EQ(withTypedText(row.value, "new"), row.typed);
    }
}

}  // namespace
}  // namespace plexar
