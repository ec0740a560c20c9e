/*
 * Holds a fixed table of module codes with their display labels and serves it in two ways:
 * moduleNames copies it whole into a JSON object, and moduleLabelOf looks up a single code. Both
 * read the same static array, so an entry added there appears in both.
 */
#include "definition/module_names.h"

#include <algorithm>
#include <array>
#include <utility>

namespace plexar {
namespace {

using ModuleName = std::pair<std::string_view, std::string_view>;

const auto& modules()
{
    // The size is written out: extra entries do not compile, but missing ones would leave pairs
    // with an empty code and label, so change the number with the list. Codes must stay unique, as
    // moduleNames would keep the last duplicate and moduleLabelOf the first. Labels may repeat:
    // Business and Applications share one.
    static const std::array<ModuleName, 55> kModules = {{
        {"LOCAL_ADMIN", "Local Admin"}, {"INV", "Inventory Management"}, {"OM", "Order Management"},
        {"MFG", "Manufacturing"}, {"SCCV", "Supply Chain Collaboration and Visibility"},
        {"PLM", "Product Lifecycle Management"}, {"SCMC", "SCM Common"}, {"SCM", "SCM"}, {"EAM", "Maintenance"},
        {"SCP", "Supply Chain Planning"}, {"SLOG", "Service Logistics"}, {"PO", "Purchase Order"},
        {"PRJ", "Project"}, {"PRJ_COSTING", "Project Costing"}, {"PRJ_BILLING", "Project Billing"},
        {"RISK", "Risk"}, {"HCM", "HCM"}, {"COM", "Common"}, {"GL", "General Ledger"}, {"AP", "Payable"},
        {"AR", "Receivable"}, {"TAX", "eTax"}, {"EXP", "Expense"}, {"CM", "Cash Management"},
        {"CST", "Cost Management"}, {"FA", "Fixed Asset"}, {"SAP", "SAP"}, {"MM", "Material Management"},
        {"Production", "Production"}, {"Warehousing", "Warehousing"}, {"Analytics", "Analytics"},
        {"PUR", "Purchasing"}, {"HR", "HR"}, {"Payment", "Payment"}, {"ContractManagement", "Contract Management"},
        {"Finance", "Finance"}, {"MasterData", "Master Data"}, {"SALES", "Sales"}, {"Logistics", "Logistics"},
        {"Project", "Project"}, {"Billing", "Billing"}, {"DOC", "Document"}, {"ASSET", "Asset Management"},
        {"ADMIN", "Admin EBS"}, {"SERV", "Services EBS"}, {"OTHER", "EBS Others"}, {"SAP_OTHER", "Sap Others"},
        {"Service", "Service"}, {"Request", "Request"}, {"Incident", "Incident"}, {"Catalog", "Catalog"},
        {"Business", "Business"}, {"Applications", "Business"}, {"Knowledge", "Knowledge "},
        {"ORA_OTHER", "Oracle Cloud Others"},
    }};
    return kModules;
}

}  // namespace

Json moduleNames()
{
    Json list = Json::object();
    for (const auto& [code, label] : modules())
        list[std::string(code)] = label;
    return list;
}

std::optional<std::string> moduleLabelOf(std::string_view code)
{
    const auto& all = modules();
    // The comparison is exact: "INV" gives "Inventory Management", while "inv" gives none.
    const auto found = std::ranges::find(all, code, &ModuleName::first);
    return found == all.end() ? std::nullopt : std::optional<std::string>(found->second);
}

}  // namespace plexar
