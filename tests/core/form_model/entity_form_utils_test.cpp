// Sections of search forms and of records: order, placement and the fields listed.
#include <gtest/gtest.h>

#include "form_model/entity_form_utils.h"

namespace plexar {
namespace {

// Builds entity definitions and JSON rows in memory, lets EntityFormUtils sort the fields into
// sections, and checks the outcome. Two of its members are read together: fieldGroupNames gives
// the order of the sections, mappedFormFields the fields placed under each section name. A search
// form is sorted from its definition alone, a record from a document plus its row, and a read-only
// page through a call of its own. The small builders ahead of the tests keep each case down to
// field names and groups.
MenuFormField field(std::string name, std::optional<std::string> group)
{
    return MenuFormField(std::move(name), {.fieldGroup = std::move(group)});
}

std::shared_ptr<const EntityDefinition> definitionOf(std::vector<MenuFormField> fields)
{
    return std::make_shared<EntityDefinition>(EntityDefinition::noParams(
        {.entityPath = "orders", .formFields = std::make_shared<std::vector<MenuFormField>>(std::move(fields))}));
}

// Reads the section with at(), so a section that was not made throws and fails the test instead of
// passing for an empty one.
std::vector<std::string> namesIn(const EntityFormUtils& utils, const std::string& section)
{
    std::vector<std::string> names;
    for (const auto& placed : utils.mappedFormFields.at(section))
        names.push_back(placed->name);
    return names;
}

TEST(EntityFormUtilsTest, SearchFormSectionsPutUngroupedFieldsUnderDefault)
{
    EntityFormUtils utils;
    auto empty = definitionOf({});
    utils.createMappedEntityFormFields(*empty);
    // A definition without fields still yields the DEFAULT section, present but empty.
    EXPECT_EQ(utils.fieldGroupNames, std::vector<std::string>{"DEFAULT"});
    EXPECT_TRUE(utils.mappedFormFields.at("DEFAULT").empty());

    // The group text "null" counts as no group, so name joins code under DEFAULT. The same utils
    // object is used again, and DEFAULT is still expected once: each call starts the sections
    // over.
    auto definition = definitionOf({field("code", std::nullopt), field("site", "Place"), field("name", "null")});
    utils.createMappedEntityFormFields(*definition);
    EXPECT_EQ(utils.fieldGroupNames, (std::vector<std::string>{"DEFAULT", "Place"}));
    EXPECT_EQ(namesIn(utils, "DEFAULT"), (std::vector<std::string>{"code", "name"}));
    // The placed field carries the name of the section it fell into, although code was defined
    // without a group.
    EXPECT_EQ(utils.mappedFormFields.at("DEFAULT")[0]->fieldGroup, "DEFAULT");
    EXPECT_EQ((*definition->formFields)[0].fieldGroup, std::nullopt);  // the definition keeps its fields
}

TEST(EntityFormUtilsTest, RecordSectionsFollowGroupsThenAttachmentsThenDataKeys)
{
    EntityFormUtils utils;
    FormHeader empty;
    utils.createMappedEntityFormFieldsList(empty, Json::object());
    EXPECT_EQ(utils.fieldGroupNames, (std::vector<std::string>{"DEFAULT", "attachments"}));

    FormHeader document;
    // Each field takes a different route: order_no matches the key orderNo, status has no group,
    // absent has no key in the row and is left out of Main, and site opens a second group.
    document.entityDefinition = definitionOf(
        {field("order_no", "Main"), field("status", std::nullopt), field("absent", "Main"), field("site", "Where")});
    const Json data = {{"links", Json::array()}, {"orderNo", "7"}, {"status", "OPEN"},
                       {"site", "S1"},           {"extra", 1},     {"attachments", Json::array()}};
    utils.createMappedEntityFormFieldsList(document, data);

    EXPECT_EQ(utils.fieldGroupNames,
              (std::vector<std::string>{"DEFAULT", "Main", "Where", "attachments", "LINKS", "REFERENCE"}));
    // Matched through its camel-case name and placed once: "orderNo" is not listed again.
    EXPECT_EQ(namesIn(utils, "Main"), std::vector<std::string>{"order_no"});
    EXPECT_EQ(namesIn(utils, "LINKS"), std::vector<std::string>{"links"});
    // rfind with position 0 is a prefix test: it returns 0 only if the label begins with "Links".
    // A missing label becomes empty text and fails the check.
    EXPECT_EQ(utils.mappedFormFields.at("LINKS")[0]->label.value_or("").rfind("Links", 0), 0u);
    // A defined field without group is placed by its data key.
    EXPECT_EQ(namesIn(utils, "REFERENCE"), (std::vector<std::string>{"status", "extra"}));
    EXPECT_EQ(namesIn(utils, "attachments"), std::vector<std::string>{"attachments"});
}

TEST(EntityFormUtilsTest, TheBackEndsBookkeepingIsNoFieldOfARecordOrItsReadOnlyPage)
{
    // Three shapes of bookkeeping: an annotation key with @, the __metadata object, and a link
    // whose only content is __deferred. Only extra is real data.
    const Json row = {{"@odata.etag", "W/\"1\""},
                      {"__metadata", {{"uri", "u"}}},
                      {"to_Items", {{"__deferred", {{"uri", "u/to_Items"}}}}},
                      {"extra", 1}};
    for (const bool readOnlyPage : {false, true}) {
        EntityFormUtils utils;
        FormHeader document;
        if (readOnlyPage)
            utils.createNonFormPageFields(document, row);
        else
            utils.createMappedEntityFormFieldsList(document, row);
        EXPECT_EQ(namesIn(utils, "REFERENCE"), std::vector<std::string>{"extra"}) << readOnlyPage;
    }
}

TEST(EntityFormUtilsTest, DocumentFieldsAreListedThemselvesOnlyWhenTheListIsComplete)
{
    EntityFormUtils utils;
    FormHeader document;
    document.entityDefinition = definitionOf({field("code", "Main")});
    document.formFields = std::make_shared<std::vector<MenuFormField>>(std::vector{field("code", "Main")});
    // The document lists as many fields as its definition, so the section points at the document's
    // own field and an edit made through the section shows up there.
    utils.createMappedEntityFormFieldsList(document, {{"code", "A"}});
    utils.mappedFormFields.at("Main")[0]->textEditingController = "edited";
    EXPECT_EQ((*document.formFields)[0].textEditingController, "edited");

    // With the document's list emptied, the fields come from the definition. They have to be
    // copies, because an edit written into the definition would show in every form that shares it.
    document.formFields->clear();
    utils.createMappedEntityFormFieldsList(document, {{"code", "A"}});
    utils.mappedFormFields.at("Main")[0]->textEditingController = "copy";
    EXPECT_NE((*document.entityDefinition->formFields)[0].textEditingController, "copy");
}

}  // namespace
}  // namespace plexar
