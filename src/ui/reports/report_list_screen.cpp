/*
 * Fills a configuration list with one tile per report and opens a ReportScreen on a tap. The
 * constructor gives loadEach a query that reads the reports through ReportHeaderIntegrator, the
 * integrator's no-reports text and a function that turns a report into a tile.
 */
#include "ui/reports/report_list_screen.h"

#include "core/output/report_header_integrator.h"
#include "core/session/local_data.h"
#include "ui/common/material_icons.h"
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

ReportListScreen::ReportListScreen(const ScreenContext& screens, std::optional<std::string> moduleName, bool isEmbedded,
                                   std::optional<std::string> applicationCode, QWidget* parent)
    : ConfigListScreen(screens, isEmbedded ? std::nullopt : std::optional<QString>(tr(kTitle)),
                       {.pathCode = "report_header"}, parent)
{
    const ReportHeaderIntegrator integrator(std::move(moduleName), std::move(applicationCode));
    // The query holds its own copy of the integrator, so it does not depend on the constructor's
    // local.
    loadEach<ReportHeader>([integrator](Session& session) { return integrator.getAllReports(localData(session)); },
                           integrator.noReportsText(),
                           [this](const ReportHeader& report) {
                               // onTap keeps a copy of the report, because the reference is only
                               // lent for building the tile.
                               return NavigationListTileFields{
                                   .title = QString::fromStdString(report.reportName.value_or("")),
                                   .icon = iconOf(report),
                                   .onTap = [this, report] { open(report); },
                                   .uriPath = "report_header"};
                           });
}

void ReportListScreen::open(const ReportHeader& report)
{
    // A report without an id is passed as -1. reportHeader stays unset, so ReportScreen has only
    // the id to go by.
    push([&]() -> QWidget* {
        return new ReportScreen(_screens, {.reportHeaderId = report.id.value_or(-1), .reportName = report.reportName});
    });
}

}  // namespace plexar
