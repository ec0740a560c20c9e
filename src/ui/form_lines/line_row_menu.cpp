/*
 * Builds the parts of a row menu: the popup made from the entries, the flat button, and the link
 * between the two. The caller makes the button first, so that it can be the menu's parent, and
 * then joins them with setRowMenu.
 */
#include "ui/form_lines/line_row_menu.h"

#include <QToolButton>

#include "ui/common/material_icons.h"
#include "ui/common/menu_below_button.h"

namespace plexar {

QMenu* lineRowMenu(const std::vector<ChildLineMenuEntry>& entries, std::function<void(FormAction)> onChosen,
                   QWidget* parent)
{
    auto* menu = new QMenu(parent);
    for (const ChildLineMenuEntry& entry : entries) {
        QAction* action = menu->addAction(QString::fromStdString(entry.label));
        action->setEnabled(entry.enabled);
        // The action is copied into the handler, since the entries may be gone when the user
        // chooses. With the menu as context, the connection ends with the menu.
        QObject::connect(action, &QAction::triggered, menu, [onChosen, chosen = entry.action] { onChosen(chosen); });
    }
    return menu;
}

QToolButton* rowMenuButton(const QString& tooltip, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    // The colour is read once here; a later palette change does not recolour the icon.
    button->setIcon(MaterialIcons::icon(QStringLiteral("more_vert"), button->palette().color(QPalette::WindowText)));
    button->setToolTip(tooltip);
    button->setAutoRaise(true);
    button->setPopupMode(QToolButton::InstantPopup);
    // The icon says that a menu opens; the style's arrow beside it would stand alone until
    // the mouse is over the flat button.
    button->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0px; }"));
    return button;
}

void setRowMenu(QToolButton& button, QMenu* menu)
{
    button.setMenu(menu);
    dropMenuBelow(button, MenuEdge::left);
}

}  // namespace plexar
