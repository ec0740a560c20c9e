/*
 * Runs field edits against small in-memory documents and checks what each leaves behind. An edit
 * can touch the record's data, the set of changes, the field's shown text and its changed flag,
 * and the outcome carries an error, a message or a replacement text back to the control. Most
 * tests build the edit by hand; the read-only test gets its edits from the field states. Each call
 * takes the document the field belongs to and, second, the top document, so a flat record is
 * passed twice.
 */
#include "fields/field_edit.h"

#include <gtest/gtest.h>

#include "fields/select_field_state.h"
#include "fields/text_field_state.h"
#include "session/session.h"
#include "support/test_services.h"

namespace plexar {
namespace {

class FieldEditTest : public ::testing::Test {
protected:

    // A flat record with the fields qty, price and total, and the formula of qty.
    static FormHeaderPtr order(Json data = Json{{"qty", "2"}, {"price", "4"}, {"total", "0"}})
    {
        auto document = FormHeader::withData(std::move(data));
        // The order of these fields matters: leftQty and the assertions reach qty at index 0 and
        // price at index 1.
        document->formFields->push_back(MenuFormField("qty", {.fieldFormula = kFormula, .textEditingController = "2"}));
        document->formFields->push_back(MenuFormField("price", {.textEditingController = "4"}));
        document->formFields->push_back(MenuFormField("total", {.textEditingController = "0"}));
        return document;
    }

    // The edit made when the user leaves qty. The caller says whether the text changed; it is not
    // worked out from the text.
    static FieldEdit leftQty(const FormHeader& document, std::string text, bool changed)
    {
        return {.kind = FieldEditKind::leftText,
                .fieldName = "qty",
                .definition = (*document.formFields)[0],
                .text = std::move(text),
                .valueChanged = changed};
    }

    // The document as a record of the system.
    static FormHeaderPtr of(EntityType type, FormHeaderPtr document)
    {
        // Sets the definition on the document it is given and hands the same one back, so calls
        // can be nested. The entity type decides whether an item needs an organisation.
        document->entityDefinition =
            std::make_shared<EntityDefinition>(EntityDefinition::noParams({.entityType = type}));
        return document;
    }

    // The field left of the equals sign receives the result, and each name in double braces is
    // replaced by that field's value.
    static constexpr const char* kFormula = "total={{qty}}*{{price}}";
};

TEST_F(FieldEditTest, LeavingAChangedFieldWritesItThenRunsTheFormula)
{
    auto document = order();
    // An empty outcome means there is no error, no message and no text to put back into the
    // control.
    EXPECT_EQ(applyFieldEdit(FieldEditParts::of(test::session()), leftQty(*document, "3", true),
                             {document, document}),
              FieldEditOutcome{});
    // The typed 3 must be written before the formula runs: 3 * 4 gives "12.0", while the old
    // quantity would give "8.0". The result is stored as text with a decimal.
    EXPECT_EQ(*document->formData, Json::parse(R"({"qty": "3", "price": "4", "total": "12.0"})"));
    // The computed total counts as a change as well, but price, which was only read, does not.
    EXPECT_EQ(*document->changedData, Json::parse(R"({"qty": "3", "total": "12.0"})"));
    EXPECT_EQ((*document->formFields)[0].textEditingController, "3");
    EXPECT_TRUE((*document->formFields)[0].isValueChanged);
}

TEST_F(FieldEditTest, LeavingAnUnchangedFieldStillRunsTheFormula)
{
    auto document = order();
    applyFieldEdit(FieldEditParts::of(test::session()), leftQty(*document, "2", false), {document, document});
    EXPECT_EQ((*document->formData)["qty"], "2");
    // 2 * 4 replaces the stored "0", so a total that did not match its inputs is put right just by
    // passing through the field.
    EXPECT_EQ((*document->formData)["total"], "8.0");
    // Only the formula's result may enter the changes; the quantity itself was not edited.
    EXPECT_FALSE(document->changedData->contains("qty"));
    EXPECT_FALSE((*document->formFields)[0].isValueChanged);
}

TEST_F(FieldEditTest, AFormulaThatFailsIsReportedAsAnError)
{
    auto document = order();
    FieldEdit edit = leftQty(*document, "3", true);
    // The formula is taken from the edit's definition. A name with a dot asks for a value of the
    // parent form, and this record has none.
    edit.definition->fieldFormula = "total={{qty}}*{{Order.rate}}";  // no parent form to read
    const FieldEditOutcome outcome =
        applyFieldEdit(FieldEditParts::of(test::session()), edit, {document, document});
    EXPECT_EQ(outcome.error, "The formula total={{qty}}*{{Order.rate}} failed: no parent form for {{Order.rate}}");
    // A failed formula leaves its target at the old value, not empty or half computed.
    EXPECT_EQ((*document->formData)["total"], "0");
}

TEST_F(FieldEditTest, RowsUnderItemsAreLeftToTheSaveWalk)
{
    // The record has no qty at its top level, only inside the row, so a write at the top would add
    // a stray key.
    auto document = order(Json{{"items", Json::array({{{"qty", "2"}}})}});
    FieldEdit edit = leftQty(*document, "5", true);
    // With no formula, nothing but the edit itself could write to the record.
    edit.definition->fieldFormula.reset();
    applyFieldEdit(FieldEditParts::of(test::session()), edit, {document, document});
    EXPECT_EQ(*document->formData, Json::parse(R"({"items": [{"qty": "2"}]})"));
    EXPECT_TRUE(document->changedData->empty());
    // The text still reaches the form field, although data and changes stay as they were.
    EXPECT_EQ((*document->formFields)[0].textEditingController, "5");
}

// A typed item needs an organisation chosen first: without one it is cleared where it was
// written, in the line it belongs to, so that the save sends the empty cell it shows; the
// header above the line gets no item.
TEST_F(FieldEditTest, ATypedItemWithoutOrganisationIsClearedInTheLineItBelongsTo)
{
    auto top = of(EntityType::oracleCloud, FormHeader::withData(Json{{"Supplier", "Lee Supplies"}}));
    top->formFields->push_back(MenuFormField("OrganizationCode"));  // where it is chosen
    auto line = FormHeader::withData(Json{{"Item", "AS100"}, {"Quantity", 1}});
    line->formFields->push_back(MenuFormField("Item"));
    // The form name and row index say where the line sits under the top document.
    const FieldEdit edit{.kind = FieldEditKind::leftText,
                         .fieldName = "Item",
                         .definition = MenuFormField("Item"),
                         .text = "AS54888",
                         .valueChanged = true,
                         .formName = "lines",
                         .rowIndex = 0};
    const FieldEditOutcome outcome = applyFieldEdit(FieldEditParts::of(test::session()), edit, {line, top});
    // An empty text tells the control to clear itself; an absent one, as in the second call below,
    // leaves the typed text alone.
    EXPECT_EQ(outcome.text, "");
    // Must stop the test on failure, because the next lines read through the message.
    ASSERT_TRUE(outcome.message);
    EXPECT_EQ(outcome.message->text, "First select an organization");
    EXPECT_EQ(outcome.message->color, 0xFFFF4081u);
    EXPECT_EQ(*line->formData, (Json{{"Item", ""}, {"Quantity", 1}}));
    EXPECT_EQ((*line->formFields)[0].textEditingController, "");
    // Clearing counts as a change: AS100 was there before and is now replaced by an empty text.
    EXPECT_TRUE((*line->formFields)[0].isValueChanged);
    EXPECT_EQ(*top->formData, (Json{{"Supplier", "Lee Supplies"}}));

    (*top->changedData)["lines"] = Json{{"OrganizationCode", "M1"}};
    // The organisation is found in the top document's changes under "lines", the form name of the
    // edit. The line's own data still holds none, and the same edit now goes through.
    EXPECT_EQ(applyFieldEdit(FieldEditParts::of(test::session()), edit, {line, top}).text, std::nullopt);
    EXPECT_EQ((*line->formData)["Item"], "AS54888");

    // A record of a system that looks no items up asks for no organisation.
    auto incident = of(EntityType::serviceNow, FormHeader::withData(Json{{"Item", "AS100"}}));
    // The same edit, still without an organisation, is written as typed because the entity type is
    // serviceNow.
    EXPECT_EQ(applyFieldEdit(FieldEditParts::of(test::session()), edit, {incident, incident}),
              FieldEditOutcome{});
    EXPECT_EQ((*incident->formData)["Item"], "AS54888");
}

TEST_F(FieldEditTest, AnItemPassedByKeepsItsValue)
{
    auto top = of(EntityType::oracleCloud, FormHeader::withData(Json{{"Item", "AS100"}}));
    top->formFields->push_back(MenuFormField("Item", {.textEditingController = "AS100"}));
    // The edit does not set valueChanged, and its text equals the stored one. No organisation is
    // chosen here either, yet nothing is cleared and no message comes back.
    const FieldEdit edit{.fieldName = "Item", .definition = MenuFormField("Item"), .text = "AS100"};
    EXPECT_EQ(applyFieldEdit(FieldEditParts::of(test::session()), edit, {top, top}), FieldEditOutcome{});
    EXPECT_EQ(*top->formData, (Json{{"Item", "AS100"}}));
    EXPECT_FALSE((*top->formFields)[0].isValueChanged);
}

TEST_F(FieldEditTest, PicksSwitchesAndDefaultsReachWhatEachOneWrites)
{
    struct Case {
        FieldEditKind kind;
        Json data;
        Json changes;
    };
    // A pick reaches both the data and the changes. A shown default reaches the data but is kept
    // out of the changes. A switch writes to neither, so its value has to be stored by other means
    // than this call.
    const std::vector<Case> cases = {
        {FieldEditKind::picked, Json::parse(R"({"total": "9"})"), Json::parse(R"({"total": "9"})")},
        {FieldEditKind::switched, Json::object(), Json::object()},
        {FieldEditKind::defaultShown, Json::parse(R"({"total": "9"})"), Json::object()},
    };
    for (const auto& c : cases) {
        // Each case needs a fresh document, or the "9" written by the pick would still be there
        // for the switch.
        auto document = FormHeader::withData(Json::object());
        document->formFields->push_back(MenuFormField("total"));
        // A missing top document is accepted for these three kinds.
        applyFieldEdit(FieldEditParts::of(test::session()),
                       {.kind = c.kind, .fieldName = "total", .definition = MenuFormField("total"), .text = "9"},
                       {document, nullptr});
        EXPECT_EQ(*document->formData, c.data);
        EXPECT_EQ(*document->changedData, c.changes);
        // The shown text and the changed flag are set for all three kinds, even where the data
        // stays empty.
        EXPECT_EQ((*document->formFields)[0].textEditingController, "9");
        EXPECT_TRUE((*document->formFields)[0].isValueChanged);
    }
}

// A field whose kind the form inferred (a name ending in "Date") keeps it in the document,
// whose save asks that kind whether it reads the text.
TEST_F(FieldEditTest, TheDocumentLearnsTheKindAFieldWasDrawnAs)
{
    auto document = FormHeader::withData(Json::object());
    // The document's own field starts without an input kind; only the edit's definition carries
    // one.
    document->formFields->push_back(MenuFormField("OrderDate"));
    applyFieldEdit(FieldEditParts::of(test::session()),
                   {.kind = FieldEditKind::picked,
                    .fieldName = "OrderDate",
                    .definition = MenuFormField("OrderDate", {.inputType = InputType::date}),
                    .text = "2025-13-45",
                    .valueChanged = true},
                   {document, document});
    EXPECT_EQ((*document->formFields)[0].inputType, InputType::date);
    // Month 13 and day 45 make no date, yet the text is stored as typed: applying the edit does
    // not check it.
    EXPECT_EQ((*document->formData)["OrderDate"], "2025-13-45");
}

TEST_F(FieldEditTest, AReadOnlyFieldNeverWritesToTheDocument)
{
    auto document = order();
    // A copy by value, so later writes to the document cannot alter what it is compared with.
    const Json before = *document->formData;
    FieldDescription text{.entityFormField = MenuFormField("price"), .eName = "price", .isReadOnly = true};
    TextFieldState textState(text);
    // The state gets its description first, then the typing, then the leave that yields the edit.
    // That edit is really applied, so the test covers the state and the writing together.
    textState.update(text, false);
    textState.typed("99");
    applyFieldEdit(FieldEditParts::of(test::session()), textState.leave("99"), {document, document});

    SelectFieldState select({.entityFormField = MenuFormField("price"),
                             .eName = "price",
                             .eValue = Json("4"),
                             .isReadOnly = true,
                             .selectList = Json{{"4", "four"}, {"5", "five"}}});
    // "5" is in the list and differs from the current "4", so being read-only is what stops the
    // pick from giving an edit.
    EXPECT_FALSE(select.pick("5").edit);

    EXPECT_EQ(*document->formData, before);
    EXPECT_TRUE(document->changedData->empty());
    EXPECT_FALSE((*document->formFields)[1].isValueChanged);

    // Nor is a read-only item emptied for want of an organisation.
    auto top = FormHeader::withData(Json{{"Item", "AS100"}});
    FieldDescription item{.entityFormField = MenuFormField("Item"), .eName = "Item", .eValue = Json("AS100"),
                          .isReadOnly = true, .formName = "transactions"};
    TextFieldState itemState(item);
    itemState.update(item, false);
    // The empty outcome rules out both the organisation message and a text that would clear the
    // control.
    EXPECT_EQ(
        applyFieldEdit(FieldEditParts::of(test::session()), itemState.leave("AS100"), {top, top}),
        FieldEditOutcome{});
    EXPECT_EQ(*top->formData, (Json{{"Item", "AS100"}}));
    EXPECT_TRUE(top->changedData->empty());
}

}  // namespace
}  // namespace plexar
