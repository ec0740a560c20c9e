/*
 * Checks how an EntityDefinition is read from stored JSON text, written back, copied, compared and
 * printed, and how it derives its type, its post URL map and its element names. Stored text is an
 * object whose "entity" key holds the fields; fromString reads it, while toMapForDb and
 * entityForDb write it. The lists of a definition sit behind shared pointers, which is why several
 * tests look at the identity of a list and not just at its contents. Text that cannot be read
 * yields an empty definition, but a readable entity with a value of the wrong kind throws.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "definition/entity_definition.h"
#include "util/log.h"

namespace plexar {
namespace {

// Wraps an entity in the outer object that fromString expects: {"entityPath": "items"} becomes
// {"entity":{"entityPath":"items"}}.
std::string stored(const Json& entity)
{
    return Json{{"entity", entity}}.dump();
}

// None of these texts throws: each gives a definition with the parent hierarchy type and lists
// that are present but empty.
TEST(EntityDefinition, EmptyOrUnreadableTextGivesAnEmptyDefinition)
{
    const Log log;
    struct Case {
        const char* name;
        std::optional<std::string_view> text;
        // Null and empty text leave both flags unset. Any other text sets them to 0, even when it
        // cannot be parsed or has no entity.
        std::optional<std::int64_t> flags;  // both posting-engine flags
    };
    const std::vector<Case> cases = {
        {"null", std::nullopt, std::nullopt},
        {"empty", "", std::nullopt},
        {"not_json", "{entity", 0},
        {"not_an_object", "[1]", 0},
        {"no_entity", R"({"other": 1})", 0},
    };
    for (const auto& c : cases) {
        const auto definition = EntityDefinition::fromString(c.text, log);
        EXPECT_EQ(definition.entityHierarchyType, EntityHierarchyType::parent) << c.name;
        // Stops here on a null pointer, since the next checks dereference the lists.
        ASSERT_TRUE(definition.elementNames && definition.boolElements && definition.links) << c.name;
        EXPECT_TRUE(definition.elementNames->empty()) << c.name;
        EXPECT_TRUE(definition.lovValues && definition.lovValues->empty()) << c.name;
        EXPECT_FALSE(definition.entityPath) << c.name;
        EXPECT_EQ(definition.enableSingleFormSubmission, c.flags) << c.name;
        EXPECT_EQ(definition.usePathFromDataToPost, c.flags) << c.name;
    }
}

// Covers the lenient side of reading: numbers as text, padded enum texts, null list entries and a
// list given as text are all accepted.
TEST(EntityDefinition, ReadsTheStoredEntity)
{
    const Log log;
    const auto definition = EntityDefinition::fromString(stored({
        {"entityPath", "purchaseOrders"},
        {"postPathCode", "PO_POST"},
        {"entityType", " EntityType.oracleCloud "},
        {"entityHierarchyType", "EntityHierarchyType.child"},
        {"allowGet", "1"},
        {"allowPost", "yes"},
        {"allowDelete", 0},
        {"usePathFromDataToPost", 1},
        {"elementNames", {"OrderNumber", nullptr, "Supplier"}},
        {"boolElements", Json::array()},
        {"selectElements", "[]"},
        {"links", {{{"rel", "self"}}}},
        {"elementCount", 7},
        {"lovValues", {{"a", 1}}},
        {"selectedAction", "post"},
    }), log);
    EXPECT_EQ(definition.entityPath, "purchaseOrders");
    EXPECT_EQ(definition.initialEntityPath, "purchaseOrders");
    EXPECT_EQ(definition.postPathCodeInDb, "PO_POST");
    EXPECT_EQ(definition.entityType, EntityType::oracleCloud);
    EXPECT_EQ(definition.entityHierarchyType, EntityHierarchyType::child);
    // The text "1" reads as the number 1, while "yes" is not numeric and leaves its flag unset
    // instead of throwing.
    EXPECT_EQ(definition.allowGet, 1);
    EXPECT_EQ(definition.allowPost, std::nullopt);
    EXPECT_EQ(definition.allowDelete, 0);
    EXPECT_EQ(definition.usePathFromDataToPost, 1);
    // The key is missing from the entity, and a missing flag reads as 0, not as unset.
    EXPECT_EQ(definition.enableSingleFormSubmission, 0);
    // The null entry is dropped, so three stored names become two, and elementValues gets one null
    // for each name kept.
    EXPECT_EQ(*definition.elementNames, (std::vector<std::string>{"OrderNumber", "Supplier"}));
    EXPECT_EQ(*definition.elementValues, (std::vector<Json>{nullptr, nullptr}));
    EXPECT_TRUE(definition.boolElements->empty());
    // A list may also be stored as JSON text: "[]" reads as an empty list.
    EXPECT_TRUE(definition.selectElements->empty());
    EXPECT_EQ(definition.links->size(), 1u);
    // Written but never read back.
    EXPECT_EQ(definition.elementCount, std::nullopt);
    EXPECT_TRUE(definition.lovValues->empty());
    EXPECT_EQ(definition.selectedAction, std::nullopt);
}

// Each entity breaks one field only, so every throw can be traced to that field. Leniency differs
// by field: allowGet takes the text "1", but enableSingleFormSubmission refuses it. A missing
// entityHierarchyType means parent, whereas an explicit null is an error.
TEST(EntityDefinition, ValueOfTheWrongKindIsAnErrorOfTheCall)
{
    const Log log;
    const std::vector<Json> entities = {
        {{"entityPath", 5}},
        {{"boolElements", "a,b"}},
        {{"selectElements", {"a", 1}}},
        {{"entityHierarchyType", nullptr}},
        {{"enableSingleFormSubmission", "1"}},
        {{"elementNames", "a"}},
    };
    for (const Json& entity : entities)
        EXPECT_THROW(EntityDefinition::fromString(stored(entity), log), std::invalid_argument) << entity.dump();
    // An "entity" that is present but not an object throws, unlike a missing one, which gives an
    // empty definition.
    EXPECT_THROW(EntityDefinition::fromString(R"({"entity": 3})", log), std::invalid_argument);
}

// Follows one definition through toMapForDb and entityForDb and back through fromString. The key
// order is part of the stored form, so adding or moving a field means changing the list below.
TEST(EntityDefinition, StoredFormKeepsItsKeyOrderAndReadsBack)
{
    const Log log;
    auto original = EntityDefinition::noParams({
        .entityPath = "items",
        .postPathCodeInDb = "ITEM_POST",
        .entityType = EntityType::sapHana,
        .formFields = std::make_shared<std::vector<MenuFormField>>(
            std::vector<MenuFormField>{MenuFormField("ItemNumber"), MenuFormField("Description")}),
        .elementNames = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"ItemNumber"}),
    });
    original.allowPatch = 1;

    const Json entity = original.toMapForDb();
    std::vector<std::string> keys;
    for (const auto& [key, value] : entity.items())
        keys.push_back(key);
    // The comparison is by position and works because Json iterates in insertion order; sorted
    // keys would not match.
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "entityPath", "pathUrlAsChild", "alternateHost", "applicationCode", "pathPreFix",
                        "parentEntityPath", "entityInstanceCode", "enableSingleFormSubmission",
                        "usePathFromDataToPost", "entityModule", "resultDisplay", "allowGet", "allowDelete",
                        "allowPatch", "allowPost", "pathType", "postUrl", "postPathCode", "entityType",
                        "formFields", "entityName", "elementCount", "elementNames", "boolElements",
                        "selectElements", "elementValues", "links", "lovValues", "selectedAction"}));
    EXPECT_EQ(entity["entityType"], "sapHana");
    // A list that was not given is written as null, not as an empty array.
    EXPECT_EQ(entity["boolElements"], nullptr);
    // The form fields are stored as JSON text inside the entity, so they need a parse of their
    // own.
    const Json fields = Json::parse(entity["formFields"].get<std::string>());
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[1]["name"], "Description");

    const auto readBack = EntityDefinition::fromString(original.entityForDb(), log);
    EXPECT_EQ(readBack.entityPath, "items");
    EXPECT_EQ(readBack.postPathCodeInDb, "ITEM_POST");
    EXPECT_EQ(readBack.entityType, EntityType::sapHana);
    EXPECT_EQ(readBack.allowPatch, 1);
    EXPECT_EQ(*readBack.elementNames, std::vector<std::string>{"ItemNumber"});
    // Two form fields were written, yet none come back: fromString does not restore them from the
    // stored text.
    EXPECT_TRUE(readBack.formFields->empty());

    // A missing type is written as the text "null", not as a JSON null. Reading must map that text
    // back to no type, which the last check confirms.
    EXPECT_EQ(EntityDefinition().toMapForDb()["entityType"], "null");
    EXPECT_EQ(EntityDefinition().toMapForDb()["formFields"], "");
    EXPECT_EQ(EntityDefinition::fromString(EntityDefinition().entityForDb(), log).entityType, std::nullopt);
}

// Type texts are trimmed, may carry the "EntityType." prefix and are matched by exact case. Text
// that names no known type gives no value and does not throw.
TEST(EntityDefinition, EntityTypeTexts)
{
    struct Case {
        std::optional<std::string_view> text;
        std::optional<EntityType> type;
    };
    const std::vector<Case> cases = {
        {"  EntityType.sapHana\t", EntityType::sapHana},
        {"quickBooks", EntityType::quickBooks},
        {"Others", EntityType::Others},
        {"chart", EntityType::chart},
        {"ENTITYTYPE.SAPHANA", std::nullopt},
        {"null", std::nullopt},
        {"", std::nullopt},
        {std::nullopt, std::nullopt},
        {"webLocal", std::nullopt},
        {"EntityType.modulePath", std::nullopt},
        {"Hierarchy.sapHana", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EntityDefinition::getEntityTypeFromString(c.text), c.type) << c.text.value_or("(none)");

    EXPECT_EQ(EntityDefinition::getEntityTypeAsString(EntityType::msDynamicsBusiness), "msDynamicsBusiness");
    // The mapping does not cover every enumerator: scan has no text, just as modulePath cannot be
    // read from one above.
    EXPECT_EQ(EntityDefinition::getEntityTypeAsString(EntityType::scan), std::nullopt);
    EXPECT_EQ(EntityDefinition::getEntityTypeAsString(std::nullopt), std::nullopt);

    const Json values = EntityDefinition::getEntityValues();
    EXPECT_EQ(values.size(), 20u);
    EXPECT_EQ(values.begin().key(), "oracleCloud");
    EXPECT_EQ(values["demo"], "demo");

    EXPECT_EQ(EntityDefinition::getEntityHierarchyType("EntityHierarchyType.buttonChild"),
              EntityHierarchyType::buttonChild);
    EXPECT_EQ(EntityDefinition::getEntityHierarchyType("child"), EntityHierarchyType::child);
    // Unlike entity types, hierarchy types are not trimmed, so one leading space is enough to
    // miss.
    EXPECT_EQ(EntityDefinition::getEntityHierarchyType(" child"), std::nullopt);
}

// The map goes from a path code, or whatever stands in for it, to a URL. Codes and URLs are
// comma-separated lists paired by position; the lookup passed in can replace a URL with a set of
// types.
TEST(EntityDefinition, PostUrlMap)
{
    struct Case {
        const char* name;
        std::optional<std::string> postUrl;
        std::optional<std::string> codes;
        Json expected;
    };
    // "transfers" stands for two types; "moves" for its path code, else for none.
    const PostedTypesOf postedTypesOf = [](const std::string& url) -> std::optional<PostedTypes> {
        // The lookup answers for two URLs only. Any other gets no value, and the plain pairing
        // rules then apply.
        if (url == "transfers")
            return PostedTypes{.types = {"Issue", "Receipt"}};
        if (url == "moves")
            return PostedTypes{.types = {}, .pathCodeFirst = true};
        return std::nullopt;
    };
    // With "a,b,c" and "X,Y", X takes a, Y takes b and c maps to itself. A lone code counts only
    // for a lone URL, so "a,b" with "X" ignores X. Several codes on one URL map to titles made
    // from the codes, open_orders to "Open Orders", and the URL itself does not appear. The text
    // "null" counts as no URL.
    const std::vector<Case> cases = {
        {"codes_by_position", "a,b", "X,Y", {{"X", "a"}, {"Y", "b"}}},
        {"single_code_ignored_for_several_urls", "a,b", "X", {{"a", "a"}, {"b", "b"}}},
        {"urls_beyond_the_codes_map_from_themselves", "a,b,c", "X,Y", {{"X", "a"}, {"Y", "b"}, {"c", "c"}}},
        {"single_code_single_url", "orders", "ORD", {{"ORD", "orders"}}},
        {"single_url_without_code", "orders", std::nullopt, {{"orders", "orders"}}},
        {"several_codes_single_url", "orders", "open_orders,closed_orders", {{"open_orders", "Open Orders"}, {"closed_orders", "Closed Orders"}}},
        {"types_stand_for_the_url", "transfers", std::nullopt, {{"Issue", "Issue"}, {"Receipt", "Receipt"}}},
        {"types_stand_for_the_url_over_its_code", "transfers", "TRF", {{"Issue", "Issue"}, {"Receipt", "Receipt"}}},
        {"a_code_first_url_takes_its_code", "moves", "MOV", {{"MOV", "moves"}}},
        {"a_code_first_url_without_code_takes_its_types", "moves", std::nullopt, Json::object()},
        {"null_text", "null", std::nullopt, Json::object()},
        {"no_url", std::nullopt, std::nullopt, Json::object()},
    };
    for (const auto& c : cases) {
        auto definition = EntityDefinition::noParams({.postUrl = c.postUrl, .postPathCodeInDb = c.codes});
        EXPECT_EQ(definition.getPostUrlMap(postedTypesOf), c.expected) << c.name;
    }
}

// Two reads of the same text differ because each builds its own lists, while a copy made by the
// constructor shares the pointers and stays equal, with the same hash. Code that compares
// definitions must not expect equality by content.
TEST(EntityDefinition, CopiesShareListsAndEqualityComparesThemByIdentity)
{
    const Log log;
    const std::string text = stored({{"entityPath", "items"}, {"elementNames", {"A"}}});
    const auto first = EntityDefinition::fromString(text, log);
    EXPECT_FALSE(first == EntityDefinition::fromString(text, log));
    EXPECT_TRUE(first == first);
    EXPECT_EQ(first.hashCode(), EntityDefinition(first).hashCode());
    EXPECT_TRUE(first == EntityDefinition(first));

    auto source = EntityDefinition::fromString(text, log);
    source.entityName = "Items";
    source.postUrls = "a";
    source.singleFormSubmissionEnabled = true;
    source.formFields = std::make_shared<const std::vector<MenuFormField>>(1, MenuFormField("A", {.label = "A"}));
    const auto copy = EntityDefinition::withCopy(source);
    // These comparisons are between shared pointers, so they show that withCopy shares the lists.
    // The form fields get a new vector with equal contents, so adding or removing fields on one
    // side does not reach the other.
    EXPECT_EQ(copy.elementNames, source.elementNames);
    EXPECT_EQ(copy.links, source.links);
    EXPECT_NE(copy.formFields, source.formFields);
    ASSERT_EQ(copy.formFields->size(), 1u);
    EXPECT_EQ((*copy.formFields)[0].label, "A");
    // withCopy does not carry these three members over: the copy has them at their defaults even
    // though the source set them.
    EXPECT_EQ(copy.entityName, std::nullopt);
    EXPECT_EQ(copy.postUrls, std::nullopt);
    EXPECT_FALSE(copy.singleFormSubmissionEnabled);
    EXPECT_EQ(copy.entityPath, "items");
}

// A null formFields pointer means there is nothing to derive from, so the old names stay.
TEST(EntityDefinition, ElementNamesFromFormFields)
{
    const Log log;
    auto definition = EntityDefinition::fromString(stored({{"elementNames", {"Old"}}}), log);
    definition.formFields = nullptr;
    definition.setElementNamesFromFormFields();
    EXPECT_EQ(*definition.elementNames, std::vector<std::string>{"Old"});

    // Holds on to the old list to show that the call installs a new one. Definitions that share
    // the old list still see "Old".
    const auto shared = definition.elementNames;
    definition.formFields = std::make_shared<std::vector<MenuFormField>>(
        std::vector<MenuFormField>{MenuFormField("B"), MenuFormField("A")});
    definition.setElementNamesFromFormFields();
    // The names follow the order of the form fields and are not sorted.
    EXPECT_EQ(*definition.elementNames, (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(*shared, std::vector<std::string>{"Old"});
}

// Fixes the exact text, including the double space before entityModule. Missing values print as
// null, and elementValues shows one null for each of the two names.
TEST(EntityDefinition, TextualForm)
{
    const Log log;
    auto definition = EntityDefinition::fromString(stored({{"entityPath", "items"}, {"elementNames", {"A", "B"}}}), log);
    definition.entityType = EntityType::local;
    EXPECT_EQ(definition.toString(),
              "EntityDefinition{entityPath: items, parentEntityPath: null,  entityModule: null, postUrl: null, "
              "links: [], entityType: EntityType.local, elementCount: null, entityName: null, formFields: [], "
              "elementNames: [A, B], boolElements: [], selectElements: [], elementValues: [null, null], "
              "lovValues: {}, entityHierarchyType: EntityHierarchyType.parent, errorMessage: null, "
              "tabName: Entity}");
}

}  // namespace
}  // namespace plexar
