#pragma once
// Material Design icons by name, drawn from the installed icon font. Names map to code
// points through the code point list that ships beside the font; without it, a small
// built-in table covers the names the screens use.
#include <QChar>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QIcon>
#include <QString>
#include <optional>

namespace plexar {

// The size icons are drawn at where a screen does not choose one.
inline constexpr int kIconPixelSize = 24;

class MaterialIcons final {
public:
    MaterialIcons() = delete;

    // The code point of the icon of that name, or none for an unknown name.
    static std::optional<QChar> character(const QString& name);

    // The icon font at that pixel size; the system font when the icon font is missing.
    static QFont font(int pixelSize);

    // The icon drawn in `color`; an empty icon for an unknown name.
    static QIcon icon(const QString& name, const QColor& color, int pixelSize = kIconPixelSize);

    // Reads "name code" pairs from a code point list: the plain one-pair-a-line form and
    // the style sheet map form ("name": code,) both count; other lines are skipped.
    static QHash<QString, char16_t> parseCodePoints(const QString& text);
};

}  // namespace plexar
