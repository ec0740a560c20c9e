#pragma once
// An on/off switch: a rounded track with a round knob, green when on. Drawn at 85 % of
// its normal size.
#include <QAbstractButton>

namespace plexar {

class ToggleSwitch final : public QAbstractButton {
    Q_OBJECT
public:
    explicit ToggleSwitch(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace plexar
