/*
 * Proves that a snapshot keeps its values while the live document is edited, and that links inside
 * the copy lead to the copy. A document with one item in each shared part is built, its readable
 * content is flattened into one Json value, and that value is compared before and after an edit.
 * Each edit gets a fresh document and snapshot, so the cases don't depend on each other. A second
 * check compares addresses instead of contents, because equal contents can't show which object a
 * link leads to.
 */
#include "form/form_header_snapshot.h"
#include "support/editable.h"

#include <gtest/gtest.h>

#include <functional>

namespace plexar {
namespace {

// A document with something in every part it shares: its definition (also its menu
// path's), change maps, fields, actions, conditions, a child form and a line.
FormHeaderPtr richDocument()
{
    auto definition = std::make_shared<EntityDefinition>();
    definition->entityPath = "invoices";
    definition->elementNames = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"A"});
    definition->lovValues = std::make_shared<Json>(Json{{"A", Json::array({"x"})}});
    auto document = FormHeader::withEntityDefinition(definition, Json{{"A", 1}});
    *document->changedData = {{"A", 1}};
    document->formFields->push_back(MenuFormField("A", {.label = "Amount"}));
    document->formEntityActions->emplace_back().name = "approve";
    document->formValidationConditions->emplace_back().name = "serial";
    document->menuPath = std::make_shared<MenuPath>();
    test::editable(document->menuPath).label = "Invoices";
    // This is the very object the document holds, not an equal one, so the sharing test can check
    // that the copy also ends up with a single definition behind both links.
    test::editable(document->menuPath).entityDefinition = definition;
    // One default-built menu makes the count 1, which the "child menus" change later turns into 0.
    test::editable(document->menuPath).childMenus = std::make_shared<std::vector<MenuPath>>(1);

    auto child = FormHeader::withData(Json{{"C", 1}});
    // The back link is weak, as the lock() calls in the sharing test show, so a child pointing at
    // the document that owns it makes no ownership cycle.
    child->parentFormCopy = document;
    (*document->childForms)["contacts"] = child;
    auto line = FormHeader::withData(Json{{"L", 1}});
    line->parentFormCopy = document;
    document->formLines->push_back(line);
    return document;
}

// What a screen may read of such a document.
Json contentOf(const FormHeader& document)
{
    // Pointers are followed without a check, and front() and at("contacts") need an entry to find.
    // A change may therefore empty the actions or conditions, where only the size is read, but
    // must leave the first field, the first line and the contacts child in place.
    const EntityDefinition& definition = *document.entityDefinition;
    return {{"changedData", *document.changedData},
            {"elementNames", *definition.elementNames},
            {"lovValues", *definition.lovValues},
            {"definitionPath", definition.entityPath.value_or("")},
            {"fieldLabel", document.formFields->front().label.value_or("")},
            {"actions", document.formEntityActions->size()},
            {"conditions", document.formValidationConditions->size()},
            {"menuLabel", document.menuPath->label.value_or("")},
            {"childMenus", document.menuPath->childMenus->size()},
            {"child", document.childForms->at("contacts")->formData.value_or(Json())},
            {"childForms", document.childForms->size()},
            {"line", document.formLines->front()->formData.value_or(Json())},
            {"lines", document.formLines->size()}};
}

TEST(FormHeaderSnapshotTest, ChangesToTheLiveDocumentLeaveTheSnapshotAsItWas)
{
    struct Change {
        const char* part;
        // Edits the live document in place; a new kind of edit must touch something contentOf
        // reads, or the loop stops at its check that the content changed.
        std::function<void(FormHeader&)> apply;
    };
    const std::vector<Change> changes = {
        {"change map", [](FormHeader& d) { (*d.changedData)["A"] = 2; }},
        {"element names",
         [](FormHeader& d) {
             // The names are copied, extended and put back under a new pointer, so the case fails
             // if the snapshot shares the definition object itself, not merely the old list.
             auto names = *d.entityDefinition->elementNames;
             names.push_back("B");
             test::editable(d.entityDefinition).elementNames =
                 std::make_shared<const std::vector<std::string>>(std::move(names));
         }},
        {"list of values",
         [](FormHeader& d) {
             // The same replacement as for the names: the allowed values of A go from ["x"] to
             // ["x","y"] in a new object.
             Json values = *d.entityDefinition->lovValues;
             values["A"].push_back("y");
             test::editable(d.entityDefinition).lovValues = std::make_shared<const Json>(std::move(values));
         }},
        {"definition", [](FormHeader& d) { test::editable(d.entityDefinition).entityPath = "orders"; }},
        {"form field", [](FormHeader& d) { d.formFields->front().label = "Total"; }},
        {"actions", [](FormHeader& d) { d.formEntityActions->clear(); }},
        {"conditions", [](FormHeader& d) { d.formValidationConditions->clear(); }},
        {"menu path", [](FormHeader& d) { test::editable(d.menuPath).label = "Orders"; }},
        {"child menus",
         [](FormHeader& d) { test::editable(d.menuPath).childMenus = std::make_shared<std::vector<MenuPath>>(); }},
        {"child form data", [](FormHeader& d) { d.childForms->at("contacts")->formData = Json{{"C", 2}}; }},
        {"child forms", [](FormHeader& d) { d.childForms->emplace("notes", FormHeader::noParams()); }},
        {"line data", [](FormHeader& d) { (*d.formLines->front()->formData)["L"] = 2; }},
        {"lines", [](FormHeader& d) { d.formLines->push_back(FormHeader::noParams()); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.part);
        const FormHeaderPtr live = richDocument();
        const FormHeaderSnapshot snapshot = snapshotOf(live);
        const Json before = contentOf(*live);
        // Fatal on purpose: if the snapshot differs from the start, a comparison after the edit
        // would say nothing about the edit.
        ASSERT_EQ(contentOf(*snapshot), before);

        change.apply(*live);
        // Guards against an edit that contentOf can't see, which would let the next check pass
        // without proving anything.
        ASSERT_NE(contentOf(*live), before);
        EXPECT_EQ(contentOf(*snapshot), before);
    }
}

TEST(FormHeaderSnapshotTest, KeepsTheDocumentsOwnSharingAndParentsInsideTheCopy)
{
    const FormHeaderPtr live = richDocument();
    // Held in a local so that the weak link is still valid when the snapshot is taken; a null
    // parent in the copy then can't come from an expired one.
    auto parent = FormHeader::noParams();
    live->parentFormCopy = parent;
    const FormHeaderSnapshot snapshot = snapshotOf(live);

    EXPECT_NE(snapshot->entityDefinition, live->entityDefinition);
    EXPECT_EQ(snapshot->menuPath->entityDefinition, snapshot->entityDefinition);
    // Climbing from a child or line must reach the copy's own root, otherwise a reader of the
    // snapshot would end up in the document being edited.
    EXPECT_EQ(snapshot->childForms->at("contacts")->parentFormCopy.lock(), snapshot);
    EXPECT_EQ(snapshot->formLines->front()->parentFormCopy.lock(), snapshot);
    EXPECT_EQ(snapshot->parentFormCopy.lock(), nullptr) << "the live parent is not part of the copy";
    EXPECT_EQ(snapshotOf(nullptr), nullptr);
}

}  // namespace
}  // namespace plexar
