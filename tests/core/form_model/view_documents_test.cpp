// The numbers a form screen's drawings give the documents their widgets edit.
#include "form_model/view_documents.h"

#include <gtest/gtest.h>

namespace plexar {
namespace {

FieldDocuments recordOnPage(const FormHeaderPtr& record, const std::shared_ptr<PageState>& page)
{
    return {.formHeader = record, .topLevelFormHeader = record, .page = page};
}

TEST(ViewDocumentsTest, TheSameDocumentsKeepTheirNumberAcrossDrawings)
{
    ViewDocuments documents;
    const auto page = std::make_shared<PageState>();
    const FormHeaderPtr record = FormHeader::noParams();
    const FormHeaderPtr line = FormHeader::noParams();
    FieldDocuments lineOfRecord = recordOnPage(line, page);
    lineOfRecord.topLevelFormHeader = record;

    documents.startDrawing();
    const DocumentId recordId = documents.add(recordOnPage(record, page));
    const DocumentId lineId = documents.add(lineOfRecord);
    EXPECT_NE(recordId, lineId);
    EXPECT_NE(recordId, kNoDocument);
    EXPECT_EQ(documents.add(recordOnPage(record, page)), recordId);  // a tab and its step form

    documents.startDrawing();
    EXPECT_EQ(documents.add(recordOnPage(record, page)), recordId);
    // The same record on a page of its own (a separate screen's) is other documents.
    EXPECT_NE(documents.add(recordOnPage(record, std::make_shared<PageState>())), recordId);
    const std::optional<FieldDocuments> found = documents.find(lineId);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->formHeader, line);
    EXPECT_EQ(found->topLevelFormHeader, record);
    EXPECT_EQ(found->page, page);
    EXPECT_FALSE(documents.find(kNoDocument));
}

TEST(ViewDocumentsTest, WhatNeitherOfTheLastTwoDrawingsNamesIsForgotten)
{
    ViewDocuments documents;
    const auto page = std::make_shared<PageState>();
    const FormHeaderPtr kept = FormHeader::noParams();
    FormHeaderPtr dropped = FormHeader::noParams();
    const std::weak_ptr<FormHeader> droppedDocument = dropped;

    documents.startDrawing();
    const DocumentId keptId = documents.add(recordOnPage(kept, page));
    const DocumentId droppedId = documents.add(recordOnPage(dropped, page));
    documents.startDrawing();
    documents.add(recordOnPage(kept, page));
    // A widget of the drawing before still finds where its edits go.
    EXPECT_TRUE(documents.find(droppedId));

    documents.startDrawing();
    EXPECT_FALSE(documents.find(droppedId));
    EXPECT_TRUE(documents.find(keptId));
    dropped.reset();
    EXPECT_TRUE(droppedDocument.expired());  // the registry holds on to nothing it forgot
}

}  // namespace
}  // namespace plexar
