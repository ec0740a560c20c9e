/*
 * Follows one upload from the choice in the browser to its outcome. Reading is static and works on
 * the selection passed in, so it touches no panel state; browsed and uploaded change that state,
 * and pathFieldText derives its text from the flags they set. A failure travels as an ordinary
 * outcome, with its text reduced to bytes.
 */
#include "files/file_upload_state.h"

#include "util/file_io.h"

namespace plexar {
namespace {

// The code points of UTF-8 text; a malformed byte stands for itself.
std::vector<char32_t> codePoints(const std::string& text)
{
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        // A stray continuation byte, or a sequence cut off by the end of the text, is taken as a
        // single byte, so the loop below never reads past the end.
        if (extra == 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
            points.push_back(lead);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: E2 82 AC starts as 2 and becomes 0x20AC.
        char32_t point = lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k)
            point = (point << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        points.push_back(point);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return points;
}

}  // namespace

UnreadableFile UnreadableFile::fromText(const std::string& utf8Text)
{
    UnreadableFile file{.text = utf8Text};
    for (const char32_t point : codePoints(utf8Text)) {
        if (point < 0x10000) {
            file.bytes.push_back(static_cast<std::uint8_t>(point & 0xFF));
            continue;
        }
        // Above 0xFFFF a character is two UTF-16 units: U+1F600 is D83D DE00, which leaves the
        // bytes 3D and 00.
        const char32_t offset = point - 0x10000;
        file.bytes.push_back(static_cast<std::uint8_t>((0xD800 + (offset >> 10)) & 0xFF));
        file.bytes.push_back(static_cast<std::uint8_t>((0xDC00 + (offset & 0x3FF)) & 0xFF));
    }
    return file;
}

FileUploadState::FileUploadState(std::string initialFolder) : _initialFolder(std::move(initialFolder)) {}

void FileUploadState::browsed(std::optional<FileDetails> chosen)
{
    _selected = std::move(chosen);
    _everSelected = _everSelected || _selected.has_value();
    _uploaded = false;
}

UploadArgument FileUploadState::readForUpload(const std::optional<FileDetails>& selected)
{
    if (!selected)
        return UnreadableFile::fromText(kNothingToUpload);
    const std::string& path = selected->openedPath();
    // Going through u8string makes the path read as UTF-8 whatever the platform's narrow encoding
    // is.
    auto bytes = readFile(std::filesystem::path(std::u8string(path.begin(), path.end())));
    if (!bytes)
        return UnreadableFile::fromText(bytes.error());
    // The bytes go into a copy, so the selection itself stays without content.
    FileDetails file = *selected;
    file.content = std::move(*bytes);
    return file;
}

void FileUploadState::uploaded(const UploadArgument& outcome)
{
    _uploaded = true;
    if (const auto* unreadable = std::get_if<UnreadableFile>(&outcome))
        _lastError = unreadable->text;
}

std::string FileUploadState::pathFieldText() const
{
    if (_uploaded)
        return kSelectNewFile;
    if (!_everSelected)
        return kNoFileSelected;
    return _selected ? _selected->openedPath() : _initialFolder;
}

}  // namespace plexar
