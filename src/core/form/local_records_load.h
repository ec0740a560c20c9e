#pragma once
// Filling the document of a local configuration record: the row from its table (or
// the data the opener handed over), adjusted for a create, copy or copy to new, split
// into the "Basics" tab and one tab per structured column, each of which becomes a
// child form listing its rows. The child menu tabs come afterwards from the child
// form step of every record load.
#include <optional>
#include <string>

#include "definition/menu_path.h"
#include "form/form_header_event.h"
#include "form/form_header_repository.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

class LocalDataRepository;
class Log;

// Loads the repository's document in place and returns it; a failure marks it
// loadingFailed, with the reason as its message.
FormHeaderPtr loadLocalRecord(FormHeaderRepository& repository, std::optional<FormHeaderEvent> event);

// Puts the child form of the tab `name`, built from formData[path], into the
// document's childForms. Data that cannot be read as the tab's kind, and a failed read
// of the local tables, fail the call.
Result<> setChildDataForLocalEntity(const LocalDataRepository& local, const Log& log, FormHeader& document,
                                    const Json& formData,
                                    const std::string& path, const std::string& name);

// The menu path whose columns feed the select lists of a chart definition's chart
// data: the first stored one of the record's path_url and module_api, else a menu path
// whose definition names the 15 menu_path columns (for path_url "menu_path") or none.
Result<MenuPath> getLovValuesForChartDefinition(const LocalDataRepository& localTables, const Json& formData);

}  // namespace plexar
