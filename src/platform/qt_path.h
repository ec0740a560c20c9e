#pragma once
// Lossless conversions between Qt's path texts and std::filesystem paths (UTF-16 on
// both sides, so names outside ASCII survive on every platform).
#include <QString>
#include <filesystem>

namespace plexar {

inline std::filesystem::path toPath(const QString& text)
{
    return std::filesystem::path(text.toStdU16String());
}

inline QString toQString(const std::filesystem::path& path)
{
    return QString::fromStdU16String(path.u16string());
}

}  // namespace plexar
