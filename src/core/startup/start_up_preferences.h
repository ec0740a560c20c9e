#pragma once
// The user's settings that every start (and every restart) copies from the preference
// store into the session's settings, before anything is shown.
namespace plexar {

class PreferenceStore;
struct GlobalSettings;

// Reads "PathSyncStatus", "SearchResultLimit", "ShowExpansionTileForMenus", "JavaScriptUrl",
// "UseMultiColorTheme", "ShowBackGroundImage", "ShowOnlyDefinedTabsOracle",
// "ShowOnlyDefinedTabsEbs", "SearchResultDisplayType", "D365bcCompanyName", "D365bcCompanyId",
// "DefaultMainDashboard", "DefaultEmployeeName", "DefaultEmployeeId" and
// "SelectedColorSchemeName", in that order. A key the store lacks leaves its setting as it
// is; a value that does not read as its kind is skipped and the next key is read.
// Flags are true for "true" and "1" only. The page size takes decimal whole numbers only.
// The colour scheme falls back to "DarkBlue" when missing or not one of the ten schemes.
// "PathSyncStatus" is read only while the sync status is not already true.
void getSetPreferences(GlobalSettings& settings, const PreferenceStore& store);

}  // namespace plexar
