#pragma once
// The search behind the list-of-values dialog: the lookup entity's fields, the criteria
// of the inputs and of the lookup path, and the pages of rows, from the back-end in its
// dialect or from a local table. Used from the core worker only; the dialog keeps one
// for its life and hands it each search and page change.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/backend_parts.h"
#include "definition/app_instance.h"
#include "definition/entity_definition.h"
#include "definition/local_data_repository.h"
#include "definition/menu_form_field.h"
#include "definition/menu_path.h"
#include "store/search_criteria.h"
#include "util/enums.h"
#include "util/json.h"

namespace plexar {

class Log;
class Session;

// What a lookup reads rows with: the local tables, and the back-end's parts (the logins
// that find its instance, the settings of its URLs, the REST clients that fetch its pages,
// the log of what the tables could not give). They outlive the read.
struct LookupReads {
    LocalDataRepository local;
    BackendParts backend;

    // The session's; its services must be installed.
    static LookupReads of(Session& session);
};

inline constexpr std::string_view kLoginToTheInstance = "Login to the instance";

struct LookupDialogInput {
    std::optional<AppInstance> appInstance{};
    std::optional<MenuFormField> menuFormField{};
    std::optional<std::string> entityPath;
    std::optional<EntityType> entityType;
};

// One search input as the user left it.
struct LookupInput {
    std::string fieldName;
    std::string value;
    std::string condition;
};

using FieldLabels = std::vector<std::pair<std::string, std::string>>;  // name -> label

// One page of rows with each row's text; a row without text is offered by no entry. When
// no rows could be had the one row {"error": reason} says why.
struct LookupPage {
    Json rows = Json::array();  // null when the back-end gave no rows
    std::vector<std::pair<Json, std::string>> entries;
    std::shared_ptr<const EntityDefinition> entityDefinition;  // of the lookup entity, when known
    std::string url;  // what was fetched; empty for local rows
};

class LookupSearch {
public:
    static constexpr int kLocalMenuPathLimit = 50;
    static constexpr int kLocalTableLimit = 20;

    explicit LookupSearch(LookupDialogInput input);

    // The fields of the lookup entity, read once from its menu path (the field's path code).
    const FieldLabels& fieldNames(const LocalDataRepository& local);

    // A new search with these inputs, fetched at `pageNo` (counted from 0) from the local
    // tables or from the back-end.
    LookupPage search(const LookupReads& reads, const std::vector<LookupInput>& inputs, int pageNo);
    // The same search at another page.
    LookupPage page(const LookupReads& reads, int pageNo);

    // The criteria of the inputs that hold a value (condition "=" when none is chosen),
    // then those of the path's "?q=" part.
    static std::vector<SearchCriteria> criteriaOf(const std::vector<LookupInput>& inputs,
                                                  const std::optional<std::string>& entityPath);

private:
    void findLookupEntity(const LocalDataRepository& local);
    Json fetchRows(const LookupReads& reads, int pageNo, std::string& url) const;
    Json localRows(const LocalDataRepository& local, const Log& log) const;
    Json backEndRows(const LookupReads& reads, int pageNo, std::string& url) const;

    LookupDialogInput _input;
    std::optional<EntityType> _entityType;
    std::shared_ptr<const EntityDefinition> _entityDefinition;
    std::optional<MenuPath> _lovMenuPath;
    FieldLabels _fieldNames;
    bool _fieldsRead = false;
    std::optional<std::string> _failure;  // why the local configuration could not be read
    std::vector<SearchCriteria> _criteria;
};

}  // namespace plexar
