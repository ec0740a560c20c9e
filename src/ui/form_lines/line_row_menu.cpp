#include "ui/form_lines/line_row_menu.h"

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

}  // namespace plexar
