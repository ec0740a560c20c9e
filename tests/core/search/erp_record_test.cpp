/*
 * Checks the way from a search result row to its opened record: the row gives an id, the id and
 * the entity give an address, and the reply from that address becomes a document kept in the
 * session. recordToOpen runs these steps together, while erpRowId and erpRecordUrl are also tested
 * alone. The settings must hold the ERP base address first, so the fixture points it at the test's
 * server.
 */
#include <gtest/gtest.h>

#include "session/document_cache.h"
#include "core/search/search_fixture.h"
#include "search/erp_record.h"
#include "search/record_open_parts.h"
#include "search/search_result_record.h"
#include "session/session.h"
#include "support/test_services.h"
#include "support/settings_setup.h"

namespace plexar::test {
namespace {

class ErpRecordTest : public SearchFixture {
protected:
    void SetUp() override
    {
        test::readIntoSettings(test::session(), {{"ErpBaseUrl", server.baseUrl()}});
        // This differs from the definition's entity path, so an address built from the page
        // instead of the row's entity would show up in the comparisons.
        searchPage.pageUrl = "another/page";
        definition = definitionOf(EntityType::Others, "sales/orders");
    }
    std::shared_ptr<EntityDefinition> definition;
    PageState searchPage;
};

TEST_F(ErpRecordTest, RowIdIsThePrimaryKeyElseTheIdInAnyCase)
{
    EXPECT_EQ(erpRowId(*definition, {{"name", "A"}, {"ID", 42}}), "42");
    EXPECT_EQ(erpRowId(*definition, {{"name", "A"}}), std::nullopt);
    EXPECT_EQ(erpRowId(*definition, {{"id", nullptr}}), std::nullopt);
    // From here the definition has a primary key, which wins over id; a row that lacks the key's
    // column still falls back to its id.
    definition->formFields = std::make_shared<std::vector<MenuFormField>>(
        std::vector<MenuFormField>{MenuFormField("orderNo", {.isPrimaryKey = true})});
    EXPECT_EQ(erpRowId(*definition, {{"id", 1}, {"orderNo", "SO-7"}}), "SO-7");
    EXPECT_EQ(erpRowId(*definition, {{"id", 1}}), "1");
}

TEST_F(ErpRecordTest, TheRowsOwnEntityAndAnEncodedIdMakeTheAddress)
{
    // The id must stay a single path segment: its slashes become %2F, ? becomes %3F and = becomes
    // %3D, so it can neither climb to another path nor add a query.
    const auto url = erpRecordUrl(test::session().settings(), *definition, "7/../../admin?x=1", searchPage);
    ASSERT_TRUE(url) << url.error();
    EXPECT_EQ(*url, server.baseUrl() + "/rest/sales/orders/form/7%2F..%2F..%2Fadmin%3Fx%3D1");

    // A system whose rows open by their link gives no address by id.
    EXPECT_FALSE(erpRecordUrl(test::session().settings(), *definitionOf(EntityType::oracleCloud, "sales/orders"), "7",
                              searchPage));

    test::session().changeSettings() = GlobalSettings{};  // no ERP address read
    EXPECT_FALSE(erpRecordUrl(test::session().settings(), *definition, "7", searchPage));
}

TEST_F(ErpRecordTest, OnlyAJsonRecordOpensItsForm)
{
    answer({200, R"({"orderNo":"SO-7","total":3})", "application/json; charset=utf-8"});
    const auto opened = recordToOpen(RecordOpenParts::of(test::session()), definition, nullptr,
                                     std::nullopt, {{"id", 7}}, searchPage);
    ASSERT_TRUE(opened) << opened.error();
    EXPECT_EQ(opened->formData, Json({{"orderNo", "SO-7"}, {"total", 3}}));
    EXPECT_EQ(opened->entityPath, server.baseUrl() + "/rest/sales/orders/form/7");
    // The document is kept under its full address, the same text as entityPath, and can be found
    // again by it.
    const std::shared_ptr<const FormHeader> kept = test::session().documents().find(opened->entityPath);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->formData, opened->formData);
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].path, "/rest/sales/orders/form/7");

    struct Refused {
        const char* name;
        FakeReply reply;
    };
    // A 200 status is not enough and neither is a JSON body: the web page and the list come with
    // 200, and the 404 carries a valid JSON object. The reply has to pass on status and content
    // alike.
    const Refused refused[] = {
        {"a web page", {200, "<html></html>", "text/html"}},
        {"an error status", {404, R"({"error":"gone"})"}},
        {"a list", {200, "[1,2]"}},
        {"broken JSON", {200, "{"}},
    };
    for (const Refused& row : refused) {
        SCOPED_TRACE(row.name);
        answer(row.reply);
        const auto failed = recordToOpen(RecordOpenParts::of(test::session()), definition, nullptr,
                                         std::nullopt, {{"id", 7}}, searchPage);
        ASSERT_FALSE(failed);
        EXPECT_TRUE(failed.error().starts_with(kErpRecordNotLoaded)) << failed.error();
    }
    const auto withoutId = recordToOpen(RecordOpenParts::of(test::session()), definition, nullptr,
                                        std::nullopt, {{"name", "x"}}, searchPage);
    ASSERT_FALSE(withoutId);
    EXPECT_EQ(withoutId.error(), kErpRowWithoutId);
    // One request for the opened record and four for the refused replies make five.
    EXPECT_EQ(server.requests().size(), 5u);  // a row without id asks nothing
}

}  // namespace
}  // namespace plexar::test
