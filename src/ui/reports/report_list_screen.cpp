#include "ui/reports/report_list_screen.h"

#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/common/app_bar.h"
#include "ui/common/clear_layout.h"
#include "ui/common/core_worker.h"
#include "ui/common/material_icons.h"
#include "ui/common/screen_navigator.h"
#include "ui/common/window_device.h"
#include "ui/navigation/navigation_list_tile.h"
#include "ui/navigation/shell_navigation.h"
#include "ui/reports/report_screen.h"
#include "ui/shell/full_page_card.h"

namespace plexar {
namespace {

// The report's icon when it names a known one, else the report icon.
QString iconOf(const ReportHeader& report)
{
    const QString name = QString::fromStdString(report.icon.value_or(""));
    return MaterialIcons::character(name) ? name : QStringLiteral("assessment");
}

}  // namespace

ReportListScreen::ReportListScreen(CoreWorker& worker, std::optional<std::string> moduleName, bool isEmbedded,
                                   std::optional<std::string> applicationCode, QWidget* parent)
    : QWidget(parent), _worker(worker), _integrator(std::move(moduleName), std::move(applicationCode)),
      _body(new QVBoxLayout)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (!isEmbedded) {
        auto* bar = new AppBar(tr(kTitle), this);
        auto* search = new QToolButton(bar);
        search->setObjectName(QStringLiteral("searchReports"));
        search->setIcon(MaterialIcons::icon(QStringLiteral("search"), Qt::white));
        search->setAutoRaise(true);
        connect(search, &QToolButton::clicked, this,
                [this] { navigateToSearchScreen(_worker, this, "report_header"); });
        bar->addAction(search);
        layout->addWidget(bar);
    }
    layout->addLayout(_body, 1);
    _worker.call<std::vector<ReportHeader>>([integrator = _integrator] { return integrator.getAllReports(); }, this,
                                            [this](std::vector<ReportHeader> reports) { showReports(std::move(reports)); });
}

void ReportListScreen::showReports(std::vector<ReportHeader> reports)
{
    _reports = std::move(reports);
    clearLayout(*_body);
    const DeviceDetails device = windowDevice(this);
    auto* list = new QWidget;
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 8, 0, 8);
    rows->setSpacing(0);
    for (const ReportHeader& report : _reports)
        rows->addWidget(new NavigationListTile({.title = QString::fromStdString(report.reportName.value_or("")),
                                                .icon = iconOf(report),
                                                .onTap = [this, &report] { open(report); },
                                                .uriPath = "report_header"},
                                               device));
    if (_reports.empty())
        rows->addWidget(new FullPageCard({.message = QString::fromStdString(_integrator.noReportsText()),
                                          .icon = QStringLiteral("error_outline")},
                                         device));
    rows->addStretch();
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(list);
    _body->addWidget(scroll, 1);
    emit reportsShown();
}

void ReportListScreen::open(const ReportHeader& report)
{
    if (ScreenNavigator* navigator = ScreenNavigator::of(this))
        navigator->push([&]() -> QWidget* {
            return new ReportScreen(_worker, {.reportHeaderId = report.id.value_or(-1), .reportName = report.reportName});
        });
}

}  // namespace plexar
