// The save walk of a record with child forms and lines, sent to a back-end played in the
// test's process.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/form/posting_fixture.h"
#include "e2e/service_server.h"
#include "form/form_header_repository.h"
#include "session/session.h"
#include "support/editable.h"
#include "support/test_services.h"

namespace plexar::test {
namespace {

// The back-end the walk saves to: each record at "/<name>", each collection at
// ".../<entity path>". It takes every request, but refuses those of the records named in
// `rejecting`, on their field "v".
class SaveWalkTest : public ::testing::Test {
protected:
    SaveWalkTest()
    {
        test::session().logins().storeLoginSession(EntityType::oracleCloud, {"ann", "secret", instance});
        for (const char* method : {"POST", "PATCH"}) {
            server.on(method, "/.*", [this](const RecordedRequest& request, const std::smatch&) {
                const std::string name = request.path.substr(request.path.rfind('/') + 1);
                if (rejecting.contains(name))
                    return FakeReply{400, "rejected " + name + ": v is too large", "text/plain"};
                return FakeReply{204, "", "application/json"};
            });
        }
    }

    // The save of the document from a form with those tabs.
    SaveOutcome save(const FormHeaderPtr& document, std::vector<FormTabTitle> tabs = {})
    {
        auto page = std::make_shared<PageState>();
        page->currentFormTabTitles = std::move(tabs);
        FormHeaderRepository repository(FormRecordParts::of(test::session()), page, document, std::nullopt, instance);
        return repository.saveCloudEntityDetails();
    }

    // Every record the back-end was sent, as "<name>:<create|update>".
    std::vector<std::string> posts() const
    {
        std::vector<std::string> names;
        for (const RecordedRequest& request : server.requests()) {
            if (request.method != "POST" && request.method != "PATCH")
                continue;
            const std::string name = request.path.substr(request.path.rfind('/') + 1);
            names.push_back(name + (request.method == "POST" ? ":create" : ":update"));
        }
        return names;
    }

    // A document at its own address with one edited field, so that it has something to post.
    FormHeaderPtr part(const std::string& name, EntityDefinition::Params params = {})
    {
        if (!params.entityPath)
            params.entityPath = name;
        params.entityModule = "fscmRestApi";
        params.entityType = EntityType::oracleCloud;
        auto document = FormHeader::withData(Json{{"v", 1}},
                                             std::make_shared<EntityDefinition>(EntityDefinition::noParams(params)));
        document->name = name;
        document->entityPath = server.baseUrl() + "/" + name;
        MenuFormField field("v", {.textEditingController = "2"});
        field.isValueChanged = true;
        document->formFields->push_back(field);
        return document;
    }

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

    // A document whose data is no record: making its changes throws.
    static void breakData(FormHeader& document) { document.formData = Json("broken"); }

    ServiceServer server;
    AppInstance instance = visionInstanceAt(server.baseUrl());
    std::set<std::string> rejecting;
};

TEST_F(SaveWalkTest, EveryPartIsPostedInOrderAndAFailedLineFailsTheSave)
{
    auto top = documentTree();
    rejecting = {"line2"};
    breakData(*(*top->formLines)[0]);
    const auto saved = save(top, {{.name = "notes"}, {.name = "lines", .label = "Order Lines"}});

    EXPECT_EQ(posts(), (std::vector<std::string>{"order:update", "notes:update", "line1:update", "line2:update",
                                                 "line3:update", "own2:update"}));
    const RecordedRequest first = server.requests().front();
    EXPECT_EQ(first.path, "/order");
    EXPECT_EQ(Json::parse(first.body), Json::parse(R"({"v": "2"})"));
    const auto& lines = *(*top->childForms)["lines"]->formLines;
    EXPECT_EQ(lines[1]->status, FormHeaderStatus::updateFailed);
    EXPECT_EQ(lines[2]->status, FormHeaderStatus::updated);
    EXPECT_EQ((*top->formLines)[0]->status, FormHeaderStatus::updateFailed);
    EXPECT_EQ((*top->formLines)[0]->statusMessage, "A row of the form data is not a map: broken");

    // The outcome tells every part in the order it was handled.
    std::vector<std::pair<std::string, SaveEnd>> ends;
    for (const PartOutcome& part : saved.parts)
        ends.emplace_back(part.name, part.ended.end);
    using enum SaveEnd;
    EXPECT_EQ(ends, (std::vector<std::pair<std::string, SaveEnd>>{{"order", landed}, {"notes", landed},
                                                                  {"line1", landed}, {"line2", refused},
                                                                  {"line3", landed}, {"own1", refused},
                                                                  {"own2", landed}}));
    EXPECT_TRUE(saved.parts[0].isRecord);
    EXPECT_NE(saved.parts[3].ended.message.find("rejected line2"), std::string::npos) << saved.parts[3].ended.message;
    // A line of a tab stands at its row there; a refused one names the field its refusal names.
    EXPECT_EQ(saved.parts[2].place, (LinePlace{.tab = "lines", .tabLabel = "Order Lines", .row = 0}));
    EXPECT_EQ(saved.parts[3].place, (LinePlace{.tab = "lines", .tabLabel = "Order Lines", .row = 1, .field = "v"}));
    EXPECT_EQ(saved.parts[5].place, std::nullopt);
    EXPECT_EQ(top->status, FormHeaderStatus::updateFailed);
    EXPECT_NE(top->statusMessage->find("\nline 2 of Order Lines: Action Message : rejected line2"), std::string::npos)
        << *top->statusMessage;
    EXPECT_NE(top->statusMessage->find("own1: A row of the form data is not a map: broken"), std::string::npos)
        << *top->statusMessage;
}

TEST_F(SaveWalkTest, ASaveWithoutFailuresKeepsTheTopDocumentsOwnOutcome)
{
    auto top = documentTree();
    save(top);
    EXPECT_EQ(posts().size(), 7u);
    EXPECT_EQ(top->status, FormHeaderStatus::updated);
    EXPECT_EQ(top->statusMessage, "Saved the changes, 5 lines changed");

    // the top document's own failure reaches the caller
    auto broken = documentTree();
    breakData(*broken);
    EXPECT_THROW(save(broken), std::runtime_error);
}

// The record's own refusal is the save's outcome, however many of its lines landed after it;
// a save that sent its lines alone names the record and tells the lines it saved.
TEST_F(SaveWalkTest, TheRecordsOwnRefusalIsNotHiddenByItsLines)
{
    auto top = documentTree();
    rejecting = {"order"};
    save(top);
    EXPECT_EQ(posts().size(), 7u);
    EXPECT_EQ(top->status, FormHeaderStatus::updateFailed);
    EXPECT_NE(top->statusMessage.value_or("").find("rejected order"), std::string::npos) << *top->statusMessage;
    EXPECT_EQ(top->statusMessage.value_or("").find("notes"), std::string::npos) << *top->statusMessage;

    auto unchanged = documentTree();
    unchanged->formFields->clear();
    unchanged->status = FormHeaderStatus::loaded;
    rejecting.clear();
    save(unchanged);
    EXPECT_EQ(unchanged->status, FormHeaderStatus::updated);
    EXPECT_EQ(unchanged->statusMessage, "Saved the changes, 5 lines changed");
}

TEST_F(SaveWalkTest, PermissionsAndAnAddedFirstLineDecideWhatIsPosted)
{
    struct Case {
        const char* what;
        EntityDefinition::Params params;
        FormViewMode mode;
        bool firstLineAdded;
        std::vector<std::string> posts;
    };
    const std::vector<Case> cases = {
        {"post forbidden", {.entityPath = "order"}, FormViewMode::create, false, {}},
        {"post allowed by null", {}, FormViewMode::create, false, {"order:create"}},
        {"patch forbidden, even for a new line", {}, FormViewMode::update, true, {}},
        {"first line added: one merged post", {}, FormViewMode::update, true, {"order:create"}},
        {"transaction path: one merged post", {.entityPath = "pickTransactions"}, FormViewMode::update, false,
         {"order:update"}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        auto top = documentTree();
        auto params = c.params;
        if (!params.entityPath)
            params.entityPath = "order";
        params.entityModule = "fscmRestApi";
        params.entityType = EntityType::oracleCloud;
        top->entityDefinition = std::make_shared<EntityDefinition>(EntityDefinition::noParams(params));
        test::editable(top->entityDefinition).allowPost = i == 0 ? std::optional<std::int64_t>(0) : std::nullopt;
        test::editable(top->entityDefinition).allowPatch = i == 2 ? std::optional<std::int64_t>(0) : std::nullopt;
        top->formViewMode = c.mode;
        if (c.firstLineAdded)
            top->formLines->front()->lineLife = LineLife{.id = "own1", .state = LineState::added};
        const std::size_t before = posts().size();
        save(top);
        const std::vector<std::string> all = posts();
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()), c.posts)
            << c.what;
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
    empty->formData = Json{{"qty", ""}};
    empty->formFields->clear();
    for (const auto& line : {filled, empty}) {
        test::editable(line->entityDefinition).allowPost = 0;
        line->formViewMode = FormViewMode::create;
        line->lineLife = LineLife{.id = *line->name, .state = LineState::added};
        lines->formLines->push_back(line);
    }
    (*top->childForms)["lines"] = lines;

    save(top);
    EXPECT_EQ(posts(), std::vector<std::string>{"order:update"});
    EXPECT_EQ(top->status, FormHeaderStatus::updateFailed);
    EXPECT_EQ(top->statusMessage,
              "Not every part of the document was saved\nline 1 of lines: not saved, new entries are not allowed here");
}

TEST_F(SaveWalkTest, SingleFormSubmissionAskedOnceIsUsedOnce)
{
    auto top = documentTree();
    top->enableSingleFormSubmission();
    save(top);
    EXPECT_EQ(posts(), std::vector<std::string>{"order:update"});

    // the record's own change landed with the merge: the next save goes part by part, the
    // lines the merge made new as new lines
    save(top);
    EXPECT_EQ(posts(), (std::vector<std::string>{"order:update", "notes:update", "line1:create", "line2:create",
                                                 "line3:create", "own1:update", "own2:update"}));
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
    EXPECT_EQ(posts(), (std::vector<std::string>{"order:update", "line1:update", "serials:update", "other:update"}));
}

// A line's life alone decides how it goes out, whatever mode its form was left in: an
// existing line is changed at its own address, an added one is created and is an existing
// line from then on, which the next save no longer creates.
TEST_F(SaveWalkTest, ALinesLifeAloneDecidesHowItGoesOut)
{
    struct Case {
        const char* what;
        LineState life;
        FormViewMode mode;
        std::vector<std::string> posts;
    };
    const Case cases[] = {
        {"existing, its form in create mode", LineState::existing, FormViewMode::create, {"line:update"}},
        {"added, its form in update mode", LineState::added, FormViewMode::update, {"line:create"}},
    };
    for (const Case& c : cases) {
        auto top = part("order");
        top->formFields->clear();
        auto lines = part("lines");
        auto line = part("line", {.entityPath = "line"});
        line->formViewMode = c.mode;
        line->lineLife = LineLife{.id = "L", .state = c.life};
        lines->formLines->push_back(line);
        (*top->childForms)["lines"] = lines;
        const std::size_t before = posts().size();
        save(top);
        save(top);
        const std::vector<std::string> all = posts();
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()), c.posts)
            << c.what;
        EXPECT_EQ(line->lineLife->state, LineState::existing) << c.what;
        EXPECT_EQ(line->formViewMode, c.mode) << c.what;
    }
}

// A line the user added that two parts of the record share is created once in a save, also
// when the service refuses it.
TEST_F(SaveWalkTest, AnAddedLineGoesOutOnceInASave)
{
    for (const bool refused : {false, true}) {
        rejecting = refused ? std::set<std::string>{"added"} : std::set<std::string>{};
        auto top = part("order");
        auto added = part("added");
        added->formViewMode = FormViewMode::create;
        added->lineLife = LineLife{.id = "42", .state = LineState::added};
        (*top->childForms)["a"] = added;
        (*top->childForms)["b"] = added;
        const std::size_t before = posts().size();
        save(top);
        const std::vector<std::string> all = posts();
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()),
                  (std::vector<std::string>{"order:update", "added:create"}))
            << (refused ? "refused" : "created");
    }
}

}  // namespace
}  // namespace plexar::test
