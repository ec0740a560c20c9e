#pragma once
// An on/off switch: a rounded track with a round knob, green when on, its edge and knob
// readable on the page of a scheme. Drawn at 85 % of its normal size.
#include <QAbstractButton>

#include "core/session/readable_colors.h"

namespace plexar {

class ToggleSwitch final : public QAbstractButton {
    Q_OBJECT
public:
    explicit ToggleSwitch(const ColorScheme& scheme, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ShellColors _shell;
};

}  // namespace plexar
