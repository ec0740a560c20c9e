/*
 * Lays out a small print job with a fixed text measurer and checks where the placed items land on
 * the pages. The fixture holds the measurer, a template and the job; a test changes the job or the
 * template, layout() hands the job to layoutPrint, and itemsOf and textOf pick the results out of
 * a page by type or by exact text. The job sees the template through a pointer that withTemplate()
 * sets, so edits to printTemplate count only after that call. Content rows and the palette are
 * also tested directly, without a page.
 */
#include "output/print_layout.h"

#include <gtest/gtest.h>

#include "fixed_text_measurer.h"
#include "output/print_body_blocks.h"
#include "output/print_palette.h"
#include "print_document_fixture.h"

namespace plexar {
namespace {

using test::printField;

constexpr double kMargin = PrintedDocument::kMargin;

// Copies the items of one variant type in the order the page holds them, so an index such as at(0)
// or left[1] means the first or second one placed.
template <class Item>
std::vector<Item> itemsOf(const PrintPage& page)
{
    std::vector<Item> found;
    for (const PlacedItem& item : page.items) {
        if (const auto* placed = std::get_if<Item>(&item))
            found.push_back(*placed);
    }
    return found;
}

// Matches the whole text and gives the first hit, or nullptr. The pointer goes into the page, so
// the page must outlive it; on a temporary layout() it may be used only within the same
// expression.
const PlacedText* textOf(const PrintPage& page, std::string_view text)
{
    for (const PlacedItem& item : page.items) {
        if (const auto* placed = std::get_if<PlacedText>(&item); placed && placed->text == text)
            return placed;
    }
    return nullptr;
}

class PrintLayoutTest : public ::testing::Test {
protected:
    PrintedDocument layout() { return layoutPrint(job, measurer); }

    // Points the job at the fixture's template. The job keeps the pointer, so later edits to
    // printTemplate reach the next layout() without another call.
    PrintTemplate& withTemplate()
    {
        job.printTemplate = &printTemplate;
        return printTemplate;
    }

    test::FixedTextMeasurer measurer;
    PrintTemplate printTemplate;
    // The angle brackets mark each text that went through printedText, which lets the tests tell
    // it from a text printed as it stands.
    PrintJob job{.title = "Order 42", .printDate = "2026-12-14",
                 .printedText = [](const std::string& item) { return "<" + item + ">"; }};
};

TEST_F(PrintLayoutTest, DefaultLayoutHasTitleBuiltInLogoAndPageFooter)
{
    const PrintedDocument document = layout();
    ASSERT_EQ(document.pages.size(), 1u);
    const PrintPage& page = document.pages[0];
    const PlacedText* title = textOf(page, "Order 42");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->style, (TextStyle{.size = 24, .bold = true}));
    EXPECT_EQ(title->color, print_palette::kBase);
    EXPECT_DOUBLE_EQ(title->box.x, kMargin + 20);

    const auto logos = itemsOf<PlacedLogo>(page);
    ASSERT_EQ(logos.size(), 1u);
    EXPECT_FALSE(logos[0].svg);
    EXPECT_TRUE(logos[0].alignRight);
    EXPECT_DOUBLE_EQ(logos[0].box.height, 96);

    const PlacedText* pageText = textOf(page, "Page 1/1");
    const PlacedText* dateText = textOf(page, "Printed On 2026-12-14");
    ASSERT_TRUE(pageText && dateText);
    EXPECT_DOUBLE_EQ(pageText->box.x, kMargin);
    // The date is right-aligned: its right edge, not its start, must meet the margin, so its x
    // depends on the measured width.
    EXPECT_DOUBLE_EQ(dateText->box.x + dateText->box.width, PrintedDocument::kPageWidth - kMargin);
    EXPECT_TRUE(itemsOf<PlacedBarcode>(page).empty());
}

TEST_F(PrintLayoutTest, HeaderSidesLogoSizeAndTitleSize)
{
    // An unset side is not the same as an empty one here. The items are the texts expected after
    // printedText, in print order.
    struct Case {
        std::optional<std::string> left, right;
        bool logoLeft;
        std::vector<std::string> items;
    };
    // The logo goes left only where the left side is "logo"; in the other rows it stays right,
    // even when the right side lists items of its own. In the last row "my logo" is not printed as
    // an item, so no text and no box are left.
    const std::vector<Case> cases = {
        {"logo", "a|b", true, {"<a>", "<b>"}},
        {"a", "logo", false, {"<a>"}},
        {std::nullopt, "a|b", false, {"<a>", "<b>"}},
        {std::nullopt, "my logo", false, {}},
    };
    for (const Case& sides : cases) {
        withTemplate().pageHeaderLeft = sides.left;
        printTemplate.pageHeaderRight = sides.right;
        const PrintPage page = layout().pages.at(0);
        const auto logo = itemsOf<PlacedLogo>(page).at(0);
        EXPECT_EQ(!logo.alignRight, sides.logoLeft);
        const double half = (PrintedDocument::kPageWidth - 2 * kMargin) / 2;
        // The logo stands 30 inside its half of the printable width, and the right half starts at
        // kMargin + half.
        EXPECT_DOUBLE_EQ(logo.box.x, kMargin + (sides.logoLeft ? 0 : half) + 30);
        std::vector<std::string> items;
        // The title and the page footer do not start with "<", so this filter leaves just the
        // header items.
        for (const auto& text : itemsOf<PlacedText>(page)) {
            if (text.text.starts_with("<"))
                items.push_back(text.text);
        }
        EXPECT_EQ(items, sides.items) << sides.left.value_or("-") << " / " << sides.right.value_or("-");
        // The header items share one box, however many there are; without items there is no box.
        EXPECT_EQ(itemsOf<PlacedBox>(page).size(), sides.items.empty() ? 0u : 1u);
    }

    // The template still holds the last case's sides, which place one logo. A size of 48 prints at
    // 96, the same as the default, 49 is taken as it is, and 100000 is held at 300.
    for (const auto& [size, height] :
         std::vector<std::pair<std::int64_t, double>>{{48, 96}, {49, 49}, {120, 120}, {100000, 300}}) {
        printTemplate.logoSize = size;
        EXPECT_DOUBLE_EQ(itemsOf<PlacedLogo>(layout().pages[0]).at(0).box.height, height);
    }
    // Zero and negative sizes fall back to the default title size of 24.
    for (const auto& [size, printed] : std::vector<std::pair<std::int64_t, double>>{{30, 30}, {0, 24}, {-5, 24}}) {
        printTemplate.headerTextSize = size;
        EXPECT_DOUBLE_EQ(textOf(layout().pages[0], "Order 42")->style.size, printed);
    }
    printTemplate.logo = "<svg/>";
    EXPECT_EQ(itemsOf<PlacedLogo>(layout().pages[0]).at(0).svg, "<svg/>");
}

TEST_F(PrintLayoutTest, ContentRowsPairFieldsAndGrowWithLongTexts)
{
    job.printFields = test::numberedFields(5);
    std::vector<PrintBand> bands;
    // Two fields share a row, so five fields make rows of 2, 2 and 1 between the two insets.
    appendContentHeaderRows(bands, job.printFields, 481.89, measurer);
    ASSERT_EQ(bands.size(), 5u);  // inset, three rows, inset
    EXPECT_DOUBLE_EQ(bands[0].height, 12);
    EXPECT_DOUBLE_EQ(bands[1].height, 28);
    EXPECT_EQ(bands[3].items.size(), 2u);  // the last row holds one field
    EXPECT_DOUBLE_EQ(bands[4].height, 12);

    // The expected counts agree with 16 characters to a line, the longest text deciding for the
    // whole row: the label of 40 needs 3 lines and the value of 20 needs 2, so the row takes 3.
    const auto first = printField("a", std::string(40, 'l'), std::string(20, 'v'));
    const auto second = printField("b", "short", "short");
    EXPECT_EQ(contentRowLines(first, &second), 3);
    // The lengths lie one character past a full line: 33 gives 3 lines, 49 gives 4 and 65 gives 5.
    // The second row passes a name without a label, and the name's length then counts.
    const struct {
        MenuFormField first, second;
        int lines;
    } cases[] = {
        {printField("a", "L", std::string(33, 'v')), printField("b"), 3},
        {printField("a", "L"), printField(std::string(49, 'n')), 4},
        {printField("a", "L"), printField("b", std::string(49, 'l')), 4},
        {printField("a", "L"), printField("b", "L", std::string(65, 'v')), 5},
    };
    for (const auto& row : cases)
        EXPECT_EQ(contentRowLines(row.first, &row.second), row.lines);
}

TEST_F(PrintLayoutTest, LongTableContinuesWithItsTitleRowAndTheHeaderGap)
{
    job.lines.titles = {"Item", "Quantity"};
    // 120 rows are enough to fill at least three pages, so there is a middle page besides the
    // first and the last.
    for (int line = 0; line < 120; ++line)
        job.lines.rows.push_back({"item " + std::to_string(line), std::to_string(line)});
    const PrintedDocument document = layout();
    ASSERT_GE(document.pages.size(), 3u);
    const auto pageCount = std::to_string(document.pages.size());
    for (std::size_t index = 0; index < document.pages.size(); ++index) {
        const PrintPage& page = document.pages[index];
        // Each page's footer carries the total, which is known only once all the rows have been
        // spread over pages.
        ASSERT_NE(textOf(page, "Page " + std::to_string(index + 1) + "/" + pageCount), nullptr);
        const PlacedText* titleRow = textOf(page, "Quantity");
        ASSERT_NE(titleRow, nullptr) << "page " << index + 1;
        EXPECT_EQ(titleRow->color, print_palette::kWhite);
        // Without a template the header draws no box, so the first box on a page is the background
        // of the table's title row.
        const auto firstBox = itemsOf<PlacedBox>(page).at(0);
        EXPECT_EQ(firstBox.fill, print_palette::kDarkBlueGrey);
        const double headerBottom = kMargin + 104;  // the logo's 96 and its inset of 8
        // On the first page the table starts right at the header's bottom; on a continued page the
        // title row sits 20 lower.
        EXPECT_DOUBLE_EQ(firstBox.box.y, headerBottom + (index == 0 ? 0 : 20)) << "page " << index + 1;
    }
    EXPECT_NE(textOf(document.pages.back(), "item 119"), nullptr);
    for (const auto& rule : itemsOf<PlacedRule>(document.pages[0]))
        EXPECT_EQ(rule.color, print_palette::kAccent);
}

TEST_F(PrintLayoutTest, FooterBarcodesFollowThePresenceOfTheFooterTexts)
{
    // An empty left text still counts as set, and with it the right side's "code" prints no
    // barcode. Only when the left is unset, below, does the right one appear.
    withTemplate().pageFooterLeft = "";
    printTemplate.pageFooterRight = "code";
    EXPECT_TRUE(itemsOf<PlacedBarcode>(layout().pages[0]).empty());

    printTemplate.pageFooterLeft = std::nullopt;
    const auto right = itemsOf<PlacedBarcode>(layout().pages[0]);
    ASSERT_EQ(right.size(), 1u);
    EXPECT_EQ(right[0].text, "<code>");
    EXPECT_DOUBLE_EQ(right[0].box.width, 100);
    EXPECT_DOUBLE_EQ(right[0].box.height, 20);
    EXPECT_GT(right[0].box.x, textOf(layout().pages[0], "Printed On 2026-12-14")->box.x);

    // The right side still holds "code", yet two barcodes are expected: both come from the left
    // text, stacked from the left margin with "a" above "b".
    printTemplate.pageFooterLeft = "a|b";
    const PrintPage page = layout().pages[0];
    const auto left = itemsOf<PlacedBarcode>(page);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_DOUBLE_EQ(left[0].box.x, kMargin);
    EXPECT_LT(left[0].box.y, left[1].box.y);
    // Bottom-aligned: the page text sits on the footer's bottom line with the barcodes.
    const PlacedText* pageText = textOf(page, "Page 1/1");
    EXPECT_DOUBLE_EQ(pageText->box.y + pageText->box.height, PrintedDocument::kPageHeight - kMargin);
}

TEST_F(PrintLayoutTest, ContentBottomAndFooterTexts)
{
    // The content bottom text goes through printedText and comes out as "<total>", unlike the two
    // content footer texts.
    withTemplate().contentBottomRight = "total";
    printTemplate.contentFooterLeft = "terms";
    printTemplate.contentFooterRight = "bank";
    const PrintPage both = layout().pages[0];
    const PlacedText* total = textOf(both, "<total>");
    ASSERT_NE(total, nullptr);
    EXPECT_DOUBLE_EQ(total->box.x, kMargin + 16);
    EXPECT_EQ(total->color, print_palette::kDarkBlueGrey);
    ASSERT_TRUE(textOf(both, "terms") && textOf(both, "bank"));  // printed as they stand
    EXPECT_EQ(itemsOf<PlacedRule>(both).size(), 1u);             // the divider
    EXPECT_EQ(textOf(both, "terms")->style.size, 8);

    // With one footer text left there is nothing to divide, so the rule goes and the right text
    // moves to the left margin.
    printTemplate.contentFooterLeft = std::nullopt;
    const PrintPage one = layout().pages[0];
    EXPECT_TRUE(itemsOf<PlacedRule>(one).empty());
    EXPECT_DOUBLE_EQ(textOf(one, "bank")->box.x, kMargin);
}

// Light backgrounds such as the accent and yellow take the dark text, the base colour and black
// take white.
TEST(PrintPalette, TextColourReadsOnItsBackground)
{
    EXPECT_EQ(print_palette::textColorOn(print_palette::kAccent), print_palette::kDarkBlueGrey);
    EXPECT_EQ(print_palette::textColorOn(print_palette::kBase), print_palette::kWhite);
    EXPECT_EQ(print_palette::textColorOn(Rgb{255, 255, 0}), print_palette::kDarkBlueGrey);
    EXPECT_EQ(print_palette::textColorOn(Rgb{0, 0, 0}), print_palette::kWhite);
}

}  // namespace
}  // namespace plexar
