#pragma once
// The way back of every screen bar: the back button shows while the bar's screen sits
// above another one in its navigator (also after the screens below it are gone) or stands
// in a dialog, and a click leaves the screen: it pops the navigator, or closes the dialog,
// once the screens that may hold unsaved changes agree (asks_before_closing.h).
// With an action of its own the button always shows and a click runs that instead.
#include <QObject>
#include <functional>

class QDialog;
class QToolButton;
class QWidget;

namespace plexar {

class BackButton final : public QObject {
    Q_OBJECT
public:
    // Makes `button` the back button of `bar`, which holds it; it lives as long as the
    // button does.
    BackButton(QToolButton& button, QWidget& bar);

    // Shows the button always; a click runs `back` instead of leaving the screen.
    void setAction(std::function<void()> back);
    // Does what a click does.
    void goBack();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showWhenThereIsAWayBack();
    // The dialog the bar's screen stands in, rather than on a navigator.
    QDialog* hostingDialog() const;

    QToolButton& _button;
    QWidget& _bar;
    std::function<void()> _action;
};

}  // namespace plexar
