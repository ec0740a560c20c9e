/*
 * Fixes the rules for building, copying, comparing, exporting and resetting form documents. The
 * main theme is ownership: a copy gets its own form data but keeps pointing at the source's change
 * map and lists, so a write through one document can show up in the other. Equality follows the
 * same split, as it looks at which shared collection a document holds and not at what is in it.
 * The remaining checks cover the key order of the exported map, the empty record made from element
 * names, and the reading of tab types.
 */
#include "form/form_header.h"
#include "support/editable.h"

#include <gtest/gtest.h>

namespace plexar {
namespace {

TEST(FormHeaderTest, NamedConstructorsStartWithEmptyCollectionsButAllParamsWithNone)
{
    const auto plain = FormHeader::noParams();
    EXPECT_FALSE(plain->formData);
    // The pointer is tested before it is followed, so a missing map fails the check instead of
    // crashing the test.
    EXPECT_TRUE(plain->changedData && plain->changedData->empty());
    EXPECT_TRUE(plain->childForms && plain->formLines && plain->formFields && plain->formEntityActions &&
                plain->formValidationConditions);
    EXPECT_EQ(plain->formViewMode, FormViewMode::update);

    // Here the collection pointers stay null, so code that takes such a document must test them
    // before use. The two flags still get definite values, while the view mode has none.
    const auto bare = FormHeader::allParams({});
    EXPECT_FALSE(bare->changedData || bare->childForms || bare->formLines || bare->formFields ||
                 bare->formEntityActions || bare->formValidationConditions);
    EXPECT_FALSE(bare->formViewMode);
    EXPECT_EQ(bare->fetchFromDb, true);
    EXPECT_EQ(bare->formReadOnly, false);

    auto definition = std::make_shared<EntityDefinition>();
    definition->entityPath = "invoices";
    // Documents made from a path start with an empty object as form data and can be written to at
    // once, unlike noParams, whose form data is unset.
    for (const auto& withPath : {FormHeader::path("x"), FormHeader::withEntity("x", definition)})
        EXPECT_EQ(withPath->formData, Json::object());
    const auto fromDefinition = FormHeader::withEntityDefinition(definition, Json{{"A", 1}});
    EXPECT_EQ(fromDefinition->entityPath, "invoices");
    EXPECT_EQ(fromDefinition->formData, (Json{{"A", 1}}));
    EXPECT_EQ(FormHeader("n", "p", Json::object()).module, "ADMIN");
}

TEST(FormHeaderTest, CopyOwnsItsDataMapsAndSharesEverythingElse)
{
    auto source = FormHeader::withData(Json{{"A", 1}, {"items", Json::array({Json{{"B", 2}}})}});
    source->formHeaderData = Json{{"H", 1}};
    source->menuPath = std::make_shared<MenuPath>();
    // The settings from here to the line life are given values unlike those expected in the copy,
    // so that the checks below can tell a reset from a carried-over value.
    source->formTabTitles = std::vector<FormTabTitle>{{"Basics", "basics", std::nullopt}};
    source->fetchFromDb = false;
    source->formReadOnly = true;
    source->searchResultDisplayType = SearchResultDisplayType::TABLE;
    source->lineLife = LineLife{.id = "n1", .state = LineState::added};

    const auto copy = FormHeader::withCopy(*source);
    (*copy->formData)["C"] = 3;
    (*copy->formHeaderData)["H"] = 2;
    (*copy->changedData)["path"] = Json{{"A", 5}};
    // The list is shared, so this line also lands in the source, whose size is checked to be 1
    // below.
    copy->formLines->push_back(FormHeader::noParams());

    EXPECT_FALSE(source->formData->contains("C"));
    EXPECT_EQ((*source->formHeaderData)["H"], 1);
    EXPECT_EQ((*copy->formData)["items"], (*source->formData)["items"]);
    // Written through the copy, yet visible in the source: both hold one change map, while form
    // data and header data are separate.
    EXPECT_TRUE(source->changedData->contains("path"));
    EXPECT_EQ(source->formLines->size(), 1u);
    EXPECT_EQ(copy->formFields, source->formFields);
    EXPECT_EQ(copy->childForms, source->childForms);
    // These three were set on the source and are still left out of the copy; the flags and the
    // display type come out as true, false and LIST in place of the source's false, true and
    // TABLE.
    EXPECT_FALSE(copy->menuPath || copy->formTabTitles || copy->lineLife);
    EXPECT_EQ(copy->fetchFromDb, true);
    EXPECT_EQ(copy->formReadOnly, false);
    EXPECT_EQ(copy->searchResultDisplayType, SearchResultDisplayType::LIST);

    // A source without form data gives a copy with an empty object, not an unset value.
    EXPECT_EQ(FormHeader::withCopy(*FormHeader::noParams())->formData, Json::object());
}

TEST(FormHeaderTest, EqualityComparesSharedCollectionsAsObjects)
{
    const auto source = FormHeader::withData(Json{{"A", 1}});
    // Each copy has its own form data, yet the two are equal because they point at the same
    // collections of the source.
    EXPECT_EQ(*FormHeader::withCopy(*source), *FormHeader::withCopy(*source));
    auto other = FormHeader::withCopy(*source);
    other->changedData = std::make_shared<Json>(Json::object());
    EXPECT_NE(*other, *source);  // equal but separate change maps
    (*source->formData)["A"] = 2;
    EXPECT_EQ(*source, *source);
}

TEST(FormHeaderTest, MapForHooksHasFixedKeysInOrder)
{
    auto document = FormHeader::path("orders/1");
    const Json bare = document->toMap();
    // The order isn't alphabetical, so this also requires the map to keep keys as they were
    // inserted. Equality with the whole list shows too that a document without definition and menu
    // path has no keys for them.
    const std::vector<std::string> expected = {"entityPath", "name", "fullEntityPath", "parentPath", "module",
                                               "formData", "formHeaderData", "links", "primaryId", "status",
                                               "statusMessage", "selectedAction"};
    std::vector<std::string> keys;
    for (const auto& [key, value] : bare.items())
        keys.push_back(key);
    EXPECT_EQ(keys, expected);
    // A missing status is the text "null", whereas the other missing values below are real JSON
    // nulls.
    EXPECT_EQ(bare["status"], "null");
    EXPECT_TRUE(bare["parentPath"].is_null() && bare["links"].is_null() && bare["primaryId"].is_null() &&
                bare["selectedAction"].is_null());

    document->status = FormHeaderStatus::loaded;
    document->entityDefinition = std::make_shared<EntityDefinition>();
    document->menuPath = std::make_shared<MenuPath>();
    test::editable(document->menuPath).entityDefinition = document->entityDefinition;
    const Json full = document->toMap();
    EXPECT_EQ(full["status"], "FormHeaderStatus.loaded");
    // With both parts set, the menu path has to be the last key of the map.
    EXPECT_EQ(std::prev(full.end()).key(), "menuPath");
    EXPECT_TRUE(full.contains("entityDefinition"));
}

TEST(FormHeaderTest, ResetFormDataKeepsOneEmptyKeyPerElement)
{
    auto document = FormHeader::withData(Json{{"old", 1}});
    // Without a definition there are no element names to go by, so the old value goes and an empty
    // object is left.
    document->resetFormDataFromEntityElements();
    EXPECT_EQ(document->formData, Json::object());

    document->entityDefinition = std::make_shared<EntityDefinition>();
    test::editable(document->entityDefinition).elementNames = std::make_shared<std::vector<std::string>>(
        std::vector<std::string>{"B", "A"});
    document->resetFormDataFromEntityElements();
    // Comparing the dumped text pins the key order as well: B stands before A because elementNames
    // lists it first.
    EXPECT_EQ(document->formData->dump(), R"({"B":null,"A":null})");
}

TEST(FormHeaderTest, TabTypeIsReferenceOnlyForItsExactSpellings)
{
    const std::vector<std::pair<Json, FormTabType>> cases = {
        {"REFERENCE", FormTabType::reference},  {"FormTabType.REFERENCE", FormTabType::reference},
        {"reference", FormTabType::reference},  {"FormTabType.reference", FormTabType::reference},
        {"Reference", FormTabType::child},      {"child", FormTabType::child},
        {nullptr, FormTabType::child},          {1, FormTabType::child},
    };
    // The argument can be a Json value of another type; null and the number 1 must give child
    // rather than raise an error. The dumped value names the failing case.
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(FormHeader::getFormTabType(value), expected) << value.dump();
}

}  // namespace
}  // namespace plexar
