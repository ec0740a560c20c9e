#pragma once
// The stack of full-window screens. Screens below the top keep their state; each new
// screen is built through the error handler, so one that fails to build is replaced by
// the error screen. The screen on top has the keyboard.
#include <QStackedWidget>
#include <functional>

namespace plexar {

class ScreenNavigator final : public QStackedWidget {
    Q_OBJECT
public:
    using ScreenBuilder = std::function<QWidget*()>;

    explicit ScreenNavigator(QWidget* parent = nullptr);

    // The navigator that holds `widget` (or one of its parents) in the same window, or
    // null: a screen shown in a dialog has none.
    static ScreenNavigator* of(const QWidget* widget);
    // Whether the screen that holds `widget` has a screen below it to go back to.
    static bool hasScreenBelow(const QWidget* widget);

    // Shows the built screen on top of the others and gives it.
    QWidget* push(const ScreenBuilder& build);
    // Shows the built screen in place of the top one (on an empty stack: pushes it).
    QWidget* replace(const ScreenBuilder& build);
    // Shows the built screen and removes every earlier one.
    QWidget* replaceAll(const ScreenBuilder& build);
    // The user's way to another start (a dashboard, the home page): asks every screen of
    // the stack, and the screens and dialogs within them that ask before closing
    // (askScreensWithin), and replaces them all with the built one once they agree. While
    // one keeps its changes, every screen stays and nothing is built.
    void replaceAllWhenAgreed(ScreenBuilder build);
    // Removes the top screen and shows the one below; the last screen stays, and then
    // nothing happens and false is given.
    bool pop();
    // The user's way back: asks the screen on top, and the screens within it that ask
    // before closing (askScreensWithin), and pops it once they agree and it is still on top.
    // Nothing is asked of the last screen, which stays.
    void popWhenAgreed();

    QWidget* top() const { return currentWidget(); }
    int depth() const { return count(); }

private:
    // The screen on top takes the keyboard where the focus is not in it or in another
    // window: on the control it gave the focus last, else on its first stop.
    void focusTop();
    // Takes the screen at `index` off the stack and deletes it once control returns to
    // the event loop, so a screen may ask for its own removal.
    void discard(int index);
};

}  // namespace plexar
