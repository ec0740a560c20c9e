/*
 * Checks the form service without a bloc: which loads the session's document cache answers, what
 * loads and saves do to the copy kept there, and which repository call each back-end type leads
 * to. A test opens a document, sets the event and asks for the data; the log then tells whether
 * the repository was read. The cache lives in the session and not in the service, so a second form
 * opened on the same path within a test meets what the first one left. Copying a record is checked
 * from both sides, the new record and its untouched source.
 */
#include "form/form_header_service.h"

#include <gtest/gtest.h>

#include "form_fakes.h"
#include "session/document_cache.h"
#include "session/session.h"
#include "support/editable.h"
#include "support/test_services.h"

namespace plexar {
namespace {

using test::definitionOf;
using test::FormFixture;

// The document is the one the load returned, which after a copy or a cached load need not be the
// one the form was opened with.
struct Load {
    std::shared_ptr<FormHeaderService> service;
    FormHeaderPtr document;
};

// Each makeService call puts a new fake into repository, so that name means the fake of the
// service made last. The log runs on across all of them.
class FormHeaderServiceTest : public ::testing::Test, public FormFixture {
protected:
    // Opens a form on `path` with a definition of `type` and loads it for `event`.
    Load load(std::optional<EntityType> type, FormHeaderEvent event, std::string path = "rec/1")
    {
        auto document = FormHeader::withEntity(path, type ? definitionOf(*type) : nullptr);
        auto service = makeService(document);
        // Must be set before the load, because the event decides between the cache and a read.
        service->event = event;
        // Takes the value out without a check, so this helper suits only loads that succeed. The
        // test of a failing read calls the service itself.
        return {service, *service->getFormHeaderData()};
    }
    // Counts fetchEntity and fetchLocal alike by their common beginning; saves and
    // prepareNewRecord are left out.
    std::size_t reads() const
    {
        return std::count_if(log->begin(), log->end(), [](const std::string& call) { return call.starts_with("fetch"); });
    }
};

TEST_F(FormHeaderServiceTest, CacheServesOnlyTheEventsOfTheBackEndType)
{
    using enum FormHeaderEvent;
    // A missing type means a form without a definition. The read name is looked at only when the
    // cache did not serve the load.
    struct Case {
        std::optional<EntityType> type;
        FormHeaderEvent event;
        bool served;
        const char* read;
    };
    // The same event can go either way: copy is served from the cache for serviceNow but read for
    // oracleCloud and quickBooks, and fetch is read for oracleCloud but served for qorREST and for
    // a form without a definition.
    const std::vector<Case> cases = {
        {EntityType::oracleCloud, fetch, false, "fetchEntity"},
        {EntityType::oracleCloud, get, true, ""},
        {EntityType::oracleCloud, copy, false, "fetchEntity"},
        {EntityType::oracleCloudSimilar, read, true, ""},
        {EntityType::oracleCloudSimilar, fetch, false, "fetchEntity"},
        {EntityType::msDynamics, copyToNew, true, ""},
        {EntityType::msDynamics, fetch, false, "fetchEntity"},
        {EntityType::serviceNow, copy, true, ""},
        {EntityType::serviceNow, fetch, false, "fetchEntity"},
        {EntityType::quickBooks, copy, false, "fetchEntity"},
        {EntityType::sapHanaCloud, fetch, false, "fetchEntity"},
        {EntityType::qorREST, fetch, true, ""},
        {std::nullopt, fetch, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type ? toValue(*c.type) : "none") + " " + std::string(toValue(c.event)));
        // Every case starts with a reset session and an empty log, so the read count belongs to
        // that case alone.
        test::session().resetForTests();
        log->clear();
        auto cached = FormHeader::withEntity("rec/1", c.type ? definitionOf(*c.type) : nullptr);
        // A mark that only the kept copy carries, as the fake's reads add no data here. Equal data
        // later means that the load came from the cache.
        cached->formData = Json{{"kept", 1}};
        test::session().documents().keep("rec/1", cached);
        const Load loaded = load(c.type, c.event);
        EXPECT_EQ(reads(), c.served ? 0u : 1u);
        if (!c.served) {
            EXPECT_EQ(log->front(), c.read);
        }
        // Copy events rework the data they start from, so comparing it with the kept data would
        // say nothing about its origin.
        const bool copyEvent = c.event == copy || c.event == copyToNew;
        EXPECT_NE(loaded.document, cached) << "a form works on a document of its own";
        if (!copyEvent) {
            EXPECT_EQ(loaded.document->formData == cached->formData, c.served);
        }
        // The repository has to follow when the load puts another document in place of the opened
        // one; otherwise the two would work on different documents.
        EXPECT_EQ(loaded.service->formHeaderRepository->formHeader, loaded.document);
    }
}

// A read is kept as it was read: what a form then changes in its document stays in that form,
// and the record opened again shows it as read.
TEST_F(FormHeaderServiceTest, ReadsAreCachedAndServedAsACopyTheFormsChangesNeverReach)
{
    // Has to be assigned before load(), because makeService hands it to the repository it creates.
    onEveryRead = [](FormHeader& read) { read.formData = Json{{"total", 3}}; };
    load(EntityType::oracleCloud, FormHeaderEvent::fetch);
    // A second fetch reads again even though a copy is kept, hence two reads.
    const Load second = load(EntityType::oracleCloud, FormHeaderEvent::fetch);
    EXPECT_EQ(reads(), 2u);
    (*second.document->formData)["total"] = 4;
    second.document->status = FormHeaderStatus::updated;

    // This one is served from the cache. It shows total 3 and no status, not the 4 and the updated
    // status that the second form wrote into its own document.
    const Load third = load(EntityType::oracleCloud, FormHeaderEvent::get);
    EXPECT_EQ(reads(), 2u);
    EXPECT_NE(third.document, second.document);
    EXPECT_EQ(*third.document->formData, (Json{{"total", 3}}));
    EXPECT_EQ(third.document->status, std::nullopt);
    (*third.document->formData)["total"] = 5;

    // The third form changed its total to 5 and the kept copy still says 3, so a document is
    // copied when it is served as well as when it is kept.
    const std::shared_ptr<const FormHeader> kept = test::session().documents().find("rec/1");
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept->formData, (Json{{"total", 3}}));
}

// What the form keeps on purpose reaches the copy kept: the record as saved, and the form's
// choice to open every section, so the record opened or reloaded next shows them.
TEST_F(FormHeaderServiceTest, ASaveAndExpandAllReplaceTheKeptCopy)
{
    onEveryRead = [](FormHeader& read) { read.formData = Json{{"total", 3}}; };
    const Load opened = load(EntityType::oracleCloud, FormHeaderEvent::fetch);
    (*opened.document->formData)["total"] = 4;
    // The fake's default outcome has no parts, so nothing was refused and the record as edited,
    // with total 4, replaces the kept copy.
    ASSERT_TRUE(opened.service->saveFormHeaderData());
    EXPECT_EQ(*load(EntityType::oracleCloud, FormHeaderEvent::get).document->formData, (Json{{"total", 4}}));

    // The load in between made a second service, but the first can still update the kept copy of
    // the path they share.
    opened.service->expandAll(true);
    const Load reloaded = load(EntityType::oracleCloud, FormHeaderEvent::get);
    EXPECT_EQ(reloaded.document->formExpanded, true);
    // Only the first fetch read the record; both later loads came from the cache.
    EXPECT_EQ(reads(), 1u);

    // A record the cache no longer keeps is not kept again by a save: it is read anew.
    test::session().documents().forget("rec/1");
    // The save itself still succeeds, it just does not put the forgotten record back.
    ASSERT_TRUE(opened.service->saveFormHeaderData());
    EXPECT_EQ(test::session().documents().find("rec/1"), nullptr);
}

// What the service refused is not what it keeps: a save with a part refused or held back
// drops the kept copy, and the record is read anew when it is opened again.
TEST_F(FormHeaderServiceTest, ASaveThatDidNotLandWholeDropsTheKeptCopy)
{
    for (const SaveEnd end : {SaveEnd::refused, SaveEnd::heldBack}) {
        test::session().documents().clear();
        onEveryRead = [](FormHeader& read) { read.formData = Json{{"total", 3}}; };
        const Load opened = load(EntityType::oracleCloud, FormHeaderEvent::fetch);
        (*opened.document->formData)["total"] = 4;
        // Set after the load, because the load created the repository that this save will use.
        repository->saveOutcome = {.parts = {{.name = "Lines", .ended = {end, "refused"}}}};
        // A refused part is reported in the outcome and does not make the save call fail, so
        // success here does not mean that the record landed.
        ASSERT_TRUE(opened.service->saveFormHeaderData());
        EXPECT_EQ(test::session().documents().find("rec/1"), nullptr);
        // With the copy gone, even get reads from the repository and shows 3 again instead of the
        // edited 4.
        EXPECT_EQ(*load(EntityType::oracleCloud, FormHeaderEvent::get).document->formData, (Json{{"total", 3}}));
    }
}

TEST_F(FormHeaderServiceTest, FailedLoadIsNeitherCachedNorServed)
{
    auto failed = FormHeader::path("rec/1");
    failed->status = FormHeaderStatus::loadingFailed;
    // A failed document placed in the cache by hand. The get event would normally be served from
    // there, so the one read below shows that it was passed over.
    test::session().documents().keep("rec/1", failed);
    auto document = FormHeader::withEntity("rec/1", definitionOf(EntityType::oracleCloud));
    auto service = makeService(document);
    // Set on the repository directly, since the service already exists and a change to onEveryRead
    // would no longer reach it.
    repository->onRead = [](FormHeader& read) { read.status = FormHeaderStatus::loadingFailed; };
    service->event = FormHeaderEvent::get;

    // The load call succeeds and returns the form's own document; the failure is told by the
    // document's status.
    EXPECT_EQ(*service->getFormHeaderData(), document);
    EXPECT_EQ(reads(), 1u);
    // The failed entry from before is gone too, so the next load starts without it.
    EXPECT_EQ(test::session().documents().find("rec/1"), nullptr);
}

TEST_F(FormHeaderServiceTest, ReadForbiddenByMenuPathSkipsReadAndCache)
{
    auto document = FormHeader::withEntity("rec/1", definitionOf(EntityType::oracleCloud));
    document->menuPath = std::make_shared<MenuPath>();
    // Zero forbids reading.
    test::editable(document->menuPath).allowGet = 0;
    // Without the ban, the read event would be answered with a copy of this entry. Getting the
    // opened document back shows that the cache was skipped.
    test::session().documents().keep("rec/1", FormHeader::path("rec/1"));
    auto service = makeService(document);
    service->event = FormHeaderEvent::read;

    EXPECT_EQ(*service->getFormHeaderData(), document);
    EXPECT_EQ(reads(), 0u);
    EXPECT_EQ(document->formViewMode, FormViewMode::noFormReadOnly);
}

TEST_F(FormHeaderServiceTest, LocalRecordsAreReadEveryTimeAndNeverCached)
{
    // The get event, which the cache can serve for other types, reads a local record both times.
    for (int i = 0; i < 2; ++i)
        load(EntityType::local, FormHeaderEvent::get);
    EXPECT_EQ(*log, (test::CallLog{"fetchLocal", "fetchLocal"}));
    EXPECT_EQ(test::session().documents().find("rec/1"), nullptr);

    auto document = FormHeader::withEntity("rec/1", definitionOf(EntityType::local));
    auto service = makeService(document);
    // The service turns the exception into an error result carrying its text, so callers have to
    // check the result and need not catch.
    repository->onRead = [](FormHeader&) { throw std::runtime_error("disk"); };
    service->event = FormHeaderEvent::fetch;
    const auto failed = service->getFormHeaderData();  // a failed read fails the load
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error(), "disk");
}

// "Copy Form" and "Create New" make a new record: nothing of it names the record it came
// from (address, version, key), and nothing of the source changes with it.
TEST_F(FormHeaderServiceTest, CopyAndCreateNewMakeANewRecordThatNamesNothingOfTheSource)
{
    // The four fields each stand for one case: id is the primary key, A is marked as not copied, B
    // has typed text, and C is plain with a null value.
    auto definition = definitionOf(EntityType::msDynamicsBusiness);
    definition->entityPath = "purchaseOrders";
    MenuFormField key("id");
    key.isPrimaryKey = true;
    MenuFormField notCopied("A");
    notCopied.isNotCopied = true;
    MenuFormField typed("B");
    typed.textEditingController = "typed in the source";
    typed.isValueChanged = true;
    definition->formFields = std::make_shared<std::vector<MenuFormField>>(
        std::vector<MenuFormField>{key, notCopied, typed, MenuFormField("C")});
    const std::string address = "http://h/companies(1)/purchaseOrders(7)";
    auto cached = FormHeader::withEntity(address, definition);
    cached->fullEntityPath = address;
    cached->formHeaderData = Json{{"etag", "W/\"7\""}};
    cached->formData = Json{{"@odata.etag", "W/\"7\""}, {"id", "7"}, {"A", 1}, {"B", "x"}, {"C", nullptr}};
    // The typed text differs from the stored "x" on purpose, to show which of the two a copy
    // takes.
    cached->formFields = std::make_shared<std::vector<MenuFormField>>(std::vector<MenuFormField>{typed});
    auto lineDefinition = definitionOf(EntityType::msDynamicsBusiness);
    // The definition in use points below the open order, while initialEntityPath keeps the
    // relative path that a copy has to return to.
    lineDefinition->entityPath = address + "/purchaseOrderLines";  // read under the open order
    lineDefinition->initialEntityPath = "purchaseOrderLines";
    lineDefinition->formFields =
        std::make_shared<std::vector<MenuFormField>>(std::vector<MenuFormField>{key, MenuFormField("quantity")});
    auto lines = FormHeader::withEntity(address + "/purchaseOrderLines", lineDefinition);
    lines->fullEntityPath = address + "/purchaseOrderLines";
    // The extra pair of braces makes items an array with one object in it, which the next line
    // takes as row 0.
    lines->formData = Json{{"items", {{{"@odata.etag", "W/\"8\""}, {"id", "8"}, {"quantity", 4}}}}};
    lines->formLines->push_back(FormHeader::withData(lines->formData->at("items")[0]));
    (*cached->childForms)["LINES"] = lines;
    test::session().documents().keep(address, cached);
    // A copy by value, kept for comparison at the end after both new records have been made and
    // one of them changed.
    const Json original = *cached->formData;

    const Load copied = load(EntityType::msDynamicsBusiness, FormHeaderEvent::copy, address);
    const FormHeaderPtr copy = copied.document;
    EXPECT_NE(copy, cached);
    // The key and A are emptied, B is kept, and C stays null as in the source. The etag entry
    // belongs to no field and is dropped.
    EXPECT_EQ(*copy->formData, (Json{{"id", nullptr}, {"A", nullptr}, {"B", "x"}, {"C", nullptr}}));
    // Values that were carried over count as changes of the new record; emptied ones are not
    // listed.
    EXPECT_EQ(*copy->changedData, (Json{{"B", "x"}}));
    EXPECT_EQ(copy->formViewMode, FormViewMode::create);
    EXPECT_TRUE(copied.service->page->isNewForm);
    EXPECT_EQ(copy->entityPath, "purchaseOrders") << "the collection, not the record";
    EXPECT_FALSE(copy->fullEntityPath);
    EXPECT_FALSE(copy->formHeaderData) << "no version of the source";
    // The field shows the stored value and not the text typed in the source, and its changed mark
    // is cleared.
    EXPECT_EQ(copy->formFields->front().textEditingController, "x");
    EXPECT_FALSE(copy->formFields->front().isValueChanged);
    const FormHeaderPtr copiedLines = copy->childForms->at("LINES");
    // The lines follow the same rules as the head: key emptied, etag dropped, quantity 4 kept.
    EXPECT_EQ(*copiedLines->formData, (Json{{"items", {{{"id", nullptr}, {"quantity", 4}}}}}));
    EXPECT_EQ(copiedLines->entityPath, "purchaseOrderLines");
    EXPECT_EQ(copiedLines->entityDefinition->entityPath, "purchaseOrderLines") << "new lines never go to the open order";
    // The source's definition keeps its path, so the copied lines must have a definition of their
    // own.
    EXPECT_EQ(lineDefinition->entityPath, address + "/purchaseOrderLines");
    EXPECT_FALSE(copiedLines->fullEntityPath);
    EXPECT_EQ(copiedLines->formViewMode, FormViewMode::create);
    // The link back to the parent is weak, and it has to lead to the new record, not to the order
    // the lines came from.
    EXPECT_EQ(copiedLines->parentFormCopy.lock(), copy);
    (*copy->formData)["C"] = "changed in the copy";
    (*copiedLines->formData)["items"][0]["quantity"] = 5;

    // Starts from the same kept source after the first copy was changed. Here B and the quantity
    // are emptied as well, so only the shape of the record remains.
    const Load blank = load(EntityType::msDynamicsBusiness, FormHeaderEvent::copyToNew, address);
    EXPECT_EQ(*blank.document->formData, (Json{{"id", nullptr}, {"A", nullptr}, {"B", nullptr}, {"C", nullptr}}));
    EXPECT_EQ(blank.document->formFields->front().textEditingController, "");
    EXPECT_EQ(*blank.document->childForms->at("LINES")->formData, (Json{{"items", {{{"id", nullptr},
                                                                                   {"quantity", nullptr}}}}}))
        << "one empty line to type into";

    // The copy set C and raised its quantity to 5. The source still has its null and its 4, so
    // data and lines are not shared between them.
    EXPECT_EQ(*cached->formData, original);
    EXPECT_TRUE(cached->changedData->empty());
    EXPECT_EQ(cached->formViewMode, FormViewMode::update);
    EXPECT_EQ(cached->fullEntityPath, address);
    EXPECT_EQ(lines->formData->at("items")[0]["quantity"], 4);
    EXPECT_EQ(cached->formFields->front().textEditingController, "typed in the source");
    // The cache still holds the very same object: neither new record replaced it under the
    // source's address.
    EXPECT_EQ(test::session().documents().find(address), cached);
}

TEST_F(FormHeaderServiceTest, SaveTakesTheRoadOfTheBackEndType)
{
    struct Case {
        std::optional<EntityType> type;
        std::vector<std::string> calls;
    };
    // Local records and sapHana records each reach their own save call. For externalREST, or
    // without a definition, no repository call is made and the save still reports success.
    const std::vector<Case> cases = {{EntityType::local, {"saveLocal"}},
                                     {EntityType::sapHana, {"saveCloud"}},
                                     {EntityType::externalREST, {}},
                                     {std::nullopt, {}}};
    for (const auto& c : cases) {
        log->clear();
        auto document = FormHeader::withEntity("rec/1", c.type ? definitionOf(*c.type) : nullptr);
        const auto service = makeService(document);
        EXPECT_TRUE(service->saveFormHeaderData());
        EXPECT_EQ(service->formHeader, document);
        EXPECT_EQ(*log, c.calls);
    }
}

// Uses no fixture, so the service keeps the repository that its constructor made, and the test can
// check that both hold the same document.
TEST(FormHeaderServiceConstructionTest, DocumentFollowsTheGivenPathAndDefinition)
{
    auto definition = std::make_shared<EntityDefinition>();
    const FormHeaderService both(FormServiceParts::of(test::session()), {.entityDefinition = definition, .entityPath = "p"});
    EXPECT_EQ(both.formHeader->entityDefinition, definition);
    EXPECT_EQ(both.formHeaderRepository->formHeader, both.formHeader);
    // A definition without a path is not taken over, and the document has no data at all. A path
    // alone, as in the last check, gives an empty object instead.
    const FormHeaderService definitionOnly(FormServiceParts::of(test::session()), {.entityDefinition = definition});
    EXPECT_FALSE(definitionOnly.formHeader->entityDefinition);
    EXPECT_FALSE(definitionOnly.formHeader->formData);
    EXPECT_EQ(FormHeaderService(FormServiceParts::of(test::session()), {.entityPath = "p"}).formHeader->formData, Json::object());
}

}  // namespace
}  // namespace plexar
