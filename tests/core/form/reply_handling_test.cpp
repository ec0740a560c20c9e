// What a save makes of its replies: the status, the message, the session log and the
// document brought up to date, for the replies back-ends really send.
#include "backend/rest_messages.h"
#include "form/reply_handling.h"
#include "posting_fixture.h"
#include "session/session.h"
#include "support/fake_http_server.h"
#include "support/test_services.h"

namespace plexar::test {
namespace {

// The next constant drops the leading line break with substr(1). Both, like the 412 text further
// down, must be defined before the table that uses them, since constants of one file are
// initialized from top to bottom.
const std::string kFailureLine = "\nTransaction failed because of wrong data. Check the logMessage for details.";
const std::string kLogged = kFailureLine.substr(1);

// One reply to the save of a new record and what must come of it. Failures are of two kinds: an
// error found in the content, even under a 200, which is logged and ends with kLogged, and a
// refusal by status, which is not logged and has the status title in parentheses. A 405 with an
// error object is of the first kind, a 400 with one of the second.
struct ReplyCase {
    const char* name;
    FakeReply reply;
    FormHeaderStatus outcome;
    // Either 0 or 1, and 1 exactly in the rows whose refusal ends with kLogged, as that text sends
    // the user to the log.
    std::size_t sessionLogEntries;
    std::string refusal = "";  // what the message says after "Action Message : " when the write is refused
};

FakeReply jsonReply(int status, const Json& body)
{
    return ServiceServer::json(status, body);
}

FakeReply textReply(int status, std::string body)
{
    return FakeReply{status, std::move(body), "text/plain"};
}

// Takes the lead in a 412 in place of the service's words; those move into the parentheses behind
// Precondition Failed, if the service sent any.
const std::string kChangedSinceRead =
    "Someone else changed it since it was opened: reopen it to see the new version. Not saved; what you typed is "
    "still in the form.";

// A refusal leads with the service's own words, the status behind them.
const ReplyCase kReplyCases[] = {
    {"created_with_an_empty_body", textReply(201, ""), FormHeaderStatus::updated, 0},
    {"return_status_error_with_its_explanation",
     jsonReply(200, {{"ReturnStatus", "ERROR"}, {"ErrorExplanation", "Supplier 1001 is on hold"}}),
     FormHeaderStatus::updateFailed, 1,
     "Supplier 1001 is on hold\n" + kLogged},
    {"return_status_error_in_any_letter_case", jsonReply(200, {{"ReturnStatus", "Error"}}),
     FormHeaderStatus::updateFailed, 1, kLogged},
    {"errors_exist_flag_as_a_boolean_with_line_messages",
     jsonReply(200, {{"ErrorsExistFlag", true}, {"lines", {{{"ErrorMessages", "Line 1: no quantity"}}, {{"id", 2}}}}}),
     FormHeaderStatus::updateFailed, 1, "Line 1: no quantity\n" + kLogged},
    {"errors_exist_flag_as_text_in_any_letter_case", jsonReply(200, {{"ErrorsExistFlag", "TRUE"}}),
     FormHeaderStatus::updateFailed, 1, kLogged},
    {"success_markers_are_no_error", jsonReply(200, {{"ReturnStatus", "SUCCESS"}, {"ErrorsExistFlag", "false"}}),
     FormHeaderStatus::updated, 0},
    {"odata_error_inside_a_success",
     jsonReply(200, {{"error", {{"code", "SY/530"}, {"message", {{"lang", "en"}, {"value", "Supplier is blocked"}}}}}}),
     FormHeaderStatus::updateFailed, 1, "Supplier is blocked\n" + kLogged},
    {"odata_error_of_version_4_in_a_405", jsonReply(405, {{"error", {{"message", "PATCH is not allowed here"}}}}),
     FormHeaderStatus::updateFailed, 1,
     "PATCH is not allowed here\n" + kLogged},
    {"a_405_without_error_keys", textReply(405, ""), FormHeaderStatus::updateFailed, 0,
     RestMessages::findStatusMeaning(405).explanation + " (Method Not Allowed)"},
    {"bad_request_with_a_text_body", textReply(400, "Quantity must be positive"), FormHeaderStatus::updateFailed, 0,
     "Quantity must be positive (Bad Request)"},
    {"bad_request_with_the_services_error",
     jsonReply(400, {{"error", {{"code", "SY/530"}, {"message", {{"lang", "en"}, {"value",
                                                                   "Value 'ABCDEFGHIJKL' is not a valid String(10)"}}}}}}),
     FormHeaderStatus::updateFailed, 0,
     "Value 'ABCDEFGHIJKL' is not a valid String(10) (Bad Request)"},
    {"bad_request_with_problem_details", jsonReply(400, {{"title", "Bad Request"}, {"detail", "Quantity is text"}}),
     FormHeaderStatus::updateFailed, 0, "Bad Request: Quantity is text (Bad Request)"},
    {"changed_since_it_was_read",
     jsonReply(412, {{"error", {{"code", "Request_EntityChanged"},
                                {"message", "Another user has already changed the record."}}}}),
     FormHeaderStatus::updateFailed, 0,
     kChangedSinceRead + " (Precondition Failed: Another user has already changed the record.)"},
    {"changed_since_it_was_read_without_words", textReply(412, ""), FormHeaderStatus::updateFailed, 0,
     kChangedSinceRead + " (Precondition Failed)"},
    {"a_redirect_that_leads_nowhere", textReply(302, ""), FormHeaderStatus::updateFailed, 0,
     "An unknown error has occurred. Contact the admin (Unknown Error)"},
    {"error_when_processing_resource", textReply(200, "Error when processing resource"),
     FormHeaderStatus::updateFailed, 1,
     "Error when processing resource\n" + kLogged},
    {"a_json_array_is_read_by_its_first_record",
     jsonReply(200, Json::array({{{"ReturnStatus", "ERROR"}, {"ErrorExplanation", "Duplicate order"}},
                                 {{"ReturnStatus", "SUCCESS"}}})),
     FormHeaderStatus::updateFailed, 1, "Duplicate order\n" + kLogged},
};

class ReplyHandling : public PostingFixture, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(ReplyHandling, SetsStatusMessageSessionLogAndModeOfANewRecord)
{
    const ReplyCase& c = GetParam();
    answer(c.reply);
    // Each row starts in create mode, so the mode after the save shows whether the record counts
    // as created.
    const FormHeaderPtr document = order(FormViewMode::create);
    (*document->changedData)[collectionUrl()] = Json{{"Description", "Desks"}};

    save(*document);

    EXPECT_EQ(document->status, c.outcome);
    // The order's one field is not in the reply: a success tells what happened alone.
    EXPECT_EQ(document->statusMessage,
              c.outcome == FormHeaderStatus::updated ? "Created the record" : "Action Message : " + c.refusal);
    EXPECT_EQ(test::session().formMessages().text(), "") << "the form tells the save once, when it is done";
    EXPECT_EQ(test::session().logins().sessionLog().size(), c.sessionLogEntries);
    // Only a record the back-end took leaves create mode; a failed one is created again.
    EXPECT_EQ(document->formViewMode,
              c.outcome == FormHeaderStatus::updated ? FormViewMode::update : FormViewMode::create);
}

INSTANTIATE_TEST_SUITE_P(Replies, ReplyHandling, ::testing::ValuesIn(kReplyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// These texts feed the save's messages: 412 gives the Precondition Failed in parentheses, and an
// unlisted status such as 302 gives both the unknown explanation and its title. The blank at the
// end of the 201 text is part of the comparison.
TEST(RestMessages, ExplainsKnownStatusesAndCallsTheRestUnknown)
{
    EXPECT_EQ(RestMessages::findStatusMeaning(201),
              (StatusMeaning{"Created",
                             "The request has been fulfilled and resulted in a new resource being created. "}));
    EXPECT_EQ(RestMessages::findStatusMeaning(409).title, "Conflict");
    EXPECT_EQ(RestMessages::findStatusMeaning(412).title, "Precondition Failed");
    for (const int status : {0, 302, 503})
        EXPECT_EQ(RestMessages::findStatusMeaning(status),
                  (StatusMeaning{"Unknown Error", "An unknown error has occurred. Contact the admin"}));
}

using ReplyLifecycle = PostingFixture;

// One document goes through three saves: a create refused in the body of a 200, the same create
// accepted with 201, and a change. Each step builds on what the one before left in the document,
// so their order is fixed.
TEST_F(ReplyLifecycle, AFailedCreateIsPostedAgainAndTheCreatedRecordIsThenChangedAtItsOwnLink)
{
    const FormHeaderPtr document = order(FormViewMode::create);
    auto lines = FormHeader::path("lines");
    (*document->childForms)["lines"] = lines;
    (*document->changedData)[collectionUrl()] = Json{{"Description", "Desks"}};

    answer(200, {{"ReturnStatus", "ERROR"}, {"ErrorExplanation", "Buyer is missing"}});
    save(*document);
    ASSERT_EQ(document->status, FormHeaderStatus::updateFailed);
    // The first entry is the failed save's: the reply's fields under a key that names the posted
    // URL. The key is compared by its start, up to -at-.
    const auto [key, logged] = *test::session().logins().sessionLog().items().begin();
    EXPECT_EQ(key.rfind("Transaction-" + collectionUrl() + "-at-", 0), 0u) << key;
    EXPECT_EQ(logged["ErrorExplanation"], "Buyer is missing");

    // The four links test different rules: self becomes the record's address, the lines child
    // gives its address to the child form of that name, attachments has no child form and must not
    // create one, and canonical, which leads to another host, must not replace self.
    answer(201, {{"OrderNumber", 1001},
                 {"links",
                  {{{"rel", "self"}, {"href", recordUrl("1001")}},
                   {{"rel", "child"}, {"name", "lines"}, {"href", recordUrl("1001") + "/child/lines"}},
                   {{"rel", "child"}, {"name", "attachments"}, {"href", recordUrl("1001") + "/child/attachments"}},
                   {{"rel", "canonical"}, {"href", "https://elsewhere.example/1001"}}}}});
    // The changes are not entered again, so this POST works only because the failed save left them
    // in the document.
    save(*document);
    ASSERT_EQ(document->status, FormHeaderStatus::updated) << document->statusMessage.value_or("");
    EXPECT_EQ(document->formViewMode, FormViewMode::update);
    EXPECT_EQ(document->entityPath, recordUrl("1001"));
    EXPECT_EQ(lines->fullEntityPath, recordUrl("1001") + "/child/lines");
    EXPECT_EQ(document->childForms->size(), 1u);
    // The service sends the order number as the integer 1001, yet the field and the form data hold
    // it as text.
    EXPECT_EQ(document->formFields->front().textEditingController, "1001");
    EXPECT_EQ((*document->formData)["OrderNumber"], "1001");

    *document->changedData = Json{{collectionUrl(), {{"Description", "Standing desks"}}}};
    save(*document);
    // The last changes were still filed under the collection's URL, but the third request goes to
    // the record: after the create reply, the document's mode and entity path lead to a PATCH at
    // /1001 and not another POST.
    EXPECT_EQ(server.received(), (std::vector<std::string>{"POST " + std::string(kCollectionPath),
                                                            "POST " + std::string(kCollectionPath),
                                                            "PATCH " + std::string(kCollectionPath) + "/1001"}));
    EXPECT_EQ(bodyOf(server.lastRequest()), (Json{{"Description", "Standing desks"}}));
    EXPECT_EQ(document->status, FormHeaderStatus::updated);
}

TEST_F(ReplyLifecycle, ARequestThatCannotBeSentFailsTheSave)
{
    // Nobody listens on this port. The changes below are filed under the bare collection name,
    // which has no host in it, so the host has to come from this instance.
    instance.hostName = "http://127.0.0.1:" + std::to_string(closedPort());
    const FormHeaderPtr document = order(FormViewMode::create);
    (*document->changedData)["purchaseOrders"] = Json{{"Description", "Desks"}};

    save(*document);

    EXPECT_EQ(document->status, FormHeaderStatus::updateFailed);
    // Just the start is compared; the reason behind it is left open.
    EXPECT_EQ(document->statusMessage.value_or("").rfind("Action Message : Not sent: ", 0), 0u)
        << document->statusMessage.value_or("");
    EXPECT_EQ(document->formViewMode, FormViewMode::create);
}

// A success names the record in one line, by the first field of its configuration the
// record holds, as the service answered it or as the form holds it; never by the service's
// bookkeeping, its wire dates or its status words.
TEST_F(ReplyLifecycle, ASuccessNamesTheRecordInOneLine)
{
    // A null reply stands for an answer without a body, and formData is what the form holds at
    // that time. With a record to name, the line begins with Created in create mode and Saved in
    // update mode.
    struct Case {
        const char* name;
        EntityType type;
        FormViewMode mode;
        int status;
        Json reply;
        Json formData;
        std::string line;
    };
    // PurchaseOrder and Supplier are both fields of the form; PurchaseOrder names the record
    // because it stands earlier in the field list.
    const Json sapOrder = {{"d",
                            {{"__metadata", {{"uri", "https://sap.example/A_PurchaseOrder('4500000001')"}}},
                             {"PurchaseOrder", "4500000001"},
                             {"CreationDate", "/Date(1714521600000)/"},
                             {"to_PurchaseOrderItem", {{"__deferred", {{"uri", "x"}}}}},
                             {"Supplier", "17300002"}}}};
    // The id is the first field in the list and has a value here, yet it is passed over and the
    // number names the record.
    const Json centralOrder = {{"@odata.etag", "W/\"JzE5OzEx\""}, {"id", "a4d8c3f0"}, {"number", "106001"},
                               {"vendorNumber", "30000"}, {"status", "Draft"}};
    // The 204 row has no reply, so the value comes from the form data. The last row finds a field
    // neither in the reply nor in the form, and falls back to Saved the changes.
    const Case cases[] = {
        {"sap_create_answered_with_the_record", EntityType::sapHanaCloud, FormViewMode::create, 201, sapOrder,
         Json::object(), "Created: Purchase Order 4500000001"},
        {"a_change_without_an_answer_named_from_the_form", EntityType::sapHanaCloud, FormViewMode::update, 204, Json(),
         {{"PurchaseOrder", "4500000001"}}, "Saved: Purchase Order 4500000001"},
        {"business_central_change_answered_with_the_record", EntityType::msDynamicsBusiness, FormViewMode::update,
         200, centralOrder, Json::object(), "Saved: Number 106001"},
        {"an_answer_of_flags_names_nothing", EntityType::oracleCloud, FormViewMode::update, 200,
         {{"ReturnStatus", "SUCCESS"}}, Json::object(), "Saved the changes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        definition->entityType = c.type;
        const FormHeaderPtr document = order(c.mode, c.formData);
        // The fields already on the document would take part in the naming, so they are removed;
        // the order of the new ones decides which is tried first.
        document->formFields->clear();
        for (const auto& [name, label] : {std::pair{"id", "Id"}, {"PurchaseOrder", "Purchase Order"},
                                          {"number", "Number"}, {"Supplier", "Supplier"}})
            document->formFields->push_back(MenuFormField(name, {.label = label, .textEditingController = ""}));
        // Calling dump() on a null value would give the text null, where an answer without a body
        // has to be an empty string.
        const std::string text = c.reply.is_null() ? "" : c.reply.dump();

        // Calls the step that judges a reply directly, without a save or a request. It returns how
        // this part ended and leaves the document's status unset; answeredWithoutRecord is true
        // only for the row without a body.
        EXPECT_EQ(logBusinessErrorFromRestReturn(ReplyParts::of(test::session()), *document, readReplyMap(text),
                                                 c.status, "purchaseOrders", text),
                  (PartEnd{.end = SaveEnd::landed, .message = c.line, .answeredWithoutRecord = c.reply.is_null()}));
        EXPECT_FALSE(document->status) << "the save writes how it ended, once";
        EXPECT_TRUE(test::session().formMessages().sessionFormMessages().empty())
            << "the form tells the line once the whole save is done";
    }
}

}  // namespace
}  // namespace plexar::test
