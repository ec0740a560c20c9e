#pragma once
// One tile of a dashboard: an icon over a label on a card with rounded corners. It takes
// focus with Tab, acts on a click, Enter or Space, and shows a ring while it has focus.
#include <QAbstractButton>

#include "core/session/readable_colors.h"

namespace plexar {

class TileButton final : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kWidth = 104;
    static constexpr int kHeight = 84;

    // On the card of `scheme`.
    TileButton(const QString& icon, const QString& label, const ColorScheme& scheme, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {kWidth, kHeight}; }
    const QString& iconName() const { return _iconName; }
    // The label as drawn: one line, or two broken between words, elided where too long.
    QStringList labelLines() const;
    // Where the icon and the label are drawn.
    QRect iconRect() const;
    QRect labelRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString _iconName;
    ShellColors _colors;
};

}  // namespace plexar
