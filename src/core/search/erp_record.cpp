/*
 * Turns one result row into a request to open its form, by loading the full record over HTTP. The
 * steps run in a fixed order: id from the row, address from the id, GET request, check of the
 * reply, JSON parsing. The first step that fails ends the work with its reason. On success the
 * record goes two ways: into a document kept under the record's address, and into the returned
 * request, which carries the same address.
 */
#include "search/erp_record.h"

#include "backend/backend_system.h"
#include "backend/login_headers.h"
#include "search/record_open_parts.h"
#include "session/document_cache.h"
#include "session/global_settings.h"
#include "util/bounded_json.h"
#include "util/string_extension.h"
#include "util/text_basics.h"
#include "util/uri.h"
#include "util/value_text.h"

namespace plexar {
namespace {

// Null, objects, arrays and values with an empty text form count as no id, so an id is never an
// empty string in an address.
std::optional<std::string> presentText(const Json& value)
{
    if (value.is_null() || value.is_structured())
        return std::nullopt;
    std::string text = textForm(value);
    return text.empty() ? std::nullopt : std::optional(std::move(text));
}

bool isJsonReply(const HttpResponse& response)
{
    const auto type = response.header("content-type");
    if (!type)
        return false;
    // Parameters after the semicolon are cut off before the comparison: "Application/JSON;
    // charset=utf-8" becomes "application/json". Testing only the ending also admits types such as
    // "application/hal+json".
    const std::string plain = toLowerText(trimText(type->substr(0, type->find(';'))));
    return plain.ends_with("json");
}

}  // namespace

std::optional<std::string> erpRowId(const EntityDefinition& definition, const Json& row)
{
    if (!row.is_object())
        return std::nullopt;
    // A primary-key field that the row lacks or holds without usable text is passed over, and the
    // next one is tried.
    if (definition.formFields)
        for (const MenuFormField& field : *definition.formFields)
            if (field.isPrimaryKey.value_or(false) && row.contains(field.name))
                if (auto id = presentText(row[field.name]))
                    return id;
    // The first key spelled "id" in any case decides: when its value is null or empty the answer
    // is none, and no later key is looked at.
    for (const auto& [key, value] : row.items())
        if (toLowerText(key) == "id")
            return presentText(value);
    return std::nullopt;
}

Result<std::string> erpRecordUrl(const GlobalSettings& settings, const EntityDefinition& definition,
                                 std::string_view id, const PageState& searchPage)
{
    // A path that isNotNull rejects in the definition is replaced by the search page's address,
    // which must pass the same test below.
    const std::optional<std::string> path =
        StringExtension::isNotNull(definition.entityPath) ? definition.entityPath : searchPage.pageUrl;
    if (!StringExtension::isNotNull(path))
        return Error{"The ERP record has no entity path"};
    return backendSystemOf(definition.entityType).recordAddressById(settings, *path, id);
}

Result<FormOpenRequest> loadErpRecord(const RecordOpenParts& parts,
                                      const std::shared_ptr<const EntityDefinition>& definition,
                                      const std::shared_ptr<const MenuPath>& menuPath, const Json& row,
                                      const PageState& searchPage)
{
    const auto id = erpRowId(*definition, row);
    if (!id)
        return Error{std::string(kErpRowWithoutId)};
    const auto url = erpRecordUrl(parts.backend.settings, *definition, *id, searchPage);
    if (!url)
        return Error{url.error()};
    const auto uri = parseUri(*url);
    if (!uri)
        return Error{std::string(kErpRecordNotLoaded) + uri.error()};
    const auto response =
        parts.backend.clients.getAddress(*uri, getRESTHeaderForJson(parts.backend.logins, false), nullptr);
    if (!response)
        return Error{std::string(kErpRecordNotLoaded) + response.error()};
    // Both tests are needed: an error status may carry JSON, and a success status may carry
    // another content type, such as an HTML page.
    if (!response->isSuccess() || !isJsonReply(*response))
        return Error{std::string(kErpRecordNotLoaded) + "the server answered " +
                     std::to_string(response->statusCode) + " without a JSON record"};
    auto read = parseBoundedJson(response->body);
    if (!read)
        return Error{std::string(kErpRecordNotLoaded) + "the reply cannot be read: " + read.error()};
    Json record = std::move(*read);
    // Valid JSON can still be an array or a bare value, which cannot serve as the fields of a
    // form.
    if (!record.is_object())
        return Error{std::string(kErpRecordNotLoaded) + "the reply is no JSON record"};
    // The form engine reads no record of the maker's ERP: it finds the loaded one among
    // the documents kept by address, as it finds any record read before.
    FormHeaderPtr document = FormHeader::noParams();
    document->entityPath = *url;
    // Copied, because the returned request takes the record itself by move further down.
    document->formData = record;
    document->entityDefinition = definition;
    document->name = definition->entityName;
    // This comes after all checks, so a reply that was refused is not kept here.
    parts.documents.keep(*url, document);
    return FormOpenRequest{.entityPath = *url,
                           .formData = std::move(record),
                           .entityDefinition = definition,
                           .menuPath = menuPath,
                           .name = definition->entityName};
}

}  // namespace plexar
