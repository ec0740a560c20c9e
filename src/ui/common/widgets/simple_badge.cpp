#include "ui/common/widgets/simple_badge.h"

#include <QAbstractButton>
#include <QFrame>
#include <QHBoxLayout>

namespace plexar {
namespace {

constexpr int kBadgeTop = 8;
constexpr int kBadgeRight = 12;

}  // namespace

SimpleBadge::SimpleBadge(QAbstractButton* iconButton, QWidget* badgeContent, QWidget* parent)
    : QWidget(parent), _button(iconButton), _badge(new QFrame(this))
{
    _button->setParent(this);
    _badge->setObjectName(QStringLiteral("simpleBadge"));
    // Green 800: white text reads on it.
    _badge->setStyleSheet(QStringLiteral("#simpleBadge { background: #2E7D32; border-radius: 12px; }"));
    auto* layout = new QHBoxLayout(_badge);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(badgeContent);
    _badge->raise();
    placeChildren();
}

QSize SimpleBadge::sizeHint() const
{
    // The button sizes the stack; the badge lies over it.
    return buttonSize();
}

void SimpleBadge::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeChildren();
}

QSize SimpleBadge::buttonSize() const
{
    // A button of fixed size keeps it.
    return _button->sizeHint().expandedTo(_button->minimumSize()).boundedTo(_button->maximumSize());
}

void SimpleBadge::placeChildren()
{
    // The button centred; the badge 8 from the top and 12 from the right.
    const QSize button = buttonSize();
    _button->setGeometry(QRect(QPoint((width() - button.width()) / 2, (height() - button.height()) / 2), button));
    const QSize badgeSize = _badge->sizeHint();
    _badge->setGeometry(width() - kBadgeRight - badgeSize.width(), kBadgeTop, badgeSize.width(),
                        badgeSize.height());
}

}  // namespace plexar
