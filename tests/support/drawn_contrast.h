#pragma once
// Contrast as a user sees it, measured on the pixels a widget drew: the colour most pixels
// of an area have is what the foreground stands on, and the pixel that stands out most
// against it is the foreground (text strokes, icon lines). A control's edge is measured
// against the colour just outside it.
#include <QImage>
#include <QRect>

#include <algorithm>
#include <map>
#include <vector>

#include "core/session/readable_colors.h"

namespace plexar::test {

inline QRgb mostCommon(const std::map<QRgb, int>& counts)
{
    if (counts.empty())
        return 0xFF000000u;
    return std::max_element(counts.begin(), counts.end(), [](auto a, auto b) { return a.second < b.second; })->first;
}

// The contrast of the pixel of `area` that stands out most against `behind`.
inline double strongestAgainst(const QImage& image, const QRect& area, QRgb behind)
{
    double strongest = 1.0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            strongest = std::max(strongest, contrastRatio(behind, image.pixel(x, y) | 0xFF000000u));
    return strongest;
}

// The colour most pixels of the area have.
inline QRgb drawnBackground(const QImage& image, const QRect& area)
{
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    return mostCommon(counts);
}

// The contrast of the area's strongest pixel against its background; 1 for an empty area.
inline double drawnContrast(const QImage& image, const QRect& area)
{
    const QRect inside = area & image.rect();
    if (inside.isEmpty())
        return 1.0;
    return strongestAgainst(image, inside, drawnBackground(image, inside));
}

// The colour most pixels of the ring `width` wide just outside `control` have: what the
// control stands on.
inline QRgb drawnSurroundings(const QImage& image, const QRect& control, int width = 3)
{
    std::map<QRgb, int> counts;
    const QRect around = control.adjusted(-width, -width, width, width) & image.rect();
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x)
            if (!control.contains(x, y))
                ++counts[image.pixel(x, y) | 0xFF000000u];
    return mostCommon(counts);
}

// How well the edge of a control (an input, a drop-down) shows against what it stands on:
// at each point along its edge the strongest pixel within `depth` inside it (its border,
// or its fill where it has none), and of these the contrast that half the edge reaches at
// least, so that a corner or a letter touching the edge decides nothing.
inline double drawnBoundaryContrast(const QImage& image, const QRect& control, int depth = 3)
{
    const QRect inside = control & image.rect();
    if (inside.width() <= 2 * depth || inside.height() <= 2 * depth)
        return 1.0;
    const QRgb behind = drawnSurroundings(image, inside);
    const auto strongest = [&](int x0, int y0, int dx, int dy) {
        double best = 1.0;
        for (int step = 0; step < depth; ++step)
            best = std::max(best, contrastRatio(behind, image.pixel(x0 + step * dx, y0 + step * dy) | 0xFF000000u));
        return best;
    };
    std::vector<double> edge;
    for (int x = inside.left(); x <= inside.right(); ++x) {
        edge.push_back(strongest(x, inside.top(), 0, 1));
        edge.push_back(strongest(x, inside.bottom(), 0, -1));
    }
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        edge.push_back(strongest(inside.left(), y, 1, 0));
        edge.push_back(strongest(inside.right(), y, -1, 0));
    }
    std::nth_element(edge.begin(), edge.begin() + static_cast<std::ptrdiff_t>(edge.size() / 2), edge.end());
    return edge[edge.size() / 2];
}

// How well a control drawn as a shape within its box (a switch) shows against what the
// box stands on: its strongest pixel.
inline double drawnShapeContrast(const QImage& image, const QRect& control)
{
    const QRect inside = control & image.rect();
    return strongestAgainst(image, inside, drawnSurroundings(image, inside));
}

// How many pixels of `area` differ by at least `minimum` between two pictures of the same
// place: what a state (the focus) changes that a user can see.
inline int pixelsChangedBy(const QImage& before, const QImage& after, const QRect& area, double minimum)
{
    const QRect inside = area & before.rect() & after.rect();
    int changed = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (contrastRatio(before.pixel(x, y) | 0xFF000000u, after.pixel(x, y) | 0xFF000000u) >= minimum)
                ++changed;
    return changed;
}

}  // namespace plexar::test
