/*
 * Verifies what a save sends: edited fields of an existing record, filled values of a new one, and
 * the nested maps of single-form documents. Documents are built in memory, given edits or child
 * forms, and passed to ChangeTracking, which writes changedData under the save path and brings
 * formData up to date. The view mode has to be set before the call, since it decides between edits
 * and whole records. The document that tracking was started from also matters, because it can
 * change how other documents are sent.
 */
#include "backend/entity_urls.h"
#include "form/change_tracking.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "form/form_header_utils.h"
#include "session/session.h"
#include "support/test_services.h"

namespace plexar {
namespace {

// The change tracking of a save in the test session on `instance`, started from `top`.
ChangeTracking trackingIn(FormHeaderPtr top, const AppInstance* instance = nullptr)
{
    // The clock goes in as a function, so the time is read when it is needed and not when the
    // tracking is made. Without an instance the pointer is null, which suffices for documents
    // whose path is already a full address.
    return ChangeTracking(test::session().settings(), [] { return test::session().now(); }, instance,
                          std::move(top));
}

// Serves as the key in changedData, so the expectations look up the sent values under it.
constexpr const char* kPath = "https://erp.example/orders/7";

std::shared_ptr<const EntityDefinition> definitionOf(EntityDefinition::Params params)
{
    return std::make_shared<EntityDefinition>(EntityDefinition::noParams(std::move(params)));
}

// Sets the same path on every document, lines included. The definition may be left out for an
// existing record, but a new record without one makes the tracking throw.
FormHeaderPtr documentAt(Json formData, std::shared_ptr<const EntityDefinition> definition = nullptr)
{
    auto document = FormHeader::withData(std::move(formData), std::move(definition));
    document->entityPath = kPath;
    return document;
}

// Imitates a typed field: the text and the changed flag are set, but formData is left alone, so a
// test can see the tracking write the value back. The field is appended, not merged with one of
// the same name.
void edit(FormHeader& document, const std::string& name, const std::string& text)
{
    MenuFormField field(name, {.textEditingController = text});
    field.isValueChanged = true;
    document.formFields->push_back(field);
}

class ChangeTrackingTest : public ::testing::Test {
protected:

    // Started without a top document, so no rule that depends on the top's type can influence the
    // tests that use this member.
    ChangeTracking tracking = trackingIn(nullptr);
};

TEST_F(ChangeTrackingTest, AnExistingRecordSendsItsEditedFieldsOnly)
{
    auto untouched = documentAt({{"a", "1"}, {"links", Json::array()}});
    // The text "9" differs from the stored "1", but without the changed flag it is not an edit and
    // changedData stays empty.
    untouched->formFields->push_back(MenuFormField("a", {.textEditingController = "9"}));  // not edited
    tracking.updateChangedDataFromFields(*untouched);
    EXPECT_TRUE(untouched->changedData->empty());

    auto edited = documentAt({{"a", "1"}, {"d", "old"}});
    edit(*edited, "d", "new");
    // "links" is flagged as changed like "d" and must still be missing from the result.
    edit(*edited, "links", "x");
    tracking.updateChangedDataFromFields(*edited);
    EXPECT_EQ(*edited->changedData, (Json{{kPath, {{"d", "new"}}}}));
    // The edit also lands in formData, so the document shows the new value without being loaded
    // again.
    EXPECT_EQ((*edited->formData)["d"], "new");
}

TEST_F(ChangeTrackingTest, LinesGiveOneChangeMapEach)
{
    // Three lines give three maps even when all are empty, which keeps each map at the index of
    // its line.
    auto lines = documentAt({{"items", Json::array({Json::object(), Json::object(), Json::object()})}});
    tracking.updateChangedDataFromFields(*lines);
    EXPECT_EQ(*lines->changedData, Json::parse(R"({"https://erp.example/orders/7": [{}, {}, {}]})"));

    auto withNull = documentAt({{"items", Json::array({{{"q", 1}}, nullptr})}});
    // The edit belongs to the document, yet its name "q" is found in the first line and changes it
    // there. The null line stays null, so the positions still agree.
    edit(*withNull, "q", "2");
    tracking.updateChangedDataFromFields(*withNull);
    EXPECT_EQ(*withNull->changedData, Json::parse(R"({"https://erp.example/orders/7": [{"q": "2"}, null]})"));
    EXPECT_EQ((*withNull->formData)["items"][0]["q"], "2");

    auto single = documentAt({{"items", Json::array({{{"q", 1}}})}});
    tracking.updateChangedDataFromFields(*single);
    EXPECT_TRUE(single->changedData->empty());  // one line without changes sends nothing

    // Lines must be objects or null; plain numbers raise an exception instead of being skipped.
    auto broken = documentAt({{"items", Json::array({1, 2})}});
    EXPECT_THROW(tracking.updateChangedDataFromFields(*broken), std::runtime_error);
}

TEST_F(ChangeTrackingTest, ANewRecordSendsEveryFilledValueItMayPost)
{
    // Each key stands for one rule: blank text and the word NULL in any case written here are not
    // sent, "links" is left out, the number 0 counts as filled, and "undeclared" depends on the
    // definition.
    const Json row = {{"text", "abc"}, {"empty", ""}, {"nullText", "NULL"}, {"links", "x"}, {"zero", 0},
                      {"undeclared", "u"}};
    // The flag marks the "text" field as intransient, which keeps it out of the second case
    // although it is filled.
    const auto fields = [](bool textIntransient) {
        return std::make_shared<std::vector<MenuFormField>>(std::vector<MenuFormField>{
            MenuFormField("text", {.isIntransient = textIntransient}), MenuFormField("empty"),
            MenuFormField("nullText"), MenuFormField("links"), MenuFormField("zero")});
    };
    // With declared fields only those are sent, so "undeclared" is missing from the first two
    // cases. A definition that declares none lets every filled value through, apart from "links".
    const std::vector<std::pair<std::shared_ptr<const EntityDefinition>, Json>> cases = {
        {definitionOf({.formFields = fields(false)}), {{"text", "abc"}, {"zero", 0}}},
        {definitionOf({.formFields = fields(true)}), {{"zero", 0}}},
        {definitionOf({}), {{"text", "abc"}, {"zero", 0}, {"undeclared", "u"}}},
    };
    for (const auto& [definition, expected] : cases) {
        auto document = documentAt(row, definition);
        // Without this the row would count as an existing record with no edits, and nothing would
        // be sent.
        document->formViewMode = FormViewMode::create;
        tracking.updateChangedDataFromFields(*document);
        EXPECT_EQ((*document->changedData)[kPath], expected) << expected.dump();
    }

    // A new record needs its definition to know what it may post, so a missing one is an error,
    // not an empty result.
    auto withoutDefinition = documentAt(row);
    withoutDefinition->formViewMode = FormViewMode::create;
    EXPECT_THROW(tracking.updateChangedDataFromFields(*withoutDefinition), std::runtime_error);
}

TEST_F(ChangeTrackingTest, TheSavePathPrefersRecordUrls)
{
    AppInstance instance({.hostName = "https://erp.example"});
    const ChangeTracking withInstance = trackingIn(nullptr, &instance);
    FormHeader document;
    document.entityDefinition = definitionOf({.entityPath = "orders", .entityType = EntityType::serviceNow});
    // A relative path cannot be used for saving, so the address is built from the instance and the
    // definition.
    document.entityPath = "orders";
    EXPECT_EQ(withInstance.getSaveEntityPath(document),
              EntityUrls::getFullEntityUrl(test::session().settings(), &instance, document.entityDefinition.get()));
    // An address that starts with http is taken as it is and replaces the built one.
    document.entityPath = "http://erp.example/orders/1";
    EXPECT_EQ(withInstance.getSaveEntityPath(document), "http://erp.example/orders/1");
    // The full path outranks entityPath even when both are complete addresses.
    document.fullEntityPath = "https://erp.example/full/1";
    EXPECT_EQ(withInstance.getSaveEntityPath(document), "https://erp.example/full/1");
}

TEST_F(ChangeTrackingTest, TheSingleFormMergeFoldsElementsAndChildLines)
{
    auto definition = definitionOf(
        {.entityPath = "orders",
         .elementNames = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"id", "note", "list"})});
    // Only "id" survives: "note" is blank, "secret" is not among the element names, and "list" is
    // an array that is not sent as an element.
    auto document = documentAt({{"id", 7}, {"note", ""}, {"secret", "s"}, {"list", Json::array({1})}}, definition);
    auto line = documentAt({{"qty", 2}}, definitionOf({}));
    auto child = std::make_shared<FormHeader>();
    // This line carries a value and must be the only one in the result; the empty line after it
    // would otherwise be sent as an empty map.
    child->formLines->push_back(line);
    child->formLines->push_back(documentAt(Json::object(), definitionOf({})));  // an untouched line
    (*document->childForms)["lines_QVUK_1(2)"] = child;
    auto untouched = std::make_shared<FormHeader>();  // a new record's tab with its empty line only
    untouched->formLines->push_back(documentAt({{"qty", ""}}, definitionOf({})));
    (*document->childForms)["PO_NOTES"] = untouched;
    (*document->childForms)["ShipmentTransactionRequests Errors"] = std::make_shared<FormHeader>();
    // Set on the parent alone. The checks below expect the merge to pass the mode down to the
    // child form and its line, so that their values are sent as a new record's.
    document->formViewMode = FormViewMode::create;

    trackingIn(document).updateChangedDataFromFieldsForSingleForm(*document);
    // The tab "lines_QVUK_1(2)" is sent as "lines", without its suffix. Tabs that hold no filled
    // line leave no key at all, not even an empty array.
    EXPECT_EQ((*document->changedData)[kPath], Json::parse(R"({"id": 7, "lines": [{"qty": 2}]})"));
    EXPECT_EQ(child->formViewMode, FormViewMode::create);
    EXPECT_EQ(line->formViewMode, FormViewMode::create);

    // the top document of the save decides the transaction rewrite: a pick leaves its slip out
    auto pick = documentAt({{"id", 7}, {"PickSlip", "S1"}},
                           definitionOf({.entityPath = "picks",
                                         .elementNames = std::make_shared<std::vector<std::string>>(
                                             std::vector<std::string>{"id", "PickSlip"})}));
    pick->formViewMode = FormViewMode::create;
    // Here the pick is its own top document, so "PickSlip" is sent.
    trackingIn(pick).updateChangedDataFromFieldsForSingleForm(*pick);
    EXPECT_EQ((*pick->changedData)[kPath], Json::parse(R"({"id": 7, "PickSlip": "S1"})"));
    auto top = documentAt(Json::object(),
                          definitionOf({.entityPath = "pickTransactions", .entityType = EntityType::oracleCloud}));
    // The document is the same, but the top is now an oracleCloud "pickTransactions" record. The
    // earlier result is replaced, and only "id" remains.
    trackingIn(top).updateChangedDataFromFieldsForSingleForm(*pick);
    EXPECT_EQ((*pick->changedData)[kPath], Json::parse(R"({"id": 7})"));

    // the errors tab of a shipment request is never sent, even with lines; its other tabs are
    auto shipment = documentAt(Json::object(), definitionOf({.entityPath = "shipmentTransactionRequests",
                                                             .entityType = EntityType::oracleCloud}));
    // Both tabs get an identical filled line, so the difference in the result can come from the
    // tab name alone and not from an empty tab being dropped.
    for (const char* tab : {"ShipmentTransactionRequests Errors", "shipments"}) {
        auto lines = std::make_shared<FormHeader>();
        lines->formLines->push_back(documentAt({{"Message", "m"}}, definitionOf({})));
        (*shipment->childForms)[tab] = lines;
    }
    shipment->formViewMode = FormViewMode::create;
    trackingIn(shipment).updateChangedDataFromFieldsForSingleForm(*shipment);
    EXPECT_EQ((*shipment->changedData)[kPath], Json::parse(R"({"shipments": [{"Message": "m"}]})"));
}

TEST_F(ChangeTrackingTest, TheSingleFormSubmissionMapNestsLinesAndChildren)
{
    auto document = documentAt(Json::object(), definitionOf({.entityPath = "orders"}));
    edit(*document, "note", "n");
    auto line = documentAt(Json::object(), definitionOf({.entityPath = "lines"}));
    edit(*line, "qty", "3");
    // The line hangs directly on the document, whereas the notes form below is a child under a tab
    // name; the two end up at different levels of the map.
    document->formLines->push_back(line);
    auto child = documentAt(Json::object(), definitionOf({.entityPath = "notes"}));
    (*document->childForms)["Notes"] = child;

    const auto built = FormHeaderUtils(document).mergeChangedDataForSingleFormSubmission();
    // The result holds either the map or an error text, so success is asserted before it is
    // dereferenced.
    ASSERT_TRUE(built) << built.error();
    const Json& merged = *built;
    // The line is wrapped under its own entity path inside the "lines" array, next to the
    // document's edited "note". The child stands beside "orders" under its tab name, and appears
    // with an empty map although nothing in it was edited.
    EXPECT_EQ(merged, Json::parse(R"({"orders": {"lines": [{"lines": {"qty": "3"}}], "note": "n"},
                                      "Notes": {"notes": {}}})"));
    // The merged map is also stored in the document, so the return value is not the only place it
    // can be read from.
    EXPECT_EQ(*document->changedDataForSingleForm, merged);

    // The child is shared with the document, so clearing its definition here removes the path from
    // the form being merged. The merge then returns an error instead of throwing or leaving the
    // child out.
    child->entityDefinition = nullptr;
    const auto refused = FormHeaderUtils(document).mergeChangedDataForSingleFormSubmission();
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), "A document without entity path in a single-form submission");
}

}  // namespace
}  // namespace plexar
