#pragma once
// The company of Business Central requests, as the user chose it on the Settings screen
// ("Dynamics 365": D365bcCompanyName, D365bcCompanyId). Queries name the company by its
// name, record links by its id. A choice that sets only one of them is completed from the
// service's company list (GET <service root>/companies), for the running program; no
// company, or one the service does not have, fails with a message that names the setting
// and the service's companies, never with the service's own refusal. A company list that
// cannot be read fails the check too, saying where it was asked for and, when the service
// does not know that address or something other than a list answers there (a web page),
// what the instance's host must hold.
// Runs on the core worker: it reads and completes the settings it is given.
#include <functional>
#include <optional>
#include <string>

#include "services/http_transport.h"
#include "session/session_state.h"
#include "util/result.h"

namespace plexar::business_central {

// The service's company list: its address and the request that reads it.
struct CompanyList {
    std::string address;
    std::function<Result<HttpResponse>()> read;
};

// Makes sure a company is chosen and both its name and id are known. Asks the list only
// when one of them is unset; fails when it cannot be read.
Result<> completeCompany(GlobalSettings& settings, const CompanyList& companies);

// After the service refused a request in the chosen company: the message to show instead
// when the company is not among the service's or the list cannot be read; none when the
// company is the service's.
std::optional<std::string> unknownCompany(const GlobalSettings& settings, const CompanyList& companies);

}  // namespace plexar::business_central
