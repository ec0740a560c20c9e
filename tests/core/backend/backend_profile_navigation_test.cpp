/*
 * Pins how each listed system is navigated: its application type, what a menu entry opens and
 * which default dashboard it has. Two tests each build a table keyed by entity type and pass it to
 * expectEverySystem with a lambda that compares the profile's navigation rules with one row. What
 * a menu entry opens is checked apart from that, because menuOpensOf takes an entity type and not
 * a system.
 */
#include <gtest/gtest.h>

#include <map>
#include <string_view>

#include "every_system.h"
#include "navigation/menu_tap.h"

namespace plexar {
namespace {

using ET = EntityType;
using AT = ApplicationType;
using MO = MenuOpens;

// Columns: application type, needs an application type, dashboard when at the bottom,
// what a menu entry opens, cloud results, titles from the path's tail.
struct NavigationRow {
    // Empty for systems without an application type. The value does not identify a system:
    // sapHanaCloud and sapHanaCloudSimilar both expect AT::SAP, and only the second also sets
    // needsApplicationType.
    std::optional<ApplicationType> applicationType;
    bool needsApplicationType;
    bool dashboardWhenAtBottom;
    MenuOpens menuOpens;
    bool cloudResults;
    bool titlesFromPathTail;
};

TEST(BackendProfile, NavigationOfEverySystem)
{
    const NavigationRow plain{std::nullopt, false, false, MO::records, false, false};
    // The application type and the dashboard flag are independent: oracleEBS and sapHana have no
    // application type and still expect dashboardWhenAtBottom.
    const std::map<ET, NavigationRow> expected = {
        {ET::oracleCloud, {AT::Oracle, false, true, MO::records, true, false}},
        {ET::oracleEBS, {std::nullopt, false, true, MO::records, false, false}},
        {ET::oracleCloudSimilar, {AT::EBS, true, true, MO::records, false, false}},
        {ET::sapHana, {std::nullopt, false, true, MO::records, false, true}},
        {ET::sapHanaCloud, {AT::SAP, false, true, MO::records, false, true}},
        {ET::sapHanaCloudSimilar, {AT::SAP, true, true, MO::records, false, true}},
        {ET::msDynamics, {AT::D365, false, false, MO::records, false, false}},
        {ET::msDynamicsBusiness, {AT::D365BC, false, false, MO::records, false, false}},
        {ET::serviceNow, {AT::ServiceNow, false, false, MO::records, false, false}},
        {ET::salesForce, {AT::SalesForce, false, false, MO::records, false, false}},
        {ET::quickBooks, {AT::QuickBooks, false, false, MO::records, false, false}},
        {ET::local, {AT::Local, false, false, MO::records, false, false}},
        {ET::qorREST, plain},
        {ET::externalREST, plain},
        {ET::webLocal, plain},
        {ET::Others, plain},
        {ET::chart, {std::nullopt, false, false, MO::chart, false, false}},
        {ET::scan, {std::nullopt, false, false, MO::barcodeScan, false, false}},
        {ET::modulePath, {std::nullopt, false, false, MO::moduleDashboard, false, false}},
        {ET::demo, plain},
    };
    expectEverySystem(expected, plain, [](const BackendSystem& system, const NavigationRow& e) {
        const NavigationRules& n = system.profile().navigation;
        EXPECT_EQ(n.applicationType, e.applicationType);
        EXPECT_EQ(n.needsApplicationType, e.needsApplicationType);
        EXPECT_EQ(n.dashboardWhenAtBottom, e.dashboardWhenAtBottom);
        EXPECT_EQ(n.cloudResults, e.cloudResults);
        EXPECT_EQ(n.titlesFromPathTail, e.titlesFromPathTail);
    });
    // The lambda above leaves menuOpens out, so this loop is what checks that column. The type is
    // added to the message because one test runs through all rows.
    for (const auto& [type, e] : expected)
        EXPECT_EQ(menuOpensOf(type), e.menuOpens) << toValue(type);
    // menuOpensOf also accepts an absent type, which must open records as the plain row does.
    EXPECT_EQ(menuOpensOf(std::nullopt), plain.menuOpens);
}

// Columns: the name of the default dashboard, modules by business area, module tiles
// opened for the system's type. Only three systems have one.
struct DashboardRow {
    // A view is enough here because the names are string literals, which live as long as the
    // program.
    std::string_view name;
    bool byBusinessArea = false;
    bool modulesOfOwnType = false;
};

TEST(BackendProfile, DefaultDashboardsOfTheSystemsThatHaveOne)
{
    const DashboardRow none{};
    std::map<ET, DashboardRow> expected;
    // Starting from the values of the enumeration gives a newly added type a row that expects no
    // dashboard, without an edit here. The three assignments below then replace rows that already
    // exist, so they must come after this loop.
    for (const ET type : enumValues<ET>())
        expected[type] = none;
    // The flags left out take their defaults, so this row expects a name and two false values.
    expected[ET::oracleCloud] = {"DefaultDashboardOracle"};
    expected[ET::oracleCloudSimilar] = {"DefaultDashboardEbs", false, true};
    expected[ET::sapHanaCloud] = {"DefaultDashboardSAP", true, false};
    expectEverySystem(expected, none, [](const BackendSystem& system, const DashboardRow& e) {
        const NavigationRules& n = system.profile().navigation;
        EXPECT_EQ(n.defaultDashboard, e.name);
        EXPECT_EQ(n.dashboardByBusinessArea, e.byBusinessArea);
        EXPECT_EQ(n.dashboardModulesOfOwnType, e.modulesOfOwnType);
    });
}

}  // namespace
}  // namespace plexar
