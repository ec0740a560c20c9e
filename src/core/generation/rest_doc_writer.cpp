/*
 * Builds OpenAPI documents as JSON trees from stored menu paths and writes them to disk, one
 * module at a time. createRestFiles walks the fixed module list and asks restDocument for each
 * tree; restDocument reads the module's paths, then the form fields of each path, and hands them
 * to a Document, whose build method puts the sections together. A module's file is written only
 * after its whole tree exists. Operations refer to schemas by path code, so the reference text and
 * the schema keys must be formed from the same value.
 */
#include "generation/rest_doc_writer.h"

#include <algorithm>

#include "definition/menu_path.h"
#include "generation/stored_records.h"
#include "util/file_io.h"
#include "util/json_text.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

// Bound as the first argument of the path query. The titles and the file name prefix spell the
// name out themselves, so a change here alters which rows are read and nothing else.
constexpr std::string_view kApplicationCode = "Taleon";

// The tag is the second underscore-separated part of the table name: "AP_INVOICES_ALL" gives
// "INVOICES". A path without a table name, or with a name that has no underscore, gets no tag, and
// its operations then carry no "tags" entry.
std::optional<std::string> tagOf(const MenuPath& path)
{
    if (!path.restTableName)
        return std::nullopt;
    const std::vector<std::string> parts = splitText(*path.restTableName, "_");
    if (parts.size() < 2)
        return std::nullopt;
    return parts[1];
}

// An unset input type counts as a text field and so becomes "string", as does each input type not
// listed. Both the query parameters and the schemas take their types from here, which keeps the
// two in step.
std::string typeOf(const MenuFormField& field)
{
    switch (field.inputType.value_or(InputType::textField)) {
    case InputType::number: return "number";
    case InputType::switchField:
    case InputType::checkBox: return "boolean";
    case InputType::select:
    case InputType::json: return "object";
    default: return "string";
    }
}

// The loop runs to the end, so with several key fields the last one is returned: poHeaderId
// followed by lineNum gives lineNum. The pointer refers into the path's own field list and holds
// only while that list is unchanged; null means no key field.
const MenuFormField* keyFieldOf(const MenuPath& path)
{
    const MenuFormField* key = nullptr;
    for (const MenuFormField& field : path.menuFormFields)
        if (field.isPrimaryKey.value_or(false))
            key = &field;
    return key;
}

// An unset flag permits the operation; only a stored 0 forbids it.
bool allows(const std::optional<std::int64_t>& flag) { return !flag || *flag != 0; }

std::string withoutBraces(std::string text)
{
    // After an erase the search resumes at the same position, since the following text has moved
    // there. "lines({{id}})" becomes "lines(id)"; a single brace stays.
    for (std::string_view brace : {"{{", "}}"}) {
        for (auto at = text.find(brace); at != std::string::npos; at = text.find(brace, at))
            text.erase(at, brace.size());
    }
    return text;
}

// Owns the paths but only refers to the module and the settings, so both must outlive it. The
// build methods are const and read the same path list, whose order decides which duplicate wins.
class Document {
public:
    Document(const RestDocModule& module, const RestDocSettings& settings, std::vector<MenuPath> paths)
        : _module(module), _settings(settings), _paths(std::move(paths))
    {}

    Json build() const
    {
        // Unset settings turn into empty text, so the document has the same keys whether or not
        // they are configured.
        const std::string documentation = _settings.documentationUrl.value_or("");
        Json document = Json::object();
        document["openapi"] = "3.0.1";
        document["info"] = {
            {"title", "REST API For Taleon " + std::string(_module.title) + " Module"},
            {"description", "REST APIs are available for all documents and transactions in Taleon. You can find out "
                            "more about Taleon at [" + documentation + "](" + documentation + ")."},
            {"version", "1.0.0"}};
        document["externalDocs"] = {{"description", "Find out more about Taleon"}, {"url", documentation}};
        document["servers"] = Json::array({{{"url", _settings.serverUrl.value_or("")}}});
        document["tags"] = tags();
        document["paths"] = paths();
        document["components"] = {
            {"schemas", schemas()},
            {"securitySchemes", {{"taleon_auth", {{"type", "http"}, {"scheme", "bearer"}}}}}};
        return document;
    }

private:
    Json tags() const
    {
        Json tags = Json::array();
        std::vector<std::string> seen;
        for (const MenuPath& path : _paths) {
            const auto tag = tagOf(path);
            // The first path with a given tag supplies its description; later paths with that tag
            // add nothing. The paths arrive in id order, so the lowest id decides.
            if (!tag || std::ranges::find(seen, *tag) != seen.end())
                continue;
            seen.push_back(*tag);
            tags.push_back({{"name", *tag}, {"description", path.label.value_or("")}});
        }
        return tags;
    }

    Json paths() const
    {
        Json resources = Json::object();
        for (const MenuPath& path : _paths) {
            // Placeholders lose their braces here because OpenAPI reads braces in a path as a
            // template parameter. The operation ids below are built from the unstripped URL.
            const std::string url = withoutBraces(path.pathUrl.value_or(""));
            Json collection = {{"get", getOperation(path)}};
            if (allows(path.allowPost))
                collection["post"] = bodyOperation(path, "post", "Create a new ", "created");
            // Resources are keyed by URL, so a later path whose stripped URL is the same replaces
            // the earlier entry.
            resources["/" + url] = std::move(collection);
            if (const MenuFormField* key = keyFieldOf(path)) {
                Json record = Json::object();
                if (allows(path.allowPatch))
                    record["patch"] = bodyOperation(path, "patch", "Update ", "updated");
                if (allows(path.allowDelete))
                    record["delete"] = operation(path, "delete", "Delete ", {"200", "The data is successfully deleted."});
                // URL "apInvoices" with key invoiceId gives "/apInvoices(invoiceId=idValue)"
                // beside "/apInvoices". The entry is added even when both flags forbid their
                // operation, and is then an empty object.
                resources["/" + url + "(" + key->name + "=idValue)"] = std::move(record);
            }
        }
        return resources;
    }

    static std::string schemaReference(const MenuPath& path)
    {
        // Must match the key that schemas() uses for the same path, including the empty text for
        // an unset code, or the reference points nowhere.
        return "#/components/schemas/" + path.pathCode.value_or("");
    }

    static Json rowsResponse(const MenuPath& path)
    {
        return {{"description", "The operation is successfully completed."},
                {"content",
                 {{"application/json",
                   {{"schema", {{"type", "array"}, {"items", {{"$ref", schemaReference(path)}}}}}}}}}};
    }

    static Json invalidResponse() { return {{"description", "Validation exception/Invalid data"}}; }

    // The tags (when the path has one), summary and operation id of an operation.
    static Json operationHead(const MenuPath& path, const std::string& summary)
    {
        Json head = Json::object();
        if (const auto tag = tagOf(path))
            head["tags"] = Json::array({*tag});
        head["summary"] = summary + path.label.value_or("");
        return head;
    }

    static Json operation(const MenuPath& path, const std::string& method, const std::string& summary,
                          const std::pair<const char*, const char*>& success)
    {
        Json op = operationHead(path, summary);
        // The id is the method joined to the URL, as in "deleteapInvoices"; the method prefix
        // keeps the operations of one path apart.
        op["operationId"] = method + path.pathUrl.value_or("");
        op["responses"] = {{success.first, {{"description", success.second}}}, {"405", invalidResponse()}};
        return op;
    }

    static Json getOperation(const MenuPath& path)
    {
        Json op = operationHead(path, "Get all ");
        op["description"] = "Fetches first 200 values of " + path.restTableName.value_or("") +
                            ". Use filters to get specific object.";
        op["operationId"] = "get" + path.pathUrl.value_or("");
        op["parameters"] = parameters(path);
        op["responses"] = {
            {"200", rowsResponse(path)},
            {"404", {{"description", "No object found for " + path.pathCode.value_or("") +
                                         " entity. Search with different criteria"}}},
            {"405", invalidResponse()}};
        return op;
    }

    // Serves both create and update. The method text also selects the differences: only "post"
    // gets a description and answers with rows, while any other method answers with a plain
    // success text.
    static Json bodyOperation(const MenuPath& path, const std::string& method, const std::string& summary,
                              const std::string& change)
    {
        const std::string label = path.label.value_or("");
        Json op = operationHead(path, summary);
        if (method == "post")
            op["description"] = "Post body must contain all required fields for " + label;
        op["operationId"] = method + path.pathUrl.value_or("");
        op["requestBody"] = {{"description", "Enter " + label + " data that needs to be " + change},
                             {"content", {{"application/json", {{"schema", {{"$ref", schemaReference(path)}}}}}}},
                             {"required", true}};
        // Both branches of the conditional must have the same type, hence the explicit Json around
        // the second.
        op["responses"] = {{"200", method == "post" ? rowsResponse(path)
                                                    : Json{{"description", "The data is successfully updated."}}},
                           {"405", invalidResponse()}};
        return op;
    }

    static Json parameters(const MenuPath& path)
    {
        Json list = Json::array();
        std::vector<std::string> used;
        for (const MenuFormField& field : path.menuFormFields) {
            // A field name may occur once only among the query parameters, so the first field of a
            // name is kept. The schema below does the opposite: there the last one overwrites the
            // others.
            if (std::ranges::find(used, field.name) != used.end())
                continue;
            used.push_back(field.name);
            list.push_back({{"name", field.name},
                            {"in", "query"},
                            {"description", field.name + " values that need to be considered for filter"},
                            {"required", field.isRequiredInSearch.value_or(false)},
                            {"schema", {{"type", typeOf(field)}}}});
        }
        return list;
    }

    Json schemas() const
    {
        Json schemas = Json::object();
        for (const MenuPath& path : _paths) {
            Json properties = Json::object();
            // The format keeps the exact input type that typeOf merges: a switch and a check box
            // are both "boolean" but differ in format.
            for (const MenuFormField& field : path.menuFormFields)
                properties[field.name] = {{"type", typeOf(field)},
                                          {"format", toText(field.inputType.value_or(InputType::textField))}};
            schemas[path.pathCode.value_or("")] = {{"type", "object"}, {"properties", std::move(properties)}};
        }
        return schemas;
    }

    const RestDocModule& _module;
    const RestDocSettings& _settings;
    std::vector<MenuPath> _paths;
};

}  // namespace

const std::vector<RestDocModule>& restDocModules()
{
    // Built on the first call and then shared. The code serves as URL prefix in the query and as
    // part of the file name, and the order here is the order of writing.
    static const std::vector<RestDocModule> modules = {
        {"ap", "Accounts Payable"},       {"ar", "Accounts Receivable"},        {"cst", "Cost Accounting"},
        {"fa", "Fixed Asset Accounting"}, {"fp", "Forecast & Planning"},        {"gl", "General Ledger"},
        {"hr", "Human Capital Management"}, {"inv", "Inventory"},              {"mdm", "Master Data Management"},
        {"po", "Purchase Order"},         {"sd", "Sales & Distribution"},       {"wip", "Work in Process"},
    };
    return modules;
}

Result<Json> restDocument(DbConnection& database, const RestDocModule& module, const RestDocSettings& settings)
{
    // For module "ap" the second argument is "ap%". The id order makes the choice among duplicate
    // tags and URLs repeatable.
    auto paths = storedPaths(database, "SELECT * FROM menu_path WHERE application_code = ? AND path_url LIKE ? ORDER BY id",
                             {Json(std::string(kApplicationCode)), Json(std::string(module.code) + "%")});
    if (!paths)
        return Error{paths.error()};
    for (MenuPath& path : *paths) {
        // Only rows of menu_form_field count here; unlike loadPathFields, this does not fall back
        // to fields kept in the entity definition.
        auto fields = storedFieldsOf(database, path.id.value_or(-1));
        if (!fields)
            return Error{fields.error()};
        path.menuFormFields = std::move(*fields);
    }
    return Document(module, settings, std::move(*paths)).build();
}

Result<std::vector<std::filesystem::path>> createRestFiles(DbConnection& database, const RestDocSettings& settings)
{
    if (!settings.folder)
        return Error{"the folder of the REST documents (RestDocFolder) is not set"};
    std::error_code error;
    std::filesystem::create_directories(*settings.folder, error);
    // The error code is tested rather than the return value, because create_directories also
    // returns false for a folder that already exists.
    if (error)
        return Error{"the folder " + settings.folder->string() + " cannot be made: " + error.message()};
    std::vector<std::filesystem::path> written;
    for (const RestDocModule& module : restDocModules()) {
        auto document = restDocument(database, module, settings);
        if (!document)
            return Error{document.error()};
        const auto file = *settings.folder / ("taleon_" + toLowerText(module.code) + ".json");
        if (auto stored = writeFileAtomically(file, jsonText(*document)); !stored)
            return Error{stored.error()};
        written.push_back(file);
    }
    return written;
}

}  // namespace plexar
