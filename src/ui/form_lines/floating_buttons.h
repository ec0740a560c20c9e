#pragma once
// A column of buttons at the lower right of the widget it is made in, as the switches
// between the views of a form tab: each shows its icon over a word that names the view
// it opens, and says the view in full as its tooltip and accessible name. The widget keeps the column free, its
// content laid out beside it (its layout's right margin), so that no field, header or
// table lies under a button, out of sight and out of reach of a click.
// Each button carries a fixed id (its object name) that keeps it apart from the other
// floating buttons of the screen. The buttons are made once and changed in place, so a
// press may change them.
#include <QWidget>
#include <vector>

class QToolButton;

namespace plexar {

struct FloatingButton {
    QString id;
    QString tooltip;  // the view it opens, also its accessible name
    QString icon;     // a Material icon name
    QString label;    // the view it opens in a word, under the icon
};

class FloatingButtons final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kIconSize = 28;  // twice the default font size
    static constexpr int kMargin = 16;
    static constexpr int kGap = 8;  // between the column and the content beside it

    // The width of the column kept free at the right of the widget.
    int columnWidth() const;

    // Stands at the lower right of `over`, which owns it and lays its content out beside it.
    explicit FloatingButtons(QWidget* over);

    // Shows `buttons` from top to bottom; a press tells its position.
    void setButtons(const std::vector<FloatingButton>& buttons);
    QList<QToolButton*> buttons() const { return _buttons; }

signals:
    void pressed(int position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeOverParent();

    QList<QToolButton*> _buttons;
};

}  // namespace plexar
