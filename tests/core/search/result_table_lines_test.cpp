#include "search/result_table_lines.h"

#include <gtest/gtest.h>

#include "core/search/search_fixture.h"
#include "form/form_header.h"
#include "support/test_services.h"

namespace plexar::test {
namespace {

class ResultTableLinesTest : public SearchFixture {
protected:
    void SetUp() override
    {
        instance = logIn(EntityType::oracleCloud);
        document->entityDefinition = definitionOf(EntityType::oracleCloud, "orders");
        menuPath.menuFormFields = {MenuFormField("Status", {.label = "Order Status"})};
    }
    Json rowLinkedTo(const std::string& href, const std::string& rel = "self")
    {
        return {{"Status", "Open"},
                {"Qty", 2},
                {"Note", nullptr},
                {"links", Json::array({{{"rel", "child"}, {"href", "x"}}, {{"rel", rel}, {"href", href}}})}};
    }

    AppInstance instance;
    FormHeaderPtr document = FormHeader::noParams();
    MenuPath menuPath;
};

TEST_F(ResultTableLinesTest, EveryRowBecomesALineAddressedByItsSelfLink)
{
    (*document->changedData)["old"] = Json::object();
    makeEditableLines(*document, Json::array({rowLinkedTo("https://h/orders/1"), rowLinkedTo("https://h/x", "edit")}),
                      &menuPath);
    ASSERT_EQ(document->formLines->size(), 2u);
    EXPECT_TRUE(document->changedData->empty());
    const FormHeader& line = *document->formLines->front();
    EXPECT_EQ(line.entityPath, "https://h/orders/1");
    EXPECT_EQ(line.fullEntityPath, "https://h/orders/1");
    EXPECT_EQ(line.formViewMode, FormViewMode::update);
    ASSERT_EQ(line.formFields->size(), 4u);
    EXPECT_EQ(line.formFields->at(0).label, "Order Status") << "the path's own field";
    EXPECT_EQ(line.formFields->at(1).inputType, InputType::text);
    EXPECT_EQ(line.formFields->at(2).textEditingController, "null");
    EXPECT_FALSE(document->formLines->back()->entityPath) << "only a \"self\" link addresses a line";
}

TEST_F(ResultTableLinesTest, TypedTextKeepsTheKindOfTheCellsValue)
{
    EXPECT_EQ(editedValue(2, "5"), Json(5));
    EXPECT_EQ(editedValue(2.5, "3.25"), Json(3.25));
    EXPECT_EQ(editedValue(2, "five"), Json("five"));
    EXPECT_EQ(editedValue(true, "false"), Json(false));
    EXPECT_EQ(editedValue(nullptr, ""), Json());
    EXPECT_EQ(editedValue("07", "08"), Json("08"));
}

TEST_F(ResultTableLinesTest, ChangedLinesAreSavedOneByOneWithTheirOwnOutcome)
{
    server.setHandler([](const RecordedRequest& request) {
        return request.path == "/orders/2" ? FakeReply{500, R"({"title":"broken"})"} : FakeReply{200, R"({"Qty":5})"};
    });
    const std::string base = server.baseUrl();
    makeEditableLines(*document,
                      Json::array({rowLinkedTo(base + "/orders/1"), rowLinkedTo(base + "/orders/2"),
                                   rowLinkedTo(base + "/orders/3"), {{"Qty", 1}}}),
                      &menuPath);
    FormHeaderList& lines = *document->formLines;
    changeLineValue(*lines[0], "Qty", 5);
    changeLineValue(*lines[1], "Qty", 6);
    changeLineValue(*lines[3], "Qty", 7);
    EXPECT_EQ((*lines[0]->formData)["Qty"], 5);

    const auto results = saveChangedLines(test::session(), *document, instance);
    ASSERT_EQ(results.size(), 3u) << "the unchanged line is not sent";
    EXPECT_TRUE(results[0].succeeded) << results[0].text;
    EXPECT_EQ(results[1].line, 1u);
    EXPECT_FALSE(results[1].succeeded);
    EXPECT_EQ(results[2], (LineSaveResult{3, false, std::string(kLineWithoutLink)}));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "PATCH");
    EXPECT_EQ(Json::parse(requests[0].body), (Json{{"Qty", 5}}));

    // Only the failed line is sent again.
    const auto again = saveChangedLines(test::session(), *document, instance);
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[0].line, 1u);
}

}  // namespace
}  // namespace plexar::test
