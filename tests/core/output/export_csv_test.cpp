/*
 * Checks the table built from a document's lines and the CSV file written from it or from search
 * rows. lineTable picks columns in one of three ways: from the fields when a line has at least
 * seven, from text entries of the line's data when it has fewer, or from a list of names given by
 * the caller. ExportCsv then turns rows or such a table into a file, whose name and content the
 * fixture reads back.
 */
#include "output/export_csv.h"

#include <gtest/gtest.h>

#include "output/line_table.h"
#include "print_document_fixture.h"
#include "support/temp_dir.h"
#include "support/test_services.h"
#include "util/file_io.h"

namespace plexar {
namespace {

using test::numberedFields;
using test::printDocument;
using test::printField;
using test::printLine;

TEST(LineTable, LinesWithSevenFieldsOrMoreGiveSevenColumns)
{
    // Nine fields, but the table stops at seven columns, so "Label 8" and "Label 9" do not appear.
    auto fields = numberedFields(9);
    fields[1].textEditingController = "NULL";  // taken from the data instead
    // Fields without edit text fall back to the data as well: f3 is null there, f4 is a number and
    // f5 has no entry.
    fields[2].textEditingController = std::nullopt;
    fields[3].textEditingController = std::nullopt;
    fields[4].textEditingController = std::nullopt;
    fields[0].label = std::nullopt;
    const auto document = printDocument(
        "Order 42", {},
        {printLine(fields, {{"f2", "from data"}, {"f3", nullptr}, {"f4", 12}}), printLine(numberedFields(7))});
    const LineTable table = lineTable(*document);
    EXPECT_EQ(table.titles,
              (std::vector<std::string>{"", "Label 2", "Label 3", "Label 4", "Label 5", "Label 6", "Label 7"}));
    ASSERT_EQ(table.rows.size(), 2u);
    // Column by column: f1 has its edit text, f2 comes from the data because "NULL" counts as no
    // text, f3 is a null written as "null", f4 becomes "12", and f5 is empty because the data
    // lacks it.
    EXPECT_EQ(table.rows[0], (std::vector<std::string>{"v1", "from data", "null", "12", "", "v6", "v7"}));
    EXPECT_EQ(table.rows[1].size(), 7u);
}

TEST(LineTable, FewerFieldsTakeTheFirstSixTextEntriesOfManyEntries)
{
    // Seven entries are just enough for the data to be used. The maps and the list are passed
    // over, which leaves the four texts a to d.
    const Json sevenEntries = {{"a", "1"}, {"m1", {{"x", 1}}}, {"b", "2"}, {"m2", Json::array()},
                               {"c", "3"}, {"m3", {{"y", 2}}}, {"d", "4"}};
    // The number n is passed over too, so f is the sixth text, and g and h fall beyond the limit.
    const Json tenEntries = {{"a", "1"}, {"b", "2"}, {"n", 5},   {"c", "3"}, {"d", "4"},
                             {"e", "5"}, {"f", "6"}, {"g", "7"}, {"h", "8"}, {"m", {{"x", 1}}}};
    // Six entries are one too few: even though all are texts, no column is made.
    const Json sixEntries = {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"e", "5"}, {"f", "6"}};

    const auto sevenTable = lineTable(*printDocument("x", {}, {printLine(numberedFields(5), sevenEntries)}));
    EXPECT_EQ(sevenTable.titles, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(sevenTable.rows, (std::vector<std::vector<std::string>>{{"1", "2", "3", "4"}}));

    const auto tenTable = lineTable(*printDocument("x", {}, {printLine(numberedFields(5), tenEntries)}));
    EXPECT_EQ(tenTable.titles, (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));

    const auto sixTable =
        lineTable(*printDocument("x", {}, {printLine(numberedFields(5), sixEntries), printLine({}, sixEntries)}));
    // The lines still count: each gives a row, but one without cells, whether it has five fields
    // or none.
    EXPECT_TRUE(sixTable.titles.empty());
    EXPECT_EQ(sixTable.rows, (std::vector<std::vector<std::string>>{{}, {}}));
}

TEST(LineTable, NamedColumnsAreTitledInCapitalWords)
{
    // The edit text "null" is treated like a missing one, so the quantity comes from the data as
    // 3.
    const auto line = printLine({printField("vvItemNumber", "Item", "A-1"), printField("quantity", "Qty", "null"),
                                 printField("other", "Other", "o")},
                                {{"quantity", 3}});
    // Titles drop the "vv" prefix and split at capitals, vvItemNumber becoming "Item Number". A
    // name found in neither fields nor data still gets a title but adds no cell, so the row is
    // shorter than the titles.
    const auto table = lineTable(*printDocument("x", {}, {line}), "vvItemNumber|quantity|absent");
    EXPECT_EQ(table.titles, (std::vector<std::string>{"Item Number", "Quantity", "Absent"}));
    EXPECT_EQ(table.rows, (std::vector<std::vector<std::string>>{{"A-1", "3"}}));
}

class ExportCsvTest : public ::testing::Test {
protected:
    std::string exported(const ExportCsv& csv)
    {
        // A failed export is reported here and then yields empty strings, so the path is not
        // dereferenced.
        const auto path = csv.export_(test::session().files(), test::session().now());
        EXPECT_TRUE(path) << path.error();
        lastName = path ? path->filename().string() : "";
        return path ? *readFile(*path) : "";
    }

    test::TempDir home;
    test::ScopedServices services{home.path()};
    std::string lastName;
};

TEST_F(ExportCsvTest, SearchRowsAndTheirEmptyCase)
{
    // The slashes in the document name become underscores in the file name; the path does not
    // create subfolders.
    const ExportCsv rows{.rows = std::vector<CsvRow>{{"id", "name"}, {"1", "Smith, John"}, {"2", " lead"}},
                         .documentName = "search_result_/rest/v1/orders"};
    EXPECT_EQ(exported(rows), "id,name\r\n1,\"Smith, John\"\r\n2, lead");
    EXPECT_EQ(lastName.rfind("search_result__rest_v1_orders_", 0), 0u) << lastName;

    EXPECT_EQ(exported(ExportCsv{.rows = std::vector<CsvRow>{}, .documentName = "search_result_x"}), "No data found");
    EXPECT_EQ(lastName.rfind("search_result_x_", 0), 0u);
    // With neither rows nor a document there is still a file, under a fallback name.
    EXPECT_EQ(exported(ExportCsv{}), "No data found");
    EXPECT_EQ(lastName.rfind("Document_Header_Missing_", 0), 0u);
}

TEST_F(ExportCsvTest, RecordLinesWithTheirTitleRowAndNoByteOrderMark)
{
    const auto document = printDocument("Order 42", {}, {printLine(numberedFields(7)), printLine(numberedFields(7))});
    (*(*document->childForms)["lines"]->formLines)[1]->formFields->at(0).textEditingController = "Größe";
    // An exact comparison from the first byte: a byte order mark before "Label 1" would fail it,
    // and so would a line end after the last row.
    EXPECT_EQ(exported(ExportCsv{.formHeader = document}),
              "Label 1,Label 2,Label 3,Label 4,Label 5,Label 6,Label 7\r\n"
              "v1,v2,v3,v4,v5,v6,v7\r\nGröße,v2,v3,v4,v5,v6,v7");
    EXPECT_EQ(lastName.rfind("Order_42_", 0), 0u);
    EXPECT_TRUE(lastName.ends_with(".csv"));

    // A document without lines gives an empty file, in contrast to the "No data found" of an empty
    // search result.
    EXPECT_EQ(exported(ExportCsv{.formHeader = printDocument("No lines")}), "");
}

}  // namespace
}  // namespace plexar
