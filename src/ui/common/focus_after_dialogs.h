#pragma once
// When a dialog closes, the keyboard comes back to the program: to the control that had
// the focus when the dialog opened (the button that opened it), or the one of its window
// the program gave the focus to while the dialog was open, or, where that is gone,
// hidden or behind another dialog, to the window below, on the control it had last there,
// else its first stop. A window system may hand the activation to no window once a dialog
// closes, and the focus would then be nowhere until the user switches windows; nothing is
// done where the focus is in a shown window already. The application keeps one, which
// watches every dialog.
#include <QObject>
#include <QPointer>
#include <vector>

class QDialog;
class QWidget;

namespace plexar {

class FocusAfterDialogs final : public QObject {
    Q_OBJECT
public:
    explicit FocusAfterDialogs(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Opening {
        QPointer<QDialog> dialog;
        QPointer<QWidget> opener;  // the control with the focus when the dialog opened
        QPointer<QWidget> below;   // the window the dialog stands over
    };
    static void giveFocusBack(const Opening& opening);

    std::vector<Opening> _open;  // the dialogs shown
};

}  // namespace plexar
