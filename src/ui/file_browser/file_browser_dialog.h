#pragma once
// The file browser in a dialog with rounded corners, titled "Select File", with a cross
// that closes it without a choice.
#include <optional>

#include "core/files/file_details.h"
#include "ui/common/screen_context.h"
#include "ui/dialogs/dialog_frame.h"

namespace plexar {

class FilesInFolder;

class FileBrowserDialog final : public DialogFrame {
    Q_OBJECT
public:
    static constexpr const char* kTitle = "Select File";

    FileBrowserDialog(const ScreenContext& screens, const QString& openingFolder, QWidget* parent = nullptr);

    FilesInFolder* browser() const { return _browser; }
    const std::optional<FileDetails>& chosen() const { return _chosen; }

    // Opens the browser at `folder` and gives the chosen file, none when it was closed.
    static std::optional<FileDetails> browse(const ScreenContext& screens, QWidget* parent, const QString& folder);

private:
    FilesInFolder* _browser;
    std::optional<FileDetails> _chosen;
};

}  // namespace plexar
