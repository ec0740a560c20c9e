/*
 * Stores paths and fields, then checks the REST documents made from them, first as files on disk
 * and then as one module's document held in memory. createRestFiles and restDocument take the same
 * database and settings, so the test can look at details without parsing a file. The rows have to
 * be stored before either is called.
 */
#include <gtest/gtest.h>

#include "core/generation/open_api_check.h"
#include "core/generation/stored_paths_fixture.h"
#include "generation/rest_doc_writer.h"
#include "util/file_io.h"

namespace plexar {
namespace {

class RestDocWriterTest : public test::StoredPathsTest {
protected:
    std::int64_t storeTaleonPath(const std::string& url, const std::string& code, const Json& extra)
    {
        const auto id = storePath(url, code, "", "", "Taleon");
        Json row = extra;
        row["label"] = code + " label";
        // Column names cannot be bound as parameters, so they are put into the statement and only
        // the values are bound, one UPDATE per column. A label given in extra is replaced by the
        // one made from the code.
        for (const auto& [column, value] : row.items())
            EXPECT_TRUE(db.execute("UPDATE menu_path SET " + column + " = ? WHERE id = ?", {value, Json(id)}));
        return id;
    }
    Json document(std::string_view code)
    {
        for (const RestDocModule& module : restDocModules())
            if (module.code == code) {
                auto built = restDocument(db, module, settings);
                EXPECT_TRUE(built);
                return built ? *built : Json();
            }
        return Json();
    }

    RestDocSettings settings{home / "docs", "https://erp.example.com/api/qesk/", "https://docs.example.com"};
};

TEST_F(RestDocWriterTest, EachModuleGetsAValidDocumentWithItsPathsFieldsAndKeys)
{
    // A null flag is not the same as 0: allow_post 0 removes the post operation, while allow_patch
    // null still leaves patch on the key path.
    const auto header = storeTaleonPath("ApInvoiceHeader", "ApInvoiceHeader",
                                        {{"rest_table_name", "ap_invoice_header"}, {"allow_post", 0}, {"allow_patch", nullptr}});
    storeField(header, "apInvoiceHeaderId", {{"is_primary_key", 1}, {"input_type", "InputType.number"}});
    storeField(header, "invoiceNumber", {{"is_primary_key", 1}, {"is_required_in_search", 1}});
    // The same name a second time, now as a switch and no key. The query parameters below keep the
    // first row, required and a string, while the schema property takes the second and becomes a
    // boolean.
    storeField(header, "invoiceNumber", {{"input_type", "InputType.switchField"}});
    const auto line = storeTaleonPath("ApInvoiceLine(apInvoiceHeaderId={{apInvoiceHeaderId}})", "ApInvoiceLine",
                                      {{"rest_table_name", "ap_invoice_line"}, {"allow_patch", 0}, {"allow_delete", 0}});
    storeField(line, "apInvoiceLineId", {{"is_primary_key", 1}});
    storeTaleonPath("apCheck", "ApCheck", {{"rest_table_name", "apcheck"}});

    auto written = createRestFiles(db, settings);

    ASSERT_TRUE(written) << written.error();
    ASSERT_EQ(written->size(), 12u);
    EXPECT_EQ(written->front().filename(), "taleon_ap.json");
    EXPECT_EQ(written->back().filename(), "taleon_wip.json");
    for (const auto& file : *written) {
        const Json read = Json::parse(*readFile(file));
        EXPECT_EQ(test::openApi30Problems(read), std::vector<std::string>{}) << file;
        EXPECT_EQ(read["components"]["securitySchemes"], (Json{{"taleon_auth", {{"type", "http"}, {"scheme", "bearer"}}}}));
    }
    EXPECT_EQ(Json::parse(*readFile(written->back()))["info"]["title"], "REST API For Taleon Work in Process Module");
    // No wip path was stored, yet the module still gets a file, with empty paths.
    EXPECT_TRUE(Json::parse(*readFile(written->back()))["paths"].empty());

    const Json ap = document("ap");
    EXPECT_EQ(ap["tags"], Json::parse(R"([{"name": "invoice", "description": "ApInvoiceHeader label"}])"));
    const Json& paths = ap["paths"];
    EXPECT_FALSE(paths["/ApInvoiceHeader"].contains("post"));
    EXPECT_TRUE(paths["/ApInvoiceHeader(invoiceNumber=idValue)"].contains("patch"));  // the later key
    EXPECT_TRUE(paths["/ApInvoiceLine(apInvoiceHeaderId=apInvoiceHeaderId)"].contains("post"));
    // The placeholder loses its braces in the path key but keeps them in the operationId.
    EXPECT_EQ(paths["/ApInvoiceLine(apInvoiceHeaderId=apInvoiceHeaderId)"]["get"]["operationId"],
              "getApInvoiceLine(apInvoiceHeaderId={{apInvoiceHeaderId}})");
    // With allow_patch and allow_delete both 0 the key path stays in the document as an empty
    // object.
    EXPECT_EQ(paths["/ApInvoiceLine(apInvoiceHeaderId=apInvoiceHeaderId)(apInvoiceLineId=idValue)"], Json::object());
    EXPECT_TRUE(paths.contains("/apCheck"));
    // apCheck has no key field, so there is no path for a single record.
    EXPECT_FALSE(paths.contains("/apCheck(id=idValue)"));
    EXPECT_EQ(paths["/ApInvoiceHeader"]["get"]["parameters"],
              Json::parse(R"([
                {"name": "apInvoiceHeaderId", "in": "query",
                 "description": "apInvoiceHeaderId values that need to be considered for filter", "required": false,
                 "schema": {"type": "number"}},
                {"name": "invoiceNumber", "in": "query",
                 "description": "invoiceNumber values that need to be considered for filter", "required": true,
                 "schema": {"type": "string"}}])"));
    EXPECT_EQ(ap["components"]["schemas"]["ApInvoiceHeader"]["properties"]["invoiceNumber"],
              (Json{{"type", "boolean"}, {"format", "InputType.switchField"}}));
}

TEST_F(RestDocWriterTest, WithoutAFolderNothingIsWritten)
{
    settings.folder.reset();
    EXPECT_FALSE(createRestFiles(db, settings));
}

}  // namespace
}  // namespace plexar
