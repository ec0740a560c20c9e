// What the generic save sends: which requests, to which URLs, with which bodies, and the
// outcome of a save made of several entries.
#include <chrono>

#include "posting_fixture.h"
#include "session/session.h"
#include "support/fake_http_server.h"
#include "support/test_services.h"

namespace plexar::test {
namespace {

using GenericSave = PostingFixture;

// Gives the session's current time as whole microseconds since the epoch, in text form. The tests
// compare it for equality with a value sent earlier, so the session's clock must give the same
// time during the save and during this call.
std::string timestampToken()
{
    using namespace std::chrono;
    return std::to_string(duration_cast<microseconds>(test::session().now().time_since_epoch()).count());
}

TEST_F(GenericSave, ANewRecordPostsItsMergedValuesWithTokensReplacedAndWithoutLinks)
{
    // The form brings the buyer and an empty links list, the change map brings the rest; the
    // posted body has to join both.
    const FormHeaderPtr document = order(FormViewMode::create, {{"Buyer", "Ann"}, {"links", Json::array()}});
    (*document->changedData)[collectionUrl()] = Json{
        {"Description", "Desks"},
        {"CreatedOn", "QV_TIMESTAMP"},
        {"Note", "qv_timestamp"},
        {"Links", Json::array({{{"rel", "self"}}})},
        {"LINKS", "x"},
        {"items", {{{"When", "QV_TIMESTAMP"}, {"schedules", {{{"At", "QV_TIMESTAMP"}}}}}}}};

    save(*document);

    EXPECT_EQ(server.received(), std::vector<std::string>{"POST " + std::string(kCollectionPath)});
    const std::string now = timestampToken();
    // Tokens are replaced at each level used here: in the record, in its line and in the line's
    // schedule. The match is exact, so the lower-case "qv_timestamp" stays as text. For links it
    // is the other way round: "links", "Links" and "LINKS" are all dropped, whether they come from
    // the form or from the changes.
    EXPECT_EQ(bodyOf(server.lastRequest()),
              (Json{{"Buyer", "Ann"},
                    {"Description", "Desks"},
                    {"CreatedOn", now},
                    {"Note", "qv_timestamp"},
                    {"items", {{{"When", now}, {"schedules", {{{"At", now}}}}}}}}));
}

struct UpdateTypeCase {
    const char* name;
    // Unset means that the test leaves the instance's REST type as the fixture made it.
    std::optional<std::string> updateType;
    const char* method;
    Json body;
};

// Joins the posting fixture with GoogleTest's parameter interface, so that each case gets its own
// server, instance and document.
class UpdateTypes : public PostingFixture, public ::testing::WithParamInterface<UpdateTypeCase> {};

TEST_P(UpdateTypes, AChangeGoesAsPutWithTheFormValuesOrAsPatchWithTheChangesAlone)
{
    if (GetParam().updateType) {
        instance.restType = RestType{};
        instance.restType->updateType = GetParam().updateType;
    }
    // The stored description differs from the changed one, and the buyer is null. With PUT,
    // "Desks" from the change wins over "Chairs", the order number is filled in from the form, and
    // the null buyer is left out.
    const FormHeaderPtr document =
        order(FormViewMode::update, {{"OrderNumber", 1001}, {"Description", "Chairs"}, {"Buyer", nullptr}});
    document->entityPath = recordUrl("1001");
    (*document->changedData)[recordUrl("1001")] =
        Json{{"Description", "Desks"}, {"ShipOn", "QV_TIMESTAMP"}, {"items", {{{"When", "QV_TIMESTAMP"}}}}};

    save(*document);

    const std::string sent = std::string(GetParam().method) + " " + kCollectionPath + "/1001";
    EXPECT_EQ(server.received(), std::vector<std::string>{sent});
    Json expected = GetParam().body;
    // none
    expected["ShipOn"] = timestampToken();  // top-level tokens only: the line keeps its token
    EXPECT_EQ(bodyOf(server.lastRequest()), expected);
    EXPECT_EQ(document->status, FormHeaderStatus::updated);
}

// Both PATCH cases expect just these values, without the order number. ShipOn is empty here
// because the test writes the time of its own run into it before comparing.
const Json kChanges = {{"Description", "Desks"}, {"ShipOn", ""}, {"items", {{{"When", "QV_TIMESTAMP"}}}}};

// "Put" with a capital shows that the type is read without regard to letter case, and a missing
// type means PATCH. The case names keep to letters, digits and underscores, as GoogleTest requires
// of parameter names.
INSTANTIATE_TEST_SUITE_P(
    RestTypes, UpdateTypes,
    ::testing::Values(
        UpdateTypeCase{"put_in_any_letter_case", "Put", "PUT",
                       {{"Description", "Desks"}, {"ShipOn", ""}, {"items", {{{"When", "QV_TIMESTAMP"}}}},
                        {"OrderNumber", 1001}}},
        UpdateTypeCase{"patch", "patch", "PATCH", kChanges},
        UpdateTypeCase{"no_rest_type", std::nullopt, "PATCH", kChanges}),
    [](const auto& info) { return std::string(info.param.name); });

struct UrlCase {
    const char* name;
    std::optional<std::string> entityPath;      // the document's; "{record}" stands for the record URL
    std::optional<std::string> fullEntityPath;  // the same
    std::optional<std::string> pathType;
    std::optional<std::string> postUrl;
    std::string sentTo;  // the path the change goes to
};

class UpdateUrls : public PostingFixture, public ::testing::WithParamInterface<UrlCase> {
protected:
    // The record URL contains the address of the fixture's server, so a case can't spell it out in
    // advance. Only the exact text "{record}" is replaced; an unset path and "{record}/other" pass
    // through as they are.
    std::optional<std::string> resolved(const std::optional<std::string>& path) const
    {
        return path == "{record}" ? std::optional<std::string>(recordUrl("1001")) : path;
    }
};

TEST_P(UpdateUrls, AChangeGoesToTheUrlItsDocumentNames)
{
    const UrlCase& c = GetParam();
    definition->pathType = c.pathType;
    definition->postUrl = c.postUrl;
    const FormHeaderPtr document = order(FormViewMode::update);
    document->entityPath = resolved(c.entityPath);
    // The change below is stored under a plain name that is no URL, so the target has to come from
    // the document's paths and its definition.
    document->fullEntityPath = resolved(c.fullEntityPath);
    (*document->changedData)["purchaseOrders"] = Json{{"Description", "Desks"}};

    save(*document);

    EXPECT_EQ(server.received(), std::vector<std::string>{"PATCH " + c.sentTo});
}

// The first URL found wins: the entity path, then the full entity path, then the collection, and
// the text "null" counts as no path. For a view, the post URL takes the place of the collection
// name and the key stays: .../purchaseOrders/1001 becomes .../purchaseOrderLines/1001.
INSTANTIATE_TEST_SUITE_P(
    Documents, UpdateUrls,
    ::testing::Values(
        UrlCase{"its_entity_path_when_that_is_a_url", "{record}", "{record}/other", {}, {},
                std::string(kCollectionPath) + "/1001"},
        UrlCase{"else_its_full_entity_path", "purchaseOrders", "{record}", {}, {},
                std::string(kCollectionPath) + "/1001"},
        UrlCase{"else_the_collection", "purchaseOrders", "null", {}, {}, kCollectionPath},
        UrlCase{"a_view_posts_to_its_post_url", "{record}", {}, "VIEW", "purchaseOrderLines",
                "/fscmRestApi/resources/11.13.18.05/purchaseOrderLines/1001"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GenericSave, NothingIsSentWithoutChangesOrWithoutADefinition)
{
    for (const FormViewMode mode : {FormViewMode::create, FormViewMode::update}) {
        const FormHeaderPtr document = order(mode);
        // Set beforehand so that the check after the save can show that a save with nothing to
        // send leaves the status alone.
        document->status = FormHeaderStatus::loaded;
        save(*document);
        EXPECT_EQ(document->status, FormHeaderStatus::loaded);
    }
    // This document does have changes, so the missing definition alone must keep the request from
    // going out.
    const FormHeaderPtr withoutDefinition = order(FormViewMode::update);
    withoutDefinition->entityDefinition = nullptr;
    (*withoutDefinition->changedData)[recordUrl("1001")] = Json{{"Description", "Desks"}};
    save(*withoutDefinition);
    EXPECT_TRUE(server.received().empty());
}

// A new record whose every value is empty (a line emptied again of what was typed into it)
// is no record: no request goes out for it, with a body or without one, while an entry
// beside it that holds a value is posted.
TEST_F(GenericSave, ANewRecordWithoutAValueIsNotPosted)
{
    // Three kinds of empty value stand side by side: empty text, null and the text "null". One
    // that counted as a value would cause a POST.
    const FormHeaderPtr document = order(FormViewMode::create);
    (*document->changedData)[collectionUrl()] = Json{{"Description", ""}, {"Buyer", nullptr}, {"Note", "null"}};

    const PartEnd part = save(*document);

    EXPECT_EQ(server.received(), std::vector<std::string>{});
    // Ending with nothing sent is an outcome of its own, apart from the refusal tested below.
    EXPECT_EQ(part.end, SaveEnd::nothingSent);

    (*document->changedData)[recordUrl("lines")] = Json{{"Description", "Desks"}};
    // The change map now holds both entries, and one POST in total shows that the empty one is
    // skipped again. The request goes to the collection although the entry is stored under another
    // URL.
    save(*document);
    EXPECT_EQ(server.received(), std::vector<std::string>{"POST " + std::string(kCollectionPath)});
    EXPECT_EQ(bodyOf(server.lastRequest()).value("Description", ""), "Desks");
}

// Where no back-end is signed in for the record's system, nothing goes out and the save
// says why.
TEST_F(GenericSave, WithoutASignedInBackEndNothingIsSentAndTheSaveSaysSo)
{
    const FormHeaderPtr document = order(FormViewMode::update);
    document->entityDefinition = std::make_shared<EntityDefinition>(
        EntityDefinition::noParams({.entityPath = "incident", .entityType = EntityType::serviceNow}));
    (*document->changedData)[recordUrl("1001")] = Json{{"Description", "Desks"}};

    const PartEnd part = save(*document, std::nullopt);

    EXPECT_TRUE(server.received().empty());
    // Changes were waiting and could not go out, so the save counts as refused and the document is
    // marked as failed, unlike a save that had nothing to send.
    EXPECT_EQ(part.end, SaveEnd::refused);
    EXPECT_EQ(part.message, "Action Message : Not sent: No back-end instance is logged in for this record");
    EXPECT_EQ(document->status, FormHeaderStatus::updateFailed);
}

TEST_F(GenericSave, EntriesGoInOrderAndTheFirstEntryThatIsNoRecordEndsTheSave)
{
    // Replies are used up in the order they are queued: the first entry is rejected, the second
    // accepted. The rejection must not stop the save, since the second request is expected as
    // well.
    answer(FakeReply{400, "Description is too long", "text/plain"});
    answer(200, {{"items", Json::array()}});
    const FormHeaderPtr document = order(FormViewMode::update);
    document->entityPath = recordUrl("1001");
    *document->changedData = Json{{"purchaseOrders", {{"Description", "Desks"}}},
                                  {"lines", Json::array({{{"LineNumber", 1}}})},
                                  {"notes", "Desks"},
                                  {"attachments", {{"Description", "Chairs"}}}};

    save(*document);

    // Every entry goes to the record the document names.
    const std::string record = "PATCH " + std::string(kCollectionPath) + "/1001";
    // Two requests for four entries: "notes" is plain text and ends the save, so "attachments"
    // after it is not sent. This depends on the change map keeping its insertion order, as sorted
    // keys would put "attachments" first.
    EXPECT_EQ(server.received(), (std::vector<std::string>{record, record}));
    // An entry that is an array is sent as an object with the array under "items".
    EXPECT_EQ(bodyOf(server.lastRequest()), (Json{{"items", {{{"LineNumber", 1}}}}}));
    // The entry that is no record decides the final status, while the message still has to carry
    // the server's earlier rejection too.
    EXPECT_EQ(document->status, FormHeaderStatus::validationFailedForSave);
    const std::string message = document->statusMessage.value_or("");
    EXPECT_NE(message.find("Description is too long"), std::string::npos) << message;
    EXPECT_NE(message.find("The changes of notes are not a record"), std::string::npos) << message;
}

TEST_F(GenericSave, ALaterSuccessNeverHidesAnEarlierFailure)
{
    // Failures and successes alternate and the last reply is a success, so a save that kept just
    // the latest outcome would end as updated.
    answer(FakeReply{400, "Buyer is missing", "text/plain"});
    answer(FakeReply{204, "", "application/json"});
    // The HTTP status is 200, but the ReturnStatus in the body says ERROR, so this reply has to
    // count as a failure with the explanation as its message.
    answer(200, {{"ReturnStatus", "ERROR"}, {"ErrorExplanation", "Lamps are discontinued"}});
    answer(FakeReply{204, "", "application/json"});
    const FormHeaderPtr document = order(FormViewMode::update);
    *document->changedData = Json{{recordUrl("1001"), {{"Buyer", ""}}},
                                  {"lines", {{"Description", "Chairs"}}},
                                  {"notes", {{"Description", "Lamps"}}},
                                  {"attachments", {{"Description", "Manual"}}}};

    save(*document);

    EXPECT_EQ(server.received().size(), 4u);
    EXPECT_EQ(document->status, FormHeaderStatus::updateFailed);
    const std::string message = document->statusMessage.value_or("");
    // rfind with position 0 can match at the start alone, so this checks that the message begins
    // with the first failure, followed by the reason phrase of status 400.
    EXPECT_EQ(message.rfind("Action Message : Buyer is missing (Bad Request)\n", 0), 0u) << message;
    EXPECT_NE(message.find("\nAction Message : Lamps are discontinued\n"), std::string::npos) << message;
    // "No Content" is the reason phrase of status 204; its absence shows that the successful
    // entries add nothing to the message.
    EXPECT_EQ(message.find("No Content"), std::string::npos) << message;
}

struct FullUrlCase {
    const char* name;
    EntityType type;
    std::string entityPath;  // "{host}" stands for the host
    std::string pathPreFix;
    std::string url;  // after the host
};

class FullUrls : public PostingFixture, public ::testing::WithParamInterface<FullUrlCase> {};

TEST_P(FullUrls, TheCollectionUrlFollowsTheEntityType)
{
    const FullUrlCase& c = GetParam();
    definition->entityType = c.type;
    // The server's address is known only once the fixture runs, so the marker is swapped for it
    // here; substr skips the marker's six characters and keeps the rest of the path.
    definition->entityPath = c.entityPath.starts_with("{host}")
                                 ? server.baseUrl() + c.entityPath.substr(std::string_view("{host}").size())
                                 : c.entityPath;
    definition->pathPreFix = c.pathPreFix;
    // Calls the URL function directly and sends nothing; the document is new, so the result is the
    // address of the collection and not of a record.
    EXPECT_EQ(getFullUrl(test::session().settings(), &instance, *order(FormViewMode::create)), server.baseUrl() + c.url);
}

// For the similar type the path is cut at the parenthesis, so "QvPoHeader(id=5)" becomes
// "QvPoHeader", and the prefix "qv/rest" takes the place of "ebs". A path that is already a full
// URL is kept whole, including its keys in parentheses, because the lines live under their parent
// record.
INSTANTIATE_TEST_SUITE_P(
    Types, FullUrls,
    ::testing::Values(
        FullUrlCase{"oracle_similar_ends_before_the_key", EntityType::oracleCloudSimilar, "QvPoHeader(id=5)", "",
                    "/ebs/QvPoHeader"},
        FullUrlCase{"oracle_similar_with_its_prefix", EntityType::oracleCloudSimilar, "QvPoHeader", "qv/rest",
                    "/qv/rest/QvPoHeader"},
        FullUrlCase{"dynamics_finance_and_operations", EntityType::msDynamics, "PurchaseOrderHeadersV2", "",
                    "/data/PurchaseOrderHeadersV2"},
        FullUrlCase{"business_central_rows_under_their_record", EntityType::msDynamicsBusiness,
                    "{host}/api/v2.0/companies(c1)/purchaseOrders(o1)/purchaseOrderLines", "",
                    "/api/v2.0/companies(c1)/purchaseOrders(o1)/purchaseOrderLines"},
        FullUrlCase{"service_now", EntityType::serviceNow, "incident", "api/now/table", "/api/now/table/incident"},
        FullUrlCase{"oracle_cloud", EntityType::oracleCloud, "purchaseOrders", "",
                    "/fscmRestApi/resources/11.13.18.05/purchaseOrders"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace plexar::test
