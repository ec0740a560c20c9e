#pragma once
// Prints a record to a PDF file: the print template of its menu path, the title and the
// fields to print, the pages laid out and painted, the file written to the export folder
// under the document's name. Runs on the core worker.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "definition/local_data_repository.h"
#include "form/form_header.h"
#include "output/pdf_painter.h"
#include "output/print_layout.h"
#include "session/default_value_tokens.h"
#include "util/result.h"

namespace plexar {

class DefinitionCaches;
class FileUtils;
class Session;

// What is printed of the document; the job points into `templates`, which must outlive it,
// and evaluates its items' formulas with the QV_ keywords of `tokens`. The failure of the
// first item formula that fails goes to `formulaFailure`, which must outlive the job too.
PrintJob printJob(const TokenSources& tokens, const FormHeaderPtr& document,
                  const std::vector<PrintTemplate>& templates, std::string printDate,
                  std::optional<std::string>& formulaFailure);

// What a print works with: the print templates (kept in the definitions once read from the
// local tables), the folders the file goes to, and what the formulas' QV_ keywords read,
// the clock that dates the print and the file among them.
struct PrintParts {
    DefinitionCaches& definitions;
    LocalDataRepository localTables;
    FileUtils& files;
    TokenSources tokens;

    // The session's.
    static PrintParts of(Session& session);
};

class PrintFile {
public:
    PrintFile(PrintParts parts, FormHeaderPtr formHeader, PdfPainter& painter);

    // The bytes of the printed document, with the print templates of the session.
    Result<std::string> print() const;
    // The path of the written file, or why none was written.
    Result<std::filesystem::path> pdf() const;

private:
    PrintParts _parts;
    FormHeaderPtr _formHeader;
    PdfPainter& _painter;
};

}  // namespace plexar
