#pragma once
// The title bar of a screen, in the selected scheme's header colours, with a back button
// while the screen sits above another one in its navigator (also after the screens
// below it are gone).
#include <QFrame>

class QLabel;
class QToolButton;

namespace plexar {

class AppBar final : public QFrame {
    Q_OBJECT
public:
    explicit AppBar(const QString& title, QWidget* parent = nullptr);

    QString title() const;
    bool backVisible() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showBackWhenBelowIsAPage();

    QToolButton* _back;
    QLabel* _title;
};

}  // namespace plexar
