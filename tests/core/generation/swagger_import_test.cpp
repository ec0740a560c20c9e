/*
 * Turns a Swagger 2.0 description of an invoice service into menu paths and fields and checks the
 * result. The fixture serves its members status and description at one address, so a test changes
 * them between calls of import to vary the answer. import runs the full course of fetching,
 * keeping and storing, while the tests of damaged input mostly call swaggerMenuPaths, which takes
 * a description directly and needs no service. A description once accepted is reused by later
 * imports in the same test.
 */
#include <gtest/gtest.h>

#include "core/generation/stored_paths_fixture.h"
#include "generation/stored_records.h"
#include "generation/swagger_import.h"

namespace plexar {
namespace {

// An invoice service: a list resource with its record template, a resource without a
// GET, and the definitions they refer to.
Json invoiceDescription()
{
    // A fresh copy on each call, so a test may damage its own. Only /v2/vouchers and its Rows list
    // turn into paths; the record template, the resource without a GET and the one naming the
    // undefined Missing add nothing and do not stop the import.
    return Json::parse(R"({
      "swagger": "2.0",
      "paths": {
        "/v2/vouchers": {"get": {"responses": {"200": {"schema": {"$ref": "#/definitions/Invoice"}}}},
                                 "put": {}},
        "/v2/vouchers/{voucherId}": {"get": {"responses": {"200": {"schema": {"$ref": "#/definitions/Other"}}}}},
        "/v2/payments": {"post": {}},
        "/v2/articles": {"get": {"responses": {"200": {"schema": {"type": "array[#/definitions/Missing]"}}}}}
      },
      "definitions": {
        "Invoice": {
          "description": "Ledger entries of a payable",
          "required": ["CustomerId"],
          "properties": {
            "Id": {"type": "string", "format": "uuid", "readOnly": true},
            "CustomerId": {"type": "string", "format": "uuid"},
            "Rows": {"type": "array", "items": {"$ref": "#/definitions/InvoiceRow"}},
            "Status": {"type": "integer", "format": "int32", "enum": [0, 1, 2], "description": "0 = Open, 1 = Sent"},
            "Number": {"type": "integer", "format": "int64", "maxLength": 12, "readOnly": false},
            "Sent": {"type": "string", "format": "date-time"},
            "Paid": {"type": "boolean"}
          }
        },
        "InvoiceRow": {
          "properties": {
            "Amount": {"type": "number"},
            "Notes": {"type": "array", "items": {"$ref": "#/definitions/Note"}}
          }
        }
      }
    })");
}

class SwaggerImportTest : public test::StoredPathsTest {
protected:
    SwaggerImportTest()
    {
        server.on("GET", "/swagger/docs/v2", [this](const test::RecordedRequest&, const std::smatch&) {
            return test::ServiceServer::json(status, description);
        });
    }
    Result<SwaggerImportOutcome> import()
    {
        return createSwaggerMenus(test::session().replies(), db, *scope.services.transport, server.baseUrl());
    }
    MenuFormField fieldNamed(const std::string& pathCode, const std::string& name)
    {
        // The tables are joined because the same field name may occur on more than one path. One
        // match is required, so this suits tests that import once: a second import stores every
        // path again.
        const Json found = rows("SELECT f.* FROM menu_form_field f JOIN menu_path p ON p.id = f.menu_path_id "
                                "WHERE p.path_code = '" + pathCode + "' AND f.name = '" + name + "'");
        EXPECT_EQ(found.size(), 1u) << pathCode << "." << name;
        return MenuFormField::fromMap(found.at(0));
    }

    int status = 200;
    Json description = invoiceDescription();
};

TEST_F(SwaggerImportTest, ListResourcesBecomePathsWithTheirPropertiesAsFields)
{
    // The first word of the description that a group matches picks the last such group.
    for (auto [name, code] : {std::pair("Ledger Accounts", "LA"), std::pair("General Ledger", "GL"),
                              std::pair("Payables", "AP")}) {
        // The description starts with "Ledger", which matches Ledger Accounts and General Ledger;
        // the later of the two gives GL. Payables would match only the last word, so it is not
        // picked.
        Json group{{"group_name", name}, {"group_code", code}};
        ASSERT_TRUE(db.insertObject("navigation_group", group));
    }
    auto imported = import();
    ASSERT_TRUE(imported) << imported.error();
    EXPECT_EQ(imported->paths, 2u);
    // "payable" comes first in the keyword table and "Ledger" later: the last match names the module.
    EXPECT_EQ(rows("SELECT path_code, parent_path_code, allow_get, allow_post, allow_patch, allow_delete, module_name, "
                   "navigation_group, description FROM menu_path WHERE application_code = 'VismaAccounting' ORDER BY id"),
              Json::parse(R"([
                {"path_code": "vouchers", "parent_path_code": "vouchers", "allow_get": 1, "allow_post": 0,
                 "allow_patch": 1, "allow_delete": 0, "module_name": "GL",
                 "navigation_group": "GL", "description": "Ledger entries of a payable"},
                {"path_code": "Rows", "parent_path_code": "vouchers", "allow_get": 1, "allow_post": 0,
                 "allow_patch": 1, "allow_delete": 0, "module_name": "INV", "navigation_group": "DEFAULT",
                 "description": "InvoiceRow"}])"));

    // Sequences go up in tens in the order the description lists the properties: Id 10, CustomerId
    // 20, Rows 30. That holds only as long as Json keeps the order of the keys.
    const MenuFormField id = fieldNamed("vouchers", "Id");
    EXPECT_EQ(std::tuple(id.isPrimaryKey, id.isForeignKey, id.isReadonly, id.sequence),
              std::tuple(std::optional(true), std::optional(false), std::optional(true), 10));
    const MenuFormField customer = fieldNamed("vouchers", "CustomerId");
    EXPECT_EQ(std::tuple(customer.isPrimaryKey, customer.isForeignKey, customer.isRequired, customer.sequence),
              std::tuple(std::optional(false), std::optional(true), std::optional(true), 20));
    // An array of records also stays on the parent as a hidden, read-only JSON field, besides
    // becoming a path of its own.
    const MenuFormField rowsField = fieldNamed("vouchers", "Rows");
    EXPECT_EQ(std::tuple(rowsField.inputType, rowsField.isHidden, rowsField.isReadonly, rowsField.fieldGroup, rowsField.sequence),
              std::tuple(InputType::json, std::optional(true), std::optional(true), "REFERENCE", 30));
    const MenuFormField statusField = fieldNamed("vouchers", "Status");
    EXPECT_EQ(statusField.inputType, InputType::number);
    // The description names 0 and 1 only, so the enum value 2 serves as its own label.
    EXPECT_EQ(statusField.selectList, (Json{{"0", "Open"}, {"1", "Sent"}, {"2", "2"}}));
    // An int64 becomes a text field, unlike the int32 of Status, which becomes a number field.
    const MenuFormField number = fieldNamed("vouchers", "Number");
    EXPECT_EQ(std::tuple(number.inputType, number.maxLength, number.isReadonly),
              std::tuple(InputType::textField, 12, std::optional(false)));
    EXPECT_EQ(fieldNamed("vouchers", "Sent").inputType, InputType::dateTime);
    EXPECT_EQ(fieldNamed("vouchers", "Paid").inputType, InputType::switchField);
    EXPECT_EQ(fieldNamed("Rows", "Amount").inputType, InputType::number);
    EXPECT_EQ(rows("SELECT COUNT(*) AS n FROM menu_path WHERE path_code = 'Notes'")[0]["n"], 0);  // no grandchildren
}

TEST_F(SwaggerImportTest, OnlyAGoodDescriptionIsKeptAndAKeptOneServesLaterRuns)
{
    // Neither an error status nor a 200 answer with malformed paths may be kept, or the good
    // description served next would not be fetched.
    status = 500;
    EXPECT_FALSE(import());
    status = 200;
    description = Json{{"paths", "none"}};
    EXPECT_FALSE(import());
    EXPECT_EQ(rows("SELECT COUNT(*) AS n FROM menu_path WHERE application_code = 'VismaAccounting'")[0]["n"], 0);

    description = invoiceDescription();
    ASSERT_TRUE(import());
    // This empty description would add no path if it were fetched. Four paths, two from each good
    // run, and three requests for four imports show that the kept one was used.
    description = Json{{"paths", Json::object()}, {"definitions", Json::object()}};
    ASSERT_TRUE(import());  // the kept description again: every path once more
    EXPECT_EQ(rows("SELECT COUNT(*) AS n FROM menu_path WHERE application_code = 'VismaAccounting'")[0]["n"], 4);
    EXPECT_EQ(server.received().size(), 3u);
}

TEST_F(SwaggerImportTest, AMaxLengthNoWholeNumberHoldsStopsTheImportWithItsReason)
{
    struct Case {
        const char* maxLength;  // JSON text
        std::optional<std::int64_t> read;
        const char* error = "";
    };
    // A whole number may come as text or with a zero fraction: 12.0 reads as 12. 9.2e18 still fits
    // a signed 64-bit integer, whose limit is about 9.22e18, while 1e19 does not.
    // 18446744073709551615 fits only the unsigned type and is refused too. A number in an error is
    // printed anew, 1e300 as 1e+300, whereas text is quoted as it came.
    const Case cases[] = {
        {"4000", 4000},
        {R"("4000")", 4000},
        {"12.0", 12},
        {"9.2e18", 9200000000000000000},
        {"1e19", std::nullopt, R"(vouchers.Number's "maxLength" 1e+19 is out of range)"},
        {"-1e19", std::nullopt, R"(vouchers.Number's "maxLength" -1e+19 is out of range)"},
        {"1e300", std::nullopt, R"(vouchers.Number's "maxLength" 1e+300 is out of range)"},
        {R"("1e300")", std::nullopt, R"(vouchers.Number's "maxLength" 1e300 is out of range)"},
        {"18446744073709551615", std::nullopt, "is out of range"},
        {R"("12.5")", std::nullopt, R"(vouchers.Number's "maxLength" is not an integer)"},
    };
    for (const auto& c : cases) {
        description = invoiceDescription();
        description["definitions"]["Invoice"]["properties"]["Number"]["maxLength"] = Json::parse(c.maxLength);
        const auto paths = swaggerMenuPaths(description, {});
        if (!c.read) {
            ASSERT_FALSE(paths) << c.maxLength;
            EXPECT_NE(paths.error().find(c.error), std::string::npos) << paths.error();
            continue;
        }
        ASSERT_TRUE(paths) << c.maxLength << ": " << paths.error();
        const auto& fields = *paths->front().entityDefinition->formFields;
        const auto number = std::ranges::find(fields, "Number", &MenuFormField::name);
        ASSERT_NE(number, fields.end());
        EXPECT_EQ(number->maxLength, c.read) << c.maxLength;
    }
}

TEST_F(SwaggerImportTest, MalformedPartsAndUnsafeAddressesStopTheImport)
{
    // Each case is a JSON pointer and the JSON text to put there. In a pointer ~1 stands for a
    // slash, so ~1v2~1vouchers names the key /v2/vouchers.
    const std::pair<const char*, const char*> cases[] = {
        {"/paths/~1v2~1vouchers", R"("not an item")"},
        {"/definitions/Invoice/required", R"("CustomerId")"},
        {"/definitions/Invoice/description", "null"},
        {"/definitions/Invoice/properties/Rows/items", "null"},
        {"/definitions/Invoice/properties/Number/maxLength", "12.5"},
    };
    for (auto [pointer, value] : cases) {
        description = invoiceDescription();
        // For items, null means that the member is removed, which leaves an array without an
        // element type; elsewhere null is stored as a value.
        if (std::string_view(value) == "null" && std::string_view(pointer).ends_with("items"))
            description[Json::json_pointer(pointer).parent_pointer()].erase("items");
        else
            description[Json::json_pointer(pointer)] = Json::parse(value);
        EXPECT_FALSE(swaggerMenuPaths(description, {})) << pointer;
    }
    EXPECT_FALSE(createSwaggerMenus(test::session().replies(), db, *scope.services.transport, "http://203.0.113.9"));
    // No address at all is a failure as well, not an import of nothing.
    EXPECT_FALSE(createSwaggerMenus(test::session().replies(), db, *scope.services.transport, std::nullopt));
    EXPECT_TRUE(server.received().empty());
}

}  // namespace
}  // namespace plexar
