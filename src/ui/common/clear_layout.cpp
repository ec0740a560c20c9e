/*
 * Takes items off until none is left; deleting an item leaves its widget, which is deleted
 * separately.
 */
#include "ui/common/clear_layout.h"

#include <QLayout>
#include <QWidget>

namespace plexar {

void clearLayout(QLayout& layout)
{
    while (QLayoutItem* item = layout.takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

}  // namespace plexar
