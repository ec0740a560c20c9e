#pragma once
// Serial-number rules of inventory and material transactions. A run of
// AssignFormValidation checks one field value of a document ("Item", "ItemNumber" or
// "Product") and records on the document that the item or product needs serial numbers,
// as a FormValidationCondition (at most one per code); the document's back-end system
// says which rule an item has (BackendSystem::serialRuleOfItem, serialRuleOfMember).
// GenericFormValidation classifies a transaction document by its entity path.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "backend/backend_parts.h"
#include "form/form_header.h"
#include "util/argb.h"
#include "util/enums.h"
#include "util/json.h"

namespace plexar {

class Session;

// What looks a typed item up: the back-end's parts (the logins it signs in with, the REST
// clients that send it, the log its failures go to). They outlive the look-up.
struct ItemLookupParts {
    BackendParts backend;

    // The session's; its services must be installed.
    static ItemLookupParts of(Session& session);
};

// A short message for the user, shown where the run was started.
struct SnackBarMessage {
    std::string text;
    Argb color = 0;
    std::chrono::seconds duration{0};
};

class AssignFormValidation {
public:
    // Shows a message to the user; runs from search rows come without one.
    using Context = std::function<void(const SnackBarMessage&)>;

    static constexpr std::string_view kNoOrganization = "First select an organization";
    static constexpr Argb kNoOrganizationColor = 0xFFFF4081;  // pink accent

    explicit AssignFormValidation(ItemLookupParts items) : _items(std::move(items)) {}

    FormHeaderPtr formHeader;                 // receives the conditions
    std::optional<std::string> fieldName;     // "Item", "ItemNumber" or "Product"
    std::optional<std::string> fieldValue;    // the item number or product
    std::optional<std::string> controlName;   // given with a value by runs over search rows
    std::optional<std::string> controlValue;
    Context context;
    Json formName;                            // key of the form's entry in changedData
    // Set by a run that looked for the form's organization: whether it found one.
    std::optional<bool> validationStatus;

    // A typed item or product (no control given) of a document whose system looks items up
    // needs an organisation chosen in the form, for which the system looks its rule up,
    // where the form offers a field to choose it: without one chosen the user is told and
    // `validationStatus` is false. A form without such a field asks for none. A value from
    // a search row carries its rule in the control member (controlName) the system reads.
    void assignValidation();

private:
    bool looksUpTypedItems() const;
    // Whether the document, its child forms or its lines show a field, not read-only, that
    // names the organisation to the document's system.
    bool offersOrganization() const;
    void runOrganizationCheck();
    // The first member of the form's changes that names the organisation to the
    // document's system (LookupRules::itemOrganizationMembers), at the top or inside one
    // of its rows: {name: text of the value}; empty without one.
    Json _validateAjxSelectFieldForItem() const;

    void _createFormValidationConditionForItems(const Json& organization);
    void addCondition(FormValidationCondition condition);

    ItemLookupParts _items;
};

}  // namespace plexar
