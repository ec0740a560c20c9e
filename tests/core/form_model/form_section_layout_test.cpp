// The sections and cells of a record, as the form screen draws them.
#include "form_model/form_section_layout.h"

#include <gtest/gtest.h>

#include "session/session.h"
#include "support/editable.h"
#include "support/test_services.h"

namespace plexar {
namespace {

// Lays out a record with FormSectionLayout::sectionsOf and inspects the sections and cells it
// returns. Each test pairs a definition, built by order, with a JSON row: defined fields go to
// their groups, while other row keys end up in REFERENCE or LINKS or are dropped as bookkeeping.
// The call also changes the document it is given, since it registers fields and can turn the
// record into a new one, so some tests draw repeatedly and compare the document afterwards.
// Read-only pages go through the same call with a last argument of true and give text cells.
class FormSectionLayoutTest : public ::testing::Test {
protected:

    // Takes pairs of field name and group. Every field gets a group, even an empty text, so a test
    // that needs a field without one has to clear it afterwards.
    static FormHeaderPtr order(std::vector<std::pair<std::string, std::string>> fields)
    {
        auto definition = std::make_shared<EntityDefinition>();
        definition->entityType = EntityType::oracleCloud;
        std::vector<MenuFormField> defined;
        for (const auto& [name, group] : fields)
            defined.push_back(MenuFormField(name, {.fieldGroup = group}));
        definition->formFields = std::make_shared<const std::vector<MenuFormField>>(std::move(defined));
        return FormHeader::withEntity("orders/1", definition);
    }

    // Looks for the name in the cell's description, or at the start of its text for read-only
    // cells, which read "name :  value". The " :" keeps Order from matching OrderNumber. The
    // result points into the given sections, so they must outlive it, and it is null when nothing
    // matches.
    static const CellLayout* cellNamed(const std::vector<SectionLayout>& sections, const std::string& name)
    {
        for (const auto& section : sections)
            for (const auto& cell : section.cells)
                if (cell.description.eName == name || cell.text.starts_with(name + " :"))
                    return &cell;
        return nullptr;
    }

    static std::vector<std::string> sectionNames(const std::vector<SectionLayout>& sections)
    {
        std::vector<std::string> names;
        for (const auto& section : sections)
            names.push_back(section.name);
        return names;
    }

    // A window 1200 wide, the number that the full-width check on the link cell relies on.
    DeviceDetails device = DeviceDetails::forWindow(1200, 800);
};

TEST_F(FormSectionLayoutTest, CellsFollowTheDefinitionAndReadOnlyRules)
{
    auto document = order({{"OrderNumber", "DEFAULT"}, {"OrderDate", "DEFAULT"}, {"CreatedBy", "AUDIT"}});
    const Json row = {{"OrderNumber", "PO-1"}, {"OrderDate", "2026-01-02"}, {"CreatedBy", "ana"}, {"Extra", 4}};
    const auto sections =
        FormSectionLayout::sectionsOf({TokenSources::of(test::session()), test::session().valueLists()}, *document, row,
                                      "Basics", std::nullopt, device);

    // Extra is not in the definition and therefore opens REFERENCE after the defined groups.
    EXPECT_EQ(sectionNames(sections), (std::vector<std::string>{"DEFAULT", "AUDIT", "REFERENCE"}));
    EXPECT_TRUE(sections[0].untitled);
    // The definition gives no input type; the control follows from the name ending in Date.
    EXPECT_EQ(cellNamed(sections, "OrderDate")->description.inputType, InputType::date);
    EXPECT_EQ(cellNamed(sections, "OrderDate")->description.eValue, Json("2026-01-02"));
    EXPECT_EQ(cellNamed(sections, "CreatedBy")->description.isReadOnly, true);
    EXPECT_EQ(cellNamed(sections, "OrderNumber")->description.isReadOnly, false);
    // The number 4 from the row reaches the cell as text, the form in which a field is edited.
    EXPECT_EQ(cellNamed(sections, "Extra")->description.eValue, Json("4"));
}

// An object of several members shows its words and takes no typing, defined or not; an
// object read as one value stays a field to type into; a null shows as an empty field.
TEST_F(FormSectionLayoutTest, AnObjectShowsItsWordsReadOnlyAndAOneValueObjectStaysTyped)
{
    auto document = order({{"ShipTo", "DEFAULT"}, {"Phone", "DEFAULT"}, {"Buyer", "DEFAULT"}});
    // ShipTo has several members and shows the words of its address without its Id. Phone has a
    // single member and is read as that value. Lines is an array that the definition does not
    // know.
    const Json row = {{"ShipTo", {{"Id", "7"}, {"Line1", "1 Dock Road"}, {"City", "Oslo"}}},
                      {"Phone", {{"FreeFormNumber", "555-0100"}}},
                      {"Buyer", nullptr},
                      {"Lines", Json::array({{{"Item", "AS-1"}, {"Qty", 4}}})}};
    const auto sections =
        FormSectionLayout::sectionsOf({TokenSources::of(test::session()), test::session().valueLists()}, *document, row,
                                      "Basics", std::nullopt, device);
    // Text and read-only state are checked together: a text joined from several members cannot be
    // split back into them, so typing is allowed only where the text stands for one value.
    const struct {
        const char* name;
        std::string text;
        bool readOnly;
    } expected[] = {{"ShipTo", "1 Dock Road, Oslo", true},
                    {"Phone", "555-0100", false},
                    {"Buyer", "", false},
                    {"Lines", "AS-1, 4", true}};
    for (const auto& [name, text, readOnly] : expected) {
        SCOPED_TRACE(name);
        const CellLayout* cell = cellNamed(sections, name);
        // ASSERT ends the test here if the cell is missing, since the next lines read through the
        // pointer.
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->description.eValue, Json(text));
        EXPECT_EQ(cell->description.isReadOnly, readOnly);
    }
}

// A service's bookkeeping member is no field of its records: Salesforce names "attributes".
TEST_F(FormSectionLayoutTest, TheBookkeepingMemberTheSystemNamesIsNoField)
{
    auto document = order({{"Name", "DEFAULT"}});
    // The document holds its definition as const, so the type is changed in a copy that then takes
    // its place.
    auto definition = std::make_shared<EntityDefinition>(*document->entityDefinition);
    definition->entityType = EntityType::salesForce;
    document->entityDefinition = definition;
    const Json row = {{"attributes", {{"type", "Account"}, {"url", "/sobjects/Account/1"}}}, {"Name", "Edge"},
                      {"Phone", "555"}};
    const auto sections =
        FormSectionLayout::sectionsOf({TokenSources::of(test::session()), test::session().valueLists()}, *document, row,
                                      "Basics", std::nullopt, device);
    // Phone is not defined either and still shows, so attributes is left out for its meaning to
    // this system, not for being undefined.
    EXPECT_NE(cellNamed(sections, "Phone"), nullptr);
    EXPECT_EQ(cellNamed(sections, "attributes"), nullptr);
}

TEST_F(FormSectionLayoutTest, DrawingAgainNeverRegistersAFieldTwice)
{
    auto document = order({{"OrderNumber", "DEFAULT"}, {"Supplier", "DEFAULT"}});
    const Json row = {{"OrderNumber", "PO-1"}, {"Supplier", "Acme"}, {"Note", "x"}};
    FormSectionLayout::sectionsOf({TokenSources::of(test::session()), test::session().valueLists()}, *document, row,
                                  "Basics", std::nullopt, device);
    // The size is taken after the first drawing, because that one may add fields such as Note,
    // which only the row has. Later drawings must find them and add nothing.
    const auto once = document->formFields->size();
    for (int redraw = 0; redraw < 3; ++redraw)
        FormSectionLayout::sectionsOf({TokenSources::of(test::session()), test::session().valueLists()}, *document, row,
                                      "Basics", std::nullopt, device);
    EXPECT_EQ(document->formFields->size(), once);
}

TEST_F(FormSectionLayoutTest, ReadOnlyPageShowsReferenceTextsAndLinkButtons)
{
    auto document = order({{"OrderNumber", "DEFAULT"}, {"Status", "DEFAULT"}});
    // The page is read-only in two ways that go together here: the view mode on the document and
    // the last argument of the call.
    document->formViewMode = FormViewMode::noFormReadOnly;
    const Json links = Json::array({{{"rel", "child"}, {"name", "lines"}, {"href", "/orders/1/lines"}}});
    const Json row = {{"OrderNumber", "PO-1"}, {"Status", nullptr}, {"Buyer", "Ana"},
                      {"Ordered", "/Date(1714521600000)/"}, {"links", links}};
    const auto sections =
        FormSectionLayout::sectionsOf({TokenSources::of(test::session()), test::session().valueLists()}, *document, row,
                                      "Basics", std::nullopt, device, true);

    // REFERENCE stands before LINKS, as Buyer comes before links in the row.
    EXPECT_EQ(sectionNames(sections), (std::vector<std::string>{"DEFAULT", "REFERENCE", "LINKS"}));
    // A null leaves the text after the name empty; the word null is not shown.
    EXPECT_EQ(cellNamed(sections, "Status")->text, "Status :  ");
    EXPECT_EQ(cellNamed(sections, "Buyer")->text, "Buyer :  Ana");
    // 1714521600000 milliseconds after the start of 1970 is midnight UTC on 1 May 2024, and only
    // the date is shown.
    EXPECT_EQ(cellNamed(sections, "Ordered")->text, "Ordered :  2024-05-01");  // as SAP's OData writes it
    const auto& linkCell = sections[2].cells.front();
    EXPECT_EQ(linkCell.kind, CellLayout::Kind::links);
    // The whole array is handed to one cell, so every link keeps its rel, name and href for the
    // button made from it.
    EXPECT_EQ(linkCell.links, links);
    EXPECT_EQ(linkCell.width, 1200);  // full width on read-only pages and link sections
}

TEST_F(FormSectionLayoutTest, ReadOnlyPageCoversCamelCaseKeysOnceAndGroupsUngroupedFieldsUnderDefault)
{
    auto document = order({{"order_no", ""}, {"Status", "STATE"}});
    // Works on a copy of the list, because the definition's own is const. The empty group from
    // order becomes no group at all, which is the case that has to fall under DEFAULT.
    auto fields = *document->entityDefinition->formFields;
    fields.front().fieldGroup.reset();
    test::editable(document->entityDefinition).formFields =
        std::make_shared<const std::vector<MenuFormField>>(std::move(fields));
    document->formViewMode = FormViewMode::noFormReadOnly;
    // The key orderNo matches order_no only through its camel-case form, and the key named null
    // looks like a missing value but is data.
    const Json row = {{"orderNo", "PO-7"}, {"Status", "Open"}, {"null", 1}};
    const auto sections =
        FormSectionLayout::sectionsOf({TokenSources::of(test::session()), test::session().valueLists()}, *document, row,
                                      "Basics", std::nullopt, device, true);

    EXPECT_EQ(sectionNames(sections), (std::vector<std::string>{"DEFAULT", "STATE", "REFERENCE"}));
    // ASSERT guards the index used next. A second cell would mean that orderNo was also listed
    // under its own key.
    ASSERT_EQ(sections[0].cells.size(), 1u);  // orderNo is shown once, as the field order_no
    EXPECT_EQ(sections[0].cells[0].text, "order_no :  PO-7");
    EXPECT_EQ(sections[2].cells.size(), 1u);  // a key "null" is never skipped
}

TEST_F(FormSectionLayoutTest, ANewEntityRowMakesANewRecordOfItsParentKeyOnce)
{
    auto document = order({{"Name", "DEFAULT"}, {"Code", "DEFAULT"}});
    const std::shared_ptr<const EntityDefinition> shared = document->entityDefinition;  // as a cache holds it
    document->formViewMode = FormViewMode::noFormReadOnly;
    // The two qorvane keys are markers, not data: one says that the row stands for a new entity,
    // the other carries the key of its parent.
    const Json row = {{"Name", "x"}, {"qorvaneNewEntityDefinition", true}, {"qorvaneParentPrimaryKeyValue", "PO-9"}};
    // Draws twice on purpose: the second drawing sees the same markers and must not add their
    // fields again.
    for (int draw = 0; draw < 2; ++draw)
        FormSectionLayout::sectionsOf({TokenSources::of(test::session()), test::session().valueLists()}, *document, row,
                                      "Basics", std::nullopt, device, true);

    // The first drawing moved the document from the read-only mode to create, so the user can fill
    // in the new record.
    EXPECT_EQ(document->formViewMode, FormViewMode::create);
    // Changes are kept under the record's name and then under a row number, here 0. The parent key
    // is noted as a change at once, so it is there even if the user does not touch it, and the
    // marker true is kept as 1.
    EXPECT_EQ((*document->changedData)["orders/1"],
              (Json{{"0", {{"qorvaneParentPrimaryKeyValue", "PO-9"}, {"qorvaneNewEntityDefinition", 1}}}}));
    const auto& fields = *document->entityDefinition->formFields;
    // Two defined fields plus one for each marker, despite two drawings; adding them each time
    // would give 6. ASSERT protects the indexes 2 and 3 below.
    ASSERT_EQ(fields.size(), 4u);
    EXPECT_EQ(fields[2].label, "New Entity");
    // The parent key is filled in as the default and locked by the next check, so the new record
    // stays tied to PO-9.
    EXPECT_EQ(fields[3].defaultValue, "PO-9");
    EXPECT_EQ(fields[3].isReadonly, true);
    // The markers went into the document's own definition, not into the one it shared.
    EXPECT_EQ(shared->formFields->size(), 2u);
}

}  // namespace
}  // namespace plexar
