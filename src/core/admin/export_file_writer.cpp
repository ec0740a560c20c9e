/*
 * Encodes a JSON object and writes it as an export file. Encoding and the choice of path both come
 * before the write, so a failure in either leaves an existing file as it was.
 */
#include "admin/export_file_writer.h"

#include "admin/configuration_file_text.h"
#include "util/file_io.h"
#include "util/file_utils.h"

namespace plexar {

Result<std::filesystem::path> writeExportFile(FileUtils& files, const Json& object,
                                              std::optional<std::string> fileName)
{
    auto text = encodeConfigurationFile(object, GzipLevel::Fastest);
    if (!text)
        return Error{text.error()};
    const auto path = files.getFileName(FilePurpose::ExportConfig, std::move(fileName));
    if (!path)
        return Error{std::string(kNoExportFolder)};
    if (auto written = writeFileAtomically(*path, *text); !written)
        return Error{written.error()};
    return *path;
}

}  // namespace plexar
