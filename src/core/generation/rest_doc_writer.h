#pragma once
// Writes one OpenAPI 3.0.1 document per module of the maker's ERP (application code
// "Taleon") from the stored menu paths whose URL begins with the module's code (in any
// letter case): a collection resource (list and, when allowed, create) and, for a path
// with a key field, a record resource (update and delete when allowed), with query
// parameters and a schema made from the path's form fields. Reads the store only.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "util/json.h"
#include "util/result.h"

namespace plexar {

class DbConnection;

struct RestDocModule {
    std::string_view code;
    std::string_view title;
};

// The twelve modules, in the order their files are written.
const std::vector<RestDocModule>& restDocModules();

struct RestDocSettings {
    std::optional<std::filesystem::path> folder;  // RestDocFolder
    std::optional<std::string> serverUrl;         // RestDocServerUrl
    std::optional<std::string> documentationUrl;  // RestDocDocumentationUrl
};

// The document of one module.
Result<Json> restDocument(DbConnection& database, const RestDocModule& module, const RestDocSettings& settings);

// Writes "taleon_<code>.json" for every module into the folder, as compact JSON,
// replacing earlier files; the files written, in module order. A failure ends the run;
// the files of earlier modules stay.
Result<std::vector<std::filesystem::path>> createRestFiles(DbConnection& database, const RestDocSettings& settings);

}  // namespace plexar
