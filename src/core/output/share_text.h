#pragma once
// The plain text that goes with a shared record, and the note that replaces attachments
// where the platform cannot attach files.
#include <filesystem>
#include <string>
#include <vector>

#include "util/json.h"

namespace plexar {

// The heading followed by the map's entries in order: "\n", key, " :  " and the value's
// text; a nested map (or a map in a list) as key, " : \n " and its own entries; a list in a
// list as key, " : \n " and its compact JSON.
std::string mapToTextForPrint(const std::string& heading, const Json& map);

// The text shared where files cannot be attached: where the files are, then `text`.
std::string withoutAttachmentsText(const std::vector<std::filesystem::path>& files, const std::string& text);

}  // namespace plexar
