/*
 * Builds the frame of the home page once and swaps the body between its two bars. The constructor
 * adds both bars first, starts the worker's scheduled programs, and ends with selectPage, which is
 * also what the bottom buttons call. selectPage makes a fresh body even for the page already
 * shown, so nothing typed or selected there outlives a press.
 */
#include "ui/home/home_page.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/backend/lov/scheduled_lov_work.h"
#include "core/session/session.h"
#include "ui/common/app_bar.h"
#include "ui/common/argb_color.h"
#include "ui/common/bottom_bar_item.h"
#include "ui/common/core_worker.h"
#include "ui/common/drawer_button.h"
#include "ui/common/shell_colors.h"
#include "ui/home/active_session_list.h"
#include "ui/home/login_form.h"

namespace plexar {

HomePage::HomePage(const ScreenContext& screens, QWidget* parent)
    : QWidget(parent), _screens(screens), _layout(new QVBoxLayout(this))
{
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->setSpacing(0);
    auto* appBar = new AppBar(_screens.look(), tr("Instance Login"));
    appBar->addLeading(drawerButton(_screens));
    _layout->addWidget(appBar);

    // The bar lies on the page, in the page's colours, above a thin line of its words' colour.
    const ShellColors colors = shellColors(_screens.colorScheme());
    auto* bottomBar = new QWidget;
    bottomBar->setObjectName(QStringLiteral("homeBottomBar"));
    bottomBar->setAttribute(Qt::WA_StyledBackground);
    bottomBar->setStyleSheet(QStringLiteral("#homeBottomBar { border-top: 1px solid %1; background: %2; }")
                                 .arg(cssColor(withOpacity(colors.pageText, 0.12)), cssColor(toQColor(colors.page))));
    auto* bottomLayout = new QHBoxLayout(bottomBar);
    bottomLayout->setContentsMargins(0, 4, 0, 4);
    _loginItem = bottomItem(tr("Login"), QStringLiteral("login"), loginPage);
    _sessionsItem = bottomItem(tr("Sessions"), QStringLiteral("route"), sessionsPage);
    bottomLayout->addWidget(_loginItem);
    bottomLayout->addWidget(_sessionsItem);
    _layout->addWidget(bottomBar);  // the page's body goes between the bars

    // Posted with no result to wait for, so the page is built meanwhile; the programs are set up
    // before the pending ones are run.
    screens.worker().post([](Session& session) {
        session.scheduler().initPrograms();
        session.scheduler().runPending(scheduledLovWork(session));
    });
    // Must come last: it checks both bottom items and inserts the body between bars already in the
    // layout.
    selectPage(loginPage);
}

QToolButton* HomePage::bottomItem(const QString& text, const QString& icon, Page page)
{
    const ShellColors colors = shellColors(_screens.colorScheme());
    auto* item = bottomBarItem(text, icon, colors.headerBg, colors.page, colors.pageText);
    connect(item, &QToolButton::clicked, this, [this, page] { selectPage(page); });
    return item;
}

void HomePage::selectPage(Page page)
{
    // Both marks are derived from `page`, so one is on and the other off whichever button was
    // pressed.
    _loginItem->setChecked(page == loginPage);
    _sessionsItem->setChecked(page == sessionsPage);
    QWidget* next = page == sessionsPage ? static_cast<QWidget*>(new ActiveSessionList(_screens))
                                         : static_cast<QWidget*>(new LoginForm(_screens));
    if (_body) {
        _layout->removeWidget(_body);
        _body->hide();  // gone at once, not only once the event loop deletes it
        _body->deleteLater();
    }
    // Index 1 lies between the app bar at 0 and the bottom bar; the stretch of 1 gives the body
    // the height the bars leave.
    _layout->insertWidget(1, next, 1);
    _body = next;
}

}  // namespace plexar
