#pragma once
// The menu of one row of a line collection, made from the row's menu entries; choosing an
// entry hands its action on.
#include <QMenu>
#include <functional>
#include <vector>

#include "core/form_model/child_line_menu.h"

namespace plexar {

QMenu* lineRowMenu(const std::vector<ChildLineMenuEntry>& entries, std::function<void(FormAction)> onChosen,
                   QWidget* parent);

}  // namespace plexar
