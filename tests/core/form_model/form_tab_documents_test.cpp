// Which document a tab of an open form shows: child links per back-end family, kept
// child collections and the pending-header rule of new records.
#include "form_model/form_tab_documents.h"

#include <gtest/gtest.h>

#include <functional>

#include "form/rest_cloud.h"
#include "support/editable.h"
#include "support/instance_fixture.h"

namespace plexar::test {
namespace {

// Checks which document FormTabDocuments picks for a tab of a parent form, and when it gives none.
// Each test builds the parent with documentOf, whose entity path and entity type feed the child
// link, then changes the view mode, the kept child forms or the definition before asking again.
// Results are compared as shared pointers, so a kept child has to come back as the very same
// object and not as an equal copy.
FormHeaderPtr documentOf(std::optional<EntityType> type, std::string entityPath = "purchaseOrders")
{
    return FormHeader::withEntity(entityPath, std::make_shared<EntityDefinition>(EntityDefinition::noParams(
                                                  {.entityPath = entityPath, .entityType = type})));
}

TEST(FormTabDocumentsTest, ChildLinksPerBackEndFamily)
{
    // Two types change the path: sapHanaCloud puts "A_" before it, and oracleCloud joins it to the
    // parent's path with a hyphen, so "lines" under "purchaseOrders" gives "purchaseOrders-lines".
    // The other types here, and a definition without a type, leave it as it is.
    const std::tuple<std::optional<EntityType>, std::string, std::string> cases[] = {
        {EntityType::sapHanaCloud, "to_Item", "A_to_Item"},
        {EntityType::oracleCloud, "lines", "purchaseOrders-lines"},
        {EntityType::oracleCloudSimilar, "lines", "lines"},
        {EntityType::msDynamicsBusiness, "salesOrderLines", "salesOrderLines"},
        {std::nullopt, "lines", "lines"},
    };
    for (const auto& [type, path, link] : cases)
        EXPECT_EQ(FormTabDocuments::childLink(*documentOf(type), path), link) << path;
}

TEST(FormTabDocumentsTest, NewRecordsWaitForTheirHeaderUnlessSubmittedAsOneForm)
{
    InstanceHome home;
    FormHeaderPtr document = documentOf(EntityType::oracleCloud);
    EXPECT_FALSE(FormTabDocuments::isHeaderPending(*document));
    document->formViewMode = FormViewMode::create;
    EXPECT_TRUE(FormTabDocuments::isHeaderPending(*document));
    document->enableSingleFormSubmission();
    EXPECT_FALSE(FormTabDocuments::isHeaderPending(*document));
    // Clearing the flag does not bring the wait back while the number beside it is 1, although the
    // document is still in create mode.
    test::editable(document->entityDefinition).singleFormSubmissionEnabled = false;
    test::editable(document->entityDefinition).enableSingleFormSubmission = 1;
    EXPECT_FALSE(FormTabDocuments::isHeaderPending(*document));

    (*document->childForms)["lines"] = FormHeader::withData(Json{{"items", {{{"line", 1}}}}});
    const FormTabTitle lines{"Lines", "lines", {}};
    OpenForms openForms;
    // The two calls differ only in the fifth argument. With true the result holds a null document
    // even though a child is kept under "lines"; with false that child is returned.
    EXPECT_EQ(*FormTabDocuments::documentFor(RestCloudParts::of(test::session()), document, lines, std::nullopt, true,
                                             openForms),
              nullptr);
    EXPECT_EQ(*FormTabDocuments::documentFor(RestCloudParts::of(test::session()), document, lines, std::nullopt, false, openForms),
              document->childForms->at("lines"));
}

TEST(FormTabDocumentsTest, KeptChildWithDataIsShownAgainWithoutALoad)
{
    InstanceHome home;
    FormHeaderPtr document = documentOf(EntityType::oracleCloud);
    // Two children are kept for one tab: an empty object under its path "lines" and one row under
    // its title "Lines". The empty one must not hide the one with data.
    const FormHeaderPtr byName = FormHeader::withData(Json{{"items", {{{"line", 1}}}}});
    (*document->childForms)["lines"] = FormHeader::withData(Json::object());
    (*document->childForms)["Lines"] = byName;
    OpenForms openForms;
    EXPECT_EQ(*FormTabDocuments::documentFor(RestCloudParts::of(test::session()), document, {"Lines", "lines", {}},
                                             std::nullopt, false, openForms),
              byName);
}

// A saved record the program holds no address of reads nothing for its child tabs, and
// says why; any address of the record or of the rows, rows held already, a new record or
// a local one read as before.
TEST(FormTabDocumentsTest, AChildTabOfARecordWithoutAnAddressIsNotRead)
{
    InstanceHome home;
    const FormTabTitle items{"Items", "to_Item", {}};
    // The child keeps the path "to_Item", which alone does not count as an address. Every call
    // builds a fresh record, so no case sees another's change.
    const auto unaddressed = [] {
        FormHeaderPtr record = documentOf(EntityType::sapHanaCloud);
        record->entityPath.reset();
        (*record->childForms)["to_Item"] = documentOf(EntityType::sapHanaCloud, "to_Item");
        return record;
    };
    const std::pair<const char*, std::function<void(FormHeader&)>> readable[] = {
        {"the record's address", [](FormHeader& record) { record.entityPath = "https://erp.example/A_PO('1')"; }},
        {"the record's full address",
         [](FormHeader& record) { record.fullEntityPath = "https://erp.example/A_PO('1')"; }},
        {"the rows' own address",
         [](FormHeader& record) { record.childForms->at("to_Item")->fullEntityPath = "https://erp.example/A_Item"; }},
        {"rows held",
         [](FormHeader& record) {
             record.childForms->at("to_Item")->formData = Json{{"items", Json::array({{{"Item", "10"}}})}};
         }},
        {"a new record", [](FormHeader& record) { record.formViewMode = FormViewMode::create; }},
        {"a local record",
         [](FormHeader& record) { test::editable(record.entityDefinition).entityType = EntityType::local; }},
    };
    // Each change lifts the refusal by itself; nullopt means there is no reason against reading.
    for (const auto& [why, change] : readable) {
        FormHeaderPtr record = unaddressed();
        change(*record);
        EXPECT_EQ(FormTabDocuments::unreadableChild(*record, items), std::nullopt) << why;
    }
    // The whole sentence is compared, so rewording the message means changing it here too.
    EXPECT_EQ(FormTabDocuments::unreadableChild(*unaddressed(), items),
              "Nothing is read for this tab: the record was saved, but the service's answer named no address of it "
              "that the program can take. Open the record from a search to see what this tab holds.");
}

}  // namespace
}  // namespace plexar::test
