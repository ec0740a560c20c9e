#pragma once
// The in-memory document of one record of any entity: a back-end record, a local
// configuration record, a new record being prepared, a child form on a tab, one
// line of a multi-row tab or a search form collecting criteria. Documents are
// shared objects: the document cache, the service of an open form and the screens
// hold the same document through std::shared_ptr and see each other's changes.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "definition/action_header.h"
#include "definition/entity_definition.h"
#include "definition/menu_form_field.h"
#include "definition/menu_path.h"
#include "form/line_life.h"
#include "session/page_state.h"
#include "util/enums.h"
#include "util/json.h"

namespace plexar {

struct FormHeader;
class FormHeaderBloc;

// The form fields a document shows and edits: its own list, never a definition's.
using DocumentFields = std::shared_ptr<std::vector<MenuFormField>>;

using FormHeaderPtr = std::shared_ptr<FormHeader>;
using FormHeaderList = std::vector<FormHeaderPtr>;
// Child documents by tab key, in the order they were added.
using ChildFormMap = nlohmann::ordered_map<std::string, FormHeaderPtr>;
// The form screen's action runner; the screen captures what it needs to show
// results in the function itself.
using FormFunctions = std::function<void(FormAction, FormHeaderBloc&)>;

// An action offered by a loaded record: a link entry of the record or a locally
// configured action.
struct FormEntityAction {
    std::optional<std::string> name{};
    std::optional<std::string> link{};
    std::optional<std::string> kind{};
    std::optional<ActionHeader> actionHeader{};
    std::optional<std::string> actionType{};

    std::string toString() const;
    bool operator==(const FormEntityAction&) const = default;
};

// A condition a transaction document carries (serial control of its item).
struct FormValidationCondition {
    FormValidationConditionCode code = FormValidationConditionCode::INV_SERIAL_CONTROL;
    std::optional<std::string> name;
    std::optional<std::string> description;
    std::optional<bool> isPassed = false;

    std::string toString() const;
    bool operator==(const FormValidationCondition&) const = default;
};

struct FormHeader {
    // Every field of allParams; what is left out is null.
    struct AllParams {
        std::optional<std::string> name{};
        std::optional<std::string> entityPath{};
        std::optional<std::string> fullEntityPath{};
        std::optional<std::string> module{};
        std::optional<Json> formData{};
        std::optional<Json> formHeaderData{};
        std::optional<FormHeaderStatus> status{};
        std::optional<std::string> statusMessage{};
        std::shared_ptr<const EntityDefinition> entityDefinition{};
        std::shared_ptr<Json> changedData{};
        std::shared_ptr<Json> changedDataForSingleForm{};
        std::shared_ptr<ChildFormMap> childForms{};
        std::shared_ptr<FormHeaderList> formLines{};
        std::weak_ptr<FormHeader> parentFormCopy{};
        std::shared_ptr<std::vector<FormEntityAction>> formEntityActions{};
        DocumentFields formFields{};
        std::optional<FormViewMode> formViewMode{};
        std::shared_ptr<std::vector<FormValidationCondition>> formValidationConditions{};
        std::optional<bool> addedFromHeaderData{};
        FormFunctions formFunctions{};
    };

    // A document with the initial values below: empty change maps, child map and
    // lists, view mode update, no validation, no data.
    FormHeader() = default;
    // An administration entry: name, path, data and module "ADMIN".
    FormHeader(std::optional<std::string> name, std::optional<std::string> entityPath, std::optional<Json> formData);

    static FormHeaderPtr noParams();
    static FormHeaderPtr path(std::optional<std::string> entityPath);  // with an empty formData
    static FormHeaderPtr withEntity(std::optional<std::string> entityPath,
                                    std::shared_ptr<const EntityDefinition> entityDefinition);  // with an empty formData
    static FormHeaderPtr withData(std::optional<Json> formData,
                                  std::shared_ptr<const EntityDefinition> entityDefinition = nullptr);
    // entityPath is the definition's.
    static FormHeaderPtr withEntityDefinition(std::shared_ptr<const EntityDefinition> entityDefinition,
                                              std::optional<Json> formData);
    // Exactly the given fields; everything not given is null, maps and lists and
    // view mode included. The fields outside AllParams keep their initial values.
    static FormHeaderPtr allParams(AllParams params);
    // A copy with formData and formHeaderData of its own (top-level entries copied);
    // every other map, list and document is the same object as in the source.
    // menuPath, formTabTitles, formExpanded, lineLife and textsBeforeEdits are not carried over.
    static FormHeaderPtr withCopy(const FormHeader& source);

    // The data handed to the JavaScript hooks, keys in a fixed order.
    Json toMap() const;
    std::string toString() const;  // diagnostics only

    // Compares the data fields (name to formValidationConditions): texts, enums,
    // formData and formHeaderData by value, the definition and the parent by their
    // own equality, the shared maps and lists as the same object.
    bool operator==(const FormHeader& other) const;

    // The definition's entity type; none without a definition.
    std::optional<EntityType> entityType() const
    {
        return entityDefinition ? entityDefinition->entityType : std::nullopt;
    }
    // Whether the document is a line the user added that the service does not hold yet.
    bool isAddedLine() const { return lineLife && lineLife->isAdded(); }
    // Sets the definition's run-time flag for single-form submission.
    void enableSingleFormSubmission();
    // formData becomes a map with every element name of the definition as a key
    // without value (empty when there is no definition).
    void resetFormDataFromEntityElements();
    // reference for "REFERENCE", "FormTabType.REFERENCE", "reference" and
    // "FormTabType.reference" exactly; child for everything else.
    static FormTabType getFormTabType(const Json& value);

    std::optional<std::string> name;
    std::optional<std::string> entityPath;  // key of the document cache
    std::optional<std::string> fullEntityPath;
    std::optional<std::string> module;
    std::optional<Json> formData;  // a document with lines holds them under "items"
    std::optional<Json> formHeaderData;
    std::optional<FormHeaderStatus> status;
    std::optional<std::string> statusMessage;
    std::shared_ptr<const EntityDefinition> entityDefinition;
    std::shared_ptr<Json> changedData = std::make_shared<Json>(Json::object());
    std::shared_ptr<Json> changedDataForSingleForm = std::make_shared<Json>(Json::object());
    Json changedFields = Json::object();  // the last value edited into each field, by field name
    std::shared_ptr<ChildFormMap> childForms = std::make_shared<ChildFormMap>();
    std::shared_ptr<FormHeaderList> formLines = std::make_shared<FormHeaderList>();  // one per line, in order
    // The parent of a child form or line. Held weakly: the parent holds its
    // children, and the holders of the parent keep it alive.
    std::weak_ptr<FormHeader> parentFormCopy;
    std::shared_ptr<std::vector<FormEntityAction>> formEntityActions =
        std::make_shared<std::vector<FormEntityAction>>();
    DocumentFields formFields = std::make_shared<std::vector<MenuFormField>>();
    std::optional<FormViewMode> formViewMode = FormViewMode::update;  // create while the record is new
    std::shared_ptr<std::vector<FormValidationCondition>> formValidationConditions =
        std::make_shared<std::vector<FormValidationCondition>>();
    std::shared_ptr<const MenuPath> menuPath;
    std::optional<std::vector<FormTabTitle>> formTabTitles;  // of a form pinned to the dock
    std::optional<bool> fetchFromDb = true;  // false: a local record takes its own formData
    std::optional<bool> formReadOnly = false;
    std::optional<bool> addedFromHeaderData;  // a child form built from the record's own data
    // What the record link that fetched this child form said (a reference's display value,
    // else its field's label): the child's tab is titled by it.
    std::optional<std::string> linkCaption;
    SearchResultDisplayType searchResultDisplayType = SearchResultDisplayType::LIST;
    FormFunctions formFunctions;
    std::optional<bool> formExpanded;
    // A line of a tab's rows: which line it is and whether the service holds it yet. None
    // for a document that is no such line.
    std::optional<LineLife> lineLife;
    // The fields the user changed, by name, each with the text it held before the user's first
    // change of it (form/user_edits.h): what a change is measured against. Emptied once a
    // save of the document lands. Not carried over by withCopy.
    std::map<std::string, std::string> textsBeforeEdits;
    // A child form of a new record whose service takes the record with its rows: the
    // member of the record that carries them, as the service names the child collection
    // ("to_PurchaseOrderItem", "purchaseOrderLines", "lines"). None: the member is made
    // from the child's tab key. Not carried over by withCopy.
    std::optional<std::string> memberInParent;
};

}  // namespace plexar
