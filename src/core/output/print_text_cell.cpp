/*
 * Wraps text into lines by measured width and places those that fit a cell. The text is split at
 * line feeds, and each paragraph goes through one LineBreaker, which appends finished lines to a
 * shared vector while holding the unfinished one. Placement then cuts the lines to the cell's
 * height, aligns them and turns each into a placed item. All widths come from the same measurer,
 * so wrapping and placement agree.
 */
#include "output/print_text_cell.h"

#include <cmath>
#include <string>
#include <utility>

#include "util/text_basics.h"

namespace plexar {
namespace {

std::size_t codePointLength(std::string_view text, std::size_t position)
{
    const auto lead = static_cast<unsigned char>(text[position]);
    // A stray continuation byte counts as one, so the caller moves forward even on malformed
    // UTF-8.
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // A sequence cut off at the end of the text must not reach past it.
    return std::min(length, text.size() - position);
}

// Adds the lines of one paragraph (no line feeds in it).
class LineBreaker {
public:
    // Style, measurer and lines are held by reference and must outlive the breaker.
    LineBreaker(double width, const TextStyle& style, const TextMeasurer& measurer,
                std::vector<std::string>& lines)
        : _width(width), _style(style), _measurer(measurer), _lines(lines),
          _spaceWidth(measurer.textWidth(" ", style))
    {}

    void addParagraph(std::string_view paragraph)
    {
        // A paragraph that fits is taken whole, which keeps its spacing and turns an empty
        // paragraph into a blank line.
        if (_measurer.textWidth(paragraph, _style) <= _width) {
            _lines.emplace_back(paragraph);
            return;
        }
        for (const std::string& word : splitText(paragraph, " "))
            addWord(word);
        if (!_line.empty() || _lines.empty())
            _lines.push_back(std::move(_line));
        _line.clear();
        _lineWidth = 0;
    }

private:
    void addWord(std::string_view word)
    {
        const double wordWidth = _measurer.textWidth(word, _style);
        // With a width of 100, a line of 60 and a space of 4, a word of 36 still fits and one of
        // 37 starts a new line.
        if (!_line.empty() && _lineWidth + _spaceWidth + wordWidth <= _width) {
            _line += ' ';
            _line += word;
            _lineWidth += _spaceWidth + wordWidth;
            return;
        }
        if (!_line.empty())
            _lines.push_back(std::exchange(_line, {}));
        if (wordWidth <= _width) {
            _line = word;
            _lineWidth = wordWidth;
            return;
        }
        breakWord(word);
    }

    // A word wider than the line: as many characters per line as fit, at least one.
    void breakWord(std::string_view word)
    {
        std::size_t start = 0;
        while (start < word.size()) {
            // The first character is taken unmeasured; otherwise a cell narrower than one
            // character would never let the loop advance.
            std::size_t end = start + codePointLength(word, start);
            while (end < word.size()) {
                const std::size_t next = end + codePointLength(word, end);
                if (_measurer.textWidth(word.substr(start, next - start), _style) > _width)
                    break;
                end = next;
            }
            _line = word.substr(start, end - start);
            _lineWidth = _measurer.textWidth(_line, _style);
            start = end;
            // The last piece stays pending, so the next word can join it on the same line.
            if (start < word.size())
                _lines.push_back(std::exchange(_line, {}));
        }
    }

    double _width;
    const TextStyle& _style;
    const TextMeasurer& _measurer;
    std::vector<std::string>& _lines;
    double _spaceWidth;
    std::string _line;
    double _lineWidth = 0;
};

}  // namespace

std::vector<std::string> wrapText(std::string_view text, double width, const TextStyle& style,
                                  const TextMeasurer& measurer)
{
    std::vector<std::string> lines;
    if (text.empty())
        return lines;
    LineBreaker breaker(width, style, measurer, lines);
    // The loop ends after the piece that has no line feed behind it, so a text ending in a line
    // feed gets a blank last line.
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        breaker.addParagraph(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            return lines;
        start = end + 1;
    }
}

std::size_t placeTextCell(std::vector<PlacedItem>& items, const TextCell& cell, std::string_view text,
                          const TextMeasurer& measurer)
{
    return placeLines(items, cell, wrapText(text, cell.box.width, cell.style, measurer), measurer);
}

std::size_t placeLines(std::vector<PlacedItem>& items, const TextCell& cell, std::vector<std::string> lines,
                       const TextMeasurer& measurer)
{
    const double lineHeight = measurer.lineHeight(cell.style);
    // The small allowance keeps a rounding error from losing a line in a cell exactly as high as
    // its lines.
    const auto fitting = static_cast<std::size_t>(std::floor((cell.box.height + 1e-6) / lineHeight));
    if (lines.size() > fitting)
        lines.resize(fitting);
    double y = cell.box.y;
    // Centred after the cut, so only the kept lines count: one line of 28 in a height of 50 starts
    // 11 down.
    if (cell.align == CellAlign::centerLeft)
        y += (cell.box.height - lineHeight * static_cast<double>(lines.size())) / 2;
    for (std::string& line : lines) {
        // Measured first, because the text is moved out of the line below.
        const double width = measurer.textWidth(line, cell.style);
        const double x = cell.align == CellAlign::topCenter ? cell.box.x + (cell.box.width - width) / 2 : cell.box.x;
        items.push_back(PlacedText{{x, y, width, lineHeight}, std::move(line), cell.style, cell.color});
        y += lineHeight;
    }
    return lines.size();
}

}  // namespace plexar
