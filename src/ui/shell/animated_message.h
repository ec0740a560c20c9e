#pragma once
// A rotating series of texts, each typed out character by character on a box whose colour
// drifts slowly between blue grey and deep purple. Runs until it is removed.
#include <QColor>
#include <QStringList>
#include <QVariantAnimation>
#include <QWidget>

#include "core/util/device_details.h"
#include "ui/shell/typing_rotation.h"

class QLabel;

namespace plexar {

class AnimatedMessage final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDurationSeconds = 15;  // one run of the typing
    static constexpr QRgb kFromColor = 0xFF607D8B;  // blue grey
    static constexpr QRgb kToColor = 0xFF673AB7;    // deep purple

    // `texts` holds at least one entry.
    AnimatedMessage(QStringList texts, double height, const DeviceDetails& device, QWidget* parent = nullptr);

    const TypingRotation& rotation() const { return _rotation; }
    QString shownText() const;
    QColor currentColor() const { return _color; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showCurrentText();
    static void reverse(QVariantAnimation& animation);

    TypingRotation _rotation;
    QColor _color = QColor::fromRgba(kFromColor);
    QVariantAnimation _colorAnimation;
    QVariantAnimation _typingAnimation;
    QLabel* _label;
};

}  // namespace plexar
