/*
 * Pins a column of buttons to the lower right of its parent and reserves room for it there.
 * setButtons grows a pool of buttons, fills as many as are asked for and hides the rest. It ends
 * in placeOverParent, as does a resize or show of the parent seen by the event filter; that method
 * sizes the column, sets the right margin of the parent's layout and moves the column into its
 * corner.
 */
#include "ui/form_lines/floating_buttons.h"

#include <QEvent>
#include <QLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/fields/field_look.h"
#include "core/session/readable_colors.h"
#include "ui/common/material_icons.h"

namespace plexar {

FloatingButtons::FloatingButtons(QWidget* over) : QWidget(over)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    over->installEventFilter(this);
}

void FloatingButtons::setButtons(const std::vector<FloatingButton>& buttons)
{
    while (_buttons.size() < static_cast<qsizetype>(buttons.size())) {
        auto* button = new QToolButton(this);
        button->setIconSize(QSize(kIconSize, kIconSize));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setAutoRaise(false);
        // White, its edge a grey that shows on the page of every scheme.
        button->setStyleSheet(QStringLiteral("QToolButton { background: white; color: %1; border: 1px solid %2; "
                                             "border-radius: 12px; padding: 4px 6px; }")
                                  .arg(QColor::fromRgba(readableShade(kWhite, kTextLabelColor, kTextContrast)).name(),
                                       QColor::fromRgba(kBoundaryGrey).name()));
        // Fixed when the button is made. It stays true because buttons are only appended: going
        // from three to two hides the third and keeps its place for later.
        const int position = static_cast<int>(_buttons.size());
        connect(button, &QToolButton::clicked, this, [this, position] { emit pressed(position); });
        layout()->addWidget(button);
        _buttons.append(button);
    }
    for (qsizetype i = 0; i < _buttons.size(); ++i) {
        QToolButton* button = _buttons[i];
        const bool used = i < static_cast<qsizetype>(buttons.size());
        button->setVisible(used);
        if (!used)
            continue;
        const FloatingButton& shown = buttons[static_cast<std::size_t>(i)];
        button->setObjectName(shown.id);
        button->setToolTip(shown.tooltip);
        button->setAccessibleName(shown.tooltip);
        button->setText(shown.label);
        button->setIcon(MaterialIcons::icon(shown.icon, QColor::fromRgba(kTextLabelColor), kIconSize));
    }
    placeOverParent();
}

bool FloatingButtons::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        placeOverParent();
    // The event is passed on, so the parent still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

void FloatingButtons::placeOverParent()
{
    QWidget* over = parentWidget();
    // Comes first, as the margin and the position below are both worked out from the new size.
    adjustSize();
    // The widget keeps the column the buttons stand in free: what it shows lies beside them.
    if (QLayout* content = over->layout()) {
        QMargins margins = content->contentsMargins();
        // Set only on a change, so that repeated resizes do not set off a new layout each time.
        if (margins.right() != columnWidth()) {
            margins.setRight(columnWidth());
            content->setContentsMargins(margins);
        }
    }
    // A column 60 by 130 in a parent 800 by 600 goes to 724, 454.
    move(over->width() - width() - kMargin, over->height() - height() - kMargin);
    // Siblings made after the column would otherwise lie over it.
    raise();
}

int FloatingButtons::columnWidth() const
{
    // A column 60 wide keeps 60 + 16 + 8 = 84 free.
    return width() + kMargin + kGap;
}

}  // namespace plexar
