/*
 * Derives module codes by looking words up in two constant tables. generatedModuleCode tries a
 * supplied code, then the prefix table, then the keyword table, where the first matching row wins.
 * lastKeywordModule reads only the keyword table and lets the last matching row win. The order of
 * the keyword rows therefore matters to both, in opposite directions, and a row added or moved can
 * change the result of either.
 */
#include "generation/module_codes.h"

#include <algorithm>
#include <vector>

#include "util/text_basics.h"

namespace plexar {
namespace {

// Both members view string literals, which live as long as the program, so a row owns no text.
// Prefix keys are compared in their exact case, keywords after lowering.
struct ModuleEntry {
    std::string_view key;
    std::string_view module;
};

// Table-name prefixes of the maker's ERP.
const std::vector<ModuleEntry> kErpPrefixModules{
    {"wip", "MFG"}, {"bom", "MFG"}, {"qa", "MFG"}, {"cst", "CST"}, {"user", "ADMIN"}, {"sys", "ADMIN"},
    {"sd", "OM"}, {"prj", "PRJ"}, {"po", "PO"}, {"pm", "MFG"}, {"mdm", "PLM"}, {"lms", "DOC"}, {"cms", "DOC"},
    {"inv", "INV"}, {"hr", "HR"}, {"hd", "SLOG"}, {"gl", "GL"}, {"fp", "SCP"}, {"fa", "FA"}, {"eam", "EAM"},
    {"extn", "ADMIN"}, {"ec", "ADMIN"}, {"cc", "ADMIN"}, {"department", "MFG"}, {"HR", "HR"}, {"WMS", "INV"},
    {"BI", "Analytics"}, {"DOC", "DOC"}, {"PI", "INV"}, {"CM", "CM"}, {"AR", "AR"}, {"ar", "AR"},
    {"ap", "AP"}, {"am", "EAM"}, {"OM", "OM"},
};

// Keywords of table names and descriptions, in the order they are tried.
const std::vector<ModuleEntry> kKeywordModules{
    {"Product", "INV"}, {"Production", "MFG"}, {"Warehousing", "INV"}, {"Consignment", "INV"},
    {"Stock", "INV"}, {"Analytics", "Analytics"}, {"Validation", "Analytics"}, {"Supplier", "PO"},
    {"Team", "HR"}, {"Contract Management ", "FIN"}, {"Purchasing", "PO"}, {"Finance", "FIN"},
    {"Defect", "MFG"}, {"Master Data", "MasterData"}, {"Maintenance", "EAM"}, {"Material", "INV"},
    {"UnitOfMeasure", "INV"}, {"Workforce", "HR"}, {"Personnel", "HR"}, {"Logistics", "INV"},
    {"Manufacturing", "MFG"}, {"Kitting", "MFG"}, {"Project", "PRJ"}, {"Proj", "PRJ"},
    {"Product Lifecycle Management", "PLM"}, {"Delivery", "OM"}, {"Billing", "AR"}, {"Pricing", "OM"},
    {"Catalog", "OM"}, {"Asset", "AFA"}, {"Employee", "HR"}, {"Procurement", "PO"}, {"vendor", "PO"},
    {"Accounting", "FIN"}, {"Memo", "FIN"}, {"Customer", "OM"}, {"Cust", "OM"}, {"Commerce", "OM"},
    {"Purchase", "PO"}, {"Quality", "MFG"}, {"companyInformation", "INV"}, {"Inventory", "INV"},
    {"Organization", "INV"}, {"Item", "INV"}, {"Order", "OM"}, {"shipmentMethod", "OM"},
    {"Supply Chain", "SCCV"}, {"SCM", "SCMC"}, {"countryRegion", "SCMC"}, {"Planning", "SCP"},
    {"Lease", "FIN"}, {"Costs", "CST"}, {"Cost", "CST"}, {"Cash", "CM"}, {"Receivable", "AR"},
    {"Revenue", "AR"}, {"Indirect", "CST"}, {"Expense", "EXP"}, {"Payable", "AP"}, {"Withholding", "AP"},
    {"Pay", "AP"}, {"Rebate", "AP"}, {"Deduction", "AP"}, {"Deferrals", "AP"}, {"Accounts", "GL"},
    {"balanceSheet", "GL"}, {"trialBalance", "GL"}, {"company", "GL"}, {"Journal", "GL"},
    {"Collection", "FIN"}, {"Public", "FIN"}, {"FIAS", "FIN"}, {"Education", "HR"}, {"Disciplines", "HR"},
    {"Payroll", "HR"}, {"Talent", "HR"}, {"Benefit", "HR"}, {"Retail", "SLOG"}, {"Affiliation", "SLOG"},
    {"Inbound", "SLOG"}, {"Transportation", "SLOG"}, {"Translations", "DOC"}, {"Electronic", "DOC"},
    {"Message", "DOC"}, {"Address", "DOC"}, {"Warranty", "DOC"}, {"Dimension", "DOC"},
    {"Registration", "DOC"}, {"attachment", "DOC"}, {"Process", "Process"}, {"Worker", "MFG"}, {"Tax", "GL"},
    {"currency", "GL"}, {"Codes", "GL"}, {"Fiscal", "GL"}, {"Earnings", "GL"}, {"Subledger", "GL"},
    {"Budget", "GL"}, {"Credit", "GL"}, {"Calendar", "GL"}, {"Account", "GL"}, {"Statement", "GL"},
    {"Receipts", "AR"}, {"Postings", "FIN"}, {"Ledger", "GL"}, {"User", "COM"}, {"IoT", "COM"},
    {"Server", "COM"}, {"Measurement", "COM"}, {"Application", "COM"}, {"Localization", "COM"},
    {"Enhancement", "COM"}, {"Notification", "COM"}, {"subscriptions", "COM"}, {"entityMetadata", "COM"},
    {"Event", "COM"}, {"Policy", "COM"}, {"System", "COM"}, {"Service", "SLOG"}, {"wip", "MFG"},
    {"bom", "MFG"}, {"qa", "MFG"}, {"user", "ADMIN"}, {"sys", "ADMIN"}, {"sd", "OM"}, {"prj", "PRJ"},
    {"po", "PO"}, {"pm", "MFG"}, {"mdm", "PLM"}, {"lms", "DOC"}, {"cms", "DOC"}, {"inv", "INV"}, {"hr", "HR"},
    {"hd", "SLOG"}, {"gl", "GL"}, {"fp", "SCP"}, {"fa", "EAM"}, {"extn", "ADMIN"}, {"ec", "ADMIN"},
    {"cc", "ADMIN"}, {"department", "MFG"}, {"HR", "HR"}, {"WMS", "INV"}, {"BI", "Analytics"}, {"DOC", "DOC"},
    {"PI", "INV"}, {"CM", "CM"}, {"AR", "AR"}, {"ar", "AR"}, {"ap", "AP"}, {"am", "EAM"}, {"OM", "OM"},
};

// Applied to both sides of the whole-word comparison, so the blank at the end of the keyword
// "Contract Management " does not keep it from matching there.
std::string trimmedLower(std::string_view text) { return toLowerText(trimText(text)); }

// Compares case exactly and leaves other spellings to the caller: some keys stand in the table in
// capitals only, such as PI, others in small letters only, such as wip.
std::optional<std::string> prefixModule(const std::string& prefix)
{
    for (const auto& entry : kErpPrefixModules) {
        if (entry.key == prefix)
            return std::string(entry.module);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> lastKeywordModule(std::string_view name, std::string_view description)
{
    const std::string lowerName = toLowerText(name);
    const std::string about = toLowerText(description);
    std::optional<std::string> module;
    // There is no early exit: every match overwrites the one before. PurchaseOrder meets Purchase
    // (PO) and later Order (OM), so it yields OM. A keyword counts anywhere inside the text, even
    // within a longer word.
    for (const auto& entry : kKeywordModules) {
        const std::string keyword = toLowerText(entry.key);
        if (lowerName.find(keyword) != std::string::npos || about.find(keyword) != std::string::npos)
            module = std::string(entry.module);
    }
    return module;
}

std::optional<std::string> generatedModuleCode(const std::optional<std::string>& suppliedModule,
                                               std::string_view firstPart, std::string_view entityName,
                                               std::string_view description)
{
    // A supplied code is returned as it is, even an empty one.
    if (suppliedModule)
        return suppliedModule;
    // The spelling given is tried first, then capitals, then small letters, since prefixModule
    // compares case: pi finds nothing as it stands but PI gives INV, and Department is found only
    // as department, giving MFG.
    for (const std::string& prefix : {std::string(firstPart), toUpperText(firstPart), toLowerText(firstPart)}) {
        if (auto module = prefixModule(prefix))
            return module;
    }
    const std::string part = trimmedLower(firstPart);
    const std::string entity = toLowerText(entityName);
    const std::string about = toLowerText(description);
    // The first row that matches decides: the part equals its keyword or its module code, or the
    // entity name or description contains the keyword. A part plm is no prefix key but equals the
    // module of the Product Lifecycle Management row, so it gives PLM unless an earlier row
    // matches. PurchaseOrder with an empty description and an unmatched part gives PO, as Purchase
    // stands before Order.
    for (const auto& entry : kKeywordModules) {
        const std::string keyword = toLowerText(entry.key);
        if (trimmedLower(entry.key) == part || trimmedLower(entry.module) == part ||
            entity.find(keyword) != std::string::npos || about.find(keyword) != std::string::npos)
            return std::string(entry.module);
    }
    return std::nullopt;
}

}  // namespace plexar
