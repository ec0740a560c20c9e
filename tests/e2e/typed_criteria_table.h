#pragma once
// The table of typed search criteria that every back-end kind's end-to-end test runs: hostile
// values typed into a search field (quotes, a backslash, a caret and an encoded-query "^OR",
// a semicolon, an ampersand, a hash, a plus, a percent, a newline, non-ASCII text, 2,000
// characters and values that begin with an operator's characters, with injections that
// name the collection's own fields) × the conditions the system offers (contains, starts
// with, equal, not equal, greater and less than) × one criterion and two, sent through the program's search (its first page
// and every later one) and its lookup dialog to the kind's service, which reads them with a
// parser of its language (e2e/query_languages.h). A case passes when the rows shown are
// exactly those the typed conditions select.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "definition/app_instance.h"
#include "definition/entity_definition.h"
#include "definition/menu_path.h"
#include "util/enums.h"
#include "util/json.h"

namespace plexar::test {

// A row of the searched collection as the table sees it: its text field and its code field.
using TextAndCode = std::pair<std::string, std::string>;

// What the table needs of one back-end kind: an instance logged in to its service, a menu
// path whose collection the service keeps, and two text fields of that collection.
struct TypedCriteriaBackend {
    AppInstance instance;
    MenuPath path;
    std::shared_ptr<const EntityDefinition> definition;
    std::string textField;  // where the hostile values are typed
    std::string codeField;  // the second criterion asks it to equal "K1"
    // Makes the collection hold these rows alone, in this order, before the first search:
    // each an object of the two fields, to which the kind adds what its records need.
    std::function<void(const std::vector<Json>& rows)> holdRows;
    // The system offers not-equal (QuickBooks does not).
    bool offersNotEqual = true;
    // A typed "%" is a wildcard of the system's LIKE patterns.
    bool percentWidens = false;
    // The lookup dialog's address of the collection, where its lookups take criteria.
    std::optional<std::string> lookupPath;
};

// Seeds the collection with the table's rows and runs every case; a failure names its case.
void runTypedCriteriaTable(const TypedCriteriaBackend& backend);

}  // namespace plexar::test
