#include "ui/common/pending_edit.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace plexar {

void commitPendingEdit(QWidget& scope)
{
    const QPointer<QWidget> focused = QApplication::focusWidget();
    if (!focused || !(focused == &scope || scope.isAncestorOf(focused)))
        return;
    focused->clearFocus();
    // The keyboard stays where it was: on the button that ran the command, in the field.
    // A cell's editor closes as it hands its edit on, and takes the focus no more.
    if (focused && focused->isVisible() && focused->isEnabled())
        focused->setFocus(Qt::OtherFocusReason);
}

}  // namespace plexar
