// The parts that stand for a record's links: which links make buttons in which mode, SAP
// navigation properties, and the panels of child collections already loaded.
#include "form_links/record_links.h"

#include <gtest/gtest.h>

#include "backend/backend_system.h"
#include "form_links/child_collections.h"
#include "form_links/separate_screen_form.h"
#include "recording_link_navigator.h"
#include "support/editable.h"
#include "session/app_instances.h"
#include "support/instance_fixture.h"

namespace plexar::test {
namespace {

// Checks which parts RecordLinks builds from a record's values: gaps, link buttons, upload rows
// and panels of loaded collections. Most tests make link JSON with link(), pass it through
// partsFor() with the fixture's context, and compare the lines that describe() writes for the
// parts. The record and its childForms map are shared state, which tests change before asking
// again. The later tests use the same context to find collections and to open one on a separate
// screen, which works only after withinAForm() has filled in the instance, parent and menu path.
Json link(std::string rel, std::string name, std::string href, Json extra = Json::object())
{
    Json map = {{"rel", rel}, {"name", name}, {"href", href}};
    // Keys in extra overwrite equal ones above, and new ones such as kind or actionType are added.
    map.update(extra);
    return map;
}

// One line per part: "gap 32", "child lines -> /l [get]", "upload /u", "panel <title>: <row titles>".
std::vector<std::string> describe(const LinkParts& parts)
{
    std::vector<std::string> lines;
    for (const LinkPart& part : parts) {
        // get_if gives null for a kind the part does not hold, so at most one branch runs. A part
        // of a further kind would add no line, so it needs a branch here to be noticed by the
        // tests.
        if (const auto* gap = std::get_if<LinkSpacer>(&part)) {
            lines.push_back("gap " + std::to_string(gap->height));
        } else if (const auto* button = std::get_if<LinkButton>(&part)) {
            // This prints the raw name, not the caption from label(), so captions need their own
            // check.
            const auto& p = button->link;
            lines.push_back(std::string(toValue(p.linkType)) + " " + p.name + " -> " + p.href + " [" +
                            std::string(toValue(p.linkAction)) + "]");
        } else if (const auto* upload = std::get_if<UploadRow>(&part)) {
            lines.push_back("upload " + upload->href);
        } else if (const auto* panel = std::get_if<CollectionPanel>(&part)) {
            std::string line = "panel " + panel->title + ":";
            // Each title gets a space in front and already ends in one, so two rows read "panel
            // Lines: Line Number - 1  Line Number - 2 " with a double space between them.
            for (const std::string& title : panel->rowTitles)
                line += " " + title;
            lines.push_back(line);
        }
    }
    return lines;
}

class RecordLinksTest : public ::testing::Test {
protected:
    // Without a relType the list itself decides between child and action mode.
    LinkParts partsFor(const Json& value, std::optional<std::string> relType = std::nullopt,
                       const std::string& key = "links")
    {
        return RecordLinks::getButtonWidgetForLinks(context, relType, key, value);
    }

    // The record as a form shows it: with an instance, an enclosing document and a menu path.
    void withinAForm()
    {
        context.appInstance = defaultLocalInstance();
        context.parentFormHeader = FormHeader::noParams();
        context.menuPath = std::make_shared<MenuPath>();
    }

    InstanceHome home;
    // The two self links differ in address so that a test can tell which one sets the record's
    // path.
    FormHeaderPtr record = FormHeader::withData(
        Json{{"links", {link("self", "self", "/orders/1"), link("self", "self", "/orders/1?v=2")}}});
    // Must stay declared after record: members are initialised in declaration order, and the
    // context takes the record's pointer here.
    RecordLinkContext context{.appInstance = std::nullopt, .formHeader = record, .parentFormHeader = nullptr,
                              .menuPath = nullptr, .formTabTitle = {}};
    RecordingLinkNavigator navigator;
};

// Each row gives one list of links and the parts it must produce. In child mode the action links
// are dropped, and in action mode the child links are, so a wrong choice of mode shows up as a
// wrong button.
TEST_F(RecordLinksTest, ModeOfTheListDecidesWhichLinksBecomeButtons)
{
    const Json child = link("child", "lines", "/orders/1/lines");
    const Json self = link("self", "self", "/orders/1");
    const Json post = link("action", "approve", "/orders/1/approve", {{"actionType", "POST"}});
    // There is no actionType here, and the button is still expected as [get], as it is for the
    // child link.
    const Json localGet = link("action", "settings", "qorvane_application", {{"kind", "LOCAL_GET"}});
    const Json upload = link("upload", "attach", "/orders/1/files", {{"kind", "upload"}});
    struct Case {
        const char* name;
        Json links;
        std::optional<std::string> relType;
        std::vector<std::string> parts;
    };
    // The gap of 32 comes once before the parts, however many follow: two actions still give one
    // gap. A list that yields no button or upload gives no parts at all, not even the gap.
    const Case cases[] = {
        {"child mode: the self link only sets the path", {child, self, post}, std::nullopt,
         {"gap 32", "child lines -> /orders/1/lines [get]"}},
        {"a first LOCAL_GET action switches to action mode", {localGet, child, post}, std::nullopt,
         {"gap 32", "action settings -> qorvane_application [get]", "action approve -> /orders/1/approve [post]"}},
        {"a collection action switches too", {link("action", "c", "/c", {{"kind", "Collection"}}), child},
         std::nullopt, {"gap 32", "action c -> /c [get]"}},
        {"the caller's action mode", {child, post}, "action", {"gap 32", "action approve -> /orders/1/approve [post]"}},
        {"uploads in any mode", {upload}, std::nullopt, {"gap 32", "upload /orders/1/files"}},
        {"nothing to show", {self}, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one record, so a path set by the row before is cleared first.
        record->fullEntityPath.reset();
        EXPECT_EQ(describe(partsFor(c.links, c.relType)), c.parts);
    }
    partsFor(Json::array({child}));
    // The address with ?v=2 occurs only in the record's own data, as the last of its two self
    // links, so the path comes from there and not from the list passed in, which has no self link.
    EXPECT_EQ(record->fullEntityPath, "/orders/1?v=2");
}

// Values that are not lists of links take their button name from the key: {"link": "/customers/7"}
// under customer becomes a child button named customer, while the text under FileUrl becomes a
// self button.
TEST_F(RecordLinksTest, OtherValuesAndFileUrls)
{
    // Plain text gives a gap of height 0, unlike a list without buttons, which gives no parts.
    EXPECT_EQ(describe(partsFor("plain text", std::nullopt, "Status")), std::vector<std::string>{"gap 0"});
    EXPECT_EQ(describe(partsFor(Json{{"link", "/customers/7"}}, std::nullopt, "customer")),
              (std::vector<std::string>{"gap 32", "child customer -> /customers/7 [get]"}));
    const LinkParts file = partsFor("https://files/a.pdf", std::nullopt, "FileUrl");
    EXPECT_EQ(describe(file), (std::vector<std::string>{"gap 32", "self FileUrl -> https://files/a.pdf [get]"}));
    // Index 0 is the gap, so the button stands at 1.
    EXPECT_EQ(std::get<LinkButton>(file[1]).link.menuPath, nullptr);
}

// A reference to another record ({"link", "value"}) names what it opens, never only the
// last part of its key ("caller_id" is no "Id").
TEST_F(RecordLinksTest, AReferenceButtonNamesTheRecordOrItsField)
{
    // The entity type matters here: it decides whether a reference's display_value may be used as
    // the caption.
    record->entityDefinition =
        std::make_shared<EntityDefinition>(EntityDefinition::noParams({.entityType = EntityType::serviceNow}));
    // Only caller_id is listed, which leaves assignment_group without a label for the last caption
    // check.
    record->formFields = std::make_shared<std::vector<MenuFormField>>(
        std::vector<MenuFormField>{MenuFormField("caller_id", {.label = "Caller"})});
    const Json reference = {{"link", "https://sn.test/api/now/table/sys_user/62826b"}, {"value", "62826b"}};
    // Reads the caption of the button behind the gap. If only a gap came back, the text "no
    // button" makes the comparison fail instead of an index past the end.
    const auto caption = [&](const Json& value, const std::string& key) {
        const LinkParts parts = partsFor(value, std::nullopt, key);
        return parts.size() > 1 ? std::get<LinkButton>(parts[1]).link.label() : std::string("no button");
    };
    EXPECT_EQ(caption(reference, "caller_id"), "Caller") << "the field's label";
    Json shown = reference;
    shown["display_value"] = "Abel Tuter";
    EXPECT_EQ(caption(shown, "caller_id"), "Abel Tuter") << "the referenced record's display value";
    // The same JSON under another system falls back to the field's label, so display_value is read
    // by system and not just because it is present.
    test::editable(record->entityDefinition).entityType = EntityType::oracleCloud;
    EXPECT_EQ(caption(shown, "caller_id"), "Caller") << "no display value of the system's references";
    test::editable(record->entityDefinition).entityType = EntityType::serviceNow;
    // An empty display value counts as none, otherwise the button would have a blank caption.
    shown["display_value"] = "";
    EXPECT_EQ(caption(shown, "caller_id"), "Caller");
    // With neither a display value nor a listed field, the caption is made from the key:
    // assignment_group becomes "Assignment Group".
    EXPECT_EQ(caption(reference, "assignment_group"), "Assignment Group") << "a field the form does not list";
    // The button still finds a child form loaded under its key.
    EXPECT_EQ(std::get<LinkButton>(partsFor(reference, std::nullopt, "caller_id")[1]).link.name, "caller_id");
}

TEST_F(RecordLinksTest, SapNavigationPropertyUris)
{
    // The address may come as an object, as JSON text, or as text without quotes. The last is not
    // valid JSON, and what follows "uri:" is kept as it stands, so the expected address starts
    // with a space.
    const std::pair<Json, std::optional<std::string>> cases[] = {
        {{{"__deferred", {{"uri", "http://h/A_Order('1')/to_Item"}}}}, "http://h/A_Order('1')/to_Item"},
        {R"({"__deferred":{"uri":"http://h/to_Item"}})", "http://h/to_Item"},
        {"{__deferred: {uri: http://h/A_Order('1')/to_Item}}", " http://h/A_Order('1')/to_Item"},
        {{{"other", 1}}, std::nullopt},
        {R"({"__deferred":{}})", std::nullopt},
    };
    // A value without a uri gives nullopt, not an empty address, whether __deferred is absent or
    // just empty.
    for (const auto& [value, uri] : cases)
        EXPECT_EQ(backendSystemOf(EntityType::sapHanaCloud).deferredLinkAddress(value), uri) << jsonText(value);
    // The button call takes no system of its own, so the record's definition has to name the SAP
    // type first.
    record->entityDefinition =
        std::make_shared<EntityDefinition>(EntityDefinition::noParams({.entityType = EntityType::sapHanaCloud}));
    EXPECT_EQ(describe(RecordLinks::getButtonWidgetForDeferredLink(context, "to_Item", cases[0].first)),
              std::vector<std::string>{"self to_Item -> http://h/A_Order('1')/to_Item [get]"});
    // A null value gives the gap of height 0 and no button.
    EXPECT_EQ(describe(RecordLinks::getButtonWidgetForDeferredLink(context, "to_Item", Json())),
              std::vector<std::string>{"gap 0"});
}

TEST_F(RecordLinksTest, LoadedCollectionsShowAsPanelsOfRows)
{
    // The first item also carries __metadata and links, which must stay out of its row title.
    const Json lines = {{"items",
                         {{{"__metadata", "m"}, {"lineNumber", 1}, {"links", {link("self", "s", "/lines/1")}}},
                          {{"lineNumber", 2}}}}};
    auto collection = FormHeader::withData(lines);
    (*record->childForms)["/orders/1/lines"] = collection;
    // The href equals the key the collection is held under in childForms, and that match puts a
    // panel after the button.
    const Json links = Json::array({link("child", "order_lines", "/orders/1/lines")});
    EXPECT_EQ(describe(partsFor(links)),
              (std::vector<std::string>{"gap 32", "child order_lines -> /orders/1/lines [get]",
                                        "panel Lines: Line Number - 1  Line Number - 2 "}));
    // There is one form line per item by now, and the first has its path from its own self link.
    // The size is asserted first because the next line reads an element.
    ASSERT_EQ(collection->formLines->size(), 2u);
    EXPECT_EQ(collection->formLines->at(0)->fullEntityPath, "/lines/1");

    // A single record (no "items") is one row, titled by a telling field: not by its id,
    // an empty value or an object's insides.
    (*record->childForms)["/orders/1/lines"] = FormHeader::withData(Json{{"id", 5}, {"name", "n"}});
    // The id 5 is passed over and name makes the title.
    EXPECT_EQ(describe(partsFor(links)).back(), "panel Lines: Name - n ");
    (*record->childForms)["/orders/1/lines"] = FormHeader::withData(
        Json{{"sys_id", "3f47c1d2"}, {"manager", nullptr}, {"location", {{"City", "Oslo"}, {"Id", "9"}}},
             {"name", "Abel Tuter"}});
    // location is chosen ahead of name and shown by its City alone. The id 9 inside it, the null
    // manager and the sys_id do not appear.
    EXPECT_EQ(describe(partsFor(links)).back(), "panel Lines: Location - Oslo ");
}

// For a record being created, a collection under the right key is not enough: its lineLife must
// carry the same id as the record's. A record n1 finds the collection marked n1, but gets null
// once that one is marked n2.
TEST_F(RecordLinksTest, NewRecordsShowOnlyTheirOwnCollection)
{
    const auto added = [](const char* id) { return LineLife{.id = id, .state = LineState::added}; };
    record->formViewMode = FormViewMode::create;
    record->lineLife = added("n1");
    auto held = FormHeader::withData(Json{{"id", 1}, {"qty", 3}});
    held->lineLife = added("n1");
    (*record->childForms)["k"] = held;
    EXPECT_EQ(ChildCollections::findCollection(*record, nullptr, "k"), held);
    // held is the same object as the entry under k, so this changes what the next lookup meets.
    // With no parent given there is nowhere else to look.
    held->lineLife = added("n2");
    EXPECT_EQ(ChildCollections::findCollection(*record, nullptr, "k"), nullptr);

    // Looked for further: the parent's collection of the same added line.
    FormHeaderPtr parent = FormHeader::noParams();
    auto parentHeld = FormHeader::withData(Json{{"id", 2}, {"qty", 4}});
    parentHeld->lineLife = added("n1");
    (*parent->childForms)["k"] = parentHeld;
    // The record's own entry under k still carries n2, so this result can only come from the
    // parent.
    EXPECT_EQ(ChildCollections::findCollection(*record, parent.get(), "k"), parentHeld);
    parentHeld->lineLife = added("other");
    EXPECT_EQ(ChildCollections::findCollection(*record, parent.get(), "k"), nullptr);
}

// The fixture's context starts with no instance, parent or menu path, so the first call must give
// null and a dialog. The later calls run after withinAForm() has supplied all three.
TEST_F(RecordLinksTest, SeparateScreenNeedsInstanceParentAndMenu)
{
    EXPECT_EQ(ChildCollections::separateScreenDocument(context, "lines", navigator), nullptr);
    EXPECT_EQ(navigator.log.back(), "dialog Invalid Form Data: Can't open the form in a separate screen.\n"
                                    "Contact your admin or create an issue on GitHub!");
    withinAForm();
    auto child = FormHeader::withEntity(
        "l", std::make_shared<EntityDefinition>(EntityDefinition::noParams({.menuPathCode = "lines"})));
    (*record->childForms)["x"] = child;
    // The child is held under "x" but found by the menuPathCode of its definition, "lines".
    EXPECT_EQ(ChildCollections::separateScreenDocument(context, "lines", navigator), child);
    // No child has the code "other", so the record itself is returned.
    EXPECT_EQ(ChildCollections::separateScreenDocument(context, "other", navigator), record);
}

TEST_F(RecordLinksTest, SeparateScreenShowsTheCollectionsRowsWithoutRowActions)
{
    auto collection = FormHeader::withData(Json{{"items", Json::array({{{"ItemNumber", "A1"}, {"Quantity", 3}},
                                                                       {{"ItemNumber", "B2"}, {"Quantity", 5}}})}});
    (*record->childForms)["/lines"] = collection;
    const CollectionPanel panel{.collectionKey = "/lines", .name = "order_lines", .title = "Lines", .rowTitles = {}};
    ViewDocuments documents;
    // Without the form around the record no tab is made, and the refusal adds exactly one entry to
    // the log.
    EXPECT_FALSE(separateScreenForm({TokenSources::of(test::session()), test::session().valueLists()}, context, panel,
                                    navigator, documents));
    EXPECT_EQ(navigator.log.size(), 1u);

    withinAForm();
    // Its menuPathCode equals the panel's name, which is how it becomes the document of the tab.
    auto child = FormHeader::withEntity(
        "l", std::make_shared<EntityDefinition>(EntityDefinition::noParams({.menuPathCode = "order_lines"})));
    (*record->childForms)["/order_lines"] = child;
    const auto tab = separateScreenForm({TokenSources::of(test::session()), test::session().valueLists()}, context,
                                        panel, navigator, documents);
    ASSERT_TRUE(tab);
    // An unknown key gives an empty FieldDocuments, so the check fails by comparison rather than
    // by reading an empty optional.
    EXPECT_EQ(documents.find(tab->documents).value_or(FieldDocuments{}).formHeader, child);
    EXPECT_EQ(tab->body, TabBodyKind::multipleEntity);
    // The two rows are the items held under the panel's collectionKey, while the tab's document is
    // the child found by code.
    EXPECT_EQ(tab->rows.size(), 2u);
    ASSERT_EQ(tab->lines.rows.size(), 2u);
    EXPECT_EQ(tab->lines.rows[1].values.value("ItemNumber", ""), "B2");
    // The flag and the row menus are checked separately: the flag must be set and each row's own
    // menu must be empty as well.
    EXPECT_TRUE(tab->lines.hideRowActions);
    for (const LineRowLayout& row : tab->lines.rows)
        EXPECT_TRUE(row.listMenu.empty());
}

}  // namespace
}  // namespace plexar::test
