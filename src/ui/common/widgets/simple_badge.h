#pragma once
// An icon button with a small green badge at its top right, e.g. a count of notifications.
#include <QWidget>

class QAbstractButton;
class QFrame;

namespace plexar {

class SimpleBadge final : public QWidget {
    Q_OBJECT
public:
    // Takes over both widgets.
    SimpleBadge(QAbstractButton* iconButton, QWidget* badgeContent, QWidget* parent = nullptr);

    QAbstractButton* iconButton() const { return _button; }
    // The green box that holds the badge content.
    QFrame* badge() const { return _badge; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QSize buttonSize() const;
    void placeChildren();

    QAbstractButton* _button;
    QFrame* _badge;
};

}  // namespace plexar
