#include "output/report_header_integrator.h"

#include "definition/module_records.h"
#include "session/local_data.h"

namespace plexar {

ReportHeaderIntegrator::ReportHeaderIntegrator(std::optional<std::string> moduleName,
                                               std::optional<std::string> applicationCode)
    : _moduleName(std::move(moduleName)), _applicationCode(std::move(applicationCode))
{
}

Result<std::vector<ReportHeader>> ReportHeaderIntegrator::getAllReports(Session& session) const
{
    return moduleRecords<ReportHeader>(localData(session),
                                       "SELECT * FROM report_header WHERE module_name = ? AND application_code = ?",
                                       _moduleName, _applicationCode);
}

std::string ReportHeaderIntegrator::noReportsText() const
{
    return noModuleRecordsText("reports", _moduleName);
}

}  // namespace plexar
