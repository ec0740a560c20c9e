#include "ui/form_lines/line_row_menu.h"

#include <QToolButton>

namespace plexar {

QMenu* lineRowMenu(const std::vector<ChildLineMenuEntry>& entries, std::function<void(FormAction)> onChosen,
                   QWidget* parent)
{
    auto* menu = new QMenu(parent);
    for (const ChildLineMenuEntry& entry : entries) {
        QAction* action = menu->addAction(QString::fromStdString(entry.label));
        action->setEnabled(entry.enabled);
        QObject::connect(action, &QAction::triggered, menu, [onChosen, chosen = entry.action] { onChosen(chosen); });
    }
    return menu;
}

QToolButton* rowMenuButton(const QString& tooltip, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setText(QStringLiteral("\u22EE"));
    button->setToolTip(tooltip);
    button->setAutoRaise(true);
    button->setPopupMode(QToolButton::InstantPopup);
    return button;
}

}  // namespace plexar
