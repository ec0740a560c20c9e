/*
 * Builds one focusable menu row from its fields and the screen's look, and runs the tap action
 * from mouse or keyboard. All the parts are laid out once in the constructor; afterwards only the
 * title and the action are kept. Sizes follow the default font size, so the row grows with it.
 */
#include "ui/screen_navigation/navigation_list_tile.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "core/navigation/navigation_layout.h"
#include "core/session/session.h"
#include "core/util/identifier_labels.h"
#include "ui/common/argb_color.h"
#include "ui/common/screen_look.h"
#include "ui/common/shell_colors.h"
#include "ui/common/widgets/screen_metrics.h"
#include "ui/shell/status_views.h"
#include "ui/shell/style_variant_icon.h"

namespace plexar {
namespace {

QLabel* iconLabel(const QString& name, const QColor& color, int size, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setPixmap(styleVariantIcon(name, color, size).pixmap(size, size));
    return label;
}

}  // namespace

// Only onTap is moved out of fields here, so the constructor body can still read the other
// members.
NavigationListTile::NavigationListTile(const ScreenLook& look, NavigationListTileFields fields,
                                       const DeviceDetails& device, QWidget* parent)
    : QFrame(parent), _onTap(std::move(fields.onTap))
{
    const auto metrics = ScreenMetrics::of(device);
    // A given title wins, even an empty one. Otherwise the title is made from uriPath, and it is
    // empty when that gives no words.
    _title = fields.title.value_or(
        QString::fromStdString(getCapitalWords(fields.uriPath).value_or("")));
    const ShellColors colors = shellColors(look.scheme);
    setObjectName(QStringLiteral("navigationListTile"));
    // The border is 2px and transparent without focus, so the focus colour appears without moving
    // the content at the top and sides. Selecting by object name keeps the rule off the child
    // labels.
    setStyleSheet(QStringLiteral("#navigationListTile { background: %1; border: 2px solid transparent;"
                                 " border-bottom: 1px solid rgba(96, 125, 139, 0.2); }"
                                 "#navigationListTile:focus { border: 2px solid %2; }")
                      .arg(toQColor(colors.card).name(), toQColor(colors.focus).name()));
    // A default font size of 16 makes the row 48 high and its icons 24 wide.
    setFixedHeight(static_cast<int>(3 * metrics.defaultFontSize));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(_title);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 8, 8, 0);
    const int iconSize = static_cast<int>(metrics.defaultFontSize * 1.5);
    row->addWidget(iconLabel(fields.icon, toQColor(colors.cardIcon), iconSize, this));

    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(12, 0, 0, 0);
    texts->setSpacing(0);
    auto* title = new ShowText(_title, look.text, fields.textStyle.value_or(look.text.normalText),
                               toQColor(colors.cardText), this);
    // The computed width can fall below zero in a narrow window, and Qt does not accept a negative
    // maximum width.
    title->setMaximumWidth(
        static_cast<int>(std::max(0.0, NavigationLayout::listRowTitleWidth(metrics.width, device.size))));
    texts->addWidget(title);
    if (fields.subtitle) {
        auto* subtitle =
            new ShowText(*fields.subtitle, look.text, look.text.smallText, toQColor(colors.cardText), this);
        subtitle->setContentsMargins(2, 0, 0, 0);
        texts->addWidget(subtitle);
    }
    row->addLayout(texts, 1);
    // Adding a given trailing widget to the row makes it a child of this tile, so the tile then
    // owns it.
    row->addWidget(fields.trailing ? fields.trailing
                                   : iconLabel(QStringLiteral("arrow_right"), toQColor(colors.cardText), iconSize, this));
}

void NavigationListTile::mouseReleaseEvent(QMouseEvent* event)
{
    QFrame::mouseReleaseEvent(event);
    // Moving the pointer off the row before letting go cancels the click. The action comes last,
    // so nothing here touches the tile after it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && _onTap)
        _onTap();
}

void NavigationListTile::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space) {
        // Other keys go to the base class, which lets a parent handle them.
        QFrame::keyPressEvent(event);
        return;
    }
    // The key counts as handled even when there is no action, so it does not travel on to the
    // parent.
    event->accept();
    if (_onTap)
        _onTap();
}

}  // namespace plexar
