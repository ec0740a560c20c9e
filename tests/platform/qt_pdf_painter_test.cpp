/*
 * Lays out and paints a long order as a PDF, then lets the poppler command-line tools read the
 * file back, so the check does not rest on the painter's own view of its output. The smaller tests
 * cover the two pictures a print can hold: a logo, which is judged usable or not, and a PDF417
 * symbol, which is drawn into an image and decoded by ZXing. The poppler tools must be installed,
 * and the painted file and its page pictures stay in the test output directory.
 */
#include "platform/qt_pdf_painter.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <ZXing/ReadBarcode.h>
#include <gtest/gtest.h>

#include "core/output/print_layout.h"
#include "platform/pdf417_symbol.h"
#include "platform/print_logo.h"

namespace plexar {
namespace {

// The output of a poppler tool on the file.
QString popplerOutput(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    // Waits up to 60 seconds. A tool that is missing or fails is recorded as a test failure, and
    // the caller goes on with whatever was printed.
    EXPECT_TRUE(process.waitForFinished(60000)) << tool.toStdString() << " did not finish (installed?)";
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

PrintJob longOrder(const PrintTemplate& printTemplate)
{
    // The job keeps a pointer to the template, so the template must outlive it. The printedText
    // function hands each text back unchanged.
    PrintJob job{.printTemplate = &printTemplate, .title = "Order 42", .printDate = "2026-12-14",
                 .printedText = [](const std::string& item) { return item; }};
    for (int index = 1; index <= 5; ++index) {
        MenuFormField field("f" + std::to_string(index), {.label = "Label " + std::to_string(index)});
        field.textEditingController = "Value " + std::to_string(index);
        job.printFields.push_back(field);
    }
    job.lines.titles = {"Item Number", "Description", "Quantity", "Price"};
    // Ninety rows are meant to overflow one page. Row 90 reads ITEM-90, "Größe 90 widget", 90 and
    // 270.50, and its umlaut also tests text beyond ASCII.
    for (int line = 1; line <= 90; ++line)
        job.lines.rows.push_back({"ITEM-" + std::to_string(line), "Größe " + std::to_string(line) + " widget",
                                  std::to_string(line), std::to_string(line * 3) + ".50"});
    return job;
}

TEST(QtPdfPainterTest, PrintsReadableA4PagesWithPageNumbers)
{
    PrintTemplate printTemplate;
    printTemplate.pageHeaderLeft = "logo";
    printTemplate.pageHeaderRight = "Supplier: Acme|Due: 2027-01-31";
    // The logo test below holds this same text to be unusable; painting must still succeed with
    // it.
    printTemplate.logo = "this is not XML";
    printTemplate.pageFooterRight = "PO-42";
    printTemplate.contentBottomRight = "Total: 12345.00";
    printTemplate.contentFooterLeft = "Payable within 30 days.";
    printTemplate.contentFooterRight = "Bank: 0000 1111";
    QtPdfPainter painter;
    // The layout measures with the painter that later draws, so line and page breaks rest on the
    // same text sizes.
    const PrintedDocument document = layoutPrint(longOrder(printTemplate), painter.textMeasurer());
    const auto bytes = painter.paint(document);
    ASSERT_TRUE(bytes) << bytes.error();

    // Kept beside the pictures of its pages, for a person to look at.
    const QString pictures = QStringLiteral(PLEXAR_TEST_OUTPUT_DIR);
    QDir().mkpath(pictures);
    const QString file = pictures + QStringLiteral("/printed_order.pdf");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes->data(), static_cast<qint64>(bytes->size()));
    // Closed first, so that the buffered bytes are on disk when the tools open the file.
    out.close();

    const QString info = popplerOutput(QStringLiteral("pdfinfo"), {file});
    const int pages = static_cast<int>(document.pages.size());
    // With one page, "Page 1/n" and "Page n/n" below would be the same text and the second would
    // prove nothing.
    ASSERT_GE(pages, 2);
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages)))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Order 42")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();

    // The final "-" makes pdftotext write to standard output, where the helper reads it.
    const QString text
        = popplerOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    // Row 90 is the last one, so finding it shows that the table was not cut off at a page end. In
    // "Page %1/%1" one arg call fills both places: three pages give "Page 3/3".
    for (const QString& expected :
         {QStringLiteral("Order 42"), QStringLiteral("Supplier: Acme"), QStringLiteral("Label 5"),
          QStringLiteral("Value 4"), QStringLiteral("Item Number"), QStringLiteral("Größe 90 widget"),
          QStringLiteral("Page 1/%1").arg(pages), QStringLiteral("Page %1/%1").arg(pages),
          QStringLiteral("Printed On 2026-12-14"), QStringLiteral("Total: 12345.00"), QStringLiteral("Bank: 0000 1111"),
          QStringLiteral("PO-42")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();

    // Writes one PNG per page at 60 dpi under this name prefix. Just the tool's success is
    // checked.
    popplerOutput(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), file,
                                               pictures + QStringLiteral("/printed_order")});
}

TEST(PrintLogoTest, OnlyWellFormedSvgIsDrawn)
{
    // The third case leaves its rect open, so it is not well-formed; the fourth is well-formed,
    // but its root is not svg.
    const std::pair<const char*, bool> cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="5" height="5"/></svg>)", true},
        {"this is not XML", false},
        {R"(<svg xmlns="http://www.w3.org/2000/svg"><rect></svg>)", false},
        {R"(<html><body/></html>)", false},
        {"", false},
    };
    for (const auto& [svg, usable] : cases)
        EXPECT_EQ(isUsableLogo(QByteArray(svg)), usable) << svg;
    EXPECT_TRUE(isUsableLogo(builtInLogo()));
}

TEST(Pdf417SymbolTest, ModulesReadBackAsTheUtf8Text)
{
    // The second text has characters that take two or three bytes in UTF-8, so a wrong encoding
    // would show when it is read back.
    for (const std::string text : {"PO-42", "Größe 12 | 3,50 €"}) {
        const auto modules = pdf417Modules(text);
        ASSERT_FALSE(modules.empty());
        const int scale = 3;
        const int quiet = 10;
        // A module becomes 3 pixels wide and 9 high, with a white margin of 10 on each side. A
        // symbol of 100 columns and 20 rows gives an image of 320 by 200.
        QImage image(static_cast<int>(modules[0].size()) * scale + 2 * quiet,
                     static_cast<int>(modules.size()) * scale * 3 + 2 * quiet, QImage::Format_Grayscale8);
        image.fill(255);
        for (std::size_t y = 0; y < modules.size(); ++y) {
            for (std::size_t x = 0; x < modules[y].size(); ++x) {
                if (modules[y][x])
                    for (int dy = 0; dy < scale * 3; ++dy)
                        for (int dx = 0; dx < scale; ++dx)
                            image.setPixel(quiet + static_cast<int>(x) * scale + dx,
                                           quiet + static_cast<int>(y) * scale * 3 + dy, qRgb(0, 0, 0));
            }
        }
        // The view borrows the image's pixels, so the image must outlive it. QImage pads its
        // lines, so the real line length is passed and not the width.
        const ZXing::ImageView view(image.constBits(), image.width(), image.height(), ZXing::ImageFormat::Lum,
                                    static_cast<int>(image.bytesPerLine()));
        const auto read = ZXing::ReadBarcode(view, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::PDF417));
        ASSERT_TRUE(read.isValid()) << text;
        EXPECT_EQ(read.text(), text);
    }
    // An empty text gives no modules at all, so callers must expect an empty result.
    EXPECT_TRUE(pdf417Modules("").empty());
}

}  // namespace
}  // namespace plexar
