#pragma once
// The decisions of the simple step form: one step per required field of the current row,
// a closing Save row after them, which step is current after Next and Previous, the mark
// of each step, and the controls and menu that move between the rows of a collection.
#include <cstddef>
#include <string>
#include <vector>

#include "definition/menu_form_field.h"
#include "form_model/line_table_layout.h"

namespace plexar {

enum class StepMark { save, current, done, pending };

// An entry of the closing row's menu: -1 adds a row, -2 duplicates it, 0 or more shows
// the row at that position.
struct StepRowMenuEntry {
    std::string label;
    int value;

    bool operator==(const StepRowMenuEntry&) const = default;
};

class StepForm final {
public:
    StepForm() = delete;

    static constexpr int kAddRow = -1;
    static constexpr int kDuplicateRow = -2;

    // "Step <k> <label>" for each required field, in order; the field list is the row's
    // own when it has one, else its definition's.
    static std::vector<std::string> stepTitles(const std::vector<MenuFormField>& fields);
    // The positions in `fields` of the required ones, in order.
    static std::vector<std::size_t> requiredPositions(const std::vector<MenuFormField>& fields);
    // The cells of a row the step form can walk: its field controls, in order.
    static std::vector<const CellLayout*> controlCells(const LineRowLayout& row);
    // Whether the first row of the layout has a step to walk (a required field control).
    static bool hasSteps(const LineTableLayout& layout);

    // `stepCount` field steps are followed by the closing row at position `stepCount`.
    static StepMark markOf(std::size_t position, std::size_t currentStep, std::size_t stepCount);
    // Next moves on one step and wraps to the first after the closing row; Previous moves
    // back one and stops at the first.
    static std::size_t next(std::size_t currentStep, std::size_t stepCount);
    static std::size_t previous(std::size_t currentStep);

    static bool previousRowEnabled(std::size_t rowIndex) { return rowIndex >= 1; }
    static bool nextRowEnabled(std::size_t rowIndex, std::size_t rowCount) { return rowIndex + 1 < rowCount; }
    static std::vector<StepRowMenuEntry> rowMenu(std::size_t rowCount, bool hideRowActions);
};

}  // namespace plexar
