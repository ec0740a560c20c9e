/*
 * Runs print, share and export of a document end to end, with a painter and a share sheet that
 * record instead of drawing or sending. The document is wrapped in a FormHeaderService, the
 * actions choose an answer by its back-end type, and for external data they write a file whose
 * path ends the answer. Tests read that file back through the path, so the wording of the answer
 * is part of what is checked. The last test covers the text that accompanies shared data.
 */
#include "output/document_output_actions.h"

#include <gtest/gtest.h>

#include "definition/local_data_repository.h"
#include "fixed_text_measurer.h"
#include "form/form_header_service.h"
#include "output/share_text.h"
#include "print_document_fixture.h"
#include "session/session.h"
#include "support/editable.h"
#include "support/temp_dir.h"
#include "support/test_services.h"
#include "util/file_io.h"

namespace plexar {
namespace {

// Paints the page texts one per line, so that a test reads what was laid out.
class TextPainter final : public PdfPainter {
public:
    // Layout needs sizes before anything is painted, so the fixed measurer makes the page breaks
    // independent of installed fonts.
    const TextMeasurer& textMeasurer() const override { return measurer; }
    Result<std::string> paint(const PrintedDocument& document) override
    {
        // Set by a test to make painting fail; the actions must then pass the message on and leave
        // the share sheet alone.
        if (failure)
            return Error{*failure};
        std::string text = "title:" + document.title + "\n";
        for (const PrintPage& page : document.pages) {
            for (const PlacedItem& item : page.items) {
                // Items that are not text, such as lines or boxes, leave no trace in the painted
                // result.
                if (const auto* placed = std::get_if<PlacedText>(&item))
                    text += placed->text + "\n";
            }
        }
        return text;
    }

    test::FixedTextMeasurer measurer;
    std::optional<std::string> failure;
};

class RecordingShareSheet final : public ShareSheet {
public:
    // Decides which of the two share calls is expected: with false the file location travels
    // inside the text, with true the file itself is handed over.
    bool canAttachFiles() const override { return attaches; }
    void shareText(const std::string& text, const std::string& subject) override
    {
        shared.push_back({{}, text, subject});
    }
    void shareFiles(const std::vector<std::filesystem::path>& files, const std::string& text,
                    const std::string& subject) override
    {
        shared.push_back({files, text, subject});
    }

    struct Shared {
        std::vector<std::filesystem::path> files;
        std::string text;
        std::string subject;
    };
    bool attaches = false;
    std::vector<Shared> shared;
};

class DocumentOutputActionsTest : public ::testing::Test {
protected:

    FormHeaderService serviceFor(FormHeaderPtr document)
    {
        FormHeaderService service(FormServiceParts::of(test::session()));
        service.formHeader = std::move(document);
        return service;
    }

    static std::string fileOf(const std::string& answer)
    {
        // The path is whatever follows this prefix, so the prefix must match the answer to the
        // last blank.
        const std::string prefix = "Printed External Data. File is available @ ";
        EXPECT_EQ(answer.rfind(prefix, 0), 0u) << answer;
        // EXPECT_EQ does not end the test on a mismatch. The size check keeps substr from throwing
        // on a shorter answer such as "Failed To Print".
        return answer.size() > prefix.size() ? *readFile(answer.substr(prefix.size())) : "";
    }

    // Declared before the services, which take its path: members are built in this order and
    // destroyed in reverse, so the folder outlives them.
    test::TempDir home;
    test::ScopedServices services{home.path()};
    std::shared_ptr<TextPainter> painter = std::make_shared<TextPainter>();
    std::shared_ptr<RecordingShareSheet> shareSheet = std::make_shared<RecordingShareSheet>();
    DocumentOutputActions actions{painter, shareSheet};
};

TEST_F(DocumentOutputActionsTest, AnswersByBackEndType)
{
    const struct {
        std::optional<EntityType> type;
        const char* printed;
        const char* exported;
    } cases[] = {
        {EntityType::local, "Printed Local Data", "Exported Local Data"},
        {EntityType::chart, "Failed To Print", "Exported To Print"},
        {std::nullopt, "Failed To Print", "Exported To Print"},
    };
    // Each round builds a fresh document, because the entity type is changed in place. A document
    // without an entity definition is answered like the chart type.
    for (const auto& row : cases) {
        auto document = test::printDocument("Order 42");
        if (row.type)
            test::editable(document->entityDefinition).entityType = *row.type;
        else
            document->entityDefinition = nullptr;
        auto service = serviceFor(document);
        EXPECT_EQ(*actions.printFormHeaderData(service), row.printed);
        // Sharing prints first, so when there is no printed file it returns the print answer
        // unchanged.
        EXPECT_EQ(*actions.shareFormHeaderData(service), row.printed);
        EXPECT_EQ(*actions.exportFormHeaderData(service), row.exported);
    }
    EXPECT_TRUE(shareSheet->shared.empty());
    // None of these answers may leave an output file behind; such a file would start with the
    // document name, its blank replaced by an underscore.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home.path()))
        EXPECT_NE(entry.path().filename().string().rfind("Order_42_", 0), 0u) << entry.path();
}

TEST_F(DocumentOutputActionsTest, PrintUsesTheMenuPathsTemplateAndEvaluatesItsItems)
{
    // Two templates share the code "PO". The expected title "Purchase Order" shows that the row
    // inserted last is the one used.
    EXPECT_TRUE(test::localData().executeSQL(
        "INSERT INTO print_template (template_name, template_code, document_name, page_header_left) VALUES "
        "(?, ?, ?, ?), (?, ?, ?, ?)",
        {"Old", "PO", "Old Title", "x", "New", "PO", "Purchase Order", "ON_PRINT:{{total}}*2"}));
    auto document = test::printDocument("Order 42", {test::printField("total", "Total", "12")});
    document->formData = Json{{"total", 12}};
    // The menu path carries the code that leads to the template; the document itself does not name
    // one.
    document->menuPath = std::make_shared<MenuPath>();
    test::editable(document->menuPath).printTemplateCode = "PO";
    auto service = serviceFor(document);

    const auto printed = actions.printFormHeaderData(service);
    ASSERT_TRUE(printed) << printed.error();
    const std::string pages = fileOf(*printed);
    EXPECT_EQ(pages.rfind("title:Purchase Order\n", 0), 0u) << pages;
    // The marker ON_PRINT makes the header item an expression: {{total}} becomes 12 from the form
    // data, and 12*2 is printed as 24.0.
    EXPECT_NE(pages.find("\n24.0\n"), std::string::npos) << pages;
    EXPECT_NE(printed->find("/Order_42_"), std::string::npos);
    EXPECT_TRUE(printed->ends_with(".pdf"));
}

TEST_F(DocumentOutputActionsTest, ShareHandsTheTextWithTheFileLocationOrTheFileItself)
{
    auto document = test::printDocument("Order 42");
    // The null value checks that its key is kept with nothing after the colon, "b :  ".
    document->formData = Json{{"a", 1}, {"b", nullptr}};
    document->menuPath = std::make_shared<MenuPath>();
    test::editable(document->menuPath).label = "Orders";
    auto service = serviceFor(document);

    const auto answer = actions.shareFormHeaderData(service);
    ASSERT_TRUE(answer) << answer.error();
    // The path starts three characters after the position of " @ ", the length of that separator.
    const std::string path = answer->substr(answer->find(" @ ") + 3);
    ASSERT_EQ(shareSheet->shared.size(), 1u);
    EXPECT_TRUE(shareSheet->shared[0].files.empty());
    EXPECT_EQ(shareSheet->shared[0].subject, "Orders");
    EXPECT_EQ(shareSheet->shared[0].text,
              "Automatic file attachment is currently unavailable on Windows & Linux.\nPlease attach the files "
              "available @ [" + path + "], and delete text till this line. \n\n Shared form data \n\na :  1\nb :  ");

    // With attachments possible, the notice about attaching by hand and the leading blank line
    // drop out of the text, and the file goes along as one path.
    shareSheet->attaches = true;
    test::editable(document->menuPath).label = std::nullopt;
    ASSERT_TRUE(actions.shareFormHeaderData(service));
    ASSERT_EQ(shareSheet->shared.size(), 2u);
    EXPECT_EQ(shareSheet->shared[1].files.size(), 1u);
    // A menu path without a label gives the word "null" as subject, not an empty one.
    EXPECT_EQ(shareSheet->shared[1].subject, "null");
    EXPECT_EQ(shareSheet->shared[1].text, "Shared form data \n\na :  1\nb :  ");
}

TEST_F(DocumentOutputActionsTest, AFileThatIsNotWrittenIsAFailure)
{
    // Seven fields are enough for the line table to take its titles from the labels, which is why
    // the exported file starts with "Label 1,".
    auto service = serviceFor(test::printDocument("Order 42", {}, {test::printLine(test::numberedFields(7))}));
    const auto exported = actions.exportFormHeaderData(service);
    ASSERT_TRUE(exported);
    EXPECT_EQ(fileOf(*exported).rfind("Label 1,", 0), 0u);

    painter->failure = "no pages";
    const auto printed = actions.printFormHeaderData(service);
    ASSERT_FALSE(printed);
    EXPECT_EQ(printed.error(), "Failed to print the file: no pages");
    // Sharing depends on the printed file, so the painter's failure stops it before the sheet is
    // called.
    EXPECT_FALSE(actions.shareFormHeaderData(service));
    EXPECT_TRUE(shareSheet->shared.empty());

    // A folder where the file would go.
    test::session().setClock([] { return std::chrono::system_clock::time_point(std::chrono::milliseconds(5)); });
    // The first export tells where output files go, so the test does not have to know the folder.
    const auto folder = std::filesystem::path(exported->substr(exported->find(" @ ") + 3)).parent_path();
    // The clock now stands at 5 ms, which makes the next file name predictable: Order_42_5.csv.
    // The inner folder keeps the blocking one from being empty.
    std::filesystem::create_directories(folder / "Order_42_5.csv" / "inside");
    const auto blocked = actions.exportFormHeaderData(service);
    ASSERT_FALSE(blocked);
    EXPECT_EQ(blocked.error().rfind("Failed to print the file: ", 0), 0u);
}

TEST(ShareText, NestedMapsAndListsFollowTheirOwnRules)
{
    // Plain values start on a new line, while a nested map is appended directly, as in
    // "4.0address". List entries repeat the key: text follows it inline, a map is written out
    // after a blank line, and an inner list appears as JSON, "[1,2]". The number 4.0 keeps its
    // decimal.
    const Json data = {{"name", "A"},       {"n", 4.0},
                       {"address", {{"city", "X"}}},
                       {"tags", {"t1", {{"k", "v"}}, {1, 2}}},
                       {"none", nullptr}};
    EXPECT_EQ(
        mapToTextForPrint("Head", data),
        "Head\nname :  A\nn :  4.0address : \n \ncity :  X\ntags :  t1tags : \n \nk :  vtags : \n [1,2]\nnone :  ");
    EXPECT_EQ(mapToTextForPrint("Head", Json::object()), "Head");
}

}  // namespace
}  // namespace plexar
