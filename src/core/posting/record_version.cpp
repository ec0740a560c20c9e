#include "posting/record_version.h"

#include "util/value_text.h"

namespace plexar {
namespace {

constexpr const char* kMetadata = "__metadata";
constexpr const char* kEtagHeader = "etag";

std::optional<std::string> setText(const Json& map, const char* key)
{
    if (!map.is_object() || !map.contains(key) || map[key].is_null())
        return std::nullopt;
    std::string text = textForm(map[key]);
    return text.empty() ? std::nullopt : std::optional<std::string>(std::move(text));
}

}  // namespace

std::optional<std::string> readVersion(const FormHeader& document)
{
    if (document.formData && document.formData->is_object()) {
        if (auto etag = setText(document.formData->value(kMetadata, Json()), "etag"))
            return etag;
    }
    if (document.formHeaderData)
        return setText(*document.formHeaderData, kEtagHeader);
    return std::nullopt;
}

void keepVersion(FormHeader& document, const std::string& etag)
{
    if (document.formData && document.formData->is_object() && document.formData->contains(kMetadata) &&
        (*document.formData)[kMetadata].is_object())
        (*document.formData)[kMetadata]["etag"] = etag;
    // A record just created has no headers of a read yet: the version it was created in is its first.
    if (!document.formHeaderData || !document.formHeaderData->is_object())
        document.formHeaderData = Json::object();
    (*document.formHeaderData)[kEtagHeader] = etag;
}

}  // namespace plexar
