/*
 * Prints one record: reads the print templates, gathers title, fields and lines into a PrintJob,
 * lays the job out and has the painter turn the pages into PDF bytes. The formulas of template
 * items are not evaluated when the job is built but when the layout calls printedText. Their first
 * failure is therefore collected on the side and checked between layout and painting. pdf() runs
 * print() first and writes a file only when that gave bytes.
 */
#include "output/print_file.h"

#include <chrono>

#include "formula/formula_field.h"
#include "output/output_file.h"
#include "output/print_selection.h"
#include "session/session.h"
#include "session/local_data.h"
#include "session/session_clock.h"
#include "util/date_texts.h"

namespace plexar {
namespace {

std::string localDate(std::chrono::system_clock::time_point time)
{
    return dateText(localDateAndTime(time).date);
}

}  // namespace

PrintJob printJob(const TokenSources& tokens, const FormHeaderPtr& document,
                  const std::vector<PrintTemplate>& templates, std::string printDate,
                  std::optional<std::string>& formulaFailure)
{
    PrintJob job;
    // This may be null, in which case the steps below work without a template.
    job.printTemplate = selectPrintTemplate(templates, *document);
    job.title = printTitle(job.printTemplate, documentName(*document));
    job.printFields = printFields(job.printTemplate, *document);
    job.lines = lineTable(*document, job.printTemplate ? job.printTemplate->contentLine : std::nullopt);
    job.printDate = std::move(printDate);
    // An item whose formula gives nothing prints as empty text.
    job.printedText = [tokens, document, &formulaFailure](const std::string& item) {
        // The lambda holds its own copies of the tokens and the document pointer, but refers to
        // the caller's formulaFailure.
        const auto text =
            FormulaField{.formula = item}.getValueFromFieldFormula(tokens, FormAction::onPrint, document);
        if (!text) {
            // Later failures do not replace the first one. The empty text lets the layout run to
            // its end, since printedText cannot return an error.
            if (!formulaFailure)
                formulaFailure = text.error();
            return std::string();
        }
        return text->value_or("");
    };
    return job;
}

PrintParts PrintParts::of(Session& session)
{
    return {session.definitions(), localData(session), session.files(), TokenSources::of(session)};
}

// The parts hold references to the definitions and the files, and the painter is kept by reference
// too, so all of them must outlive this object.
PrintFile::PrintFile(PrintParts parts, FormHeaderPtr formHeader, PdfPainter& painter)
    : _parts(std::move(parts)), _formHeader(std::move(formHeader)), _painter(painter)
{}

Result<std::string> PrintFile::print() const
{
    const auto templates = _parts.definitions.printTemplates(_parts.localTables);
    if (!templates)
        return Error{templates.error()};
    std::optional<std::string> formulaFailure;
    const PrintJob job =
        printJob(_parts.tokens, _formHeader, *templates, localDate(_parts.tokens.clock.now()), formulaFailure);
    const PrintedDocument pages = layoutPrint(job, _painter.textMeasurer());
    // This check has to follow layoutPrint, which is where the formulas run; before it,
    // formulaFailure would still be empty.
    if (formulaFailure)
        return Error{"The record could not be printed: " + *formulaFailure};
    return _painter.paint(pages);
}

Result<std::filesystem::path> PrintFile::pdf() const
{
    const auto bytes = print();
    if (!bytes)
        return Error{bytes.error()};
    // The file is named after the document, not after the print title, which may depend on the
    // template.
    return writeOutputFile(_parts.files, _parts.tokens.clock.now(), documentName(*_formHeader), ".pdf", *bytes);
}

}  // namespace plexar
