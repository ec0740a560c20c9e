/*
 * Provides a tool button that opens the quick search through the ScreenNavigator found from the
 * button itself. The opening step is static, so other widgets can start the same search without
 * owning such a button.
 */
#include "ui/dashboard/quick_search_icon.h"

#include "ui/common/material_icons.h"
#include "ui/common/screen_navigator.h"
#include "ui/common/selected_color_scheme.h"
#include "ui/dashboard/quick_search_screen.h"

namespace plexar {

QuickSearchIcon::QuickSearchIcon(CoreWorker& worker, QWidget* parent)
    : QToolButton(parent)
{
    setObjectName(QStringLiteral("quickSearchIcon"));
    setIcon(MaterialIcons::icon(QStringLiteral("search"), QColor::fromRgba(selectedColorScheme().headerText), 24));
    setToolTip(tr("Quick search"));
    setAutoRaise(true);
    // The worker is captured by reference and must outlive the button.
    connect(this, &QToolButton::clicked, this, [this, &worker] { openQuickSearch(worker, this); });
}

void QuickSearchIcon::openQuickSearch(CoreWorker& worker, QWidget* context)
{
    // Nothing happens when no navigator is found for the context.
    if (ScreenNavigator* navigator = ScreenNavigator::of(context))
        navigator->push([&] { return new QuickSearchScreen(worker); });
}

}  // namespace plexar
