#pragma once
// What the data table hands back to its caller for the controls of its fixed column.
#include <QWidget>
#include <functional>

#include "core/util/enums.h"
#include "core/util/json.h"

namespace plexar {

// A row-action callback of a search result screen; the table only hands it on.
using ButtonAction = std::function<void(const Json& row)>;

// Runs the action chosen from a row's menu: the row map, its index among the shown rows
// and the two callbacks of the search result screen (cloud first).
using RowActionHandler = std::function<void(FormAction action, const Json& row, int rowIndex,
                                            const ButtonAction& cloudCompleteButtonAction,
                                            const ButtonAction& completeButtonAction)>;

// Makes the caller's control for a row (a pick button, a line menu ...): given the row's
// position in the table's rows and the row itself. The table owns what it returns.
using ActionWidgetFactory = std::function<QWidget*(int rowIndex, const Json& row)>;

}  // namespace plexar
