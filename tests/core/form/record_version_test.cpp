// The version a back-end answered an accepted change with, read from a reply the program
// does not control: within the bounds of the JSON reader, or not at all.
#include "form/record_version.h"

#include <gtest/gtest.h>

#include "util/bounded_json.h"

namespace plexar {
namespace {

// A record that names its version beside a member nested `depth` levels deep in all.
std::string versionBesideNesting(std::size_t depth)
{
    return R"({"@odata.etag":"W/\"9\"","x":)" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
}

TEST(AnsweredVersion, IsReadWithinTheBoundsOfTheJsonReader)
{
    struct Case {
        const char* name;
        HttpResponse reply;
        std::optional<std::string> version;
    };
    const Case cases[] = {
        {"the ETag header", {200, {{"ETag", "W/\"1\""}}, R"({"@odata.etag":"W/\"2\""})"}, "W/\"1\""},
        {"OData version 4", {200, {}, R"({"@odata.etag":"W/\"2\""})"}, "W/\"2\""},
        {"OData version 2", {200, {}, R"({"d":{"__metadata":{"etag":"W/\"3\""}}})"}, "W/\"3\""},
        {"no version", {204, {}, ""}, std::nullopt},
        {"64 levels", {200, {}, versionBesideNesting(64)}, "W/\"9\""},
        {"65 levels", {200, {}, versionBesideNesting(65)}, std::nullopt},
        {"32 MiB of [", {200, {}, std::string(kMaxJsonTextBytes, '[')}, std::nullopt},
    };
    FormHeader document{};  // of an OData service, whose records name their version
    document.entityDefinition =
        std::make_shared<EntityDefinition>(EntityDefinition::noParams({.entityType = EntityType::msDynamics}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(answeredVersion(document, c.reply), c.version);
    }
}

}  // namespace
}  // namespace plexar
