#pragma once
// Reading, saving and deleting the rows of local configuration records (documents
// whose definition has the entity type local; the definition's entity path names the
// table, the part before "?" for saves and deletes). No instances: static operations
// on the core worker.
#include <optional>
#include <string>
#include <vector>

#include "form/form_header.h"
#include "form/save_outcome.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

class LocalDataRepository;
class Log;

class FormHeaderRepositoryLocal final {
public:
    FormHeaderRepositoryLocal() = delete;

    // The row of the document's table whose "id" equals the form data's integer "id",
    // its structured columns decoded; an empty map when there is none or the path (whole,
    // no "?" query) is no local table. A failing store fails the read.
    static Result<Json> findLocalEntity(const LocalDataRepository& localTables, const FormHeader& formHeader);

    // Saves the document: its row (with the changed field texts, derived values and
    // 1/0 check boxes and switches), every row of its "items", then the changed rows of
    // its child forms, all in one transaction. On success the document holds the saved
    // row, is in update mode and its status is updated; child rows of a new header
    // point at its new id. When any write fails nothing stays written, the document
    // keeps the data the user entered, and its status is updateFailed with the error.
    // A path that is no local table writes nothing and changes no status. Returns how the
    // save ended (save_outcome.h).
    static SaveOutcome saveLocalEntity(const LocalDataRepository& local, const Log& log,
                                       const FormHeaderPtr& formHeader);

    // Deletes the row whose key is the form data's "id" (an integer, or the text of
    // one, above 0): true when a row went, false when none did (no id, 0 or below, no
    // such row), none when the path is no local table. A failing store fails the call.
    static Result<std::optional<bool>> deleteLocalEntity(const LocalDataRepository& localTables,
                                                        const FormHeader& formHeader);

private:
    // One document's row; none when its path is no local table.
    // When its table's own work fails (a chart set that cannot be rebuilt), the row is
    // written all the same and `workFailures` gets why.
    static Result<std::optional<Json>> _saveTheLocalFormHeader(const LocalDataRepository& local, const Log& log,
                                                               FormHeader& formHeader, bool isNewEntity,
                                                               std::vector<std::string>& workFailures);
    static void _updateBooleanValues(FormHeader& formHeader);
};

}  // namespace plexar
