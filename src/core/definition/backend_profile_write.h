#pragma once
// How a back-end system takes a record that is saved, created or acted on: which saver
// walks the open forms, where a new record is sent, how its changes travel and what
// its answer gives back. Part of the back-end profile (backend/backend_profile.h).

namespace plexar {

// Which saver walks the open forms of a document.
enum class OpenFormSave {
    byTab,     // every open form by its tab: the basics, then the children and lines
    sapLines,  // the changed children and lines of every form, record by record
    dynamics,  // every form's changes at its own record
    byRecord,  // every form's changes as one record at its entity
};

// Where the first save of a new record is sent.
enum class CreateAddress {
    pathOrHostAndPath,  // an absolute entity path as it is, else "<host>/<prefix>/<path>"
    entityUrl,          // the entity URL of the definition
    recordOrEntityUrl,  // the document's absolute path or full path, else the entity URL
    hostAndPathNoKeys,  // "<host>/<prefix>/<path>" without the path's key predicate
};

// Where an open form's new record is sent.
enum class OpenFormCreate {
    recordAddress,      // the save path, else the form's full path, else its path on the host
    companyCollection,  // the collection of the Business Central company
    dataCollection,     // "<host>/data/<entity path>"
};

// How the changes of a record travel.
enum class UpdateRequest {
    patchOrPut,  // PATCH to the record, PUT when the instance's REST type says so
    sparsePost,  // POST to the entity naming the record's Id and SyncToken, marked sparse
};

// How a new record brings the rows of its child tabs (an order's lines).
enum class NewRecordLines {
    namedByTab,      // inside the record, under the child tab's key cut to its last "_" part
    namedByService,  // inside the record, under the service's own name of the child collection
    afterRecord,     // each row created on its own once the record exists
};

// How a value of a record that is an object (a phone {FreeFormNumber}, a reference
// {link, value}) travels in a write.
enum class ObjectValues {
    flattened,   // its members join the record's own
    kept,        // as the object it is
    referenceId, // a reference: as the id in its "value"
};

// How a record's action link is called.
enum class ActionCall {
    namedAction,  // POST to the link without its action segment, the action's name in the body
    boundAction,  // POST to "<record>/Microsoft.NAV.<link>"
    formAction,   // to the link, the action's name and the form data in the body
};

struct WriteRules {
    OpenFormSave openFormSave = OpenFormSave::byTab;
    CreateAddress createAddress = CreateAddress::pathOrHostAndPath;
    OpenFormCreate openFormCreate = OpenFormCreate::recordAddress;
    bool createsAtEntityUrl = false;        // an open form's new record goes to the definition's entity URL
    bool nestsNewChildUnderParent = true;   // a new child record is posted inside its parent's path
    bool collapsesBasicsLines = false;      // the basics tab's changes of several lines are sent as one
    bool overridesByParentPath = false;     // a child of a transaction path takes that path's overrides
    UpdateRequest updateRequest = UpdateRequest::patchOrPut;
    bool numbersAsNumbers = false;          // number fields travel as JSON numbers
    bool answersWithRecord = false;         // a write's answer holds the whole record: the form takes it
    bool reportsSuccessMessage = false;     // a write's answer carries a message shown on success
    ActionCall actionCall = ActionCall::namedAction;
    bool takesDefinitionPostPathCode = true;  // a new transaction may follow the searched definition's post path
    bool fillsLinesFromFetchedLine = true;    // the override's first fetched line fills every new line
    bool camelCaseOverrideLines = false;      // an override's default line has camel-case names
    bool datesAsODataText = false;            // a date without a stored form is written "/Date(<ms>)/"
    NewRecordLines newRecordLines = NewRecordLines::namedByTab;
    ObjectValues objectValues = ObjectValues::flattened;
};

}  // namespace plexar
