#pragma once
// The two record links that stay on this machine: writing the Business Central company
// chosen in a record to the settings, and reading rows of a local table.
#include <string>

#include "form/form_header.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

class GlobalSettings;
class LocalDataRepository;
class PreferenceStore;

class LocalLinks final {
public:
    LocalLinks() = delete;

    // "D365bcCompanyName" takes the record's "name", "D365bcCompanyId" its "id": the
    // setting in `settings` changes at once and the preference is written to `prefs`. Any other link
    // changes nothing. A value that is not text fails before anything changes; a missing
    // one empties the setting in memory, writes nothing and fails.
    static Result<> updateLocalVariables(GlobalSettings& settings, PreferenceStore& prefs, const std::string& link,
                                         const FormHeader& formHeader);

    // "<table>/<column>/<value>/...": every column of the rows whose columns equal the
    // values (bound). A table or column the local database does not have gives no rows; an
    // odd count of parts after the table fails.
    static Result<Json> getLocalData(const LocalDataRepository& localTables, const std::string& link);
};

}  // namespace plexar
