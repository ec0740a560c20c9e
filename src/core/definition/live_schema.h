#pragma once
// Names read from the open local database, so that a table or column named by a link or
// a record can be written into a statement only when it really exists.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "util/result.h"

namespace plexar {

class LocalDataRepository;

// The column names of a table of the live database `local` works on, in table order; empty
// for any other name (SQLite's own tables included). Fails when the schema cannot be read.
Result<std::vector<std::string>> liveColumns(const LocalDataRepository& local, std::string_view table);

// The column of `columns` named `name`, compared without letter case; none when absent.
std::optional<std::string> liveColumnNamed(const std::vector<std::string>& columns, std::string_view name);

}  // namespace plexar
