#pragma once
// The reports of one module as a list; a tap opens the report. On its own it has the
// title bar "Reports List" with a search of the report configurations; inside a module
// dashboard's tab it has none.
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "core/output/report_header_integrator.h"

class QVBoxLayout;

namespace plexar {

class CoreWorker;

class ReportListScreen final : public QWidget {
    Q_OBJECT
public:
    ReportListScreen(CoreWorker& worker, std::optional<std::string> moduleName, bool isEmbedded,
                     std::optional<std::string> applicationCode, QWidget* parent = nullptr);

    static constexpr const char* kTitle = "Reports List";

signals:
    // The list, or the card without reports, is shown.
    void reportsShown();

private:
    void showReports(std::vector<ReportHeader> reports);
    void open(const ReportHeader& report);

    CoreWorker& _worker;
    ReportHeaderIntegrator _integrator;
    std::vector<ReportHeader> _reports;
    QVBoxLayout* _body;
};

}  // namespace plexar
