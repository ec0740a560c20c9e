#pragma once
// The card shown where there is nothing to work on (no files, no folder, no camera): a
// Material icon in black at 45 % opacity over a message, and the card's buttons below.
#include <QFrame>
#include <QList>

class QPushButton;

namespace plexar {

struct ColorScheme;

class NoticeCard final : public QFrame {
    Q_OBJECT
public:
    // Takes over the buttons, laid out in one row 16 apart.
    NoticeCard(const QString& message, const QList<QPushButton*>& buttons, QWidget* parent = nullptr,
               const QString& icon = QStringLiteral("error"));

    QString message() const;
};

// A button of the browser's and panel's style, in the header colour of `scheme`, with a
// Material icon before its text.
QPushButton* fileButton(const QString& text, const QString& icon, const ColorScheme& scheme,
                        QWidget* parent = nullptr);

}  // namespace plexar
