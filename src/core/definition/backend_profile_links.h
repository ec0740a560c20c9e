#pragma once
// How a back-end system links a record to its lines and children: where a child's rows
// are read, how a child is named, which values of a record are references to others,
// where an entity's URL starts and how a reply carries one record. Part of the back-end
// profile (backend/backend_profile.h).
#include <string_view>

namespace plexar {

// The address of a child menu path's rows under a record.
enum class ChildUrl {
    parentPath,        // the child's path under the record's full path
    parentPathAsChild, // the child's path as a child (else its path) under the record's full path
    moduleOnHost,      // "<host>/<child's module API>/<child's path with the record's values>"
    entityUrl,         // the child's path with the record's values under the entity URL
};

// Which tabs a record's children become.
enum class ChildTabs {
    other,   // the child menu paths, the lists inside the record
    odata,   // the navigation properties and the child menu paths
    local,   // the child menu paths of a local table
    oracle,  // the child collections among the record's links
};

// How the name of a loaded document is found.
enum class DocumentName {
    selfLink,  // the name of the record's "self" link
    odataType, // the definition's entity name, else "__metadata"."type"
    pathCode,  // the definition's entity path code
};

// The link name of a child tab.
enum class ChildLinkName {
    asIs,             // the child's path
    entitySet,        // "A_<path>"
    underParentPath,  // "<the definition's entity path>-<path>"
};

// Which setting decides whether a record shows only the child tabs with a menu path.
enum class DefinedTabsSetting { oracle, ebs };

// How a Dynamics record's address is written.
enum class RecordKeyLink {
    companyRecordId,  // "companies(<company>)/<collection>(<id>)"
    namedKeys,        // "<entity path>(<key>=<value>,...)"
};

// Where an entity's URL starts when it is formed from a module and a path.
enum class EntityRoot {
    oracleCloudResources,  // the Oracle Cloud login's "<host>/<module>/resources/<base API>"
    sapCloudHost,          // the SAP HANA cloud login's host and the module
    similarHost,           // the host of the Oracle Cloud similar login
};

// Where the record of a one-record reply sits.
enum class RecordPlace {
    reply,           // the reply itself
    odataEnvelope,   // under "d"
    resultMember,    // under "result" when the reply has it
    entityMember,    // the one record inside the reply (under the entity's name)
};

struct LinkRules {
    ChildTabs childTabs = ChildTabs::other;
    ChildUrl childUrl = ChildUrl::parentPath;
    bool childPathTakesPageSize = true;     // a child's own path is read a page at a time
    bool childTakesSelfLink = false;        // a child read as one record takes its "self" link as its path
    bool childMenuByParentPath = true;      // a child menu path is named "<parent path>-<name>"
    DefinedTabsSetting definedTabs = DefinedTabsSetting::oracle;
    ChildLinkName childLinkName = ChildLinkName::asIs;
    DocumentName documentName = DocumentName::selfLink;
    std::string_view referencePrefix;       // fields named so are references to other records
    bool objectsAreReferences = false;      // object values are references to other records
    bool linksAnswerODataRows = false;      // a record link answers with OData rows under "d"
    RecordKeyLink recordKeyLink = RecordKeyLink::companyRecordId;
    bool addressesLinesInOwnSet = false;    // a line read through its order is addressed in its own entity set
    EntityRoot entityRoot = EntityRoot::oracleCloudResources;
    EntityRoot probeRoot = EntityRoot::oracleCloudResources;  // where a definition's probe URL starts
    RecordPlace recordPlace = RecordPlace::reply;
};

}  // namespace plexar
