#pragma once
// A text field's pick in its list of values, from the dialog's request to the write of
// the picked value. The control prepares the request on the core worker (the record's
// values fill the lookup path), opens the dialog and hands the result back to the worker:
//
//   LookupRequest request = lookupRequestFor(session.logins(), description, liveRecord.get());  // worker
//   Json result = showRestMessage(...);                                                 // screen
//   if (auto picked = pickedValueOf(result, definition))
//       applyLookupPick(session, {state.leave(text), *picked}, documents);                     // worker
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/default_systems.h"
#include "definition/app_instance.h"
#include "fields/field_description.h"
#include "fields/field_edit.h"
#include "util/enums.h"
#include "util/json.h"

namespace plexar {

class LoginState;

inline constexpr std::string_view kNoUserActionIsSelected = "NoUserActionIsSelected";

// What the list-of-values dialog is opened with.
struct LookupRequest {
    std::optional<AppInstance> appInstance;  // none for local lookups
    EntityType entityType = typePlaying(&SystemRoles::typesUntypedLists);
    std::optional<std::string> entityPath;   // the lookup path, the record's values filled in
    std::vector<std::pair<std::string, std::string>> searchFields;  // name -> label
};

// The field's entity type (else Oracle Cloud), its instance (the description's, else
// the last loaded instance of the definition's application, else the type's session;
// none for local), its search inputs (label columns, then code column) and its
// path: the list-of-values path with the {{field}} placeholders filled from `record`'s
// data, which first takes the values it lacks from its parent's.
LookupRequest lookupRequestFor(const LoginState& logins, const FieldDescription& description, FormHeader* record);

struct PickedValue {
    Json row;    // the picked row as the dialog gave it
    Json value;  // its code; the row itself when it lacks the code column
    // The text the field shows: the value's text form; none when the value is a row.
    std::optional<std::string> text() const;
};

// None when the dialog was cancelled.
std::optional<PickedValue> pickedValueOf(const Json& dialogResult, const std::optional<MenuFormField>& definition);

struct LookupPick {
    FieldEdit leave;  // the field as it would be left now, with the text it shows
    PickedValue picked;
};

// Copies the picked row into the other fields of the record, writes the picked value
// into the field and only then does what leaving the field does: the data write and
// the formula run on the new value.
FieldEditOutcome applyLookupPick(const FieldEditParts& parts, LookupPick pick, const FieldDocuments& documents);

}  // namespace plexar
