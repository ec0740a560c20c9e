/*
 * Derives modules and module groups from the menu paths of an application and writes them to the
 * database. makeApplicationModules first calls removeApplicationModules, then reads the distinct
 * module names, sorts them into kinds by words in the name, and makes one group for each kind in
 * use with its modules and assignments. Both directions find an application's groups by back-end
 * type and group code, so groupCodeOf and kGroupLooks tie removal to what an earlier install
 * wrote. A failed database call stops the work at once and is returned.
 */
#include "admin/application_modules.h"

#include <algorithm>
#include <vector>

#include "definition/entity_definition.h"
#include "definition/module_group_integrator.h"
#include "store/db_connection.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

// The kind of a module, from a word of its name; the first match wins.
struct ModuleKind {
    // Must be in lower case, since kindOf lowers the module name before searching. A stem covers
    // several forms: "purchas" finds both "Purchasing" and "Purchase Orders".
    std::string_view word;
    ModuleGroupType type;
};
// The order decides names that hold several words. "production" stands before "product", so
// "Production Planning" becomes MFG while "Product Catalog" becomes SCM; "service" stands before
// "customer", so "Customer Service" becomes SER; "sales" stands before "order", so "Sales Orders"
// becomes CRM.
constexpr ModuleKind kModuleKinds[] = {
    {"manufactur", ModuleGroupType::MFG},   {"work in process", ModuleGroupType::MFG},
    {"production", ModuleGroupType::MFG},   {"financ", ModuleGroupType::FIN},
    {"billing", ModuleGroupType::FIN},      {"expense", ModuleGroupType::FIN},
    {"payable", ModuleGroupType::FIN},      {"receivable", ModuleGroupType::FIN},
    {"ledger", ModuleGroupType::FIN},       {"cash", ModuleGroupType::FIN},
    {"payment", ModuleGroupType::FIN},      {"asset", ModuleGroupType::FIN},
    {"human", ModuleGroupType::HCM},        {"payroll", ModuleGroupType::HCM},
    {"employee", ModuleGroupType::HCM},     {"service", ModuleGroupType::SER},
    {"incident", ModuleGroupType::SER},     {"change management", ModuleGroupType::SER},
    {"knowledge", ModuleGroupType::SER},    {"sales", ModuleGroupType::CRM},
    {"customer", ModuleGroupType::CRM},     {"marketing", ModuleGroupType::CRM},
    {"purchas", ModuleGroupType::SCM},      {"procure", ModuleGroupType::SCM},
    {"inventory", ModuleGroupType::SCM},    {"order", ModuleGroupType::SCM},
    {"product", ModuleGroupType::SCM},      {"supply", ModuleGroupType::SCM},
    {"warehous", ModuleGroupType::SCM},     {"logistic", ModuleGroupType::SCM},
    {"material", ModuleGroupType::SCM},
};

// The groups an install makes, in the order the dashboard shows them as tabs.
struct GroupLook {
    ModuleGroupType type;
    std::string_view name;
    std::string_view icon;
};
// Needs a row for each kind that kindOf can return, or modules of that kind would get no group.
// Removal builds its group codes from these rows too, so taking a row out leaves the groups
// already made for it in the database.
constexpr GroupLook kGroupLooks[] = {
    {ModuleGroupType::SCM, "Supply Chain", "local_shipping"},
    {ModuleGroupType::FIN, "Finance", "account_balance"},
    {ModuleGroupType::HCM, "Human Capital", "people"},
    {ModuleGroupType::CRM, "Customers and Sales", "handshake"},
    {ModuleGroupType::SER, "Service", "support_agent"},
    {ModuleGroupType::MFG, "Manufacturing", "precision_manufacturing"},
    {ModuleGroupType::OTH, "Other", "apps"},
};

struct ApplicationModule {
    std::string name;
    // Kept as the Json value read from menu_path and passed on to the insert unchanged, so a null
    // needs no special case.
    Json icon;
    ModuleGroupType kind;
};

ModuleGroupType kindOf(const std::string& moduleName)
{
    const std::string name = toLowerText(moduleName);
    for (const ModuleKind& kind : kModuleKinds)
        if (name.find(kind.word) != std::string::npos)
            return kind.type;
    // The catch-all kind: a name without a listed word still lands in a group.
    return ModuleGroupType::OTH;
}

std::optional<std::string> backEndTypeOf(const QorvaneApplication& application)
{
    // Goes through the enum and back, so the text used in the queries is the enum's own and not
    // the catalogue's spelling. Without a result, both install and removal do nothing and report
    // success.
    return EntityDefinition::getEntityTypeAsString(EntityDefinition::getEntityTypeFromString(application.type));
}

// "SAP_SCM": the group codes an install of the application uses, one per kind.
std::string groupCodeOf(const QorvaneApplication& application, const std::string& backEndType, ModuleGroupType kind)
{
    // Install writes this code and removal searches for it, so a change to its form would leave
    // groups of earlier installs unfound.
    return application.code.value_or(backEndType) + "_" + ModuleGroupIntegrator::getModuleGroupTypeAsString(kind);
}

// "g.type = ? AND (g.group_code = ? OR ...)" with its values: the application's own groups, named g.
// The codes are compared one by one: a list after IN, like a subquery, has SQLite build a
// temporary table on every run, which costs more than the handful of groups it finds.
std::pair<std::string, std::vector<Json>> ownGroupsFilter(const QorvaneApplication& application,
                                                          const std::string& backEndType)
{
    // The values must follow the order of the question marks: the back-end type first, then one
    // code for each look. Seven looks give eight values.
    std::vector<Json> args{backEndType};
    std::vector<std::string> codes;
    for (const GroupLook& look : kGroupLooks) {
        args.emplace_back(groupCodeOf(application, backEndType, look.type));
        codes.emplace_back("g.group_code = ?");
    }
    // The parentheses matter: AND binds tighter than OR, so without them the type would be tested
    // for the first code only.
    return {"g.type = ? AND (" + joinText(codes, " OR ") + ")", std::move(args)};
}

// Each module name of the application's menu paths once, with the icon of its first path.
Result<std::vector<ApplicationModule>> modulesOfMenuPaths(DbConnection& db, const std::string& backEndType)
{
    // The type is matched both bare and with the "EntityType." prefix. Null and empty names are
    // filtered out here, so the conversion to a string below meets a text. The sort by sequence
    // and then id settles which path is first and so gives the icon.
    auto rows = db.findBySQL("SELECT module_name, icon FROM menu_path WHERE (type = ? OR type = ?)"
                             " AND COALESCE(module_name, '') <> '' ORDER BY sequence, id",
                             {backEndType, "EntityType." + backEndType});
    if (!rows)
        return Error{rows.error()};
    std::vector<ApplicationModule> modules;
    for (const Json& row : *rows) {
        const std::string name = row["module_name"].get<std::string>();
        // Names are compared exactly, so "Purchasing" and "purchasing" become two modules, though
        // of the same kind.
        if (std::ranges::none_of(modules, [&](const ApplicationModule& module) { return module.name == name; }))
            modules.push_back({name, row["icon"], kindOf(name)});
    }
    return modules;
}

Result<std::int64_t> insertRow(DbConnection& db, std::string_view table, Json row)
{
    auto inserted = db.insertObject(table, row);
    if (!inserted)
        return Error{inserted.error()};
    // An insert can succeed as a call and still return no id; that is an error as well, since
    // callers need the row to exist.
    if (!*inserted)
        return Error{"a row of " + std::string(table) + " was refused"};
    return **inserted;
}

// The module of that name and kind, made unless one exists under its code already.
Result<> ensureModule(DbConnection& db, const ApplicationModule& module, const std::string& kind)
{
    // Code and kind must both match; a module with the same code under another type does not count
    // as existing.
    auto existing =
        db.findBySQL("SELECT id FROM module WHERE module_code = ? AND module_type = ?", {module.name, kind});
    if (!existing)
        return Error{existing.error()};
    if (!existing->empty())
        return {};
    auto made = insertRow(db, "module",
                          {{"module_name", module.name}, {"module_code", module.name}, {"module_type", kind},
                           {"description", module.name}, {"icon", module.icon}});
    return made ? Result<>{} : Error{made.error()};
}

Result<> makeGroup(DbConnection& db, const QorvaneApplication& application, const std::string& backEndType,
                   const GroupLook& look, const std::vector<ApplicationModule>& modules)
{
    const std::string kind = ModuleGroupIntegrator::getModuleGroupTypeAsString(look.type);
    const std::string code = groupCodeOf(application, backEndType, look.type);
    // The group goes in first because each assignment below stores its id.
    auto groupId = insertRow(db, "module_group",
                             {{"group_name", std::string(look.name)},
                              {"group_code", code},
                              {"module_group_type", kind},
                              {"type", backEndType},
                              {"description", std::string(look.name) + " of " +
                                                  application.name.value_or(application.code.value_or(backEndType))},
                              {"icon", std::string(look.icon)}});
    if (!groupId)
        return Error{groupId.error()};
    for (const ApplicationModule& module : modules) {
        if (module.kind != look.type)
            continue;
        // The module is ensured before the assignment that refers to it by code. Its own row may
        // be shared with other groups, which is why removal checks for remaining assignments.
        if (auto ensured = ensureModule(db, module, kind); !ensured)
            return ensured;
        auto assigned = insertRow(db, "module_group_assignment",
                                  {{"module_group_id", *groupId}, {"module_code", module.name}, {"group_code", code}});
        if (!assigned)
            return Error{assigned.error()};
    }
    return {};
}

}  // namespace

Result<> removeApplicationModules(DbConnection& db, const QorvaneApplication& application)
{
    const auto backEndType = backEndTypeOf(application);
    if (!backEndType)
        return {};
    const auto [filter, args] = ownGroupsFilter(application, *backEndType);
    // The condition names module_group_assignment itself, so the same text and values serve the
    // SELECT and the DELETE below.
    const std::string inOwnGroup =
        " WHERE EXISTS (SELECT 1 FROM module_group g WHERE g.id = module_group_assignment.module_group_id AND " +
        filter + ")";
    // The codes are read before the assignments go, as nothing else records which modules these
    // groups used.
    auto assigned = db.findBySQL("SELECT module_code FROM module_group_assignment" + inOwnGroup, args);
    if (!assigned)
        return Error{assigned.error()};
    // Assignments go before their groups: the condition looks the groups up, and would match
    // nothing once they were deleted.
    if (auto done = db.executeChecked("DELETE FROM module_group_assignment" + inOwnGroup, args); !done)
        return done;
    // The alias g is what the column names in the filter refer to.
    if (auto done = db.executeChecked("DELETE FROM module_group AS g WHERE " + filter, args); !done)
        return done;
    // A module assigned in several of the groups is listed once, so its deletion runs once.
    std::vector<Json> codes;
    for (const Json& row : *assigned)
        if (std::ranges::find(codes, row["module_code"]) == codes.end())
            codes.push_back(row["module_code"]);
    // Runs last, when the application's own assignments are gone: any assignment still found
    // belongs to another group, and the module stays.
    for (const Json& code : codes)
        if (auto done = db.executeChecked("DELETE FROM module WHERE module_code = ? AND NOT EXISTS (SELECT 1 FROM "
                                          "module_group_assignment a WHERE a.module_code = module.module_code)",
                                          {code});
            !done)
            return done;
    return {};
}

Result<> makeApplicationModules(DbConnection& db, const QorvaneApplication& application)
{
    const auto backEndType = backEndTypeOf(application);
    if (!backEndType)
        return {};
    // Without this step a second install would add a second set of groups under the same codes. It
    // also means that an application whose menu paths name no modules ends up with no groups.
    if (auto removed = removeApplicationModules(db, application); !removed)
        return removed;
    auto modules = modulesOfMenuPaths(db, *backEndType);
    if (!modules)
        return Error{modules.error()};
    for (const GroupLook& look : kGroupLooks) {
        // A kind without modules gets no group, which keeps empty tabs off the dashboard.
        const bool used = std::ranges::any_of(*modules, [&](const auto& module) { return module.kind == look.type; });
        if (!used)
            continue;
        if (auto made = makeGroup(db, application, *backEndType, look, *modules); !made)
            return made;
    }
    return {};
}

}  // namespace plexar
