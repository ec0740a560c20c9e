#pragma once
// The file-upload panel of a record link: the chosen file's path, "Browse", which opens
// the file browser, and "Upload", which reads the chosen file on the core worker and hands
// it, with its bytes, to the caller; a file that cannot be read (or none chosen) reaches
// the caller as the bytes of the error text. Without any platform folder the panel is the
// card "No files found in the directory." with a back button. The panel fills in once the
// core worker has found the folder it starts from.
//
//   auto* panel = new FileUploadPanel(worker, [](const UploadArgument& file) { ... }, parent);
#include <QWidget>
#include <functional>

#include "core/files/file_upload_state.h"
#include "ui/common/screen_context.h"

class QLineEdit;
class QPushButton;

namespace plexar {

class ProgressRing;

class FileUploadPanel final : public QWidget {
    Q_OBJECT
public:
    using UploadCallback = std::function<void(const UploadArgument&)>;

    static constexpr const char* kPathLabel = "Selected File";
    static constexpr const char* kBrowse = "Browse";
    static constexpr const char* kUpload = "Upload";
    static constexpr const char* kUploading = "Uploading...";
    static constexpr const char* kNoFolder = "No files found in the directory.";
    static constexpr int kGap = 32;

    FileUploadPanel(const ScreenContext& screens, UploadCallback callback, QWidget* parent = nullptr);

    // None when the panel shows the card for a missing folder, or before it fills in.
    QLineEdit* pathField() const { return _path; }
    QPushButton* browseButton() const { return _browse; }
    QPushButton* uploadButton() const { return _upload; }
    const FileUploadState& state() const { return *_state; }

private:
    void buildRow(const std::string& initialFolder);
    void buildNoFolderCard();
    void browse();
    void upload();
    void showPath();

    ScreenContext _screens;
    UploadCallback _callback;
    std::optional<FileUploadState> _state;
    QLineEdit* _path = nullptr;
    QPushButton* _browse = nullptr;
    QPushButton* _upload = nullptr;
    ProgressRing* _uploading = nullptr;
};

}  // namespace plexar
