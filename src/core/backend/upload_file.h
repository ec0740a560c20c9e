#pragma once
// A file the user picked for an upload: its name and, once read, its content.
#include <optional>
#include <string>

namespace plexar {

struct UploadFile {
    std::string fileName;
    std::optional<std::string> bytes;  // none until the file has been read
};

}  // namespace plexar
