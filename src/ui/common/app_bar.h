#pragma once
// The title bar of a screen, in the selected scheme's header colours, with a back button
// while the screen sits above another one in its navigator (also after the screens
// below it are gone).
#include <QFrame>
#include <functional>

class QLabel;
class QToolButton;

namespace plexar {

class AppBar final : public QFrame {
    Q_OBJECT
public:
    explicit AppBar(const QString& title, QWidget* parent = nullptr);

    QString title() const;
    void setTitle(const QString& title);
    bool backVisible() const;
    QToolButton* backButton() const { return _back; }

    // Adds a widget (an icon button, a progress mark) at the end of the bar.
    void addAction(QWidget* action);
    // The back button is always shown and runs `back` instead of leaving the screen.
    void setBackAction(std::function<void()> back);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showBackWhenBelowIsAPage();

    QToolButton* _back;
    QLabel* _title;
    std::function<void()> _backAction;
};

}  // namespace plexar
