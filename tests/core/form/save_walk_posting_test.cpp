// The form engine's save walk and its requests: a document whose
// line the back-end refuses ends updateFailed with that line's message, and a refused
// new record is created on the next save.
#include "form/form_header_repository.h"
#include "posting_fixture.h"
#include "support/test_services.h"

namespace plexar::test {
namespace {

class SaveWalkPosting : public PostingFixture {
protected:
    // The returned outcome is dropped, so the tests read a save's end from the document's own
    // status and message.
    void save(const FormHeaderPtr& document)
    {
        // Each call builds a new repository and page state, so only the document carries anything
        // from one save to the next.
        FormHeaderRepository(FormRecordParts::of(test::session()), std::make_shared<PageState>(), document,
                             FormHeaderEvent::update, instance)
            .saveCloudEntityDetails();
    }
};

// A document at `url` whose field `name` was edited to `value`.
FormHeaderPtr edited(std::shared_ptr<const EntityDefinition> definition, const std::string& url, const std::string& label,
                     const std::string& name, const std::string& value)
{
    auto document = FormHeader::withData(Json{{name, "0"}}, std::move(definition));
    document->name = label;
    document->entityPath = url;
    MenuFormField field(name, {.textEditingController = value});
    // The flag marks the text as the user's edit, which gives the part something to send.
    field.isValueChanged = true;
    document->formFields->push_back(field);
    return document;
}

TEST_F(SaveWalkPosting, ADocumentWhoseLineIsRefusedEndsFailedWithThatLinesMessage)
{
    const FormHeaderPtr document = edited(definition, recordUrl("1001"), "Order 1001", "Description", "Desks");
    for (const char* number : {"1", "2"}) {
        const std::string label = std::string("Line ") + number;
        document->formLines->push_back(
            edited(definition, recordUrl("1001") + "/child/lines/" + number, label, "Quantity", "-3"));
    }
    answer(200, Json::object());
    answer(FakeReply{400, "Quantity must be positive", "text/plain"});
    answer(FakeReply{204, "", "application/json"});

    save(document);

    EXPECT_EQ(server.received().size(), 3u);
    EXPECT_EQ(document->status, FormHeaderStatus::updateFailed);
    const std::string message = document->statusMessage.value_or("");
    EXPECT_NE(message.find("Line 1: Action Message : Quantity must be positive (Bad Request)"), std::string::npos)
        << message;
    EXPECT_EQ(message.find("Line 2"), std::string::npos) << message;
}

TEST_F(SaveWalkPosting, ANewRecordTheBackEndRefusedIsCreatedOnTheNextSave)
{
    const FormHeaderPtr document = order(FormViewMode::create, {{"Description", "Desks"}});
    // The HTTP status is 200, yet the ERROR in the body must still end the save as failed.
    answer(200, {{"ReturnStatus", "ERROR"}, {"ErrorExplanation", "Buyer is missing"}});
    // The self link of this reply is the address the document is expected to hold at the end.
    answer(201, {{"links", {{{"rel", "self"}, {"href", recordUrl("1001")}}}}});

    save(document);
    EXPECT_EQ(document->status, FormHeaderStatus::updateFailed);
    save(document);

    const std::string create = "POST " + std::string(kCollectionPath);
    // A refused create must leave the document new, or the second request would not be another
    // POST to the collection.
    EXPECT_EQ(server.received(), (std::vector<std::string>{create, create}));
    // The edit has to outlive the refusal, since the second request carries it again.
    EXPECT_EQ(bodyOf(server.lastRequest()), (Json{{"Description", "Desks"}}));
    EXPECT_EQ(document->status, FormHeaderStatus::updated);
    EXPECT_EQ(document->entityPath, recordUrl("1001"));
}

}  // namespace
}  // namespace plexar::test
