/*
 * Lists the application defaults and opens one for editing on a tap. Nothing is read until the
 * screen is first shown; showEvent then puts up a progress view and asks the worker for the
 * entries. The answer goes to showEntries, which builds the rows or hands a failure to
 * showNoDefaults. All content passes through showInBody, which keeps a single widget in the body.
 */
#include "ui/defaults/app_default_list_screen.h"

#include <QLabel>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "core/session/local_data.h"
#include "core/session/session.h"
#include "ui/common/app_bar.h"
#include "ui/common/core_worker.h"
#include "ui/common/window_device.h"
#include "ui/screen_navigation/navigate_form_link.h"
#include "ui/screen_navigation/navigation_list_tile.h"
#include "ui/shell/full_page_card.h"
#include "ui/shell/loading_views.h"

namespace plexar {

AppDefaultListScreen::AppDefaultListScreen(const ScreenContext& screens, QWidget* parent)
    : QWidget(parent), _screens(screens), _body(new QStackedLayout)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new AppBar(_screens.look(), tr(kTitle)));
    layout->addLayout(_body, 1);
}

void AppDefaultListScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A widget gets a show event each time it reappears. The flag lets the first one through, so
    // the list is read once and _entries is not replaced later.
    if (_requested)
        return;
    _requested = true;
    showInBody(new ShowCircularProgressIndicator(std::nullopt, windowDevice(this), _screens.colorScheme()));
    _screens.worker().call<Result<std::vector<AppDefaultEntry>>>(
        [](Session& session) {
            return AppDefaultIntegrator::getAllNavigation(session.definitions(), session.logins(), localData(session));
        }, this,
        [this](Result<std::vector<AppDefaultEntry>> entries) { showEntries(std::move(entries)); });
}

void AppDefaultListScreen::showEntries(Result<std::vector<AppDefaultEntry>> entries)
{
    // A failed read ends in the card without details; a read that succeeds with no entries gets
    // its own line of text further down.
    if (!entries) {
        showNoDefaults();
        return;
    }
    // Must be filled before the rows are made, because each tap handler keeps a reference to an
    // element of this vector. Changing the vector while the rows exist would leave those
    // references dangling.
    _entries = std::move(*entries);
    const DeviceDetails device = windowDevice(this);
    auto* list = new QWidget;
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 8, 0, 8);
    rows->setSpacing(0);
    for (const AppDefaultEntry& entry : _entries) {
        rows->addWidget(new NavigationListTile(_screens.look(),
                                               {.title = QString::fromStdString(entry.title),
                                                .icon = QString::fromStdString(entry.icon.value_or("")),
                                                .onTap = [this, &entry] { open(entry); },
                                                .uriPath = entry.entityPath},
                                               device));
    }
    if (_entries.empty()) {
        auto* none = new QLabel(tr("No application defaults are configured yet."));
        none->setObjectName(QStringLiteral("noEntries"));
        none->setAlignment(Qt::AlignCenter);
        rows->addWidget(none);
    }
    // Takes up the spare height, so a short list stays at the top.
    rows->addStretch();
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(list);
    showInBody(scroll);
    emit entriesShown();
}

void AppDefaultListScreen::showNoDefaults()
{
    showInBody(new FullPageCard({.message = tr(kNoDefaults), .icon = QStringLiteral("info")}, windowDevice(this)));
    emit entriesShown();
}

void AppDefaultListScreen::showInBody(QWidget* content)
{
    // takeAt hands over the item and gives null once the stack is empty. The item does not own its
    // widget, so both are deleted.
    while (QLayoutItem* item = _body->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // The stack is empty here, so the added widget becomes the current one without setting an
    // index.
    _body->addWidget(content);
}

void AppDefaultListScreen::open(const AppDefaultEntry& entry)
{
    // The form gets its own shared copy of the path, independent of the entry in the list.
    auto menuPath = std::make_shared<MenuPath>(entry.menuPath);
    NavigateFormLink(_screens, this,
                     {.pathUrl = entry.entityPath,
                      .entityDefinition = menuPath->entityDefinition,
                      .formData = entry.formData,
                      .menuPath = menuPath,
                      .appInstance = std::nullopt,
                      .formViewMode = FormViewMode::update,
                      .openInScreenFlag = true,
                      .reloadLocalRecord = false})
        .navigate();
}

}  // namespace plexar
