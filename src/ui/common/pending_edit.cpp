#include "ui/common/pending_edit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QWidget>

namespace plexar {

void commitPendingEdit(QWidget& scope)
{
    QWidget* focused = QApplication::focusWidget();
    if (!focused || !(focused == &scope || scope.isAncestorOf(focused)))
        return;
    // Only a control that takes typed text holds an edit back; the keyboard stays on any
    // other (the button that ran the command, the tab bar), where the user goes on from.
    const bool takesText = focused->testAttribute(Qt::WA_InputMethodEnabled) && !qobject_cast<QAbstractItemView*>(focused);
    if (takesText)
        focused->clearFocus();
}

}  // namespace plexar
