/*
 * Derives the steps of the step form from the required flags of a row's fields, and computes
 * titles, marks, moves and menu entries from plain positions. It keeps no state: the caller holds
 * the current step and row and passes them in.
 */
#include "form_model/step_form.h"

#include "session/session.h"
#include "util/identifier_labels.h"
#include "util/text_basics.h"

namespace plexar {

std::vector<std::size_t> StepForm::requiredPositions(const std::vector<MenuFormField>& fields)
{
    std::vector<std::size_t> positions;
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].isRequired.value_or(false))
            positions.push_back(i);
    return positions;
}

// The pointers lead into `row`, so they hold only while the row lives and its cells are not
// changed.
std::vector<const CellLayout*> StepForm::controlCells(const LineRowLayout& row)
{
    std::vector<const CellLayout*> cells;
    for (const auto& cell : row.cells)
        if (cell && cell->kind == CellLayout::Kind::control && cell->description.entityFormField)
            cells.push_back(&*cell);
    return cells;
}

bool StepForm::hasSteps(const LineTableLayout& layout)
{
    if (layout.rows.empty())
        return false;
    // Only the first row is examined; a required control in a later row does not count.
    for (const CellLayout* cell : controlCells(layout.rows.front()))
        if (cell->description.entityFormField->isRequired.value_or(false))
            return true;
    return false;
}

std::vector<std::string> StepForm::stepTitles(const std::vector<MenuFormField>& fields)
{
    std::vector<std::string> titles;
    for (std::size_t position : requiredPositions(fields)) {
        const MenuFormField& field = fields[position];
        const std::string label = field.label.value_or(getCapitalWords(field.name).value_or(field.name));
        // Numbered by the titles made so far, not by field position: required fields at positions
        // 1 and 4 become "Step 1" and "Step 2".
        titles.push_back("Step " + std::to_string(titles.size() + 1) + " " + std::string(trimText(label)));
    }
    return titles;
}

StepMark StepForm::markOf(std::size_t position, std::size_t currentStep, std::size_t stepCount)
{
    // Tested first, so the closing row stays save even when it is the current step: with 3 steps,
    // position 3 is save whatever currentStep is.
    if (position == stepCount)
        return StepMark::save;
    if (position == currentStep)
        return StepMark::current;
    return position < currentStep ? StepMark::done : StepMark::pending;
}

std::size_t StepForm::next(std::size_t currentStep, std::size_t stepCount)
{
    // The stepper's rows are a header and a body per step and the closing row.
    const std::size_t lastRow = 2 * stepCount;
    return currentStep < lastRow ? currentStep + 1 : 0;
}

std::size_t StepForm::previous(std::size_t currentStep)
{
    return currentStep > 0 ? currentStep - 1 : 0;
}

std::vector<StepRowMenuEntry> StepForm::rowMenu(std::size_t rowCount, bool hideRowActions)
{
    std::vector<StepRowMenuEntry> entries;
    if (!hideRowActions) {
        entries.push_back({"Add New Row", kAddRow});
        entries.push_back({"Duplicate Row", kDuplicateRow});
    }
    // Labels count from 1 and values from 0, so "View Row No 3" carries 2 and no row collides with
    // the negative add and duplicate values.
    for (std::size_t k = 1; k <= rowCount; ++k)
        entries.push_back({"View Row No " + std::to_string(k), static_cast<int>(k - 1)});
    return entries;
}

}  // namespace plexar
