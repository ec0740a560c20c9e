#pragma once
// The message sheet of the bottom sheets (bottomSheetContainer): a box 200 high in the
// given colour with a scrollable, centred column of an optional progress ring, the text
// in the scheme's header text colour and, unless hidden, a "Close Message" button.
#include <QColor>
#include <QFrame>

class QLabel;
class QPushButton;

namespace plexar {

struct ScreenLook;

class MessageSheet final : public QFrame {
    Q_OBJECT
public:
    static constexpr int kHeight = 200;

    MessageSheet(const QColor& color, bool showLoading, const QString& text, bool hideCloseButton,
                 const ScreenLook& look, QWidget* parent = nullptr);

    QColor color() const { return _color; }
    QString text() const;
    QPushButton* closeButton() const { return _close; }  // null when hidden
    QWidget* progressRing() const { return _progress; }  // null without loading

signals:
    void closeRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor _color;
    QLabel* _text;
    QPushButton* _close = nullptr;
    QWidget* _progress;
};

}  // namespace plexar
