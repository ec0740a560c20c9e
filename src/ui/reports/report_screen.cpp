/*
 * Computes a report on the core worker and shows its results as tabs below an optional title bar.
 * The constructor and refresh both go through compute, whose callback passes the result to
 * showTabs, and that builds one page per result with tabPage. The content sits in _body, which
 * showTabs empties and fills again, while the title bar stays outside it. reportShown is emitted
 * after each fill, also when an error or an empty report leaves only a message.
 */
#include "ui/reports/report_screen.h"

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/output/report_service.h"
#include "core/output/report_tab_heading.h"
#include "ui/common/app_bar.h"
#include "ui/common/asks_before_closing.h"
#include "ui/common/clear_layout.h"
#include "ui/common/core_worker.h"
#include "ui/common/material_icons.h"
#include "ui/common/progress_ring.h"
#include "ui/common/screen_launchers.h"
#include "ui/common/window_device.h"
#include "ui/dialogs/qor_dialog.h"
#include "ui/search_screen/saved_search_result_screen.h"
#include "ui/shell/full_page_card.h"

namespace plexar {

ReportScreen::ReportScreen(const ScreenContext& screens, ReportScreenInputs inputs, QWidget* parent)
    : QWidget(parent), _screens(screens), _inputs(std::move(inputs)), _body(new QVBoxLayout)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (_inputs.showAppBar)
        layout->addWidget(new AppBar(_screens.look(), titleFor(_inputs.reportName), this));
    layout->addLayout(_body, 1);
    // The ring fills the body until the first showTabs clears it.
    _body->addWidget(new ProgressRing(palette().color(QPalette::Highlight)), 0, Qt::AlignCenter);
    compute({});
}

// The name is followed by a space, so "Sales" gives "Report : Sales "; a missing name leaves just
// the prefix and that space.
QString ReportScreen::titleFor(const std::optional<std::string>& reportName)
{
    return QStringLiteral("Report : ") + QString::fromStdString(reportName.value_or("")) + QLatin1Char(' ');
}

void ReportScreen::compute(std::function<void()> done)
{
    // The header and id are copied into the task, so the work on the session does not read this
    // widget's fields.
    _screens.worker().call<Result<std::vector<MenuAndSearchResult>>>(
        [header = _inputs.reportHeader, id = _inputs.reportHeaderId](Session& session) {
            return ReportService(SearchParts::of(session), header, id).getAllSearchResults();
        },
        this, [this, done = std::move(done)](Result<std::vector<MenuAndSearchResult>> tabs) {
            // `done` runs before the tabs are swapped and also when the computation failed, so a
            // progress pop-up closes either way.
            if (done)
                done();
            showTabs(std::move(tabs));
        });
}

void ReportScreen::refresh()
{
    // The new tabs take the place of the old ones, with the records open beside their results.
    askScreensWithin(*this, [report = QPointer<ReportScreen>(this)](bool mayClose) {
        if (!mayClose || !report)
            return;
        QDialog* progress = QorDialog::showProgressPopUp(report, tr(kRefreshing));
        report->compute([progress] { progress->close(); });
    });
}

void ReportScreen::showTabs(Result<std::vector<MenuAndSearchResult>> read)
{
    clearLayout(*_body);
    // Reset before the branch below, which returns without new tabs; tabs() then gives null
    // instead of the view just cleared away.
    _tabs = nullptr;
    if (!read || read->empty()) {
        // A failed read shows its own error text; a read that worked but gave no tabs shows
        // kNoReport.
        const QString message = read ? tr(kNoReport) : QString::fromStdString(read.error());
        _body->addWidget(new FullPageCard({.message = message, .icon = QStringLiteral("error")}, windowDevice(this)));
        emit reportShown();
        return;
    }
    std::vector<MenuAndSearchResult> tabs = std::move(*read);
    _tabs = new QTabWidget;
    _tabs->setObjectName(QStringLiteral("reportTabs"));
    _tabs->tabBar()->setExpanding(false);
    _tabs->tabBar()->setUsesScrollButtons(true);
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const ReportTabHeading heading = reportTabHeading(tabs[i], i);
        // The heading has two lines, such as "Orders" above "12". The index that addTab returns
        // ties the refresh button to this tab, though a click computes the whole report again.
        const int index = _tabs->addTab(tabPage(tabs[i]), QString::fromStdString(heading.title) + QLatin1Char('\n') +
                                                               QString::number(heading.rowCount));
        auto* refreshButton = new QToolButton;
        refreshButton->setObjectName(QStringLiteral("reportRefresh"));
        refreshButton->setIcon(MaterialIcons::icon(QStringLiteral("refresh"), palette().color(QPalette::Text), 16));
        refreshButton->setAutoRaise(true);
        connect(refreshButton, &QToolButton::clicked, this, &ReportScreen::refresh);
        _tabs->tabBar()->setTabButton(index, QTabBar::RightSide, refreshButton);
    }
    _body->addWidget(_tabs, 1);
    emit reportShown();
}

// A menu result needs its search service, menu path and entity definition to become a search
// screen; lacking one of them, it ends at the label below, as does a saved query without a result.
// The menu path is copied into a shared pointer of its own because `tab` belongs to a list that is
// gone once showTabs returns.
QWidget* ReportScreen::tabPage(const MenuAndSearchResult& tab)
{
    if (tab.type == MenuAndSearchResultType::MENU && tab.searchResultService && tab.menuPath &&
        tab.menuPath->entityDefinition)
        return _screens.launchers().searchScreen(_screens, {.isCloud = true,
                                                            .entityDefinition = tab.menuPath->entityDefinition,
                                                            .menuPath = std::make_shared<MenuPath>(*tab.menuPath),
                                                            .appInstance = std::nullopt});
    if (tab.type == MenuAndSearchResultType::SAVED_QUERY && tab.savedSearchResult)
        return new SavedSearchResultScreen(_screens,
                                           {.savedSearch = *tab.savedSearchResult, .openedAsFullPage = false});
    auto* none = new QLabel(tr(kNoResults));
    none->setObjectName(QStringLiteral("reportNoResults"));
    none->setAlignment(Qt::AlignCenter);
    none->setWordWrap(true);
    return none;
}

}  // namespace plexar
