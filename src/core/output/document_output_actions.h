#pragma once
// The print, share and export actions of an open form: records of the REST back-end types
// print to a PDF file, share that file with a text of their data and export their lines
// to a CSV file; local records and other types get a fixed answer and no file. A file
// that could not be written fails the action with "Failed to print the file: " and why.
// Files go to the export folder of the session of the form they serve.
#include <memory>

#include "services/form_output_actions.h"
#include "output/pdf_painter.h"
#include "output/share_sheet.h"

namespace plexar {

class DocumentOutputActions final : public FormOutputActions {
public:
    DocumentOutputActions(std::shared_ptr<PdfPainter> painter, std::shared_ptr<ShareSheet> shareSheet);

    Result<std::string> printFormHeaderData(FormHeaderService& service) override;
    Result<std::string> shareFormHeaderData(FormHeaderService& service) override;
    Result<std::string> exportFormHeaderData(FormHeaderService& service) override;

private:
    std::shared_ptr<PdfPainter> _painter;
    std::shared_ptr<ShareSheet> _shareSheet;
};

}  // namespace plexar
