#pragma once
// The entries of one folder, without descending, in the order the file system gives them.
// Only names, kinds and sizes are looked at; no file is opened. A symbolic link carries
// the path it resolves to.
#include <QString>
#include <vector>

#include "core/files/file_details.h"
#include "core/util/result.h"

namespace plexar {

Result<std::vector<FileDetails>> listFolder(const QString& path);

}  // namespace plexar
