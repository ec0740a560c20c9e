#include <optional>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "form/form_header_repository.h"
#include "services/transaction_poster.h"
#include "session/session.h"
#include "support/editable.h"
#include "support/test_services.h"

namespace plexar {
namespace {

// Records every post as "<name>:<create|update>" and answers as the back-end would.
class FakePoster final : public TransactionPoster {
public:
    SavedPart saveCloudEntityChangedData(Session&, const std::optional<AppInstance>&, FormHeader& document) override
    {
        const std::string name = document.name.value_or("?");
        posts.push_back(name + (document.formViewMode == FormViewMode::create ? ":create" : ":update"));
        sent.push_back(*document.changedData);
        if (throwing.contains(name))
            throw std::runtime_error("connection lost");
        const bool rejected = rejecting.contains(name);
        document.status = rejected ? FormHeaderStatus::updateFailed : FormHeaderStatus::updated;
        document.statusMessage = rejected ? "rejected " + name : "saved";
        return {.name = "",
                .isRecord = false,
                .end = rejected ? SaveEnd::refused : SaveEnd::landed,
                .message = *document.statusMessage};
    }
    std::optional<Json> overrideDataMap(std::chrono::system_clock::time_point, const Json& data,
                                        const std::string&) override
    {
        return data;
    }

    std::vector<std::string> posts;
    std::vector<Json> sent;
    std::set<std::string> rejecting;
    std::set<std::string> throwing;
};

// A document at its own URL with one edited field, so that it has something to post.
FormHeaderPtr part(const std::string& name, EntityDefinition::Params params = {})
{
    if (!params.entityPath)
        params.entityPath = name;
    auto document = FormHeader::withData(Json{{"v", 1}},
                                         std::make_shared<EntityDefinition>(EntityDefinition::noParams(params)));
    document->name = name;
    document->entityPath = "https://erp.example/" + name;
    MenuFormField field("v", {.textEditingController = "2"});
    field.isValueChanged = true;
    document->formFields->push_back(field);
    return document;
}

class SaveWalkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        services.emplace([this](CoreServices& core) { core.poster = poster; });
    }
    void TearDown() override
    {
        services.reset();
    }

    SaveOutcome save(const FormHeaderPtr& document)
    {
        FormHeaderRepository repository(test::session(), std::make_shared<PageState>(), document, std::nullopt, std::nullopt);
        return repository.saveCloudEntityDetails();
    }

    std::shared_ptr<FakePoster> poster = std::make_shared<FakePoster>();
    std::optional<test::ScopedServices> services;
};

// order: top document, child forms (a child with lines posts its lines), then own lines
FormHeaderPtr documentTree()
{
    auto top = part("order");
    auto notes = part("notes");
    auto lines = part("lines");
    for (const char* name : {"line1", "line2", "line3"})
        lines->formLines->push_back(part(name));
    (*top->childForms)["notes"] = notes;
    (*top->childForms)["lines"] = lines;
    top->formLines->push_back(part("own1"));
    top->formLines->push_back(part("own2"));
    return top;
}

TEST_F(SaveWalkTest, EveryPartIsPostedInOrderAndAFailedLineFailsTheSave)
{
    auto top = documentTree();
    poster->rejecting = {"line2"};
    poster->throwing = {"own1"};
    const auto saved = save(top);

    EXPECT_EQ(poster->posts, (std::vector<std::string>{"order:update", "notes:update", "line1:update",
                                                       "line2:update", "line3:update", "own1:update",
                                                       "own2:update"}));
    EXPECT_EQ(poster->sent[0], Json::parse(R"({"https://erp.example/order": {"v": "2"}})"));
    const auto& lines = *(*top->childForms)["lines"]->formLines;
    EXPECT_EQ(lines[1]->status, FormHeaderStatus::updateFailed);
    EXPECT_EQ(lines[2]->status, FormHeaderStatus::updated);
    EXPECT_EQ((*top->formLines)[0]->status, FormHeaderStatus::updateFailed);
    EXPECT_EQ((*top->formLines)[0]->statusMessage, "connection lost");

    // The outcome tells every part in the order it was handled.
    std::vector<std::pair<std::string, SaveEnd>> ends;
    for (const SavedPart& part : saved.parts)
        ends.emplace_back(part.name, part.end);
    using enum SaveEnd;
    EXPECT_EQ(ends, (std::vector<std::pair<std::string, SaveEnd>>{{"order", landed}, {"notes", landed},
                                                                  {"line1", landed}, {"line2", refused},
                                                                  {"line3", landed}, {"own1", refused},
                                                                  {"own2", landed}}));
    EXPECT_TRUE(saved.parts[0].isRecord);
    EXPECT_EQ(saved.parts[3].message, "rejected line2");
    EXPECT_EQ(top->status, FormHeaderStatus::updateFailed);
    EXPECT_NE(top->statusMessage->find("line2: rejected line2"), std::string::npos);
    EXPECT_NE(top->statusMessage->find("own1: connection lost"), std::string::npos);
}

TEST_F(SaveWalkTest, ASaveWithoutFailuresKeepsTheTopDocumentsOwnOutcome)
{
    auto top = documentTree();
    save(top);
    EXPECT_EQ(poster->posts.size(), 7u);
    EXPECT_EQ(top->status, FormHeaderStatus::updated);
    EXPECT_EQ(top->statusMessage, "saved");

    // the top document's own failure reaches the caller
    poster->throwing = {"order"};
    EXPECT_THROW(save(documentTree()), std::runtime_error);
}

// The record's own refusal is the save's outcome, however many of its lines landed after it;
// a save that sent its lines alone tells the first line that landed.
TEST_F(SaveWalkTest, TheRecordsOwnRefusalIsNotHiddenByItsLines)
{
    auto top = documentTree();
    poster->rejecting = {"order"};
    save(top);
    EXPECT_EQ(poster->posts.size(), 7u);
    EXPECT_EQ(top->status, FormHeaderStatus::updateFailed);
    EXPECT_EQ(top->statusMessage, "rejected order");

    auto unchanged = documentTree();
    unchanged->formFields->clear();
    unchanged->status = FormHeaderStatus::loaded;
    poster->rejecting.clear();
    save(unchanged);
    EXPECT_EQ(unchanged->status, FormHeaderStatus::updated);
    EXPECT_EQ(unchanged->statusMessage, "saved");
}

TEST_F(SaveWalkTest, PermissionsAndTheNewElementMarkerDecideWhatIsPosted)
{
    struct Case {
        const char* what;
        EntityDefinition::Params params;
        FormViewMode mode;
        Json data;
        std::vector<std::string> posts;
    };
    const Json newFirstLine = {{"items", Json::array({{{"qvIsNewElement", "true"}}, Json::object()})}};
    const std::vector<Case> cases = {
        {"post forbidden", {.entityPath = "order"}, FormViewMode::create, Json::object(), {}},
        {"post allowed by null", {}, FormViewMode::create, Json::object(), {"order:create"}},
        {"patch forbidden, even for a new line", {}, FormViewMode::update, newFirstLine, {}},
        {"marked new: one merged post", {}, FormViewMode::update, newFirstLine, {"order:create"}},
        {"transaction path: one merged post", {.entityPath = "pickTransactions"}, FormViewMode::update,
         Json::object(), {"order:update"}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        auto top = documentTree();
        auto params = c.params;
        if (!params.entityPath)
            params.entityPath = "order";
        top->entityDefinition = std::make_shared<EntityDefinition>(EntityDefinition::noParams(params));
        test::editable(top->entityDefinition).allowPost = i == 0 ? std::optional<std::int64_t>(0) : std::nullopt;
        test::editable(top->entityDefinition).allowPatch = i == 2 ? std::optional<std::int64_t>(0) : std::nullopt;
        top->formViewMode = c.mode;
        if (!c.data.empty())
            top->formData = c.data;
        poster->posts.clear();
        save(top);
        EXPECT_EQ(poster->posts, c.posts) << c.what;
        EXPECT_FALSE(top->status.has_value() && c.posts.empty()) << c.what;
    }
}

// A line the user added and filled where the service takes no new entries is not sent,
// and the save says so; a line added and left empty is no line.
TEST_F(SaveWalkTest, AFilledNewLineThatMayNotBePostedFailsTheSave)
{
    auto top = part("order");
    auto lines = part("lines");
    auto filled = part("added", {.entityPath = "lines"});
    auto empty = part("empty", {.entityPath = "lines"});
    empty->formData = Json{{"qvIsNewElement", true}, {"qty", ""}};
    empty->formFields->clear();
    for (const auto& line : {filled, empty}) {
        test::editable(line->entityDefinition).allowPost = 0;
        line->formViewMode = FormViewMode::create;
        lines->formLines->push_back(line);
    }
    (*top->childForms)["lines"] = lines;

    save(top);
    EXPECT_EQ(poster->posts, std::vector<std::string>{"order:update"});
    EXPECT_EQ(top->status, FormHeaderStatus::updateFailed);
    EXPECT_EQ(top->statusMessage,
              "Not every part of the document was saved\nadded: not saved, new entries are not allowed here");
}

TEST_F(SaveWalkTest, SingleFormSubmissionAskedOnceIsUsedOnce)
{
    auto top = documentTree();
    top->enableSingleFormSubmission();
    save(top);
    EXPECT_EQ(poster->posts, std::vector<std::string>{"order:update"});

    poster->posts.clear();
    save(top);
    EXPECT_EQ(poster->posts.size(), 7u);
}

TEST_F(SaveWalkTest, EachLineOfAChildFormTakesTheChildsOwnDocumentsFirst)
{
    auto top = part("order");
    auto lines = part("lines");
    auto shared = part("serials");
    (*lines->childForms)["serials"] = shared;
    auto line = part("line1");
    (*line->childForms)["serials"] = part("stale");
    (*line->childForms)["other"] = part("other");
    lines->formLines->push_back(line);
    (*top->childForms)["lines"] = lines;

    save(top);
    EXPECT_EQ((*line->childForms)["serials"], shared);
    EXPECT_EQ(poster->posts,
              (std::vector<std::string>{"order:update", "line1:update", "serials:update", "other:update"}));
}

TEST_F(SaveWalkTest, ANewElementGoesOutOnceInASave)
{
    auto top = part("order");
    auto first = part("first");
    auto again = part("again");
    for (const auto& document : {first, again}) {
        document->formViewMode = FormViewMode::create;
        document->formData = Json{{"items", Json::array({{{"qvNewElementId", 42}}})}};
    }
    (*top->childForms)["a"] = first;
    (*top->childForms)["b"] = again;
    FormHeaderRepository repository(test::session(), std::make_shared<PageState>(), top, std::nullopt, std::nullopt);
    repository.saveCloudEntityDetails();
    EXPECT_EQ(poster->posts, (std::vector<std::string>{"order:update", "first:create"}));
    EXPECT_EQ(repository.qvNewElementId, "42");
}

}  // namespace
}  // namespace plexar
