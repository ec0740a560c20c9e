#pragma once
// A short notice along the bottom of the window, gone after three seconds. A new notice
// takes the place of one still showing in the same window.
#include <QColor>
#include <QFrame>
#include <QTimer>

class QLabel;

namespace plexar {

class TextStyles;

class SnackBar final : public QFrame {
    Q_OBJECT
public:
    static constexpr int kDurationMs = 3000;

    // The text in the normal style of `styles`.
    SnackBar(const QString& text, const QColor& color, const TextStyles& styles, QWidget* window);

    QString text() const;
    QColor color() const { return _color; }
    // How long the notice stays, counted from when it was set (kDurationMs from showing).
    int durationMs() const { return _lifetime.interval(); }
    void setDurationMs(int ms) { _lifetime.start(ms); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* _text;
    QColor _color;
    QTimer _lifetime;
};

// Shows `text` on `color` at the bottom of the window of `context` (customSnackBar).
SnackBar* customSnackBar(const TextStyles& styles, QWidget* context, const QString& text, const QColor& color);

// Tells the user that the screen a chosen entry (`entry`, e.g. "View Data") leads to is
// not available yet, for controls that have no screen to open in this case.
void sayScreenNotAvailable(const TextStyles& styles, QWidget* context, const QString& entry);

}  // namespace plexar
