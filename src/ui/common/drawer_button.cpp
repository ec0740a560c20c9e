/*
 * Builds a flat icon button, tinted with the header text colour of the current scheme, whose click
 * asks the screen launchers to show the drawer. It has no parent, so the caller takes ownership.
 */
#include "ui/common/drawer_button.h"

#include <QToolButton>

#include "ui/common/argb_color.h"
#include "ui/common/material_icons.h"
#include "ui/common/screen_context.h"
#include "ui/common/screen_launchers.h"
#include "ui/common/shell_colors.h"

namespace plexar {

QToolButton* drawerButton(const ScreenContext& screens)
{
    auto* button = new QToolButton;
    button->setObjectName(QStringLiteral("openDrawer"));
    button->setIcon(MaterialIcons::icon(QStringLiteral("menu"), toQColor(shellColors(screens.colorScheme()).headerText)));
    button->setIconSize({kIconPixelSize, kIconPixelSize});
    button->setToolTip(QObject::tr("Menu"));
    button->setAutoRaise(true);
    // Keeps a pointer to the launchers, not to `screens`, so the launchers must outlive the
    // button.
    QObject::connect(button, &QToolButton::clicked, button,
                     [launchers = &screens.launchers(), button] { launchers->showDrawer(button); });
    return button;
}

}  // namespace plexar
