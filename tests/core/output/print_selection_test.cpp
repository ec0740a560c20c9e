/*
 * Checks which template a document gets and which title and fields are then printed. The helpers
 * build templates and documents in memory, and the tests pass them straight to documentName,
 * selectPrintTemplate, printTitle and printFields without shared state. Most of the cases follow a
 * chain of fallbacks, taken when a value is missing, empty, the word "null" or matches nothing.
 */
#include "output/print_selection.h"

#include <gtest/gtest.h>

#include "print_document_fixture.h"
#include "support/editable.h"

namespace plexar {
namespace {

PrintTemplate templateOf(std::string code, std::optional<std::string> documentName = std::nullopt,
                         std::optional<std::string> contentBody = std::nullopt)
{
    PrintTemplate printTemplate;
    printTemplate.templateCode = std::move(code);
    printTemplate.documentName = std::move(documentName);
    printTemplate.contentBody = std::move(contentBody);
    return printTemplate;
}

// The template code is read from the document's menu path, so the document gets a new one of its
// own that can be changed without touching another document.
FormHeaderPtr documentWithCode(std::optional<std::string> code)
{
    auto document = test::printDocument("Order 42");
    document->menuPath = std::make_shared<MenuPath>();
    test::editable(document->menuPath).printTemplateCode = std::move(code);
    return document;
}

std::vector<std::string> names(const std::vector<MenuFormField>& fields)
{
    std::vector<std::string> result;
    for (const auto& field : fields)
        result.push_back(field.name);
    return result;
}

TEST(PrintSelection, DocumentNameFallsBackFromNameToEntity)
{
    auto document = test::printDocument("Order 42");
    EXPECT_EQ(documentName(*document), "Order 42");
    // The text "NULL" counts as no name, so the entity's name is used next.
    document->name = "NULL";
    test::editable(document->entityDefinition).entityName = "Purchase Orders";
    test::editable(document->entityDefinition).entityPath = "purchaseOrders";
    EXPECT_EQ(documentName(*document), "Purchase Orders");
    // An empty entity name is passed over too, and the entity path takes its place. Only without a
    // definition does the fixed text appear.
    test::editable(document->entityDefinition).entityName = "";
    EXPECT_EQ(documentName(*document), "purchaseOrders");
    document->entityDefinition = nullptr;
    EXPECT_EQ(documentName(*document), "Document Header Missing");
}

TEST(PrintSelection, TheLastTemplateWithTheExactCodeIsUsed)
{
    // "PO" is there twice to show that the later one wins, and "po" to show that case matters. The
    // template with an empty code must not be matched by a document whose code is empty.
    const std::vector<PrintTemplate> templates = {templateOf("PO", "first"), templateOf("po", "lower"),
                                                  templateOf("PO", "second"), templateOf("", "blank")};
    const PrintTemplate* selected = selectPrintTemplate(templates, *documentWithCode("PO"));
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->documentName, "second");
    EXPECT_EQ(selectPrintTemplate(templates, *documentWithCode("Po")), nullptr);
    for (const std::optional<std::string>& code : {std::optional<std::string>{}, std::optional<std::string>("")})
        EXPECT_EQ(selectPrintTemplate(templates, *documentWithCode(code)), nullptr);
    EXPECT_EQ(selectPrintTemplate(templates, *test::printDocument("no menu path")), nullptr);
    EXPECT_EQ(selectPrintTemplate({}, *documentWithCode("PO")), nullptr);
}

TEST(PrintSelection, TitleIsTheTemplatesDocumentNameWhenSet)
{
    const PrintTemplate named = templateOf("PO", "Purchase Order");
    // The word "null" in lower case is also treated as unset, so the document's own name becomes
    // the title.
    const PrintTemplate unnamed = templateOf("PO", "null");
    EXPECT_EQ(printTitle(&named, "Order 42"), "Purchase Order");
    EXPECT_EQ(printTitle(&unnamed, "Order 42"), "Order 42");
    EXPECT_EQ(printTitle(nullptr, ""), "Document Header Missing");
}

TEST(PrintSelection, PrintFieldsComeFromContentBodyThenPrintableThenAll)
{
    auto document = test::printDocument("Order 42", test::numberedFields(4));
    // The body's order is kept, a repeated name prints twice and an unknown name is dropped:
    // "f3|f1|missing|f3" gives f3, f1, f3.
    const PrintTemplate body = templateOf("PO", std::nullopt, "f3|f1|missing|f3");
    EXPECT_EQ(names(printFields(&body, *document)), (std::vector<std::string>{"f3", "f1", "f3"}));

    // When the body names no known field it is ignored. No field is marked printable yet, so all
    // four are printed.
    const PrintTemplate nothingKnown = templateOf("PO", std::nullopt, "x|y");
    EXPECT_EQ(names(printFields(&nothingKnown, *document)), (std::vector<std::string>{"f1", "f2", "f3", "f4"}));

    (*document->formFields)[1].isPrintable = true;
    (*document->formFields)[3].isPrintable = true;
    // Once some fields are marked, only those print. Indexes 1 and 3 are f2 and f4.
    EXPECT_EQ(names(printFields(nullptr, *document)), (std::vector<std::string>{"f2", "f4"}));
}

}  // namespace
}  // namespace plexar
