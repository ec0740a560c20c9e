/*
 * Builds the fixed tile lists and the group for unassigned menus. Each public function holds its
 * list in a function-local static, which C++ initialises once even when threads race, and hands
 * out a const reference that stays valid while the program runs. Two small helpers make the tiles:
 * one for modules, one for local entries with an action of their own. The lists are independent
 * except that the product list for supply chain takes in the area list.
 */
#include "dashboard/dashboard_tile_sets.h"

namespace plexar {

namespace {

// Arguments come as code, label, icon, while the struct starts with the icon. All three are
// strings, so a swapped pair still compiles. For example, ("GL", "GL", "view_agenda") gives icon
// "view_agenda" with code and label "GL". Entity type and action keep the struct's defaults,
// modulePath and dashboardHandling.
DashboardTile module(std::string code, std::string label, std::string icon)
{
    return DashboardTile{std::move(icon), std::move(code), std::move(label)};
}

// Same argument order as module(), but the entity type is local and the caller must choose the
// action.
DashboardTile local(std::string code, std::string label, std::string icon, TileAction action)
{
    return DashboardTile{std::move(icon), std::move(code), std::move(label), EntityType::local, action};
}

// Opens the default dashboard of modules by product.
DashboardTile byProductDashboardTile()
{
    // The helper has no parameter for the dashboard name that openSystemDashboard needs, so it is
    // filled in afterwards.
    DashboardTile tile = local("default_dashboard_oracle", "Oracle", "track_changes", TileAction::openSystemDashboard);
    tile.dashboard = "DefaultDashboardOracle";
    return tile;
}

// Shared by three lists, which keeps the code, label and icon of this tile the same in each.
DashboardTile localAdminModule()
{
    return module("LOCAL_ADMIN", "Local", "admin_panel_settings_outlined");
}

}  // namespace

const NavigationGroup& defaultNavigationGroup()
{
    // The lambda runs only on the first call, so the group can be filled field by field and still
    // end up const.
    static const NavigationGroup group = [] {
        NavigationGroup made;
        made.groupName = "Unlabeled Menus";
        made.description = "This list shows all the menus that are assigned to any group/level. You can create new "
                           "menu groups or assign existing groups to these menus";
        made.icon = "label_off";
        return made;
    }();
    return group;
}

const std::vector<DashboardTile>& customizationButtons()
{
    using enum TileAction;
    // A lambda is used because the first tile needs a further field set before the list is made.
    // For the tiles with navigateToSearchScreen the code names the local table to search, so it
    // must not be changed as if it were a display text.
    static const std::vector<DashboardTile> tiles = [] {
        DashboardTile admin = localAdminModule();
        // Only this copy carries a module code; the same tile in the other lists leaves that field
        // empty.
        admin.moduleCode = "LOCAL_ADMIN";
        return std::vector<DashboardTile>{
            admin,
            local("app_config", "Settings", "settings", openSettings),
            local("menu_path", "Menu", "menu", navigateToSearchScreen),
            local("app_instance", "Instance", "link", navigateToSearchScreen),
            local("user_favourite", "Favourites", "add_to_queue_sharp", navigateToSearchScreen),
            local("print_template", "Print Templates", "print", navigateToSearchScreen),
            local("message_box", "Message Box", "message", navigateToSearchScreen),
            local("module_group", "Module Group", "group_work", navigateToSearchScreen),
            local("navigation_group", "NavGroup", "label_important", navigateToSearchScreen),
            local("tab_header", "Tabs", "tab_outlined", navigateToSearchScreen),
            local("app_default", "Defaults", "featured_play_list", navigateToSearchScreen),
            local("saved_search_result", "Queries", "search", openSavedQueries),
            local("user_dashboard", "Dashboard", "dashboard_customize", openDashboards),
            local("chart_header", "Charts", "insert_chart", navigateToSearchScreen),
            local("report_header", "Reports", "data_usage", navigateToSearchScreen),
            local("app_actions", "Actions", "change_history", openAdminActions),
        };
    }();
    return tiles;
}

const std::vector<DashboardTile>& finButtons()
{
    // Tiles keep the order written here. The label is free text, but the code is what the
    // dashboard opens the module by.
    static const std::vector<DashboardTile> tiles = {
        module("GL", "GL", "view_agenda"),
        module("AP", "AP", "money_off"),
        module("AR", "AR", "attach_money"),
        module("PRJ", "Projects", "pages"),
        module("PRJ_COSTING", "PrjCost", "money_off"),
        module("PRJ_BILLING", "PrjBilling", "monetization_on"),
        module("TAX", "Tax", "payment"),
        module("FIN", "Fin", "business_center"),
        module("EXP", "Expense", "exposure"),
        module("CM", "CM", "monetization_on"),
        module("CST", "Costing", "corporate_fare"),
        module("FA", "FA", "business"),
        module("Payment", "Payment", "payment_outlined"),
        module("ContractManagement ", "Contract", "insert_drive_file"),
        module("Billing", "Billing", "attach_money"),
        module("ASSET", "Asset", "web_asset"),
    };
    return tiles;
}

const std::vector<DashboardTile>& scmButtons()
{
    // The supply-chain modules by product, then those by business area.
    static const std::vector<DashboardTile> tiles = [] {
        // Not const, because the area tiles are still to be appended.
        std::vector<DashboardTile> made = {
            module("INV", "Inv", "dashboard"),
            module("OM", "OM", "business_center"),
            module("MFG", "Mfg", "rv_hookup"),
            module("SCCV", "SCCV", "collections_bookmark"),
            module("PLM", "PLM", "blur_on"),
            module("SCMC", "Common", "view_comfortable"),
            module("SCM", "SCM", "call_to_action"),
            module("EAM", "Maint.", "build"),
            module("SCP", "SCP", "calendar_view_day"),
            module("SLOG", "Logistics", "local_taxi"),
        };
        // Ten product tiles plus six area tiles give sixteen. The area list is built during this
        // initialisation, so it must never call back into scmButtons(): re-entering a static that
        // is still being initialised is undefined behaviour.
        made.insert(made.end(), scmButtonsByArea().begin(), scmButtonsByArea().end());
        return made;
    }();
    return tiles;
}

const std::vector<DashboardTile>& otherButtons()
{
    // A code may occur in more than one list: PLM is also in scmButtons(), there with the icon
    // "blur_on".
    static const std::vector<DashboardTile> tiles = {
        module("PO", "PO", "dashboard"),
        module("RISK", "Risk", "blur_circular"),
        module("HCM", "HCM", "people"),
        module("COM", "Common", "all_out"),
        module("SERV", "Srvs", "all_out"),
        module("Analytics", "Analytic", "analytics_outlined"),
        module("PUR", "Purchasing", "shop"),
        module("HR", "HR", "supervised_user_circle_outlined"),
        module("PLM", "PLM", "now_widgets"),
        module("DOC", "Document", "pages"),
        byProductDashboardTile(),
        localAdminModule(),
        module("ADMIN", "Admin", "admin_panel_settings"),
        module("OTHER", "Others", "devices_other"),
    };
    return tiles;
}

const std::vector<DashboardTile>& finButtonsByArea()
{
    // These tiles are written out separately from finButtons(), so a change to a shared one has to
    // be made in both. The project tile differs on purpose of lookup: its code is "Project" here
    // and "PRJ" there.
    static const std::vector<DashboardTile> tiles = {
        module("Payment", "Payment", "payment_outlined"),
        module("ContractManagement ", "Contract", "insert_drive_file"),
        module("Project", "Project", "view_agenda"),
        module("Billing", "Billing", "attach_money"),
        module("ASSET", "Asset", "web_asset"),
    };
    return tiles;
}

const std::vector<DashboardTile>& scmButtonsByArea()
{
    // An edit here also changes the tail of scmButtons(), which copies this list on its first
    // call.
    static const std::vector<DashboardTile> tiles = {
        module("MM", "MM", "inventory"),
        module("Production", "Production", "precision_manufacturing_sharp"),
        module("Warehousing", "Whs", "house_outlined"),
        module("MasterData", "Master Data", "data_usage_rounded"),
        module("SALES", "Sales", "point_of_sale_outlined"),
        module("Logistics", "Logistics", "local_shipping_outlined"),
    };
    return tiles;
}

const std::vector<DashboardTile>& otherButtonsByArea()
{
    // Labels do not identify a module across lists: "PO" labels code PUR here, while in
    // otherButtons() PUR reads "Purchasing" and "PO" is a code of its own.
    static const std::vector<DashboardTile> tiles = {
        module("Analytics", "Analytic", "analytics_outlined"),
        module("PUR", "PO", "shop"),
        module("HR", "HR", "supervised_user_circle_outlined"),
        module("PLM", "PLM", "now_widgets"),
        module("DOC", "Document", "pages"),
        byProductDashboardTile(),
        localAdminModule(),
    };
    return tiles;
}

}  // namespace plexar
