/*
 * Decides when a bar's back button shows and where a click leads. The button starts hidden and is
 * judged anew each time the bar is shown or its navigator loses a screen. An action of its own
 * comes first, then the navigator, then the dialog.
 */
#include "ui/common/back_button.h"

#include <QDialog>
#include <QEvent>
#include <QToolButton>

#include "ui/common/screen_navigator.h"

namespace plexar {

BackButton::BackButton(QToolButton& button, QWidget& bar) : QObject(&button), _button(button), _bar(bar)
{
    _button.hide();
    connect(&_button, &QToolButton::clicked, this, &BackButton::goBack);
    _bar.installEventFilter(this);
}

void BackButton::setAction(std::function<void()> back)
{
    _action = std::move(back);
    _button.show();
}

void BackButton::goBack()
{
    if (_action)
        _action();
    else if (auto* navigator = ScreenNavigator::of(&_bar))
        navigator->popWhenAgreed();
    else if (QDialog* dialog = hostingDialog())
        dialog->reject();
}

bool BackButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &_bar && event->type() == QEvent::Show) {
        // The navigator is looked up on showing, when the bar has its place among the widgets.
        // Repeated showings would add further connections without Qt::UniqueConnection.
        if (ScreenNavigator* navigator = ScreenNavigator::of(&_bar))
            connect(navigator, &QStackedWidget::widgetRemoved, this, &BackButton::showWhenThereIsAWayBack,
                    Qt::UniqueConnection);
        showWhenThereIsAWayBack();
    }
    return QObject::eventFilter(watched, event);
}

void BackButton::showWhenThereIsAWayBack()
{
    _button.setVisible(_action || ScreenNavigator::hasScreenBelow(&_bar) || hostingDialog());
}

QDialog* BackButton::hostingDialog() const
{
    // A navigator inside a dialog wins: back then never closes the dialog.
    return ScreenNavigator::of(&_bar) ? nullptr : qobject_cast<QDialog*>(_bar.window());
}

}  // namespace plexar
