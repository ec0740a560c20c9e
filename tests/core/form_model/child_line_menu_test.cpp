// The row menu of an embedded child collection.
#include "form_model/child_line_menu.h"

#include <gtest/gtest.h>

#include "form/line_identity.h"
#include "recording_navigator.h"
#include "session/default_value_tokens.h"
#include "session/session.h"
#include "support/editable.h"
#include "form_model/line_menu_parts.h"
#include "support/test_services.h"

namespace plexar::test {
namespace {

// Exercises the row menu of a child collection: adding, copying and deleting a line, and listing
// the entries. SetUp builds the collection with its items, the record that has an entry for it in
// childForms, and the owner that supplies the foreign key. menu() makes a new ActionForFormLines
// over these on each call, so results are read from the shared headers, the page, the cubit and
// the navigator's log. Changes to those objects therefore carry over from one menu call to the
// next within a test.
class ChildLineMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every field except qty carries exactly one flag, so each rule for new and copied lines
        // shows in a field of its own.
        collection = FormHeader::withEntity(
            "orders-lines", std::make_shared<EntityDefinition>(EntityDefinition::noParams(
                                {.entityType = EntityType::oracleCloud,
                                 .formFields = std::make_shared<std::vector<MenuFormField>>(std::vector{
                                     MenuFormField("qty"), MenuFormField("note", {.isNotCopied = true}),
                                     MenuFormField("order_id", {.isForeignKey = true}),
                                     MenuFormField("line_id", {.isPrimaryKey = true}),
                                     MenuFormField("secret", {.isHidden = true}),
                                     MenuFormField("status", {.isReadonly = true})})})));
        // An old error stands both as an element of items and beside items, because adding a line
        // has to remove it in both places.
        collection->formData = Json{{"items", Json::array({{{"error", "old"}}, row})}, {"error", "old"}};
        record = FormHeader::withEntity("orders/1", std::make_shared<EntityDefinition>());
        (*record->childForms)["orders-lines"] = FormHeader::noParams();
        (*record->childForms)["orders-lines"]->formLines->push_back(FormHeader::noParams());
        // The row's own order_id is empty, so O-1 in a new line can only have come from here.
        owner = FormHeader::withData(Json{{"order_id", "O-1"}});
    }

    ActionForFormLines menu(const MenuPath* menuPath = nullptr, std::string tab = "Basics")
    {
        return ActionForFormLines({.childFormHeader = collection, .formHeader = record, .menuPath = menuPath,
                                   .formData = row, .formTabTitle = {.name = std::move(tab)},
                                   .parentFormHeader = owner, .page = page});
    }

    // The child link stands before the self link on purpose: deleting must use /l/2, not the first
    // address in the list.
    Json row = {{"qty", 4}, {"note", "n"}, {"order_id", ""}, {"line_id", 2}, {"secret", "s"}, {"status", "Closed"},
                {"links", Json::array({{{"rel", "child"}, {"href", "/c"}}, {{"rel", "self"}, {"href", "/l/2"}}})}};
    FormHeaderPtr collection, record, owner;
    std::shared_ptr<PageState> page = std::make_shared<PageState>();  // of the form screen
    RecordingNavigator navigator;
    ShowFormCubit cubit{{.formHeader = FormHeader::withData(Json{{"a", 1}}), .formTabTitle = {.name = "Basics"}}};
};

TEST_F(ChildLineMenuTest, AddNewLineDropsTheErrorAndMarksTheCollectionNew)
{
    menu().popupMenuOnSelect(LineMenuParts::of(test::session()), FormAction::add, navigator, cubit);
    const Json& items = collection->formData->at("items");
    // There were two elements before as well: the error element went and the new line came, which
    // moves the old row to index 0.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0], row);
    const Json& added = items[1];
    EXPECT_EQ(added["qty"], "");
    // The foreign key is filled in while an ordinary field such as qty starts empty. Without it
    // the new line would not refer to its order.
    EXPECT_EQ(added["order_id"], "O-1");
    EXPECT_FALSE(added.contains("qvNewElementId"));
    EXPECT_FALSE(collection->formData->contains("error"));
    EXPECT_EQ(collection->formViewMode, FormViewMode::create);
    // This entry is a separate header from collection, so the new mode and the new data must reach
    // it too.
    const auto& entry = (*record->childForms)["orders-lines"];
    EXPECT_EQ(entry->formViewMode, FormViewMode::create);
    EXPECT_EQ((*entry->formLines)[0]->formData, collection->formData);
    EXPECT_EQ(cubit.state().kind, ShowFormStateKind::loaded);
}

// A copied line keeps what it shows and lets the user change, and the record's keys: not
// what is marked not copied, its own key, nor what is hidden or read-only.
TEST_F(ChildLineMenuTest, CopyLineKeepsWhatTheUserChangesAndTheRecordsKeys)
{
    // The copy is preferred to the owner: the result has FROM-COPY although the owner still offers
    // O-1.
    auto parentCopy = FormHeader::withData(Json{{"order_id", "FROM-COPY"}});
    collection->parentFormCopy = parentCopy;
    const Json copied = *menu().updateNewLineValues(TokenSources::of(test::session()), FormAction::duplicate);
    // Fields that are not copied stay in the new line as empty strings rather than being left out,
    // while links, which is not a field of the definition, is gone.
    EXPECT_EQ(copied, Json({{"qty", 4}, {"note", ""}, {"order_id", "FROM-COPY"}, {"line_id", ""}, {"secret", ""},
                            {"status", ""}}));
    EXPECT_TRUE(collection->formData->contains("error"));  // only adding clears errors
}

TEST_F(ChildLineMenuTest, DeleteGoesThroughTheDeleteDialogWhereAllowed)
{
    MenuPath forbidding, allowing;
    forbidding.allowDelete = 0;
    allowing.allowDelete = 1;
    menu(&forbidding).popupMenuOnSelect(LineMenuParts::of(test::session()), FormAction::delete_, navigator, cubit);
    EXPECT_TRUE(page->isNewForm);
    // With allowDelete 0 the action must stop before the navigator is asked for anything.
    EXPECT_TRUE(navigator.log.empty());

    menu(&allowing).popupMenuOnSelect(LineMenuParts::of(test::session()), FormAction::delete_, navigator, cubit);
    EXPECT_EQ(navigator.log, std::vector<std::string>{"delete /l/2"});
}

TEST_F(ChildLineMenuTest, EntriesFollowThePermissionsAndThePostUrl)
{
    // The collection's own definition can forbid deleting too, even with no menu path passed. The
    // Delete entry then stays in the list with its flag false, so the menu keeps its order.
    test::editable(collection->entityDefinition).allowDelete = 0;
    test::editable(record->entityDefinition).postUrl = "/post";
    EXPECT_EQ(menu().getPopupMenuEntries(), (std::vector<ChildLineMenuEntry>{
                                                 {"Add New Line", FormAction::add, true},
                                                 {"Copy Line", FormAction::duplicate, true},
                                                 {"Delete", FormAction::delete_, false},
                                                 {"Update Entity", FormAction::updateEntity, true},
                                                 {"Post", FormAction::navigateToPost, false},
                                             }));
}

}  // namespace
}  // namespace plexar::test
