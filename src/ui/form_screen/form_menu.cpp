#include "ui/form_screen/form_menu.h"

#include <QMenu>

#include "core/form_model/form_screen_rules.h"
#include "ui/common/menu_below_button.h"

namespace plexar {

FormMenu::FormMenu(std::function<bool()> allowEdit, FormFunction formFunction, QWidget* parent)
    : QToolButton(parent), _allowEdit(std::move(allowEdit)), _formFunction(std::move(formFunction)),
      _menu(new QMenu(this))
{
    setText(QStringLiteral("⋮"));
    setToolTip(QStringLiteral("Form actions"));
    setPopupMode(QToolButton::InstantPopup);
    setMenu(_menu);
    dropMenuBelow(*this);
    // A styled menu draws its entries in the button text colour unless told otherwise,
    // which the theme makes white: every colour is named after the palette's text roles.
    _menu->setStyleSheet(QStringLiteral(
        "QMenu { background: palette(base); color: palette(text); }"
        " QMenu::item { min-height: 36px; padding: 0 24px 0 16px; }"
        " QMenu::item:selected { background: palette(highlight); color: palette(highlighted-text); }"));
    connect(_menu, &QMenu::aboutToShow, this, &FormMenu::refreshEntries);
}

void FormMenu::refreshEntries()
{
    _menu->clear();
    for (const FormAction action : FormScreenRules::menuEntries(_allowEdit())) {
        QAction* entry = _menu->addAction(QString::fromStdString(FormScreenRules::menuEntryText(action)));
        connect(entry, &QAction::triggered, this, [this, action] { _formFunction(action); });
    }
}

}  // namespace plexar
