#pragma once
// The ring that shows which control has the keyboard focus, whatever the control is and
// however its style sheet draws it: a line in the theme's highlight colour with a line of
// black or white inside it, whichever reads on the highlight, so that one of the two
// stands out on any colour the control has. It lies over the edge of the control, inside
// it, so that no scroll area or layout around the control clips it; on a tab bar it rings
// the current tab. It takes no mouse event: a click goes to the control under it. The
// application keeps one, which follows the focus from control to control.
#include <QObject>
#include <QPointer>

class QWidget;

namespace plexar {

class FocusRing final : public QObject {
    Q_OBJECT
public:
    explicit FocusRing(QObject* parent = nullptr);

    // The ring's widget on the control with the focus; none while no control has it.
    QWidget* shownOn() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(QWidget* focused);

    QPointer<QWidget> _ring;
};

}  // namespace plexar
