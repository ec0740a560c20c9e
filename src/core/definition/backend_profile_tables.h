#pragma once
// The write, link, session, navigation and lookup rules of every back-end system, one
// table per concern: each names what differs from the maker's ERP's rules. Only the
// profiles are built from them; callers read them through backendProfileOf.
#include "definition/backend_profile.h"

namespace plexar::profile_tables {

// The write protocol of each system; the others write as the maker's ERP.
constexpr WriteRules writeRulesOf(EntityType type)
{
    WriteRules rules;
    switch (type) {
    case EntityType::oracleCloud:
        rules.createAddress = CreateAddress::recordOrEntityUrl;
        rules.newRecordLines = NewRecordLines::namedByService;
        rules.numbersAsNumbers = true;
        rules.takesDefinitionPostPathCode = false;
        break;
    case EntityType::oracleCloudSimilar:
        rules.openFormSave = OpenFormSave::byRecord;
        rules.createAddress = CreateAddress::hostAndPathNoKeys;
        rules.createsAtEntityUrl = true;
        rules.nestsNewChildUnderParent = false;
        rules.collapsesBasicsLines = true;
        rules.overridesByParentPath = true;
        rules.actionCall = ActionCall::formAction;
        rules.fillsLinesFromFetchedLine = false;
        rules.camelCaseOverrideLines = true;
        break;
    case EntityType::sapHanaCloud:
        rules.openFormSave = OpenFormSave::sapLines;
        rules.newRecordLines = NewRecordLines::namedByService;
        rules.reportsSuccessMessage = true;
        rules.datesAsODataText = true;
        break;
    case EntityType::sapHana:
    case EntityType::sapHanaCloudSimilar:
        rules.openFormSave = OpenFormSave::sapLines;
        rules.datesAsODataText = true;
        break;
    // Finance and Operations creates no record with its lines: each line follows the order.
    case EntityType::msDynamics:
        rules.openFormSave = OpenFormSave::dynamics;
        rules.openFormCreate = OpenFormCreate::dataCollection;
        rules.newRecordLines = NewRecordLines::afterRecord;
        rules.numbersAsNumbers = true;
        rules.actionCall = ActionCall::boundAction;
        break;
    case EntityType::msDynamicsBusiness:
        rules.openFormSave = OpenFormSave::dynamics;
        rules.openFormCreate = OpenFormCreate::companyCollection;
        rules.newRecordLines = NewRecordLines::namedByService;
        rules.numbersAsNumbers = true;
        rules.actionCall = ActionCall::boundAction;
        break;
    case EntityType::serviceNow:
        rules.openFormSave = OpenFormSave::byRecord;
        rules.objectValues = ObjectValues::referenceId;
        break;
    case EntityType::salesForce:
        rules.openFormSave = OpenFormSave::byRecord;
        rules.createAddress = CreateAddress::entityUrl;
        rules.createsAtEntityUrl = true;
        break;
    // QuickBooks changes a record with a sparse POST naming its SyncToken and answers
    // with the whole record.
    case EntityType::quickBooks:
        rules.openFormSave = OpenFormSave::byRecord;
        rules.createAddress = CreateAddress::entityUrl;
        rules.createsAtEntityUrl = true;
        rules.updateRequest = UpdateRequest::sparsePost;
        rules.newRecordLines = NewRecordLines::namedByService;
        rules.objectValues = ObjectValues::kept;
        rules.answersWithRecord = true;
        break;
    default: break;
    }
    return rules;
}

// The line and child links of each system; the others link as the maker's ERP.
constexpr LinkRules linkRulesOf(EntityType type)
{
    LinkRules rules;
    switch (type) {
    case EntityType::oracleCloud:
        rules.childTabs = ChildTabs::oracle;
        rules.childLinkName = ChildLinkName::underParentPath;
        break;
    case EntityType::oracleEBS:
        rules.childTabs = ChildTabs::oracle;
        break;
    case EntityType::oracleCloudSimilar:
        rules.childTabs = ChildTabs::oracle;
        rules.childTakesSelfLink = true;
        rules.childMenuByParentPath = false;
        rules.definedTabs = DefinedTabsSetting::ebs;
        rules.entityRoot = EntityRoot::similarHost;
        rules.probeRoot = EntityRoot::similarHost;
        break;
    case EntityType::sapHanaCloud:
        rules.childTabs = ChildTabs::odata;
        rules.childLinkName = ChildLinkName::entitySet;
        rules.documentName = DocumentName::odataType;
        rules.referencePrefix = "to_";
        rules.linksAnswerODataRows = true;
        rules.entityRoot = EntityRoot::sapCloudHost;
        rules.probeRoot = EntityRoot::sapCloudHost;
        rules.recordPlace = RecordPlace::odataEnvelope;
        break;
    case EntityType::sapHana:
    case EntityType::sapHanaCloudSimilar:
        rules.childTabs = ChildTabs::odata;
        rules.documentName = DocumentName::odataType;
        rules.referencePrefix = "to_";
        rules.linksAnswerODataRows = true;
        rules.probeRoot = EntityRoot::sapCloudHost;
        rules.recordPlace = RecordPlace::odataEnvelope;
        break;
    // Finance and Operations reads an order's lines through the order's navigation
    // property but addresses a line in its own entity set.
    case EntityType::msDynamics:
        rules.childUrl = ChildUrl::parentPathAsChild;
        rules.documentName = DocumentName::pathCode;
        rules.recordKeyLink = RecordKeyLink::namedKeys;
        rules.addressesLinesInOwnSet = true;
        break;
    case EntityType::msDynamicsBusiness:
        rules.documentName = DocumentName::pathCode;
        break;
    // ServiceNow's reference fields are objects.
    case EntityType::serviceNow:
        rules.childUrl = ChildUrl::entityUrl;
        rules.documentName = DocumentName::pathCode;
        rules.objectsAreReferences = true;
        rules.recordPlace = RecordPlace::resultMember;
        break;
    // A Salesforce child's path is already a query.
    case EntityType::salesForce:
        rules.childUrl = ChildUrl::moduleOnHost;
        rules.childPathTakesPageSize = false;
        rules.documentName = DocumentName::pathCode;
        break;
    case EntityType::quickBooks:
        rules.documentName = DocumentName::pathCode;
        rules.recordPlace = RecordPlace::entityMember;
        break;
    case EntityType::local:
        rules.childTabs = ChildTabs::local;
        rules.childPathTakesPageSize = false;
        break;
    default: break;
    }
    return rules;
}

// How each system's login serves its requests; the others send their instance's headers.
constexpr SessionRules sessionRulesOf(EntityType type)
{
    SessionRules rules;
    switch (type) {
    case EntityType::oracleCloud:
        rules.loginHeaders = LoginHeaders::oracleCloud;
        rules.keepsOneSession = true;
        break;
    case EntityType::oracleCloudSimilar:
        rules.ownInstanceHeaders = true;
        rules.checksRoleAccess = true;
        rules.needsTokenLogin = true;
        break;
    case EntityType::sapHana:
        rules.loginHeaders = LoginHeaders::sapOnPremise;
        rules.keepsOneSession = true;
        break;
    case EntityType::sapHanaCloud:
        rules.loginHeaders = LoginHeaders::sapCloud;
        rules.keepsOneSession = true;
        break;
    // Their OAuth applications are registered with "localhost" rather than the address.
    case EntityType::salesForce:
    case EntityType::quickBooks:
        rules.redirectHost = "localhost";
        break;
    default: break;
    }
    return rules;
}

// Where each system leads on screen.
constexpr NavigationRules navigationRulesOf(EntityType type)
{
    NavigationRules rules;
    switch (type) {
    case EntityType::oracleCloud:
        rules.applicationType = ApplicationType::Oracle;
        rules.dashboardWhenAtBottom = true;
        rules.cloudResults = true;
        break;
    case EntityType::oracleEBS:
        rules.dashboardWhenAtBottom = true;
        break;
    case EntityType::oracleCloudSimilar:
        rules.applicationType = ApplicationType::EBS;
        rules.needsApplicationType = true;
        rules.dashboardWhenAtBottom = true;
        break;
    case EntityType::sapHana:
        rules.dashboardWhenAtBottom = true;
        rules.titlesFromPathTail = true;
        break;
    case EntityType::sapHanaCloud:
        rules.applicationType = ApplicationType::SAP;
        rules.dashboardWhenAtBottom = true;
        rules.titlesFromPathTail = true;
        break;
    case EntityType::sapHanaCloudSimilar:
        rules.applicationType = ApplicationType::SAP;
        rules.needsApplicationType = true;
        rules.dashboardWhenAtBottom = true;
        rules.titlesFromPathTail = true;
        break;
    case EntityType::msDynamics: rules.applicationType = ApplicationType::D365; break;
    case EntityType::msDynamicsBusiness: rules.applicationType = ApplicationType::D365BC; break;
    case EntityType::salesForce: rules.applicationType = ApplicationType::SalesForce; break;
    case EntityType::quickBooks: rules.applicationType = ApplicationType::QuickBooks; break;
    case EntityType::serviceNow: rules.applicationType = ApplicationType::ServiceNow; break;
    case EntityType::local: rules.applicationType = ApplicationType::Local; break;
    case EntityType::chart: rules.menuOpens = MenuOpens::chart; break;
    case EntityType::scan: rules.menuOpens = MenuOpens::barcodeScan; break;
    case EntityType::modulePath: rules.menuOpens = MenuOpens::moduleDashboard; break;
    default: break;
    }
    return rules;
}

// The lookups and lists of values of each system.
constexpr LookupRules lookupRulesOf(EntityType type)
{
    LookupRules rules;
    switch (type) {
    case EntityType::oracleCloud:
        rules.lovLinks = true;
        rules.lovModule = "fscmRestApi";
        rules.preparedLists = PreparedLists::oracleTransactionTypes;
        break;
    case EntityType::oracleEBS:
        rules.lovLinks = true;
        break;
    case EntityType::oracleCloudSimilar:
        rules.lovLinks = true;
        rules.preparedLists = PreparedLists::ebsTransactionTypes;
        rules.organisationRequired = true;
        break;
    case EntityType::sapHanaCloud:
        rules.lovModuleOnlyInMenus = true;
        rules.lovReadsAnyStatus = true;
        rules.preparedLists = PreparedLists::sapRequiredLovs;
        break;
    // Their collections answer with a description of the entity, not its rows: the rows
    // come from a query.
    case EntityType::salesForce:
        rules.lovByQuery = true;
        rules.lookupQuery = "?q=SELECT+FIELDS(ALL)+from+";
        break;
    case EntityType::quickBooks:  // its query endpoint reads the "query" parameter, as searches send it
        rules.lovByQuery = true;
        rules.lookupQuery = "?query=SELECT+*+from+";
        break;
    case EntityType::msDynamicsBusiness:
        rules.lovFollowsNextLinks = true;
        break;
    default: break;
    }
    return rules;
}

}  // namespace plexar::profile_tables
