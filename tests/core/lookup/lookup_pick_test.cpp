/*
 * Checks what happens to a form record when a row is picked in a lookup dialog. pickedValueOf
 * first reduces the dialog's result to a code, a whole row or nothing; applyLookupPick then writes
 * the value into the field, runs the field's formula and fills further fields from the row. The
 * copying step, copyPickedRow, is also tested alone, with the names that copyNamesOf derives from
 * the field's label setting. The tests look at both places where a record keeps a value, the text
 * of the form field and the entry in formData, since the two must agree after a pick.
 */
#include "lookup/lookup_pick.h"

#include <gtest/gtest.h>

#include "lookup/lookup_names.h"
#include "lookup/picked_row_copy.h"
#include "session/session.h"
#include "support/editable.h"
#include "support/test_services.h"

namespace plexar {
namespace {

class LookupPickTest : public ::testing::Test {
protected:
    std::shared_ptr<PageState> page = std::make_shared<PageState>();  // of the form screen

    // A calendar field and the fields a pick may fill; the key and the not-copied field
    // hold values of their own.
    static FormHeaderPtr record()
    {
        // Just calendar and id have an entry in formData; the other fields start with a text
        // alone, so a test can see which entries a pick adds.
        auto document = FormHeader::withData(Json{{"calendar", "OLD"}, {"id", "7"}});
        auto& fields = *document->formFields;
        fields.push_back(MenuFormField("calendar", {.textEditingController = "OLD"}));
        fields.push_back(MenuFormField("vvCalendarName", {.textEditingController = ""}));
        fields.push_back(MenuFormField("description", {.textEditingController = "keep?"}));
        fields.push_back(MenuFormField("shipTo", {.textEditingController = "S0"}));
        fields.push_back(MenuFormField("id", {.isPrimaryKey = true, .textEditingController = "7"}));
        fields.push_back(MenuFormField("note", {.isNotCopied = true, .textEditingController = "mine"}));
        return document;
    }

    // The reference points into the document's own field list, so use it before anything is added
    // to that list.
    static const MenuFormField& field(const FormHeader& document, const std::string& name)
    {
        for (const MenuFormField& each : *document.formFields)
            if (each.name == name)
                return each;
        // A misspelt or missing field name ends the test here with that name instead of comparing
        // a wrong field.
        throw std::out_of_range(name);
    }

    static std::string textOf(const FormHeader& document, const std::string& name)
    {
        // The marker keeps a field without a text apart from one whose text is empty, which
        // matters where a pick is expected to empty a field.
        return field(document, name).textEditingController.value_or("<none>");
    }
};

TEST_F(LookupPickTest, CopyNamesFillTheirFieldsAndEmptyThoseTheRowLacks)
{
    auto document = record();
    const MenuFormField picking("calendar", {.selectPathCodeFieldLabel = "calendarName|description|id|note"});
    // The row offers both calendarName and vvCalendarName with different texts, to show which
    // column fills the vvCalendarName field. It also carries values for the key and the not-copied
    // field, which must both be refused.
    const Json row = {{"calendarName", "Fiscal"}, {"vvCalendarName", "shown"}, {"id", 99}, {"note", "theirs"}};
    copyPickedRow(*document, picking, row, copyNamesOf(*picking.selectPathCodeFieldLabel, row), *page);

    EXPECT_EQ(textOf(*document, "vvCalendarName"), "Fiscal");  // the plain-form column first
    EXPECT_EQ(textOf(*document, "description"), "");           // missing from the row: emptied
    EXPECT_TRUE(field(*document, "description").isValueChanged);
    EXPECT_EQ(textOf(*document, "id"), "7");                   // a key keeps its value
    EXPECT_EQ(textOf(*document, "note"), "mine");              // so does a field not copied
    EXPECT_EQ(textOf(*document, "shipTo"), "S0");              // not named: untouched
    // Two entries are added, one for each field written, and the emptied description is stored as
    // an empty text. The id entry stays "7" although the row holds 99, and note gets no entry.
    EXPECT_EQ(*document->formData, (Json{{"calendar", "OLD"}, {"id", "7"}, {"vvCalendarName", "Fiscal"},
                                         {"description", ""}}));
}

TEST_F(LookupPickTest, AMappingChangesOnlyItsTarget)
{
    struct Case {
        Json row;
        std::string shipTo;
    };
    // The target's own name in the row wins, then its vv form, then the mapped column. So
    // addressCode A1 is used in the first case, gives way to V in the second, and both give way to
    // P in the third.
    const std::vector<Case> cases = {
        {{{"addressCode", "A1"}, {"calendarName", "x"}}, "A1"},
        {{{"addressCode", "A1"}, {"vvShipTo", "V"}}, "V"},
        {{{"addressCode", "A1"}, {"shipTo", "P"}, {"vvShipTo", "V"}}, "P"},
    };
    for (const Case& c : cases) {
        // A new record for each case, so that a shipTo filled by the case before cannot make this
        // one pass.
        auto document = record();
        const MenuFormField picking("calendar", {.selectPathCodeFieldLabel = "calendarName",
                                                 .selectOtherFieldMappings = Json{{"shipTo", "addressCode"}}});
        copyPickedRow(*document, picking, c.row, copyNamesOf("calendarName", c.row), *page);
        EXPECT_EQ(textOf(*document, "shipTo"), c.shipTo) << c.row;
        // The first row does hold a calendarName, yet it is not copied: with a mapping present,
        // the names from the label setting fill nothing.
        EXPECT_EQ(textOf(*document, "vvCalendarName"), "") << c.row;
        EXPECT_FALSE(field(*document, "vvCalendarName").isValueChanged);
    }
}

TEST_F(LookupPickTest, RemoveAllEmptiesEveryFieldButTheKeysAndAddsTheDefinitionsMissingFields)
{
    auto document = record();
    document->entityDefinition = std::make_shared<EntityDefinition>();
    // The definition gets the record's fields plus extra, which the form itself lacks, so that
    // there is one field to add.
    test::editable(document->entityDefinition).formFields = test::appended(
        SharedList<MenuFormField>(document->formFields), MenuFormField("extra", {.textEditingController = "E"}));
    const MenuFormField picking("calendar", {.selectPathCodeFieldLabel = "QV_REMOVE_ALL"});
    copyPickedRow(*document, picking, Json{{"calendar", "C"}}, copyNamesOf("QV_REMOVE_ALL", Json::object()), *page);

    EXPECT_EQ(textOf(*document, "shipTo"), "");
    // The not-copied mark protects a field from being filled by a row, but not from this emptying;
    // the key alone keeps its value.
    EXPECT_EQ(textOf(*document, "note"), "");
    EXPECT_EQ(textOf(*document, "id"), "7");
    // The added field arrives with the definition's text and is not emptied along with the others.
    EXPECT_EQ(textOf(*document, "extra"), "E");
    EXPECT_EQ(page->isFormRefreshed, FormRefreshStatus::refresh);
}

TEST_F(LookupPickTest, APickWritesTheCodeThenRunsTheFormulaOnceOnTheNewValue)
{
    auto document = record();
    // The formula reads count and writes both fields, so each needs a form field and a starting
    // number in formData.
    for (const char* name : {"count", "doubled"}) {
        (*document->formData)[name] = "0";
        document->formFields->push_back(MenuFormField(name, {.textEditingController = "0"}));
    }
    // The formula counts its runs and doubles the calendar it sees.
    MenuFormField calendar("calendar", {.fieldFormula = "count={{count}}+1;doubled={{calendar}}*2",
                                        .selectPathCodeFieldName = "code",
                                        .selectPathCodeFieldLabel = "calendarName",
                                        .textEditingController = "1"});
    (*document->formFields)[0] = calendar;

    const Json row = {{"code", "5"}, {"calendarName", "Fiscal"}};
    const auto picked = pickedValueOf(row, calendar);
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->value, "5");
    // The edit still carries the text from before the pick, "1"; the picked value is passed beside
    // it and must replace it in the outcome.
    const FieldEdit leave{.fieldName = "calendar", .definition = calendar, .text = "1"};
    const FieldEditOutcome outcome = applyLookupPick(FieldEditParts::of(test::session()), {leave, *picked},
                                                     {.formHeader = document, .topLevelFormHeader = document, .page = page});

    EXPECT_EQ(outcome.text, "5");
    EXPECT_EQ((*document->formData)["calendar"], "5");
    EXPECT_EQ((*document->changedData)["calendar"], "5");
    EXPECT_EQ(textOf(*document, "calendar"), "5");
    // 5 * 2 gives 10.0, so the formula ran after the code was written; the earlier text 1 would
    // have given 2.0.
    EXPECT_EQ((*document->formData)["doubled"], "10.0");
    // Starting from 0, one run gives 1.0 and a second run would give 2.0.
    EXPECT_EQ((*document->formData)["count"], "1.0");
    EXPECT_EQ(textOf(*document, "vvCalendarName"), "Fiscal");
    // The list holds the field filled from the row and leaves out count and doubled, which the
    // formula changed, as well as calendar, whose text is in outcome.text.
    EXPECT_EQ(outcome.otherTexts, (std::vector<std::pair<std::string, std::string>>{{"vvCalendarName", "Fiscal"}}))
        << "the field the pick filled, for the screen to show";
}

TEST_F(LookupPickTest, AReadOnlyLookupFieldIsFilledByItsPick)
{
    auto document = record();
    const MenuFormField calendar("calendar", {.selectPathCodeFieldName = "code", .textEditingController = "OLD"});
    // The readOnly flag does not stop a pick: the value must still reach formData and the field
    // must count as changed.
    const FieldEdit leave{.fieldName = "calendar", .definition = calendar, .text = "OLD", .readOnly = true};
    applyLookupPick(FieldEditParts::of(test::session()),
                    {leave, *pickedValueOf(Json{{"code", "NEW"}}, calendar)},
                    {.formHeader = document, .topLevelFormHeader = document, .page = page});
    EXPECT_EQ((*document->formData)["calendar"], "NEW");
    EXPECT_TRUE(field(*document, "calendar").isValueChanged);
}

TEST_F(LookupPickTest, TheDialogResultGivesTheCodeTheRowOrNothing)
{
    const MenuFormField coded("item", {.selectPathCodeFieldName = "code"});
    // Three results count as no pick: the no-action marker as the whole result, a null result, and
    // the marker in the code column of a row.
    EXPECT_FALSE(pickedValueOf(Json(kNoUserActionIsSelected), coded));
    EXPECT_FALSE(pickedValueOf(Json(), coded));
    EXPECT_FALSE(pickedValueOf(Json{{"code", kNoUserActionIsSelected}}, coded));
    const auto withoutCode = pickedValueOf(Json{{"name", "n"}}, coded);
    ASSERT_TRUE(withoutCode);
    // A row that lacks the code column is still a pick. Its value is the whole row, which has no
    // text to put into the field, so callers must be ready for an absent text().
    EXPECT_EQ(withoutCode->value, (Json{{"name", "n"}}));
    EXPECT_FALSE(withoutCode->text());
    EXPECT_EQ(pickedValueOf(Json{{"code", 12}}, coded)->text(), "12");
    // Without a field definition there is no code column to look for, and a plain text is taken as
    // it is.
    EXPECT_EQ(pickedValueOf(Json("plain"), std::nullopt)->text(), "plain");
}

}  // namespace
}  // namespace plexar
