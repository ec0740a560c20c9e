#include "output/report_header_integrator.h"

#include "store/local_data_repository.h"

namespace plexar {

ReportHeaderIntegrator::ReportHeaderIntegrator(std::optional<std::string> moduleName,
                                               std::optional<std::string> applicationCode)
    : _moduleName(std::move(moduleName)), _applicationCode(std::move(applicationCode))
{
}

std::vector<ReportHeader> ReportHeaderIntegrator::getAllReports() const
{
    if (_moduleName && _applicationCode)
        return LocalDataRepository::getRecordsAsObjectsFromSQL<ReportHeader>(
            "SELECT * FROM report_header WHERE module_name = ? AND application_code = ?",
            {*_moduleName, *_applicationCode});
    return LocalDataRepository::getAllRecordsAsObjects<ReportHeader>();
}

std::string ReportHeaderIntegrator::noReportsText() const
{
    return "No reports found" + (_moduleName ? " for " + *_moduleName : std::string()) + " .";
}

}  // namespace plexar
