// Printing a record of 1,000 lines (layout and painting into PDF bytes) against painting
// the same texts with a bare QPdfWriter loop.
#include <QBuffer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <benchmark/benchmark.h>

#include "core/output/print_file.h"
#include "core/services/preference_store.h"
#include "core/session/session.h"
#include "platform/print_fonts.h"
#include "platform/qt_pdf_painter.h"

namespace plexar {
namespace {

// Three benchmarks split up the cost of printing one generated record. The first builds the print
// job, lays it out and paints it; the second stops after the layout, so the difference between
// them approximates the painting. The third draws the table texts at fixed positions with plain
// Qt. The main function prepares the Qt platform and the application object before any of them
// runs.
constexpr int kLines = 1000;
constexpr int kFields = 7;

FormHeaderPtr thousandLines()
{
    auto document = std::make_shared<FormHeader>();
    document->name = "Order 42";
    auto lineForm = std::make_shared<FormHeader>();
    for (int line = 0; line < kLines; ++line) {
        auto entry = std::make_shared<FormHeader>();
        for (int field = 0; field < kFields; ++field) {
            MenuFormField column("f" + std::to_string(field), {.label = "Column " + std::to_string(field)});
            column.textEditingController = "L" + std::to_string(line) + " value " + std::to_string(field);
            entry->formFields->push_back(column);
        }
        lineForm->formLines->push_back(entry);
    }
    (*document->childForms)["lines"] = lineForm;
    return document;
}

void printRecord(benchmark::State& state)
{
    // The document is built once and read again by each iteration, so its construction is not
    // timed.
    const FormHeaderPtr document = thousandLines();
    Session session(std::make_unique<InMemoryPreferenceStore>());
    QtPdfPainter painter;
    std::optional<std::string> formulaFailure;
    for (auto _ : state) {
        const PrintJob job = printJob(TokenSources::of(session), document, {}, "2026-12-14", formulaFailure);
        // The layout measures text with the same painter that later draws it, so the measured
        // sizes belong to the fonts being painted.
        auto bytes = painter.paint(layoutPrint(job, painter.textMeasurer()));
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(printRecord)->Unit(benchmark::kMillisecond);
// Repeats the steps of printRecord up to the finished pages and leaves out the paint call.
void layoutOnly(benchmark::State& state)
{
    const FormHeaderPtr document = thousandLines();
    Session session(std::make_unique<InMemoryPreferenceStore>());
    QtPdfPainter painter;
    std::optional<std::string> formulaFailure;
    for (auto _ : state) {
        const PrintJob job = printJob(TokenSources::of(session), document, {}, "2026-12-14", formulaFailure);
        auto pages = layoutPrint(job, painter.textMeasurer());
        benchmark::DoNotOptimize(pages);
    }
}
BENCHMARK(layoutOnly)->Unit(benchmark::kMillisecond);

// The same cell texts drawn row by row, 30 rows a page, with no layout at all.
void bareQPdfWriter(benchmark::State& state)
{
    // The cell texts are extracted before the loop, so the baseline times drawing and PDF output
    // only.
    const LineTable table = lineTable(*thousandLines());
    const QFont font = printFont(TextStyle{.size = 10});
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            // The inner block ends the painter and then the writer, in reverse order of
            // declaration, before the buffer is read. The PDF is complete only once painting has
            // ended.
            QPdfWriter writer(&buffer);
            // At 72 dots per inch one drawing unit is one point. With the zero margins set next,
            // coordinates count from the corner of the page.
            writer.setResolution(72);
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
            QPainter painter(&writer);
            painter.setFont(font);
            for (std::size_t row = 0; row < table.rows.size(); ++row) {
                // The writer starts with a page already open, so row 0 must not request one. Rows
                // 30, 60 and so on do, and 1,000 rows fill 34 pages.
                if (row > 0 && row % 30 == 0)
                    writer.newPage();
                // Rows are 16 points apart and start again on each page: row 31 is the second row
                // of its page and sits at 150 + 16 = 166, and the last of 30 rows sits at 614.
                const double y = 150 + 16 * static_cast<double>(row % 30);
                // Columns are a fixed 68 points apart, so the seventh cell starts at 57 + 68 * 6 =
                // 465.
                for (std::size_t cell = 0; cell < table.rows[row].size(); ++cell)
                    painter.drawText(QPointF(57 + 68 * static_cast<double>(cell), y),
                                     QString::fromStdString(table.rows[row][cell]));
            }
        }
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(bareQPdfWriter)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plexar

int main(int argc, char** argv)
{
    // The platform plugin is chosen when the application object is created, so the variable has to
    // be set before that. A value already present in the environment is kept; otherwise the
    // offscreen platform allows running without a display.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    // Fonts and painting need a live application object, so it is created before the benchmarks
    // and outlives them.
    QGuiApplication application(argc, argv);
    // Removes the options it recognises from the argument list and applies them, for example a
    // filter on benchmark names.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
