/*
 * Compares the CSV text of small tables with the exact expected bytes, one named case per quoting
 * or line-end rule.
 */
#include "output/csv_writer.h"

#include <gtest/gtest.h>

namespace plexar {
namespace {

struct CsvCase {
    const char* name;
    std::vector<CsvRow> rows;
    std::string csv;
};

class CsvText : public ::testing::TestWithParam<CsvCase> {};

TEST_P(CsvText, QuotesOnlyWhatNeedsIt)
{
    EXPECT_EQ(toCsv(GetParam().rows), GetParam().csv);
}

// Cells holding a comma, a quote or a line break are quoted; outer blanks and UTF-8 letters are
// not a reason. The CRLF stands between rows, so two empty rows before "x" give two line ends and
// no rows give an empty text.
INSTANTIATE_TEST_SUITE_P(
    Rows, CsvText,
    ::testing::Values(
        CsvCase{"rows_joined_by_crlf_without_final_line_end", {{"id", "name"}, {"1", "a"}, {"2", "b"}},
                "id,name\r\n1,a\r\n2,b"},
        CsvCase{"comma_quoted", {{"Smith, John", "x"}}, "\"Smith, John\",x"},
        CsvCase{"quote_doubled", {{"say \"hi\""}}, "\"say \"\"hi\"\"\""},
        CsvCase{"line_breaks_quoted", {{"a\nb", "c\rd"}}, "\"a\nb\",\"c\rd\""},
        CsvCase{"blanks_kept_bare", {{"  lead", "trail  "}}, "  lead,trail  "},
        CsvCase{"row_without_cells_is_empty_line", {{}, {}, {"x"}}, "\r\n\r\nx"},
        CsvCase{"no_rows", {}, ""},
        CsvCase{"utf8_kept", {{"Größe"}}, "Größe"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace plexar
