// The simple step form: steps of the required fields, the marks, Next and Previous, and
// the controls and menu of the closing row.
#include "form_model/step_form.h"

#include <gtest/gtest.h>

namespace plexar {
namespace {

// The number in a title counts the required fields, not the positions in the form: field 2 is the
// first required one and becomes step 1.
TEST(StepFormTest, OneStepPerRequiredFieldInOrder)
{
    std::vector<MenuFormField> fields;
    for (int f = 0; f < 10; ++f)
        fields.push_back(MenuFormField("field" + std::to_string(f), {.label = "Field " + std::to_string(f)}));
    // Marked out of order on purpose of the check: the steps must come out as 2, 4, 7 all the
    // same.
    for (int f : {7, 2, 4})
        fields[static_cast<std::size_t>(f)].isRequired = true;
    // An explicit false next to the fields that leave isRequired unset; neither kind gets a step.
    fields[5].isRequired = false;
    EXPECT_EQ(StepForm::stepTitles(fields), (std::vector<std::string>{"Step 1 Field 2", "Step 2 Field 4",
                                                                      "Step 3 Field 7"}));
    EXPECT_TRUE(StepForm::stepTitles({MenuFormField("optional")}).empty());
}

TEST(StepFormTest, ARecordHasStepsOnlyWhenAFieldControlIsRequired)
{
    // Builds a layout of one row whose first cell is empty, so the search has to pass over a
    // missing cell before it reaches the field.
    const auto layoutOf = [](std::optional<bool> required, CellLayout::Kind kind) {
        MenuFormField field("name");
        field.isRequired = required;
        CellLayout cell;
        cell.kind = kind;
        cell.description.entityFormField = field;
        LineRowLayout row;
        row.cells = {std::nullopt, cell};
        LineTableLayout layout;
        layout.rows.push_back(row);
        return layout;
    };
    EXPECT_TRUE(StepForm::hasSteps(layoutOf(true, CellLayout::Kind::control)));
    EXPECT_FALSE(StepForm::hasSteps(layoutOf(false, CellLayout::Kind::control)));
    EXPECT_FALSE(StepForm::hasSteps(layoutOf(std::nullopt, CellLayout::Kind::control)));
    EXPECT_FALSE(StepForm::hasSteps(layoutOf(true, CellLayout::Kind::links)));
    EXPECT_FALSE(StepForm::hasSteps(LineTableLayout{}));
}

// Step indexes run from 0 to kSteps - 1, and kSteps itself is the closing save row. With three
// steps, next(2, 3) gives 3, where steps 0 to 2 are done and mark 3 is save.
TEST(StepFormTest, NextFromTheLastStepReachesTheSaveRowAndMarksEveryStepDone)
{
    constexpr std::size_t kSteps = 3;
    const std::size_t onSave = StepForm::next(2, kSteps);
    EXPECT_EQ(onSave, 3u);
    for (std::size_t step = 0; step < kSteps; ++step)
        EXPECT_EQ(StepForm::markOf(step, onSave, kSteps), StepMark::done);
    EXPECT_EQ(StepForm::markOf(kSteps, onSave, kSteps), StepMark::save);
    EXPECT_EQ(StepForm::markOf(1, 1, kSteps), StepMark::current);
    EXPECT_EQ(StepForm::markOf(2, 1, kSteps), StepMark::pending);
    // Previous stops at the first step instead of wrapping below zero, which matters for an
    // unsigned index.
    EXPECT_EQ(StepForm::previous(0), 0u);
    EXPECT_EQ(StepForm::previous(2), 1u);
    // An index beyond the save row, here 6 with three steps, starts over at 0.
    EXPECT_EQ(StepForm::next(2 * kSteps, kSteps), 0u);
}

TEST(StepFormTest, RowControlsAndMenu)
{
    struct Case {
        std::size_t index, count;
        bool previous, next;
    };
    // A lone row has neither control, the first of three only next, the last of three only
    // previous.
    for (const Case& c : {Case{0, 1, false, false}, Case{0, 3, false, true}, Case{2, 3, true, false}}) {
        EXPECT_EQ(StepForm::previousRowEnabled(c.index), c.previous) << c.index << "/" << c.count;
        EXPECT_EQ(StepForm::nextRowEnabled(c.index, c.count), c.next) << c.index << "/" << c.count;
    }
    // Labels count from 1, while the value behind each entry is the row index from 0.
    const std::vector<StepRowMenuEntry> rows = {{"View Row No 1", 0}, {"View Row No 2", 1}, {"View Row No 3", 2}};
    EXPECT_EQ(StepForm::rowMenu(3, true), rows);
    auto full = StepForm::rowMenu(3, false);
    // Passing false puts the add and duplicate entries ahead of the three rows, which makes five.
    ASSERT_EQ(full.size(), 5u);
    EXPECT_EQ(full[0], (StepRowMenuEntry{"Add New Row", StepForm::kAddRow}));
    EXPECT_EQ(full[1], (StepRowMenuEntry{"Duplicate Row", StepForm::kDuplicateRow}));
}

}  // namespace
}  // namespace plexar
