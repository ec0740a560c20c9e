/*
 * Builds one checkable, icon-over-text button for a bottom bar, without a parent and without a
 * click handler, both of which are left to the caller.
 */
#include "ui/common/bottom_bar_item.h"

#include <QToolButton>

#include "core/session/readable_colors.h"
#include "ui/common/argb_color.h"
#include "ui/common/material_icons.h"

namespace plexar {
namespace {

constexpr int kIconSize = 22;

}  // namespace

QToolButton* bottomBarItem(const QString& text, const QString& icon, Argb headerBg, Argb bar, Argb words)
{
    // The icon keeps this colour whether checked or not; only the words change colour, through the
    // style sheet.
    const QColor chosen = toQColor(readableShade(bar, headerBg, kTextContrast));
    auto* item = new QToolButton;
    item->setText(text);
    item->setIcon(MaterialIcons::icon(icon, chosen, kIconSize));
    item->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Checking one item does not uncheck the others unless the caller groups them.
    item->setCheckable(true);
    item->setAutoRaise(true);
    item->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // No face of the style's: a checked tool button would draw a pale one under the words.
    item->setStyleSheet(QStringLiteral("QToolButton { color: %1; border: none; background: transparent; padding: 4px; }"
                                       "QToolButton:checked { color: %2; font-weight: 600; }")
                            .arg(toQColor(words).name(), chosen.name()));
    return item;
}

}  // namespace plexar
