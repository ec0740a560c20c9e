#pragma once
// The row-menu actions that act on stored data at once: deleting the row's record (its
// local table row, or one DELETE on its back-end address) and rebuilding the entity
// definition of the row's path. Both are confirmed first; outcomes go to bottom sheets.
#include <optional>
#include <string>

#include "definition/app_instance.h"
#include "form/form_header.h"
#include "form_model/form_navigator.h"
#include "util/enums.h"
#include "util/json.h"

namespace plexar {

class LocalDataRepository;
class RestClients;

// How a confirmed row action ended: the user's answer, and whether the record is gone.
struct EntityActionEnd {
    UserAction answer = UserAction::No;
    bool deleted = false;
};

class LineActions final {
public:
    LineActions() = delete;

    // Asks the user to confirm `action` (delete_ or updateEntity); a delete names the line
    // it deletes, `line` ("line 2"). Any answer but Yes is told as the action cancelled.
    // Returns the answer.
    static UserAction confirm(FormAction action, FormNavigator& navigator, const std::string& line);

    // `action` is delete_ or updateEntity, run once the user confirmed it. A delete
    // reports a failure (a local delete that did not happen, a non-2xx answer, a failed
    // exchange) as such, and a success as `line` deleted, with the server's message when
    // it gave one.
    // A local line is deleted from (and an update reads) `localTables`; any other through
    // `clients`.
    static EntityActionEnd completeFormActionOnEntity(const LocalDataRepository& localTables,
                                                      const RestClients& clients, FormAction action,
                                                      FormNavigator& navigator, const FormHeader& lineDocument,
                                                      const Json& row, const AppInstance* appInstance,
                                                      const std::string& line);

    // How the question and the outcome of a delete name the line at `position` (from 0)
    // of its tab: "line 1"; "the line" where its position is not known.
    static std::string lineName(std::optional<std::size_t> position);

    // Rebuilds the entity definition of the line's path and tells the outcome: the success
    // notice, or why it failed.
    static void updateEntity(const LocalDataRepository& localTables, FormNavigator& navigator,
                             const FormHeader& lineDocument);

    // The address of the row's record: its only link, else its last "self" link, else
    // the line document's entity path.
    static std::optional<std::string> recordLinkOf(const Json& row, const FormHeader& lineDocument);
};

}  // namespace plexar
