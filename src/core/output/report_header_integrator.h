#pragma once
// The reports of a module for its report list.
#include <optional>
#include <string>
#include <vector>

#include "definition/report_header.h"
#include "util/result.h"

namespace plexar {

class LocalDataRepository;

class ReportHeaderIntegrator {
public:
    ReportHeaderIntegrator(std::optional<std::string> moduleName, std::optional<std::string> applicationCode);

    // The reports of the module and application when both are given, else all, in store
    // order; none when the read fails.
    Result<std::vector<ReportHeader>> getAllReports(const LocalDataRepository& local) const;
    // The text of the list's card when it has no report.
    std::string noReportsText() const;

private:
    std::optional<std::string> _moduleName;
    std::optional<std::string> _applicationCode;
};

}  // namespace plexar
