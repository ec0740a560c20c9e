/*
 * Finds, extracts and stores the ETag that ties a document to one state of its record. It can sit
 * in the form data, where the document's back-end system knows its place, and under "etag" in
 * formHeaderData. Reading prefers the form data, so storing has to refresh both.
 */
#include "form/record_version.h"

#include "backend/backend_system.h"
#include "form/document_system.h"
#include "util/bounded_json.h"
#include "util/value_text.h"

namespace plexar {
namespace {

constexpr const char* kEtagHeader = "etag";

bool hasData(const FormHeader& document)
{
    return document.formData && document.formData->is_object();
}

}  // namespace

std::optional<std::string> readVersion(const FormHeader& document)
{
    // Data that names no version falls through to the header.
    if (hasData(document))
        if (auto etag = backendSystemOf(&document).recordVersion(*document.formData))
            return etag;
    if (!document.formHeaderData || !document.formHeaderData->is_object())
        return std::nullopt;
    const Json& header = *document.formHeaderData;
    if (!header.contains(kEtagHeader) || header[kEtagHeader].is_null())
        return std::nullopt;
    std::string etag = textForm(header[kEtagHeader]);
    // An empty ETag counts as none, so callers never get an empty version.
    return etag.empty() ? std::nullopt : std::optional<std::string>(std::move(etag));
}

std::optional<std::string> answeredVersion(const FormHeader& document, const HttpResponse& reply)
{
    // An empty header does not count; the body is then asked.
    if (auto etag = reply.header(kEtagHeader); etag && !etag->empty())
        return etag;
    return backendSystemOf(&document).versionInAnswer(boundedJsonOrDiscarded(reply.body));
}

void keepVersion(FormHeader& document, const std::string& etag)
{
    // Updated first-hand because readVersion would otherwise keep returning the old version from
    // here.
    if (hasData(document))
        backendSystemOf(&document).keepRecordVersion(*document.formData, etag);
    // A record just created has no headers of a read yet: the version it was created in is its first.
    if (!document.formHeaderData || !document.formHeaderData->is_object())
        document.formHeaderData = Json::object();
    (*document.formHeaderData)[kEtagHeader] = etag;
}

}  // namespace plexar
