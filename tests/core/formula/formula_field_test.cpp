/*
 * Evaluates formula texts against small in-memory forms and compares the text that comes back,
 * along with what the formula wrote into the forms. The helpers build a form or a document with
 * lines, run a formula as on print or on change, and fold the result into one comparable value. On
 * print the formula only reads; on change its assignments land in the field text, the form data
 * and the changed data. The cases go from plain arithmetic through references and line aggregates
 * to targets in other forms.
 */
#include "formula/formula_field.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "session/default_value_tokens.h"
#include "session/session.h"
#include "support/test_services.h"

namespace plexar {
namespace {

// A form whose fields show the given texts; formData starts empty unless given.
FormHeaderPtr formWithFields(std::vector<std::pair<std::string, std::string>> shown,
                             Json formData = Json::object())
{
    // Fields keep the order given, and the tests below reach them by position in formFields.
    auto form = std::make_shared<FormHeader>();
    form->formData = std::move(formData);
    for (auto& [name, text] : shown)
        form->formFields->push_back(MenuFormField(name, {.textEditingController = text}));
    return form;
}

// A document with the given lines and no fields. The entity path matters for on-change runs with
// prefixed targets, which fail on a top-level form that has none.
FormHeaderPtr documentWithLines(std::vector<FormHeaderPtr> lines, std::string entityPath = "orders")
{
    auto document = formWithFields({});
    document->entityDefinition =
        std::make_shared<EntityDefinition>(EntityDefinition::noParams({.entityPath = entityPath}));
    *document->formLines = std::move(lines);
    return document;
}

// What a formula gives, for comparing: its text, none, or kFailed when it fails.
constexpr const char* kFailed = "<failed>";

// Keeps three outcomes apart: a failure becomes kFailed, an absent value stays nullopt, and a text
// is passed on. The text "null" is therefore not the same as no value.
std::optional<std::string> outcomeOf(const Result<std::optional<std::string>>& result)
{
    return result ? *result : std::optional<std::string>(kFailed);
}

// Runs the formula on print. Without a form there is nothing for a reference or an aggregate to
// read.
std::optional<std::string> printed(const std::string& formula, FormHeaderPtr form = nullptr)
{
    return outcomeOf(
        FormulaField{.formula = formula}.getValueFromFieldFormula(TokenSources::of(test::session()), FormAction::onPrint, form));
}

// Runs the formula on change, where assignments are written into the form, so callers look at the
// form afterwards as well as at the returned text.
std::optional<std::string> changed(const std::string& formula, FormHeaderPtr form,
                                   FormHeaderPtr topLevel = nullptr)
{
    return outcomeOf(FormulaField{.formula = formula}.getValueFromFieldFormula(TokenSources::of(test::session()), FormAction::onChange,
                                                                               form, topLevel));
}

class FormulaFieldTest : public ::testing::Test {
protected:
};

// Computed numbers print as doubles, so 2+3 gives "5.0", while a bare "0" is what remains when no
// usable operand is found. A lone operand of "-" comes out negated on whichever side it stands:
// both "-5" and "5-" give "-5.0". Assignments come back as a map text such as "{x: 5.0}".
TEST_F(FormulaFieldTest, NumberFormulasFollowTheLanguagesOwnRules)
{
    // Sections are separated by "|" and the parts of a section by ";". With the ON_CHANGE section
    // last, its prefix is not taken off on print but stays in the target name, which is why
    // "ON_CHANGE:x" shows up in an expected map.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"2+3", "5.0"},
        {"10-4-1", "5.0"},
        {"2*3*4", "24.0"},
        {"7/2", "3.5"},
        {"2*3+4", "4.0"},          // split at "+" only: 2*3 is no operand
        {"(2*3)+4", "10.0"},
        {"(1+2)*(3+4)", "21.0"},
        {"(1-5)*2", "0"},          // -4.0*2 splits at "-"
        {"-5", "-5.0"},
        {"5-", "-5.0"},
        {"1;2;3", "6.0"},          // running total
        {"4/2;", "2.0"},
        {"x=2+3", "{x: 5.0}"},
        {"x=1;y=2=9;x=3", "{x: 3.0, y: 2.0}"},  // first position, last value; text after a second "=" ignored
        {"4/2|", "null"},          // the last section decides, and it is empty
        {"ON_CHANGE:x=1|ON_PRINT:4/2", "2.0"},
        {"ON_PRINT:4/2|ON_CHANGE:x=1", "{ON_CHANGE:x: 1.0}"},
        {"1/0", "Infinity"},
        {"0/0", "NaN"},
        {"(1/0)+1", "Infinity"},   // a number text read back
        {"1000000000000000000000+0", "1e+21"},
        {"0.0000001+0", "1e-7"},
        {"0.1+0.2", "0.30000000000000004"},  // no rounding
        {"abc", "0"},
        {"(2", "0"},               // no ")": an operand that is no number
        {"SUM 2", "0"},            // no document, no lines
        {"sum 2", "0"},
        {"QV_USER_ID+0", "1.0"},
        {"QV_UNKNOWN+1", "1.0"},
        {"QV_EBS_USERNAME", "OPERATIONS"},
        // failures: the failure, never an exception
        {"2)(", kFailed},     // "(" with no ")" after it
        {"x=QV_EBS_USERNAME;y=5", kFailed},  // a number after a text in the total
        {"QV_EBS_USERNAME-", kFailed},       // a text next to a missing operand of "-"
        {"QV_EBS_USERNAME++2", kFailed},     // a text running value
        {"{{}}", kFailed},
    };
    for (const auto& [formula, expected] : cases)
        EXPECT_EQ(printed(formula), expected) << formula;
}

// Duplicating needs an ON_COPY section: without one the result is an empty text, and with an empty
// one it is "null". Saving evaluates nothing here and also gives "null".
TEST_F(FormulaFieldTest, SectionsRunByOccasion)
{
    const auto run = [](FormAction action, std::string formula) {
        return outcomeOf(FormulaField{.formula = std::move(formula)}.getValueFromFieldFormula(TokenSources::of(test::session()), action));
    };
    EXPECT_EQ(run(FormAction::onDuplicate, "2+3"), "");
    EXPECT_EQ(run(FormAction::onDuplicate, "ON_COPY:QV_USER_ID"), "1.0");
    EXPECT_EQ(run(FormAction::onDuplicate, "ON_COPY:"), "null");
    EXPECT_EQ(run(FormAction::print, "ON_PRINT:4/2"), "2.0");
    EXPECT_EQ(run(FormAction::save, "2+3"), "null");

    // A field with no formula at all gives no value, whereas an empty formula gives the text
    // "null".
    MenuFormField field("total");
    EXPECT_EQ(*FormulaField{.menuFormField = field}.getValueFromFieldFormula(TokenSources::of(test::session()), FormAction::onPrint),
              std::nullopt);
    field.fieldFormula = "";
    EXPECT_EQ(*FormulaField{.menuFormField = field}.getValueFromFieldFormula(TokenSources::of(test::session()), FormAction::onPrint),
              "null");
    field.fieldFormula = "3*3";
    // The text "NULL" counts as no formula of its own, so the field's 3*3 is used and gives "9.0".
    const FormulaField withNullFormula{.menuFormField = field, .formula = "NULL"};
    EXPECT_EQ(*FormulaField(withNullFormula).getValueFromFieldFormula(TokenSources::of(test::session()), FormAction::onPrint), "9.0");
}

// The field qty can be read, so the missing parent form is the only reason left. The message holds
// the whole formula first and then the reference that could not be resolved.
TEST_F(FormulaFieldTest, AFailureNamesTheFormulaAndWhyItFailed)
{
    const auto failed = FormulaField{.formula = "{{qty}}*{{Order.rate}}"}.getValueFromFieldFormula(
        TokenSources::of(test::session()), FormAction::onPrint, formWithFields({{"qty", "2"}}));
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error(), "The formula {{qty}}*{{Order.rate}} failed: no parent form for {{Order.rate}}");
}

TEST_F(FormulaFieldTest, ReferencesReadFieldsThenChangesThenData)
{
    // The names show the lookup: "c" has an empty field text and an empty change, so its 8 comes
    // from formData; "d" has no field and is found there as "vvD" with 5. Together {{c}}+{{d}}
    // gives 13.0.
    auto form = formWithFields({{"a", "2"}, {"b", ""}, {"no", "17"}, {"vvRate", "4"}, {"c", ""}},
                               {{"c", "8"}, {"vvD", "5"}});
    (*form->changedData)["c"] = "";  // an empty change falls through to formData
    // An empty field is a missing operand, and the operator decides what that means: with a = 2
    // and b empty, "+" gives 2.0, "-" gives -2.0 and "*" gives 0.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"{{a}}+{{b}}", "2.0"},
        {"{{a}}-{{b}}", "-2.0"},
        {"{{a}}*{{b}}", "0"},
        {"{{ a }}*{{rate}}", "8.0"},  // the vv form of a name
        {"{{c}}+{{d}}", "13.0"},
        {"Order {{no}}", "Order  17"},
        {"Order {{missing}}", "Order  null"},
        {"{{a}}+Order {{no}}", "2.0"},  // text joining is for the first operand only
    };
    for (const auto& [formula, expected] : cases)
        EXPECT_EQ(printed(formula, form), expected) << formula;
}

// A dotted reference needs parentFormCopy, and its first part must be the parent's name. No parent
// at all is a failure, but a name that does not match, or one with three parts, is merely a
// missing operand and turns the product into 0.
TEST_F(FormulaFieldTest, ParentReferencesNeedTheParentForm)
{
    auto parent = formWithFields({{"rate", "3"}});
    parent->name = "Order";
    auto line = formWithFields({{"qty", "2"}});
    EXPECT_EQ(printed("{{qty}}*{{Order.rate}}", line), kFailed);

    // With the parent set, 2 from the line times 3 from the parent gives 6.0.
    line->parentFormCopy = parent;
    EXPECT_EQ(printed("{{qty}}*{{Order.rate}}", line), "6.0");
    EXPECT_EQ(printed("{{qty}}*{{Other.rate}}", line), "0");
    EXPECT_EQ(printed("{{qty}}*{{a.b.c}}", line), "0");
}

// The expression is evaluated once per line and added up: three lines make SUM 2 equal 6.0, and
// Sum {{qty}}*2 is 4 + 6 + 2 = 12.0. COUNT counts lines whatever they hold, so the amount "x" is
// counted although it makes SUM fail.
TEST_F(FormulaFieldTest, AggregatesRunOverTheLinesOfTheTopLevelDocument)
{
    auto document = documentWithLines({formWithFields({{"amount", "1.5"}, {"qty", "2"}}),
                                       formWithFields({{"amount", "2"}, {"qty", "3"}}),
                                       formWithFields({{"amount", "x"}, {"qty", "1"}})});
    // Only the document has this field. The grouped SUM below adds it on each line: 12 + 13 + 11 =
    // 36.0.
    document->formFields->push_back(MenuFormField("factor", {.textEditingController = "10"}));
    EXPECT_EQ(printed("SUM 2", document), "6.0");
    EXPECT_EQ(printed("COUNT 1", document), "3");
    EXPECT_EQ(printed("COUNT {{amount}}", document), "3");
    EXPECT_EQ(printed("Sum {{qty}}*2", document), "12.0");
    // after a group the rest is read in the own form, not the line
    EXPECT_EQ(printed("SUM ({{qty}})+{{factor}}", document), "36.0");
    EXPECT_EQ(printed("SUM {{amount}}", document), kFailed);  // a line holding a text
}

// Each field's text contains a reference to the field itself, so replacing the reference yields
// the same group again and the expansion can never finish by itself. The evaluation has to give up
// with a failure instead of looping.
TEST_F(FormulaFieldTest, FieldValuesThatRebuildTheirGroupEndWithoutAValue)
{
    auto form = formWithFields({{"a", "({{a}})"}, {"s", "SUM ({{s}})"}});
    auto document = documentWithLines({form});
    EXPECT_EQ(printed("({{a}})", form), kFailed);
    EXPECT_EQ(printed("SUM ({{s}})", document), kFailed);
}

// The target "total" finds the field vvTotal, and the data is written under the field's own name,
// not the one in the formula. Here 3 * 2.5 puts "7.5" into the text, formData and changedData and
// sets the changed flag.
TEST_F(FormulaFieldTest, OnChangeWritesAssignmentsIntoTheForm)
{
    auto form = formWithFields({{"qty", "3"}, {"price", "2.5"}, {"vvTotal", ""}, {"value", ""}});
    EXPECT_EQ(changed("total={{qty}}*{{price}}", form), "{total: 7.5}");
    const MenuFormField& total = (*form->formFields)[2];
    EXPECT_EQ(total.textEditingController, "7.5");
    EXPECT_TRUE(total.isValueChanged);
    EXPECT_EQ((*form->formData)["vvTotal"], "7.5");
    EXPECT_EQ((*form->changedData)["vvTotal"], "7.5");

    // a blank before "=" makes another target; a section without target fills "value"
    auto untouched = formWithFields({{"qty", "3"}, {"price", "2.5"}, {"total", "1"}});
    changed("total = {{qty}}*{{price}}", untouched);
    EXPECT_EQ((*untouched->formFields)[2].textEditingController, "1");
    EXPECT_FALSE((*untouched->formFields)[2].isValueChanged);

    // Without a target the result is the plain number, 3 + 1 = 4.0, and it goes into the field
    // called "value".
    EXPECT_EQ(changed("{{qty}}+1", form), "4.0");
    EXPECT_EQ((*form->formFields)[3].textEditingController, "4.0");

    // on print nothing is written
    printed("qty=9", form);
    EXPECT_EQ((*form->formFields)[0].textEditingController, "3");
}

// Assignments are written at the end of their section, not part by part: in "a=5;b={{a}}" b still
// gets the old 1.0.
TEST_F(FormulaFieldTest, LaterSectionsSeeEarlierAssignmentsAndAFailureKeepsThem)
{
    auto form = formWithFields({{"a", "1"}, {"b", ""}});
    EXPECT_EQ(changed("a=5;b={{a}}", form), "{a: 5.0, b: 1.0}");  // same section: old value
    // The next run reads the 5.0 written before, so b becomes 10.0. The second section then fails,
    // which neither undoes b nor lets the third section set a to 0.
    EXPECT_EQ(changed("b={{a}}*2|2)(|a=0", form), kFailed);
    EXPECT_EQ((*form->formFields)[1].textEditingController, "10.0");
    EXPECT_EQ((*form->formFields)[0].textEditingController, "5.0");  // not reached
}

// The part before the dot picks the form, without regard to case: a key of childForms, or the
// entity path of the document itself. Compound operators start from the present value, so 3 *= 2
// gives 6.0 and 1 += 4 gives 5.0.
TEST_F(FormulaFieldTest, PrefixedTargetsReachTheDocumentChildFormsAndOpenForms)
{
    auto line1 = formWithFields({{"amount", "3"}});
    // This text is no number, so the product falls back to "0" and is still written as a change.
    auto line2 = formWithFields({{"vvAmount", "abc"}});
    auto lines = documentWithLines({line1, line2}, "lines");
    lines->formFields->clear();
    auto items = std::make_shared<FormHeader>();
    // Rows kept as plain JSON instead of lines. The 7 is no object and gets replaced by one
    // holding only the target, with "0" because there was no value to add to.
    items->formData = Json{{"items", Json::array({{{"qty", "1"}, {"x", 1}}, 7})}};
    items->entityDefinition = std::make_shared<EntityDefinition>(EntityDefinition::noParams(
        {.formFields = std::make_shared<std::vector<MenuFormField>>(
             std::vector<MenuFormField>{MenuFormField("qty")})}));
    // Neither fields nor rows: the target is a key of formData itself, and 2 - 1 is also recorded
    // in changedData.
    auto flat = std::make_shared<FormHeader>();
    flat->formData = Json{{"amount", "2"}, {"other", "1"}};

    auto document = formWithFields({{"vvTotal", "1"}});
    document->entityDefinition =
        std::make_shared<EntityDefinition>(EntityDefinition::noParams({.entityPath = "Orders"}));
    (*document->childForms)["Lines"] = lines;
    (*document->childForms)["items"] = items;
    (*document->childForms)["flat"] = flat;

    changed("Lines.amount*=2;orders.total+=4;ITEMS.qty+=1;flat.amount-=1", document);
    EXPECT_EQ((*line1->formFields)[0].textEditingController, "6.0");
    EXPECT_EQ((*line2->formFields)[0].textEditingController, "0");
    EXPECT_EQ((*line2->changedData)["vvAmount"], "0");
    EXPECT_EQ((*document->formFields)[0].textEditingController, "5.0");
    EXPECT_EQ((*items->formData)["items"],
              Json::parse(R"([{"qty": "2.0", "x": 1}, {"qty": "0"}])"));
    // Changes to JSON rows go into formData only, unlike those to a flat form.
    EXPECT_TRUE(items->changedData->empty());
    EXPECT_EQ(*flat->formData, (Json{{"amount", "1.0"}, {"other", "1"}}));
    EXPECT_EQ((*flat->changedData)["amount"], "1.0");

    // no top-level document: the open forms, by key, entity path or name
    auto open = formWithFields({{"vvStatus", ""}});
    open->name = "Receipt";
    open->entityDefinition =
        std::make_shared<EntityDefinition>(EntityDefinition::noParams({.entityPath = "receipts"}));
    const OpenForms openForms{{"tab 1", open}};
    // The formula keeps a pointer to openForms, which therefore has to outlive it. "receipt"
    // matches the form's name here, not its key "tab 1" or its path "receipts".
    FormulaField toOpenForm{.openForms = &openForms, .formula = "receipt.status=4"};
    EXPECT_TRUE(toOpenForm.getValueFromFieldFormula(TokenSources::of(test::session()), FormAction::onChange));
    EXPECT_EQ((*open->formFields)[0].textEditingController, "4.0");

    // a top-level form without entity path cannot take prefixed targets
    EXPECT_EQ(changed("Lines.amount=1", formWithFields({})), kFailed);
}

}  // namespace
}  // namespace plexar
