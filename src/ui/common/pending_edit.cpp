#include "ui/common/pending_edit.h"

#include <QApplication>
#include <QWidget>

namespace plexar {

void commitPendingEdit(QWidget& scope)
{
    QWidget* focused = QApplication::focusWidget();
    if (focused && (focused == &scope || scope.isAncestorOf(focused)))
        focused->clearFocus();
}

}  // namespace plexar
