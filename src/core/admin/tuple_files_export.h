#pragma once
// The per-application tuple files of the configuration export, named and cut as the
// installation of an application reads them: "plexar_<code>_<n>" with at most 10000
// menu-path tuples, then "plexar_<code>_mff_<n>" with at most 100000 form-field tuples,
// n counting from 1 per application and kind. Rows of the application "local" (any
// letter case) are left out; rows without an application code form the group "".
#include <cstddef>
#include <string>
#include <vector>

#include "util/json.h"
#include "util/result.h"

namespace plexar {

class DbConnection;

namespace TupleFilesExport {

inline constexpr std::size_t kMenuPathsPerFile = 10000;
inline constexpr std::size_t kFormFieldsPerFile = 100000;

struct TupleFile {
    std::string name;  // without folder and extension
    Json content;      // {"MenuPath": [tuples]} or {"MenuFormField": [tuples]}
};

// Menu-path files first, then form-field files; groups in the order of their first row.
// A table that cannot be read, or an application code that cannot be part of a file
// name, fails.
Result<std::vector<TupleFile>> tupleFiles(DbConnection& db);

}  // namespace TupleFilesExport
}  // namespace plexar
