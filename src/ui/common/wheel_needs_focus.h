#pragma once
// The wheel over a control that holds a value (a drop-down, a spin box, a date or time
// box, a slider) changes the value only while that control has the keyboard focus; over
// one without it, the wheel goes on to what lies behind, a form's scroll area, as though
// the control were not there. The application keeps one, which watches every control.
#include <QObject>

namespace plexar {

class WheelNeedsFocus final : public QObject {
    Q_OBJECT
public:
    explicit WheelNeedsFocus(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace plexar
