#pragma once
// Prints a record to a PDF file: the print template of its menu path, the title and the
// fields to print, the pages laid out and painted, the file written to the export folder
// under the document's name. Runs on the core worker.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "form/form_header.h"
#include "output/pdf_painter.h"
#include "output/print_layout.h"
#include "util/result.h"

namespace plexar {

class Session;

// What is printed of the document; the job points into `templates` and evaluates its items'
// formulas in `session`, both of which must outlive it. The failure of the first item
// formula that fails goes to `formulaFailure`, which must outlive the job too.
PrintJob printJob(Session& session, const FormHeaderPtr& document, const std::vector<PrintTemplate>& templates,
                  std::string printDate, std::optional<std::string>& formulaFailure);

class PrintFile {
public:
    PrintFile(Session& session, FormHeaderPtr formHeader, PdfPainter& painter);

    // The bytes of the printed document, with the print templates of the session.
    Result<std::string> print() const;
    // The path of the written file, or why none was written.
    Result<std::filesystem::path> pdf() const;

private:
    Session& _session;
    FormHeaderPtr _formHeader;
    PdfPainter& _painter;
};

}  // namespace plexar
