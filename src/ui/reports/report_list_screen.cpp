#include "ui/reports/report_list_screen.h"

#include <QVBoxLayout>

#include "ui/common/clear_layout.h"
#include "ui/common/core_worker.h"
#include "ui/common/material_icons.h"
#include "ui/common/screen_navigator.h"
#include "ui/common/window_device.h"
#include "ui/config_lists/config_list_parts.h"
#include "ui/navigation/navigation_list_tile.h"
#include "ui/navigation/shell_navigation.h"
#include "ui/reports/report_screen.h"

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
      _body(configListFrame(*this, isEmbedded ? std::nullopt : std::optional<QString>(tr(kTitle)),
                            [this] { navigateToSearchScreen(_worker, this, "report_header"); }))
{
    _worker.call<std::vector<ReportHeader>>([integrator = _integrator] { return integrator.getAllReports(); }, this,
                                            [this](std::vector<ReportHeader> reports) { showReports(std::move(reports)); });
}

void ReportListScreen::showReports(std::vector<ReportHeader> reports)
{
    _reports = std::move(reports);
    clearLayout(*_body);
    const DeviceDetails device = windowDevice(this);
    std::vector<QWidget*> entries;
    for (const ReportHeader& report : _reports)
        entries.push_back(new NavigationListTile({.title = QString::fromStdString(report.reportName.value_or("")),
                                                  .icon = iconOf(report),
                                                  .onTap = [this, &report] { open(report); },
                                                  .uriPath = "report_header"},
                                                 device));
    _body->addWidget(configList(entries, _integrator.noReportsText(), device), 1);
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
