/*
 * Carries out print, share and export for an open form and answers with a text for the user. Each
 * action first asks notPrinted, which ends it early with a fixed answer for documents that get no
 * file. Otherwise a PDF or CSV file is written and writtenAnswer turns the outcome into the reply.
 * Sharing adds a step between the two, handing the written PDF to the share sheet.
 */
#include "output/document_output_actions.h"

#include "backend/backend_system.h"
#include "form/form_header_service.h"
#include "output/export_csv.h"
#include "output/print_file.h"
#include "output/share_text.h"
#include "session/session_clock.h"

namespace plexar {
namespace {

PrintParts printParts(const FormServiceParts& parts)
{
    return {.definitions = parts.record.definitions,
            .localTables = parts.record.local(),
            .files = parts.files,
            .tokens = parts.record.save.tokens};
}

constexpr const char* kWrittenAnswer = "Printed External Data. File is available @ ";

// Success names the path of the file; a failure stays an Error and keeps the reason behind the
// prefix.
Result<std::string> writtenAnswer(const Result<std::filesystem::path>& written)
{
    if (!written)
        return Error{"Failed to print the file: " + written.error()};
    return kWrittenAnswer + written->string();
}

// A service without a form header has no type, and notPrinted then decides on the empty value.
std::optional<EntityType> typeOf(const FormHeaderService& service)
{
    return service.formHeader ? service.formHeader->entityType() : std::nullopt;
}

// The answer for a document that is not printed: local records and the other types.
std::optional<std::string> notPrinted(const FormHeaderService& service, const char* localAnswer,
                                      const char* otherAnswer)
{
    // The local-table question comes first, so a type whose profile names a local table gets
    // localAnswer without the REST check. An empty result means the caller goes on to write the
    // file.
    const auto type = typeOf(service);
    if (backendSystemOf(type).profile().address.localTable)
        return localAnswer;
    if (!isRestEntityType(type))
        return otherAnswer;
    return std::nullopt;
}

}  // namespace

DocumentOutputActions::DocumentOutputActions(std::shared_ptr<PdfPainter> painter,
                                             std::shared_ptr<ShareSheet> shareSheet)
    : _painter(std::move(painter)), _shareSheet(std::move(shareSheet))
{}

Result<std::string> DocumentOutputActions::printFormHeaderData(FormHeaderService& service)
{
    // The early answer is returned as a successful result, so callers see a text and not an Error.
    if (auto answer = notPrinted(service, "Printed Local Data", "Failed To Print"))
        return *answer;
    return writtenAnswer(PrintFile(printParts(service.parts), service.formHeader, *_painter).pdf());
}

Result<std::string> DocumentOutputActions::shareFormHeaderData(FormHeaderService& service)
{
    if (auto answer = notPrinted(service, "Printed Local Data", "Failed To Print"))
        return *answer;
    const auto written = PrintFile(printParts(service.parts), service.formHeader, *_painter).pdf();
    // Nothing is shared when the PDF could not be written; the failure is reported by the last
    // line.
    if (written) {
        const FormHeader& document = *service.formHeader;
        const std::string text = mapToTextForPrint("Shared form data \n", document.formData.value_or(Json::object()));
        // Without a menu path or a label the subject is the word "null", not an empty text.
        const std::string subject =
            document.menuPath && document.menuPath->label ? *document.menuPath->label : std::string("null");
        // A sheet that cannot attach files gets text only, made from the same text and the file's
        // path.
        if (_shareSheet->canAttachFiles())
            _shareSheet->shareFiles({*written}, text, subject);
        else
            _shareSheet->shareText(withoutAttachmentsText({*written}, text), subject);
    }
    // The reply tells only how the writing went; the outcome of the sharing does not enter it.
    return writtenAnswer(written);
}

Result<std::string> DocumentOutputActions::exportFormHeaderData(FormHeaderService& service)
{
    if (auto answer = notPrinted(service, "Exported Local Data", "Exported To Print"))
        return *answer;
    // Only the record is set, so csvRows() takes its line table and export_ names the file after
    // the record.
    const ExportCsv csv{.formHeader = service.formHeader};
    return writtenAnswer(csv.export_(service.parts.files, service.parts.record.save.tokens.clock.now()));
}

}  // namespace plexar
