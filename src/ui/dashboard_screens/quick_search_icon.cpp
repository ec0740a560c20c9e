/*
 * Sets up a tool button in the header's text colour and, on a click, pushes a new quick search
 * page onto the navigator found from the button.
 */
#include "ui/dashboard_screens/quick_search_icon.h"

#include "ui/common/material_icons.h"
#include "ui/common/screen_navigator.h"
#include "ui/dashboard_screens/quick_search_screen.h"

namespace plexar {

QuickSearchIcon::QuickSearchIcon(const ScreenContext& screens, QWidget* parent)
    : QToolButton(parent)
{
    setObjectName(QStringLiteral("quickSearchIcon"));
    setIcon(MaterialIcons::icon(QStringLiteral("search"), QColor::fromRgba(screens.colorScheme().headerText), 24));
    setToolTip(tr("Quick search"));
    setAutoRaise(true);
    // The context is captured by copy, because the constructor's reference may be gone when the
    // click comes.
    connect(this, &QToolButton::clicked, this, [this, screens] { openQuickSearch(screens, this); });
}

// Static, so that another widget can open the same page without a button. If no navigator is found
// for the widget, nothing happens.
void QuickSearchIcon::openQuickSearch(const ScreenContext& screens, QWidget* context)
{
    if (ScreenNavigator* navigator = ScreenNavigator::of(context))
        navigator->push([&] { return new QuickSearchScreen(screens); });
}

}  // namespace plexar
