/*
 * Reads the reports of one module and application from the local store and words the text for an
 * empty list.
 */
#include "output/report_header_integrator.h"

#include "definition/module_records.h"
#include "definition/local_data_repository.h"

namespace plexar {

ReportHeaderIntegrator::ReportHeaderIntegrator(std::optional<std::string> moduleName,
                                               std::optional<std::string> applicationCode)
    : _moduleName(std::move(moduleName)), _applicationCode(std::move(applicationCode))
{
}

Result<std::vector<ReportHeader>> ReportHeaderIntegrator::getAllReports(const LocalDataRepository& local) const
{
    // The values follow the order of the placeholders, module name before application code;
    // swapping them would filter on the wrong columns.
    return moduleRecords<ReportHeader>(local,
                                       "SELECT * FROM report_header WHERE module_name = ? AND application_code = ?",
                                       _moduleName, _applicationCode);
}

std::string ReportHeaderIntegrator::noReportsText() const
{
    return noModuleRecordsText("reports", _moduleName);
}

}  // namespace plexar
