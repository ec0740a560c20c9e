#pragma once
// The laid-out pages of a printed document, in PDF points from the top-left corner of
// the page: boxes, rules, single lines of measured text, the logo and barcodes. The core
// lays the pages out; a platform painter only draws what it is given, in item order.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace plexar {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const Rgb&) const = default;
};

enum class FontFace { sans, monospace };

struct TextStyle {
    double size = 12;
    bool bold = false;
    bool italic = false;
    FontFace face = FontFace::sans;

    bool operator==(const TextStyle&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const Rect&) const = default;
};

// One line of text; its box is as wide as the measured text and one line high.
struct PlacedText {
    Rect box;
    std::string text;
    TextStyle style;
    Rgb color;
};

struct PlacedBox {
    Rect box;
    Rgb fill;
    double radius = 0;
};

struct PlacedRule {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    double width = 0.5;
    Rgb color;
};

// The logo scaled into its box, keeping its proportions, at the box's top left or top
// right. Without a usable SVG text the built-in logo is drawn.
struct PlacedLogo {
    Rect box;
    std::optional<std::string> svg;
    bool alignRight = true;
};

// A PDF417 symbol of the text with the text written under it, filling the box.
struct PlacedBarcode {
    Rect box;
    std::string text;
};

using PlacedItem = std::variant<PlacedBox, PlacedRule, PlacedText, PlacedLogo, PlacedBarcode>;

struct PrintPage {
    std::vector<PlacedItem> items;
};

struct PrintedDocument {
    static constexpr double kPageWidth = 595.2756;   // A4, 210 mm
    static constexpr double kPageHeight = 841.8898;  // A4, 297 mm
    static constexpr double kMargin = 56.6929;       // 2 cm

    std::string title;
    std::vector<PrintPage> pages;
};

// Measures text as the painter will draw it. Implemented by the platform's PDF painter,
// by fixed widths in tests.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual double lineHeight(const TextStyle& style) const = 0;
    virtual double textWidth(std::string_view text, const TextStyle& style) const = 0;
};

// Moves an item by the offsets.
void translateItem(PlacedItem& item, double dx, double dy);

}  // namespace plexar
