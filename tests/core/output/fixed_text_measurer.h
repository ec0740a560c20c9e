#pragma once
// Text measured without fonts: every byte half the size wide, lines 1.2 sizes high.
#include <string_view>

#include "output/print_page_model.h"

namespace plexar::test {

class FixedTextMeasurer final : public TextMeasurer {
public:
    double lineHeight(const TextStyle& style) const override { return style.size * 1.2; }
    double textWidth(std::string_view text, const TextStyle& style) const override
    {
        return static_cast<double>(text.size()) * style.size / 2;
    }
};

}  // namespace plexar::test
