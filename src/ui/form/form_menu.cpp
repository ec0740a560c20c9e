/*
 * A tool button whose menu is built anew each time it opens, and which hands the chosen action to
 * the form's callback.
 */
#include "ui/form/form_menu.h"

#include <QMenu>

#include "core/form_model/form_screen_rules.h"

namespace plexar {

FormMenu::FormMenu(std::function<bool()> allowEdit, FormFunction formFunction, QWidget* parent)
    : QToolButton(parent), _allowEdit(std::move(allowEdit)), _formFunction(std::move(formFunction)),
      _menu(new QMenu(this))
{
    setText(QStringLiteral("⋮"));
    setToolTip(QStringLiteral("Form actions"));
    setPopupMode(QToolButton::InstantPopup);
    setMenu(_menu);
    _menu->setStyleSheet(QStringLiteral("QMenu { background: white; } QMenu::item { min-height: 36px; }"));
    connect(_menu, &QMenu::aboutToShow, this, &FormMenu::refreshEntries);
}

void FormMenu::refreshEntries()
{
    // Also deletes the old actions with their connections, so entries do not pile up from one
    // opening to the next.
    _menu->clear();
    // Asked at each opening, so the entries follow a change in whether editing is allowed.
    for (const FormAction action : FormScreenRules::menuEntries(_allowEdit())) {
        QAction* entry = _menu->addAction(QString::fromStdString(FormScreenRules::menuEntryText(action)));
        connect(entry, &QAction::triggered, this, [this, action] { _formFunction(action); });
    }
}

}  // namespace plexar
