#pragma once
// The upload row of a record link: sends the picked file to the link and tells the user
// how it went.
#include <optional>
#include <string>

#include "backend/upload_file.h"
#include "definition/app_instance.h"
#include "form_links/link_navigator.h"

namespace plexar {

class RestClients;

class LinkUpload final {
public:
    LinkUpload() = delete;

    static constexpr const char* kUploaded = "File is successfully uploaded";

    // A file without content shows "Unable to read the file contents" ("Invalid File") and
    // sends nothing. The green "File is successfully uploaded" follows only a 2xx reply;
    // any other reply shows its status and body, a failed exchange its error, in deep orange.
    static void fileUpload(const RestClients& clients, const std::optional<AppInstance>& appInstance,
                           const std::string& href, const UploadFile& file, LinkNavigator& navigator);
};

}  // namespace plexar
