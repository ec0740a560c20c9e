#pragma once
// The menu of one row of a line collection, made from the row's menu entries; choosing an
// entry hands its action on. The button (the "more" icon) that opens a row's menu.
#include <QMenu>
#include <functional>
#include <vector>

#include "core/form_model/child_line_menu.h"

class QToolButton;

namespace plexar {

QMenu* lineRowMenu(const std::vector<ChildLineMenuEntry>& entries, std::function<void(FormAction)> onChosen,
                   QWidget* parent);

// The "more" icon, flat on what it stands on as the form's own menu button is, in the
// text colour there: a raised button of the theme draws a pale face on which its words
// would not read. A press opens the menu set on it at once.
QToolButton* rowMenuButton(const QString& tooltip, QWidget* parent);

// Gives a row's menu button its menu, which drops down under it, its left edge under the
// button's, wherever the row stands.
void setRowMenu(QToolButton& button, QMenu* menu);

}  // namespace plexar
