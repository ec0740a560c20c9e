#pragma once
// The upload panel's state: the file chosen in the browser, what its path field shows and
// the upload step, which reads the chosen file (and only that file) and gives what the
// caller's callback receives: the file with its bytes, or the error text as bytes.
//
//   FileUploadState panel(initialFolder);
//   panel.browsed(chosen);                   // the browser's result, none when closed
//   UploadArgument handed = FileUploadState::readForUpload(panel.selected());
//   panel.uploaded(handed);                 // FileDetails with content, or UnreadableFile
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "files/file_details.h"

namespace plexar {

// What the callback receives for a file that cannot be read: the error's text, one byte
// per UTF-16 code unit (its low 8 bits).
struct UnreadableFile {
    std::string text;
    std::vector<std::uint8_t> bytes{};

    static UnreadableFile fromText(const std::string& utf8Text);
    bool operator==(const UnreadableFile&) const = default;
};

using UploadArgument = std::variant<FileDetails, UnreadableFile>;

class FileUploadState {
public:
    static constexpr const char* kNoFileSelected = "No file selected";
    static constexpr const char* kSelectNewFile = "Select a new file";
    static constexpr const char* kNothingToUpload = "No file is selected for the upload";

    explicit FileUploadState(std::string initialFolder);

    // The browser closed with `chosen`, or without a choice: a previous choice is dropped.
    void browsed(std::optional<FileDetails> chosen);
    // The upload step, in two halves: reading the chosen file's bytes (on the core
    // worker), which gives the file with its content or the read error (or the lack of a
    // file) as bytes of its text; then noting the outcome, which keeps that error text.
    static UploadArgument readForUpload(const std::optional<FileDetails>& selected);
    void uploaded(const UploadArgument& outcome);

    // "Select a new file" after an upload until the next browse; once a file was ever
    // chosen, the chosen file's path or, after a browse without choice, the initial
    // folder; otherwise "No file selected".
    std::string pathFieldText() const;

    const std::optional<FileDetails>& selected() const { return _selected; }
    const std::string& initialFolder() const { return _initialFolder; }
    const std::string& lastError() const { return _lastError; }

private:
    std::string _initialFolder;
    std::optional<FileDetails> _selected;
    bool _everSelected = false;
    bool _uploaded = false;
    std::string _lastError;
};


}  // namespace plexar
