/*
 * Drives the form bloc with events and checks the states it publishes against the log of hooks and
 * repository calls. An added event passes through the service, whose hooks run in the fake engine
 * and whose reads and saves end in the fake repository; both fakes write to the same log, so one
 * comparison shows the order across them. The message bar and the document cache belong to the
 * session, outside the bloc, and some tests read the bar there. Both the recorded states and the
 * log pile up until a test clears them.
 */
#include "form/form_header_bloc.h"

#include <gtest/gtest.h>

#include "services/form_output_actions.h"
#include "form_fakes.h"
#include "session/session.h"
#include "support/test_services.h"

namespace plexar {

// GoogleTest finds this printer by argument-dependent lookup, so it has to stand outside the
// unnamed namespace below. A failed comparison of state lists then shows the value of each kind.
void PrintTo(FormHeaderStateKind kind, std::ostream* out)
{
    *out << toValue(kind);
}

namespace {

using test::definitionOf;
using K = FormHeaderStateKind;

// The fakes sit in a base class and the bloc in a member, so the bloc is destroyed first and the
// engine and repository are still there while it goes.
class FormHeaderBlocTest : public ::testing::Test, public test::FormFixture {
protected:
    // A form on an Oracle record whose menu path names every hook after itself.
    void SetUp() override
    {
        document = FormHeader::withEntity("rec/1", definitionOf(EntityType::oracleCloud));
        // The document shares this object, so the hook names set through the pointer afterwards
        // reach the document too.
        auto editedPath = std::make_shared<MenuPath>();
        document->menuPath = editedPath;
        auto& path = *editedPath;
        path.entityDefinition = document->entityDefinition;
        path.beforeGet = "beforeGet";
        path.afterGet = "afterGet";
        path.beforePost = "beforePost";
        path.afterPost = "afterPost";
        path.beforePatch = "beforePatch";
        path.afterPatch = "afterPatch";
        bloc = std::make_unique<FormHeaderBloc>(makeService(document));
        // Subscribing alone delivers no state: the tests expect loading as the first entry after
        // their first event.
        bloc->subscribe([this](const FormHeaderState& state) { states.push_back(state); });
    }
    // Works because each hook's script text is its own name. Just one hook can deny at a time,
    // since a new call replaces the earlier answer, and a name that matches no hook, such as
    // "none", lets all of them pass.
    void denyAt(const std::string& hook)
    {
        // The name is captured by value because the engine calls this long after denyAt has
        // returned.
        engine.answer = [hook](const std::string& script) {
            return test::returns(script == hook ? Json{{"deny", "stop"}} : Json());
        };
    }
    std::vector<K> kinds() const
    {

        std::vector<K> result;
        for (const auto& state : states)
            result.push_back(state.kind);
        return result;
    }

    FormHeaderPtr document;
    std::unique_ptr<FormHeaderBloc> bloc;
    std::vector<FormHeaderState> states;
};

TEST_F(FormHeaderBlocTest, LoadRunsHooksAroundTheRead)
{
    // The order matters: fetch goes to the repository and leaves a kept copy in the session, which
    // then answers get and read. The hooks run around a cached load as well.
    for (FormHeaderEvent event : {FormHeaderEvent::fetch, FormHeaderEvent::get, FormHeaderEvent::read}) {
        log->clear();
        states.clear();
        bloc->add(event);
        EXPECT_EQ(kinds(), (std::vector<K>{K::loading, K::loaded}));
        const FormHeaderPtr& live = bloc->formHeaderService().formHeader;
        EXPECT_NE(states.back().formHeader, live);  // a snapshot of it
        EXPECT_EQ(states.back().formHeader->entityPath, live->entityPath);
        EXPECT_EQ(states.back().formHeader->formData, live->formData);
        const auto expected = event == FormHeaderEvent::fetch
                                  ? test::CallLog{"beforeGet", "fetchEntity", "afterGet"}
                                  : test::CallLog{"beforeGet", "afterGet"};  // served from the cache
        EXPECT_EQ(*log, expected);
    }
}

TEST_F(FormHeaderBlocTest, CopyLoadsANewRecord)
{
    // The service swaps in a new document for the copy, so after this event the fixture's own
    // document is no longer the one the form works on.
    bloc->add(FormHeaderEvent::copy);
    EXPECT_EQ(kinds(), (std::vector<K>{K::loading, K::loaded}));
    EXPECT_NE(bloc->formHeaderService().formHeader, document);
    EXPECT_EQ(states.back().formHeader->formViewMode, FormViewMode::create);
}

TEST_F(FormHeaderBlocTest, DenialStopsLoadAndSave)
{
    // One denied hook per case. The mode picks the hook pair for a save: create runs the post
    // hooks, while update or no mode runs the patch hooks. The calls list ends at the hook that
    // denied.
    struct Case {
        const char* hook;
        FormHeaderEvent event;
        std::optional<FormViewMode> mode;
        K last;
        test::CallLog calls;
    };
    // A denied load ends in accessDenied, but a denied save ends in updated, so the form stays
    // open. In the last case afterPatch denies and saveCloud is missing from the calls, because
    // that hook too runs ahead of the save.
    const std::vector<Case> cases = {
        {"beforeGet", FormHeaderEvent::fetch, FormViewMode::update, K::accessDenied, {"beforeGet"}},
        {"afterGet", FormHeaderEvent::fetch, FormViewMode::update, K::accessDenied,
         {"beforeGet", "fetchEntity", "afterGet"}},
        {"beforePost", FormHeaderEvent::update, FormViewMode::create, K::updated, {"beforePost"}},
        {"afterPatch", FormHeaderEvent::update, std::nullopt, K::updated, {"beforePatch", "afterPatch"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hook);
        log->clear();
        states.clear();
        denyAt(c.hook);
        bloc->formHeaderService().formHeader->formViewMode = c.mode;
        bloc->add(c.event);
        EXPECT_EQ(kinds(), (std::vector<K>{K::loading, c.last}));
        EXPECT_EQ(*log, c.calls);
    }
}

TEST_F(FormHeaderBlocTest, SaveRunsBothHooksBeforeTheSave)
{
    // Both saves work on this same document: create mode gives the post pair, and the reset
    // further down gives the patch pair.
    document->formViewMode = FormViewMode::create;
    PageState& page = *bloc->formHeaderService().page;
    // Raised by hand so that the check after the save proves that the save lowers it.
    page.showProgress = true;
    bloc->add(FormHeaderEvent::update);
    EXPECT_EQ(*log, (test::CallLog{"beforePost", "afterPost", "saveCloud"}));
    EXPECT_FALSE(page.showProgress);

    log->clear();
    document->formViewMode.reset();
    bloc->add(FormHeaderEvent::update);
    EXPECT_EQ(*log, (test::CallLog{"beforePatch", "afterPatch", "saveCloud"}));
    // The states were not cleared between the two saves, so the list holds both runs.
    EXPECT_EQ(kinds(), (std::vector<K>{K::loading, K::updated, K::loading, K::updated}));
}

// A finished save is told on the worker: the message bar's words are there when the state
// arrives, and the state carries only what the screen shows itself.
TEST_F(FormHeaderBlocTest, AFinishedSaveIsToldOnTheWorker)
{
    // The hook's own deny text, "stop", becomes the first line of the message and a fixed sentence
    // follows it.
    denyAt("beforePatch");
    bloc->add(FormHeaderEvent::update);
    ASSERT_TRUE(states.back().outcome);
    EXPECT_EQ(states.back().outcome->channel, FormOutcome::Channel::formMessage);
    EXPECT_EQ(test::session().formMessages().text(), "stop\nError in completing the last action.");
    EXPECT_EQ(test::session().formMessages().formMessageBackgroundColor(), kFailureDeepOrange);

    // Told from this save's outcome (the fake sends nothing), not from what the record holds.
    denyAt("none");
    // No hook denies now, and the fake's default outcome has no parts, which counts as nothing
    // sent. It gets the cancelled colour instead of the failure colour.
    bloc->add(FormHeaderEvent::update);
    ASSERT_TRUE(states.back().outcome);
    EXPECT_EQ(*states.back().outcome,
              (FormOutcome{SaveEnd::nothingSent, FormOutcome::Channel::formMessage,
                           "Nothing was changed, so nothing was sent.", kCancelledBlueGrey}));
    EXPECT_EQ(test::session().formMessages().text(), "Nothing was changed, so nothing was sent.");

    // With a single landed record part, the bar shows that part's text unchanged.
    repository->saveOutcome = {.parts = {{.name = "Order", .isRecord = true,
                                          .ended = {SaveEnd::landed, "Saved: Order 12"}}}};
    bloc->add(FormHeaderEvent::update);
    EXPECT_EQ(test::session().formMessages().text(), "Saved: Order 12");
}

// Whether a save went through is read from its own outcome, never from the status the last
// save left in the record: the updated state says how the save at hand ended. A save that
// sends nothing after one that landed saves nothing typed since.
TEST_F(FormHeaderBlocTest, TheUpdatedStateTellsHowTheSaveAtHandEnded)
{
    using enum SaveEnd;
    // A record part and a line part, combined in the cases to show how a mixed save is summed up.
    const PartOutcome order{.name = "Order", .isRecord = true, .ended = {landed, "Saved: Order 12"}};
    const PartOutcome line{.name = "Line 2", .ended = {refused, "Item is blocked"}, .isLine = true};
    struct Case {
        const char* what;
        FormHeaderStatus left;  // by the last save
        SaveOutcome outcome;    // of this one
        const char* deniedAt;   // the hook that denies this save
        SaveEnd end;
    };
    // A refused line outweighs a landed record, so order plus line ends as refused. An outcome
    // without parts ends as nothingSent. In the last case the outcome says landed, but the hook
    // denies before the save runs, so the end is heldBack.
    const Case cases[] = {
        {"landed", FormHeaderStatus::loaded, {.parts = {order}}, "none", landed},
        {"a line refused", FormHeaderStatus::loaded, {.parts = {order, line}}, "none", refused},
        {"landed after a refused one", FormHeaderStatus::updateFailed, {.parts = {order}}, "none", landed},
        {"nothing sent after a landed one", FormHeaderStatus::updated, {}, "none", nothingSent},
        {"nothing sent, and why, after a landed one", FormHeaderStatus::updated,
         SaveOutcome::ofRecord(nothingSent, "the form does not save records of this system"), "none", nothingSent},
        {"denied by a hook after a landed one", FormHeaderStatus::updated, {.parts = {order}}, "beforePatch",
         heldBack},
    };
    // The save writes its end into the record as the program's save does.
    repository->onSave = [this] { writeSaveOutcome(*document, repository->saveOutcome); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set to what an earlier save would have left behind. In the nothing-sent cases this is
        // updated, which would pass for success if the state were built from the status.
        document->status = c.left;
        repository->saveOutcome = c.outcome;
        denyAt(c.deniedAt);
        bloc->add(FormHeaderEvent::update);
        ASSERT_TRUE(states.back().outcome);
        EXPECT_EQ(states.back().outcome->end, c.end);
    }
}

// A date the field cannot read stops the save before its hooks and sends nothing; the
// document says which field holds it and what to type, and keeps the text.
TEST_F(FormHeaderBlocTest, ATextAFieldCannotReadStopsTheSaveBeforeItsHooks)
{
    // Month 13 and day 45 do not exist, so the text cannot be read as a date. The label, not the
    // field's name, is what the message quotes.
    document->formFields->push_back(MenuFormField("OrderDate", {.label = "Order Date",
                                                                .inputType = InputType::date,
                                                                .textEditingController = "2025-13-45"}));
    // This reference points into the vector, so it holds only as long as no further field is added
    // to the document.
    MenuFormField& date = document->formFields->back();
    date.isValueChanged = true;
    bloc->add(FormHeaderEvent::update);
    // Not even beforePatch ran, so a hook script does not get to see the unreadable value.
    EXPECT_TRUE(log->empty());
    EXPECT_EQ(kinds(), (std::vector<K>{K::loading, K::updated}));
    EXPECT_EQ(document->status, FormHeaderStatus::validationFailedForSave);
    EXPECT_EQ(document->statusMessage, R"(Order Date: "2025-13-45" cannot be read. Type the date as YYYY-MM-DD)");
    EXPECT_EQ(date.textEditingController, "2025-13-45");

    // Just the text is corrected; the field still counts as changed from before, and the next save
    // runs its hooks and reaches the repository.
    date.textEditingController = "2025-05-01";
    bloc->add(FormHeaderEvent::update);
    EXPECT_EQ(*log, (test::CallLog{"beforePatch", "afterPatch", "saveCloud"}));
}

TEST_F(FormHeaderBlocTest, RefreshRepublishesTheDocumentWithoutLoading)
{
    // The new status is written into the live document and also shows in the published snapshot.
    // Neither a hook nor a read takes part, hence the empty log.
    bloc->add(FormHeaderEvent::refresh);
    EXPECT_EQ(kinds(), (std::vector<K>{K::loading, K::refreshed}));
    EXPECT_EQ(states.back().formHeader->entityPath, document->entityPath);
    EXPECT_EQ(states.back().formHeader->status, FormHeaderStatus::refreshed);
    EXPECT_EQ(document->status, FormHeaderStatus::refreshed);
    EXPECT_TRUE(log->empty());
}

TEST_F(FormHeaderBlocTest, FailuresBecomeTheErrorState)
{
    // An exception thrown inside the read does not leave add(). It arrives as a state whose
    // message is the exception's text.
    repository->onRead = [](FormHeader&) { throw std::runtime_error("socket closed"); };
    bloc->add(FormHeaderEvent::fetch);
    EXPECT_EQ(kinds(), (std::vector<K>{K::loading, K::error}));
    EXPECT_EQ(states.back().message, "socket closed");

    // A number without an event behind it is answered with a message too, so a caller learns of it
    // through the states.
    bloc->add(static_cast<FormHeaderEvent>(99));
    EXPECT_EQ(states.back().message, "Unknown event or status");
}

// A save that breaks off, in a hook or in the save itself, keeps the form and tells why,
// once, without the credentials of an address it names.
TEST_F(FormHeaderBlocTest, ASaveThatBreaksOffKeepsTheFormAndSaysWhy)
{
    // Every script now fails, so the save breaks off in its first hook. That is an engine error
    // and not a denial, yet it ends in updated as a denial does.
    engine.answer = [](const std::string&) { return test::fails("Interrupted"); };
    // Counted beforehand because the session's list may already hold messages. The save must add
    // exactly one, not one for the hook and another for the save.
    const std::size_t listed = test::session().formMessages().sessionFormMessages().size();
    bloc->add(FormHeaderEvent::update);
    EXPECT_EQ(kinds(), (std::vector<K>{K::loading, K::updated}));
    ASSERT_TRUE(states.back().outcome);
    EXPECT_NE(states.back().outcome->text.find("Interrupted"), std::string::npos) << states.back().outcome->text;
    EXPECT_EQ(states.back().outcome->color, kFailureDeepOrange);
    EXPECT_EQ(test::session().formMessages().sessionFormMessages().size(), listed + 1);

    // The hooks pass again, so that this time the failure comes from the repository's save.
    engine.answer = [](const std::string&) { return test::returns(nullptr); };
    repository->onSave = [] { throw std::runtime_error("Could not reach https://h/orders?access_token=t1"); };
    states.clear();
    bloc->add(FormHeaderEvent::update);
    EXPECT_EQ(kinds(), (std::vector<K>{K::loading, K::updated}));
    // Only the value of the access_token parameter is masked; the rest of the address stays
    // readable in the message.
    EXPECT_EQ(test::session().formMessages().text(),
              "Could not reach https://h/orders?access_token=****\nError in completing the last action.");
    EXPECT_EQ(document->status, FormHeaderStatus::updateFailed);
    EXPECT_TRUE(states.back().formHeader) << "the form stays";
}

TEST_F(FormHeaderBlocTest, CreateAndEntityDefinitionUpdatePublishTheirOutcome)
{
    // A new record runs beforeGet and is then prepared by the repository. There is no read, and
    // afterGet does not run.
    bloc->add(FormHeaderEvent::create);
    EXPECT_EQ(*log, (test::CallLog{"beforeGet", "prepareNewRecord"}));
    EXPECT_EQ(states.back().kind, K::loaded);
    denyAt("beforeGet");
    bloc->add(FormHeaderEvent::create);
    EXPECT_EQ(states.back().kind, K::accessDenied);

    // Succeeds although beforeGet is still set to deny, so that denial does not hold back a change
    // of the definition.
    bloc->add(FormHeaderEvent::updateEntityDefinition);
    EXPECT_EQ(states.back().kind, K::entityDefinitionUpdated);
    EXPECT_EQ(states.back().isUpdated, true);
    // The reset event gets its answer from the same repository call, which is why this error text
    // turns up in its state.
    repository->entityDefinitionResult = Error{"no menu path"};
    bloc->add(FormHeaderEvent::resetEntityDefinition);
    EXPECT_EQ(states.back().message, "no menu path");
}

TEST_F(FormHeaderBlocTest, OutputActionsReportTheirText)
{
    // No output actions are installed yet. The action is still announced as in progress before the
    // error follows.
    bloc->add(FormHeaderEvent::print);
    EXPECT_EQ(kinds(), (std::vector<K>{K::loading, K::actionInProgress, K::error}));
    EXPECT_EQ(states.back().message, "Printing is not available");

    // Each method returns a different text, so an event passed to the wrong method would show in
    // the message.
    struct Output : FormOutputActions {
        Result<std::string> printFormHeaderData(FormHeaderService&) override { return std::string("printed"); }
        Result<std::string> shareFormHeaderData(FormHeaderService&) override { return std::string("shared"); }
        Result<std::string> exportFormHeaderData(FormHeaderService&) override { return std::string("exported"); }
    };
    const test::ScopedServices services([](CoreServices& core) { core.outputActions = std::make_shared<Output>(); });
    // Print and share both end in the printed state and differ only in their text, while export
    // has a state of its own.
    const std::vector<std::tuple<FormHeaderEvent, K, std::string>> cases = {
        {FormHeaderEvent::print, K::printed, "printed"},
        {FormHeaderEvent::share, K::printed, "shared"},
        {FormHeaderEvent::export_, K::exported, "exported"}};
    for (const auto& [event, kind, text] : cases) {
        states.clear();
        bloc->add(event);
        EXPECT_EQ(kinds(), (std::vector<K>{K::loading, K::actionInProgress, kind}));
        EXPECT_EQ(states.back().message, text);
    }
}

TEST_F(FormHeaderBlocTest, EventsAddedWhileHandlingWaitTheirTurn)
{
    // Left in the bar so the subscriber can check that handling an event empties it by the time a
    // result is published. The loading state is exempt from that check.
    test::session().formMessages().show("old message", kWhite);
    bool added = false;
    bloc->subscribe([&](const FormHeaderState& state) {
        if (state.kind != K::loading) {
            EXPECT_EQ(test::session().formMessages().text(), "");
        }
        // The flag keeps this to one extra event, even if loaded should be published again.
        if (state.kind == K::loaded && !added) {
            added = true;
            bloc->add(FormHeaderEvent::refresh);
        }
    });
    bloc->add(FormHeaderEvent::fetch);
    // The refresh was added during the loaded state of the fetch, and its own loading state comes
    // after that one.
    EXPECT_EQ(kinds(), (std::vector<K>{K::loading, K::loaded, K::loading, K::refreshed}));
}

}  // namespace
}  // namespace plexar
