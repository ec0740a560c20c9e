/*
 * Finds the ETag that a change must name and stores the new one after the change. A document is
 * searched body first, then its kept headers; a reply is searched the other way round, header
 * first. Both searches share recordVersion for the two places an ETag can have inside a record.
 * keepVersion writes to the places that readVersion looks at, so the next change of the same
 * document names the version just answered.
 */
#include "posting/record_version.h"

#include "util/bounded_json.h"
#include "util/value_text.h"

namespace plexar {
namespace {

constexpr const char* kMetadata = "__metadata";
constexpr const char* kODataEtag = "@odata.etag";
constexpr const char* kEtagHeader = "etag";

// A map that is no object, a missing key, a JSON null and an empty text all give none, so callers
// can try one source after the other.
std::optional<std::string> setText(const Json& map, const char* key)
{
    if (!map.is_object() || !map.contains(key) || map[key].is_null())
        return std::nullopt;
    std::string text = textForm(map[key]);
    return text.empty() ? std::nullopt : std::optional<std::string>(std::move(text));
}

bool hasData(const FormHeader& document)
{
    return document.formData && document.formData->is_object();
}

}  // namespace

std::optional<std::string> recordVersion(const Json& record)
{
    if (!record.is_object())
        return std::nullopt;
    // A record without "__metadata" yields a null here, which setText turns into none, and the
    // search goes on to "@odata.etag".
    if (auto etag = setText(record.value(kMetadata, Json()), "etag"))
        return etag;
    return setText(record, kODataEtag);
}

std::optional<std::string> readVersion(const FormHeader& document)
{
    if (hasData(document))
        if (auto etag = recordVersion(*document.formData))
            return etag;
    if (document.formHeaderData)
        return setText(*document.formHeaderData, kEtagHeader);
    return std::nullopt;
}

std::optional<std::string> answeredVersion(const HttpResponse& reply)
{
    if (auto etag = reply.header(kEtagHeader); etag && !etag->empty())
        return etag;
    // The body is parsed only when the header names no version. A body that does not parse to an
    // object gives none in both attempts below.
    const Json body = boundedJsonOrDiscarded(reply.body);
    if (auto etag = recordVersion(body))
        return etag;
    // OData V2 wraps a single record in "d", as in {"d":{"__metadata":{"etag":"1"}}}, which gives
    // "1".
    return recordVersion(body.is_object() ? body.value("d", Json()) : Json());
}

void keepVersion(FormHeader& document, const std::string& etag)
{
    if (hasData(document)) {
        Json& data = *document.formData;
        // Only an ETag place that the data already has is updated, so the form data gains no new
        // top-level keys; the header entry below is written in any case.
        if (data.contains(kMetadata) && data[kMetadata].is_object())
            data[kMetadata]["etag"] = etag;
        if (data.contains(kODataEtag))
            data[kODataEtag] = etag;
    }
    // A record just created has no headers of a read yet: the version it was created in is its first.
    if (!document.formHeaderData || !document.formHeaderData->is_object())
        document.formHeaderData = Json::object();
    (*document.formHeaderData)[kEtagHeader] = etag;
}

}  // namespace plexar
