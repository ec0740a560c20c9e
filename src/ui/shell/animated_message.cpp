/*
 * Shows texts in turn by driving a typing rotation with one animation, while a second, much slower
 * one changes the background. Neither animation loops by itself: the finished handlers turn the
 * direction and start the next run, which keeps both going as long as the widget lives.
 */
#include "ui/shell/animated_message.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "ui/common/widgets/screen_metrics.h"

namespace plexar {
namespace {

constexpr int kColorCycleFactor = 15;  // the colour takes 15 typing runs each way

}  // namespace

AnimatedMessage::AnimatedMessage(QStringList texts, double height, const DeviceDetails& device, QWidget* parent)
    : QWidget(parent), _rotation(std::move(texts)), _label(new QLabel(this))
{
    setFixedSize(qRound(ScreenMetrics::of(device).width), qRound(height));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 32, 32, 32);
    layout->addWidget(_label, 0, Qt::AlignCenter);
    _label->setWordWrap(true);
    _label->setTextFormat(Qt::RichText);
    QFont font = _label->font();
    font.setPixelSize(16);
    _label->setFont(font);
    _label->setStyleSheet(QStringLiteral("color: white;"));

    // 15 s times 15 is 225,000 ms, so the colour needs 225 seconds for one way.
    _colorAnimation.setDuration(kDurationSeconds * kColorCycleFactor * 1000);
    _colorAnimation.setStartValue(QColor::fromRgba(kFromColor));
    _colorAnimation.setEndValue(QColor::fromRgba(kToColor));
    connect(&_colorAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        _color = value.value<QColor>();
        update();
    });
    connect(&_colorAnimation, &QVariantAnimation::finished, this, [this] {
        // At either end of the colour both animations turn round; the typing goes on.
        reverse(_typingAnimation);
        reverse(_colorAnimation);
        _colorAnimation.start();
    });

    _typingAnimation.setDuration(kDurationSeconds * 1000);
    _typingAnimation.setStartValue(0.0);
    _typingAnimation.setEndValue(1.0);
    _typingAnimation.setEasingCurve(QEasingCurve::InCubic);
    // The animated value is not used; each change of it counts as one tick.
    connect(&_typingAnimation, &QVariantAnimation::valueChanged, this, [this] {
        _rotation.tick();
        showCurrentText();
    });
    connect(&_typingAnimation, &QVariantAnimation::finished, this, [this] {
        _rotation.runEnded();
        // Turning before the start avoids a jump: after a run from 0 to 1 comes one from 1 to 0.
        reverse(_typingAnimation);
        _typingAnimation.start();
        showCurrentText();
    });

    // The rotation starts first, since starting the typing animation may already send a value
    // change that ticks it.
    _rotation.start();
    showCurrentText();
    _colorAnimation.start();
    _typingAnimation.start();
}

QString AnimatedMessage::shownText() const
{
    return _rotation.currentString();
}

void AnimatedMessage::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), _color);
}

void AnimatedMessage::showCurrentText()
{
    // The line height needs rich text, and rich text needs the escaping: a < in a message would
    // otherwise be read as the start of a tag.
    _label->setText(QStringLiteral("<p style=\"line-height:140%\">%1</p>").arg(shownText().toHtmlEscaped()));
}

void AnimatedMessage::reverse(QVariantAnimation& animation)
{
    animation.setDirection(animation.direction() == QAbstractAnimation::Forward ? QAbstractAnimation::Backward
                                                                              : QAbstractAnimation::Forward);
}

}  // namespace plexar
