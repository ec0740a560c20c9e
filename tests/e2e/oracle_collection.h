#pragma once
// How Oracle's REST services (and those built after them) read a collection from the
// query of a request, for the services the end-to-end tests play: "q" (conditions joined
// by ";", e2e/query_languages.h), "orderBy"
// (attributes joined by ",", each optionally ":asc" or ":desc"), "offset", "limit" (25
// when absent) and "fields" (the attributes to return, joined by ","). An attribute the
// rows do not have refuses the request, as the real services answer 400 for it.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "util/json.h"
#include "util/result.h"

namespace plexar::test {

struct CollectionPage {
    Json items;  // the rows of the page
    bool hasMore = false;
    std::size_t limit = 0;
    std::size_t offset = 0;
};

// The items in their order, each keyed by its place (1, 2, ...) under `keyName`: a
// collection made anew.
Json keyedItems(const std::vector<Json>& items, const std::string& keyName);

// One page of `rows` (a list of records sharing their attributes); the error is the text
// of the service's 400 answer.
Result<CollectionPage> readCollection(const Json& rows, const std::map<std::string, std::string>& parameters);

}  // namespace plexar::test
