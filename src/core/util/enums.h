/*
 * Declares each set of choices through one macro that also records the list as text, from which
 * enum_traits.h converts in both directions. A value's number must be its place in the list,
 * because enumValues casts indexes to values and toValue uses the number as an index; an explicit
 * initialiser would break this and become part of the name text. Reordering values therefore
 * changes their numbers but not their stored names, while renaming one makes enumFromText give
 * none for text stored under the old name.
 */
#pragma once
// The closed sets of choices of the program, each value in declared order. Values are
// stored by their bare name (`toValue`) and printed in the qualified form (`toText`);
// see util/enum_traits.h. Value names keep their letter case exactly.
#include "util/enum_traits.h"

namespace plexar {

// --- Back-ends, instances and applications ---

PLEXAR_ENUM(EntityType, oracleCloud, oracleEBS, oracleCloudSimilar, sapHana, sapHanaCloud,
            sapHanaCloudSimilar, msDynamics, msDynamicsBusiness, serviceNow, salesForce, qorREST,
            externalREST, quickBooks, local, webLocal, Others, chart, scan, modulePath, demo);
PLEXAR_ENUM(AuthorizationType, noAuth, basic, OAuth2, OAuth2Local, JWT);
// Local differs from EntityType's local only in letter case, and matching is exact, so
// enumFromText<ApplicationType>("local") gives none.
PLEXAR_ENUM(ApplicationType, Oracle, SAP, EBS, D365, D365BC, ServiceNow, All, Local,
            CustomApplication, SalesForce, QuickBooks);
PLEXAR_ENUM(RequestStatus, scheduled, completed);
PLEXAR_ENUM(ScreenSize, Normal, Large, ExtraLarge, SuperExtraLarge);
// FileUtils::_getFilePreFix chooses a file name prefix per value; a value added here without a
// case there gets the generic prefix.
PLEXAR_ENUM(FilePurpose, Export, ExportConfig, ExportConfigLocal, ExportConfigOracle,
            ExportConfigSAP, ExportConfigEbs, ExportConfigD365, ExportConfigD365BC,
            ExportConfigServiceNow, WriteLog, SaveFile);

// --- Form fields, forms and their engine ---

PLEXAR_ENUM(InputType, textField, checkBox, select, button, textWoScan, json, date, dateTime,
            time, number, searchField, switchField, defferedSelect, text);
PLEXAR_ENUM(FormViewMode, create, update, readOnly, noFormReadOnly);
PLEXAR_ENUM(FormHeaderStatus, loadingFailed, loaded, updated, updateFailed, accessDenied,
            refreshed, validationFailedForSave);
// Only trailing underscores are stripped from value names, so the inner ones stay in the stored
// text.
PLEXAR_ENUM(FormValidationConditionCode, INV_SERIAL_CONTROL, SAP_SERIAL_CONTROL);
PLEXAR_ENUM(FormTabType, child, reference);
// RequestStatus has a completed as well; the bare stored text does not tell the two apart, so
// whoever parses it must already know the type.
PLEXAR_ENUM(FormRefreshStatus, inactive, inProgress, completed, refresh);
PLEXAR_ENUM(FormDisplayType, list, table, step);
PLEXAR_ENUM(FormEntityType, single, multiple);
// For export_ and delete_ the stored texts are "export" and "delete"; enumFromText accepts those
// and gives none for the spellings with the underscore.
PLEXAR_ENUM(FormAction, edit, view, save, pinToDock, print, share, export_, duplicate,
            duplicateHeader, addHeader, onChange, onDuplicate, onPrint, delete_, hide, add, fetch,
            read, selectRow, unSelectRow, updateEntity, resetEntity, navigate, navigateToPost,
            clearSearch, createChart, clearSearchCriteria, configEntity, addToFavourite,
            showNavigateToButton, syncRestApiWithServer, saveSearchResult, reStart,
            navigateToDashboard);
PLEXAR_ENUM(JsCallPoint, beforeGet, afterGet, beforePost, afterPost, beforePatch, afterPatch,
            beforeDelete, afterDelete);
// Values and their remove counterparts cannot be paired by position: removeIsRequiredInSearch
// stands before isRequiredInSearch, and inTransient has no counterpart.
PLEXAR_ENUM(EntityFormFieldActionValue, readOnly, removeReadOnly, hidden, removeHidden, required,
            removeRequired, notPosted, removeNotPosted, notCopied, removeNotCopied,
            confirmationRequired, removeConfirmationRequired, isPostedOnPatch,
            removeIsPostedOnPatch, removeIsRequiredInSearch, isRequiredInSearch, inTransient);
PLEXAR_ENUM(EntityHierarchyType, parent, child, buttonChild);
PLEXAR_ENUM(HrefLinkType, action, child, self);
PLEXAR_ENUM(HrefLinkAction, get, post, delete_, patch, localUpdate, localGet);
// none stands last, so a value-initialised FormulaOperation is add, not none.
PLEXAR_ENUM(FormulaOperation, add, subtract, multiply, divide, none);
PLEXAR_ENUM(ButtonType, href, normal);
PLEXAR_ENUM(UserAction, Yes, No);

// --- Search, results, dashboards, reports and printing ---

PLEXAR_ENUM(SelectCriteriaType, Equal, NotEqual, StartsWith, EndsWith, Contains, GreaterThan,
            GreaterThanEqual, LessThan, LessThanEqual);
PLEXAR_ENUM(SearchResultDisplayType, TABLE, LIST, TILE);
PLEXAR_ENUM(SearchScreenMode, readOnly, edit);
PLEXAR_ENUM(QorvaneTableType, form, searchResult, popUp);
PLEXAR_ENUM(MenuElementType, list, box);
PLEXAR_ENUM(DisplayArea, pageHeaderTop, pageHeaderLeft, pageHeaderRight, pageHeaderBottom,
            contentTop, contentLeft, contentRight, contentBottom, pageFooterTop, pageFooterLeft,
            pageFooterRight, pageFooterBottom);
PLEXAR_ENUM(ModuleGroupType, SCM, FIN, HCM, CRM, SER, MFG, OTH, CONFIG);
PLEXAR_ENUM(MenuAndSearchResultType, MENU, SAVED_QUERY);
PLEXAR_ENUM(ChartType, Pie, HorizontalBar, VerticalBar, Line, TimeSeries, Scatter, Combo,
            Doughnut);
PLEXAR_ENUM(SubListContainerName, Display, Settings, Interface, Actions, Dynamics365, Server,
            Local, BusinessSystem, OtherActions);

}  // namespace plexar
