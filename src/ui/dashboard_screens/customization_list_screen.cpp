/*
 * Frames a scrolling list of the CONFIG module group under a title bar whose action opens the
 * quick search.
 */
#include "ui/dashboard_screens/customization_list_screen.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include "ui/config_lists/config_list_parts.h"
#include "ui/dashboard_screens/dashboard_navigation_list.h"
#include "ui/dashboard_screens/quick_search_icon.h"

namespace plexar {

CustomizationListScreen::CustomizationListScreen(const ScreenContext& screens, QWidget* parent) : QWidget(parent)
{
    // The handler copies the screen context, so it does not depend on the constructor's argument
    // staying alive.
    QVBoxLayout* body = configListFrame(*this, screens.look(), tr(kTitle), [this, screens] {
        QuickSearchIcon::openQuickSearch(screens, this);
    });
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // Charts are hidden, and the list measures its window through the parent passed here.
    scroll->setWidget(new DashboardNavigationList(
        screens, {.moduleGroupType = ModuleGroupType::CONFIG}, true, parent));
    body->addWidget(scroll, 1);
}

}  // namespace plexar
