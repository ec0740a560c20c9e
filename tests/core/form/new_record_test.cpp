// Preparing a new record: the values it may keep, its template lines and its tabs.
#include "session/document_cache.h"
#include "form/form_screen_utils.h"
#include "form/new_record.h"
#include "local_records_fixture.h"
#include "session/session.h"
#include "support/test_services.h"

namespace plexar::test {
namespace {

using NewRecordTest = LocalRecordsFixture;

// Supplies the session's services to the search for child paths. Results go to two places: child
// forms into `document`, tab titles into `tabs`, which the caller must reset before preparing
// another record.
Result<> otherTabsForNewRecord(FormHeader& document, std::vector<FormTabTitle>& tabs)
{
    return NewRecord::findAndSetOtherTabsForNewEntityAction(session().definitions(), session().valueLists(), localData(),
                                                            document, tabs);
}

// "A" may be copied and "B" may not, while the tests add members such as "X" that have no field at
// all, so the three outcomes can be told apart. `pathCode` matters just to the tab test, where the
// child codes "ORD_LINES" and "ord-notes" begin with it.
std::shared_ptr<const EntityDefinition> oracleDefinition(std::string path, std::optional<std::string> pathCode = {})
{
    return std::make_shared<EntityDefinition>(EntityDefinition::noParams(
        {.entityPath = std::move(path), .entityType = EntityType::oracleCloud, .entityName = "Items",
         .formFields = std::make_shared<std::vector<MenuFormField>>(
             std::vector{MenuFormField("A"), MenuFormField("B", {.isNotCopied = true})}),
         .entityPathCode = std::move(pathCode)}));
}

TEST_F(NewRecordTest, BackEndRecordKeepsOnlyItsCopiableFieldsAndIsCached)
{
    const Json links = Json::array({{{"rel", "self"}}});
    auto made = FormHeader::withEntity("itemsNoChildren", oracleDefinition("itemsNoChildren"));
    // Expected outcome by member: A keeps 1, B stays as a key but turns null, X is dropped for
    // want of a field, and "links" survives although it has no field either.
    made->formData = Json{{"A", 1}, {"B", 2}, {"X", 9}, {"links", links}};
    FormHeaderRepository repository(FormRecordParts::of(test::session()), page, made, FormHeaderEvent::create, std::nullopt);
    const FormHeaderPtr prepared = *repository.prepareNewRecord();
    EXPECT_EQ(*prepared->formData, Json({{"A", 1}, {"B", nullptr}, {"links", links}}));
    EXPECT_EQ(prepared->formViewMode, FormViewMode::create);
    EXPECT_EQ(prepared->formFields->size(), 2u);
    // The cache is asked by entity path. The two checks after this belong together: a different
    // object with equal data means that later edits to the prepared form's own data do not reach
    // the cached one.
    const std::shared_ptr<const FormHeader> kept = test::session().documents().find("itemsNoChildren");
    ASSERT_TRUE(kept);
    EXPECT_NE(kept, prepared) << "the cache keeps a copy of its own";
    EXPECT_EQ(*kept->formData, *prepared->formData);
    EXPECT_EQ(page->docTitle, "Items");
}

TEST_F(NewRecordTest, EveryItemRowIsReducedAlike)
{
    auto made = FormHeader::withEntity("items", oracleDefinition("items"));
    // With an "items" list the reduction works row by row, and the sibling "other" is dropped. The
    // second row has no B to begin with and still gets B as null, so the rows end up with the same
    // keys.
    made->formData = Json{{"items", {{{"A", 1}, {"B", 2}, {"X", 3}}, {{"A", 4}}}}, {"other", 1}};
    NewRecord::updateFormDataFromSearchResultData(*made);
    EXPECT_EQ(*made->formData, Json({{"items", {{{"A", 1}, {"B", nullptr}}, {{"A", 4}, {"B", nullptr}}}}}));
}

TEST_F(NewRecordTest, ChildFormKeepsOneEmptyTemplateLine)
{
    auto made = FormHeader::noParams();
    auto child = FormHeader::path("lines");
    for (int i = 0; i < 3; ++i) {
        // The three lines hold quantities 0, 1 and 2, with a pending change on each, so it shows
        // if more than one line, an old quantity or a change is left over.
        auto line = FormHeader::withData(Json{{"CreatedBy", "ann"}, {"Qty", i}});
        (*line->changedData)["Qty"] = i;
        MenuFormField created("CreatedBy", {.defaultValue = "me", .textEditingController = "ann"});
        MenuFormField qty("Qty", {.defaultValue = "1", .textEditingController = "5"});
        line->formFields = std::make_shared<std::vector<MenuFormField>>(std::vector{created, qty});
        child->formLines->push_back(line);
    }
    (*made->childForms)["lines"] = child;
    NewRecord::makeTemplateLines(*made);
    ASSERT_EQ(child->formLines->size(), 1u);
    const FormHeader& line = *child->formLines->front();
    // The two fields end differently though both have a default. "CreatedBy" keeps "ann" in the
    // data while its control text becomes the default "me"; "Qty" is emptied in both places, and
    // its default "1" is not put in.
    EXPECT_EQ(*line.formData, Json({{"CreatedBy", "ann"}, {"Qty", ""}}));
    EXPECT_TRUE(line.changedData->empty());
    EXPECT_EQ((*line.formFields)[0].textEditingController, "me");
    EXPECT_EQ((*line.formFields)[1].textEditingController, "");
    EXPECT_EQ(child->fullEntityPath, "lines");
}

TEST_F(NewRecordTest, ChildMenuPathsBecomeTabsAndAreFoundOnce)
{
    // `showInMain` decides on the tab, not on the child form: a path with 1 still becomes a child
    // form but gets no title. `parent` lets a path hang below another child, which makes a second
    // level.
    const auto menuPath = [](const char* url, const char* code, int showInMain, const char* parent = "orders") {
        return Json{{"path_url", url}, {"parent_path_url", parent}, {"path_code", code},
                    {"module_name", "SCM"}, {"module_api", "scm"}, {"type", "oracleCloud"},
                    {"as_child_show_in_main", showInMain}, {"entity_definition", R"({"entity":{}})"}};
    };
    // Traced: "ORD_LINES" becomes the key "LINES", "ord-notes" becomes "notes" with its case kept,
    // and "NT_DETAIL", found below "orderNotes", becomes "DETAIL". The tabs are then Basics,
    // LINES, DETAIL, with "notes" missing because it is shown in the main form.
    store("menu_path", menuPath("orderLines", "ORD_LINES", 0));
    store("menu_path", menuPath("orderNotes", "ord-notes", 1));
    store("menu_path", menuPath("noteDetails", "NT_DETAIL", 0, "orderNotes"));
    auto made = FormHeader::withEntity("orders", oracleDefinition("orders", "ORD"));
    made->menuPath = std::make_shared<MenuPath>();
    ASSERT_TRUE(otherTabsForNewRecord(*made, page->currentFormTabTitles));
    const std::vector<std::string> tabs{"Basics", "LINES", "DETAIL"};
    const std::vector<std::string> keys{"LINES", "notes", "DETAIL"};
    EXPECT_EQ(tabNames(), tabs);
    EXPECT_EQ(childKeys(*made), keys);
    EXPECT_EQ(made->childForms->at("LINES")->entityPath, "orderLines");
    // The session's definitions must now answer for the parent's path under its type and path code
    // joined by an underscore.
    ASSERT_TRUE(test::session().definitions().menuPathOf("oracleCloud_ORD"));

    // The last first-level child had children, so the search is kept: another new
    // record of the same kind reuses what was found, and a document
    // that has child forms already gets no tabs.
    EXPECT_TRUE(test::localData().executeSQL("DELETE FROM menu_path WHERE parent_path_url IN ('orders', 'orderNotes')"));
    // The titles of the first record are cleared first, or they would mix with those of the
    // second. As the child rows are gone from the table by now, the keys found next can come only
    // from the kept search.
    FormScreenUtils::resetFormTabTitle(page->currentFormTabTitles);
    auto again = FormHeader::withEntity("orders", oracleDefinition("orders", "ORD"));
    ASSERT_TRUE(otherTabsForNewRecord(*again, page->currentFormTabTitles));
    EXPECT_EQ(childKeys(*again), keys);
    ASSERT_TRUE(otherTabsForNewRecord(*again, page->currentFormTabTitles));
    EXPECT_EQ(tabNames(), tabs);
}

TEST_F(NewRecordTest, LocalRecordTakesTheLocalRoadInCreateMode)
{
    // The flag is set before preparing because its reset is part of what is checked: after
    // `prepareNewRecord` the page no longer counts as holding a new form, while the document
    // itself stays in create mode.
    page->isNewForm = true;
    auto made = document("module", {{"module_name", "New"}});
    FormHeaderRepository repository(FormRecordParts::of(test::session()), page, made, FormHeaderEvent::create, std::nullopt);
    const FormHeaderPtr prepared = *repository.prepareNewRecord();
    EXPECT_EQ(prepared->formViewMode, FormViewMode::create);
    EXPECT_EQ(prepared->status, FormHeaderStatus::loaded);
    EXPECT_EQ((*prepared->formData)["module_name"], "New");
    EXPECT_FALSE(page->isNewForm);
}

}  // namespace
}  // namespace plexar::test
