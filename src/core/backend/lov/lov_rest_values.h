#pragma once
// Turns a decoded back-end answer into a list of values: the rows sit where the back-end
// type puts them, each row gives its code from one member and its display text from the
// members a label names ("calendarName|description" shows "Std : Standard").
#include <optional>
#include <string_view>

#include "util/enums.h"
#include "util/json.h"

namespace plexar {

// The rows of an answer: "items" for no type and the Oracle kinds; "d"."results", else
// "value", for the SAP kinds; "result" for ServiceNow; "value" for the Dynamics kinds;
// "records" for Salesforce; the list in "QueryResponse" for QuickBooks; none for any
// other type or an answer that is not a map.
Json lovRowsOfAnswer(const Json& answer, std::optional<EntityType> type);

// Code -> display text for every row that holds the code member `dbFieldName`, in row
// order (a code that comes again keeps its first place and takes the later text). The
// text joins with " : " one piece per part of `fieldLabel` (split at "|"): the row's
// member of that name; when the row lacks it, the texts of all its members but "links"
// and those ending in "Id" for rows of fewer than 4 members, else the code.
Json lovValuesFromRows(const Json& rows, std::string_view fieldLabel, std::string_view dbFieldName);

}  // namespace plexar
