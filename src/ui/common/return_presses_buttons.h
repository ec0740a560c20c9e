#pragma once
// Return and Enter press the button with the focus as Space does, wherever it stands (a
// tool button of a bar, the drawer's ≡, a page arrow), opening its menu where it has one:
// a button takes the keys a user presses buttons with alike. The application keeps one,
// which watches every button.
#include <QObject>

namespace plexar {

class ReturnPressesButtons final : public QObject {
    Q_OBJECT
public:
    explicit ReturnPressesButtons(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace plexar
