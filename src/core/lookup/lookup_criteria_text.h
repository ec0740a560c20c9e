#pragma once
// The criteria of a lookup as the filter text of its back-end's query language: the
// Oracle-style "q" (each term followed by "&"), the ServiceNow encoded query (each
// followed by "^") and the OData "$filter" (terms in parentheses joined by "and").
// Values are percent-encoded; blanks and wildcards are written as they travel in a URL
// ("%20", "%25"), so the text goes into the URL as it is.
#include <optional>
#include <string>
#include <vector>

#include "store/search_criteria.h"
#include "util/enums.h"

namespace plexar {

bool isODataType(std::optional<EntityType> type);

std::string lookupCriteriaText(std::optional<EntityType> type, const std::vector<SearchCriteria>& criteria);

}  // namespace plexar
