#pragma once
// The groups of a grouped report: rows keyed by the text of their first entry.
#include <string>
#include <vector>

#include "util/json.h"

namespace plexar {

struct ReportRowGroup {
    std::string key;  // the text form of the first entry's value ("null" for null)
    Json rows = Json::array();
};

// The groups in the order their keys first appear, each with its rows in order. Anything
// but a list gives none; entries that are not maps, or maps without entries, are skipped.
std::vector<ReportRowGroup> groupRowsByFirstEntry(const Json& rows);

}  // namespace plexar
