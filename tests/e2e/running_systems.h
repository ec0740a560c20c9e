#pragma once
// Every bundled system that takes new records, as a test of a record's life through the
// program's own roads starts it: the application installed, its in-process service
// running with a few records, an instance logged in to it; and a record of one of its
// menu paths found by a search and opened in its form, as the search screen opens it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "e2e/bundled_application.h"
#include "e2e/program_roads.h"
#include "e2e/service_server.h"
#include "form/form_header_bloc.h"
#include "util/json.h"

namespace plexar::test {

// A bundled application installed, its service running and an instance logged in to it.
class RunningSystem {
public:
    explicit RunningSystem(std::string applicationCode) : application(std::move(applicationCode)) {}
    virtual ~RunningSystem() = default;

    virtual ServiceServer& server() = 0;
    // The records of the entity of `menuPath` as the service keeps them, without their
    // versions.
    virtual std::vector<Json> records(const std::string& menuPath) = 0;
    // The lines the service keeps for a record of `menuPath`; none where it has none.
    virtual std::vector<Json> linesOf(const std::string& /*menuPath*/, const Json& /*record*/) { return {}; }

    BundledApplication application;
    AppInstance instance;
};

std::unique_ptr<RunningSystem> runSap();
std::unique_ptr<RunningSystem> runBusinessCentral();
std::unique_ptr<RunningSystem> runFinanceOperations();
std::unique_ptr<RunningSystem> runOracleCloud();
std::unique_ptr<RunningSystem> runOracleEbs();
std::unique_ptr<RunningSystem> runServiceNow();
std::unique_ptr<RunningSystem> runSalesforce();
std::unique_ptr<RunningSystem> runQuickBooks();

// The sys_id of the ServiceNow user who calls the incidents the service starts with.
inline const std::string kServiceNowCaller = "6816f79cc0a8016401c5a33be04be441";

// A record of a bundled system's menu path, as a test finds it: the system started, the
// criteria typed into the menu path's search form (one row found), and the members that
// name the row's record at the service.
struct FoundRecord {
    std::string system;
    std::function<std::unique_ptr<RunningSystem>()> start;
    std::string menuPath;
    std::map<std::string, std::string> criteria;
    Json source;
};

// The first purchase order of each bundled system whose orders have lines.
FoundRecord sapPurchaseOrder();
FoundRecord businessCentralPurchaseOrder();
FoundRecord financeOperationsPurchaseOrder();
FoundRecord oracleCloudPurchaseOrder();

// The system running and the found record open in its form, as the search screen opens
// the first row of its results.
struct OpenRecord {
    std::unique_ptr<RunningSystem> system;
    std::unique_ptr<SearchRoad> road;
    std::shared_ptr<FormHeaderBloc> form;
};

OpenRecord openFound(const FoundRecord& found);

// The record of `records` whose members hold the values of `key`; a test failure without one.
Json recordWith(const std::vector<Json>& records, const Json& key);
// The records of `now` that `before` did not hold as they are.
std::vector<Json> notIn(const std::vector<Json>& now, const std::vector<Json>& before);
// A record's values of `members` (null for those it lacks).
Json membersOf(const Json& record, const std::vector<std::string>& members);

}  // namespace plexar::test
