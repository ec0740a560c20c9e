#pragma once
// An overlay that is modal over its window (the drawer on its shade, a message sheet on
// its shade): while it is open the keyboard stays inside it, Tab past its last stop coming
// round to its first and Shift+Tab the other way, so that no control behind it takes the
// focus unseen. When it goes, the focus goes back to the control that had it when the
// overlay took it, unless the focus has gone on meanwhile (to a screen the overlay opened).
#include <QPointer>
#include <QWidget>

namespace plexar {

class ModalOverlay : public QWidget {
public:
    // A child of `window`, over all of it.
    explicit ModalOverlay(QWidget* window);
    ~ModalOverlay() override;

    // Gives `stop`, a control inside the overlay, the focus, and keeps where it was.
    void takeFocus(QWidget* stop);

protected:
    bool focusNextPrevChild(bool next) override;
    void hideEvent(QHideEvent* event) override;

private:
    void giveFocusBack();

    QPointer<QWidget> _before;  // what had the focus when the overlay took it
};

}  // namespace plexar
