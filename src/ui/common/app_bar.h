#pragma once
// The title bar of a screen, in the header colours of the look's scheme, with a back
// button while the screen has a way back (BackButton): it sits above another one in its
// navigator (also after the screens below it are gone) or stands in a dialog.
#include <QFrame>
#include <functional>

class QLabel;
class QToolButton;

namespace plexar {

class BackButton;
struct ScreenLook;

class AppBar final : public QFrame {
    Q_OBJECT
public:
    AppBar(const ScreenLook& look, const QString& title, QWidget* parent = nullptr);

    QString title() const;
    void setTitle(const QString& title);
    bool backVisible() const;
    QToolButton* backButton() const { return _back; }
    // Adds a widget (an icon button, a progress mark) at the end of the bar.
    void addAction(QWidget* action);
    // Adds a widget at the start of the bar, before the back button.
    void addLeading(QWidget* widget);
    // The back button is always shown and runs `back` instead of leaving the screen.
    void setBackAction(std::function<void()> back);

private:
    QToolButton* _back;
    BackButton* _way;
    QLabel* _title;
};

}  // namespace plexar
