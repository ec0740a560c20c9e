#pragma once
// The row actions of a result list that change data: the question each asks first, the
// notice of a cancelled one, and carrying them out once the user confirmed.
#include <optional>
#include <string>
#include <string_view>

#include "navigation/form_link_request.h"
#include "util/json.h"
#include "util/enums.h"

namespace plexar {

inline constexpr std::string_view kConfirmActionTitle = "Confirm Action";

struct RowActionConfirmation {
    std::string question;
    std::string cancelledText;
    bool operator==(const RowActionConfirmation&) const = default;
};

// Delete, reset, update and the sync of a menu path ask first; every other row action runs at once (none).
std::optional<RowActionConfirmation> rowActionConfirmation(FormAction action);

struct RowActionOutcome {
    bool succeeded = false;
    std::string text;  // the sentence shown to the user
};

// Runs the delete hooks and the deletion of the row's record. Only a deletion that
// happened gets the success sentence; a failure or a hook refusal gives the failure
// sentence with its reason.
RowActionOutcome deleteRowRecord(Session& session, const FormOpenRequest& record, bool isCloud);

// Reset and update both rebuild the stored form fields of the row's menu path from the
// row's data through the form's state machine; "Search again" is said only when that
// worked, otherwise the reason is given.
RowActionOutcome changeRowEntityDefinition(Session& session, const FormOpenRequest& record, bool isCloud,
                                           FormAction action);

// Carries out a confirmed delete, reset, update or sync of the row; a row whose
// back-end needs a record link and has none changes nothing and says so.
RowActionOutcome carryOutRowChange(Session& session, const std::shared_ptr<const EntityDefinition>& definition,
                                   const std::shared_ptr<const MenuPath>& menuPath,
                                   const std::optional<AppInstance>& appInstance, bool isCloud, const Json& row,
                                   FormAction action);

}  // namespace plexar
