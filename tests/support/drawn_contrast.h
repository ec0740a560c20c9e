#pragma once
// Contrast as a user sees it, measured on the pixels a widget drew: the colour most pixels
// of an area have is what the foreground stands on, and the pixel that stands out most
// against it is the foreground (text strokes, icon lines).
#include <QImage>
#include <QRect>

#include <algorithm>
#include <map>

#include "core/shell/readable_colors.h"

namespace plexar::test {

// The colour most pixels of the area have.
inline QRgb drawnBackground(const QImage& image, const QRect& area)
{
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    return std::max_element(counts.begin(), counts.end(), [](auto a, auto b) { return a.second < b.second; })->first;
}

// The contrast of the area's strongest pixel against its background; 1 for an empty area.
inline double drawnContrast(const QImage& image, const QRect& area)
{
    const QRect inside = area & image.rect();
    if (inside.isEmpty())
        return 1.0;
    const QRgb behind = drawnBackground(image, inside);
    double strongest = 1.0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            strongest = std::max(strongest, contrastRatio(behind, image.pixel(x, y) | 0xFF000000u));
    return strongest;
}

}  // namespace plexar::test
