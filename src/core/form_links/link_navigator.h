#pragma once
// What a link press asks of the screen: a progress pop-up, the dialogs of a downloaded
// file and of a reply map, bottom sheets and message dialogs. Each pop-up is closed
// through the handle its opening gave, never as "whatever is on top", so the form page
// under it can never be closed by a late or repeated completion.
#include <filesystem>
#include <memory>
#include <string>

#include "form_model/form_navigator.h"
#include "util/json.h"

namespace plexar {

// One open progress pop-up. close() closes this pop-up when it is still open and does
// nothing after that; destroying the handle closes it too.
class ProgressPopup {
public:
    virtual ~ProgressPopup() = default;
    virtual void close() = 0;
};

class LinkNavigator {
public:
    virtual ~LinkNavigator() = default;

    virtual std::unique_ptr<ProgressPopup> openProgress() = 0;
    // "File DownLoad": "File is saved to <path>" and an "Open" button that shows the file
    // in the program's browser page ("Downloaded File"). Returns when it has been closed.
    virtual void showFileSaved(const std::filesystem::path& path) = 0;
    // The entries of a reply map, one per line. Returns when it has been closed.
    virtual void showListMessage(const Json& values) = 0;
    virtual void showBottomSheet(const std::string& message, Argb color) = 0;
    virtual void showDialogMessage(const std::string& title, const std::string& message) = 0;
};

}  // namespace plexar
