/*
 * Reads and updates the record version and the unexpanded links that OData replies carry, with one
 * set of methods for both protocol versions. Each method tests the JSON's shape first, so a body
 * of an unexpected kind yields none or stays unchanged. No state is kept between calls.
 */
#include "backend/odata_system.h"

#include "util/bounded_json.h"
#include "util/value_text.h"

namespace plexar {
namespace {

constexpr const char* kMetadata = "__metadata";
constexpr const char* kVersionMember = "@odata.etag";
constexpr const char* kDeferred = "__deferred";

// Missing, null and empty all count as none, which lets recordVersion go on to its second place.
std::optional<std::string> setText(const Json& map, const char* key)
{
    if (!map.is_object() || !map.contains(key) || map[key].is_null())
        return std::nullopt;
    std::string text = textForm(map[key]);
    return text.empty() ? std::nullopt : std::optional<std::string>(std::move(text));
}

std::optional<std::string> uriOfMap(const Json& map)
{
    if (!map.is_object() || !map.contains(kDeferred) || !map[kDeferred].is_object())
        return std::nullopt;
    const Json uri = map[kDeferred].value("uri", Json());
    return uri.is_null() ? std::nullopt : std::optional<std::string>(textForm(uri));
}

}  // namespace

std::optional<std::string> ODataSystem::recordVersion(const Json& record) const
{
    if (!record.is_object())
        return std::nullopt;
    if (auto etag = setText(record.value(kMetadata, Json()), "etag"))
        return etag;
    return setText(record, kVersionMember);
}

std::optional<std::string> ODataSystem::versionInAnswer(const Json& body) const
{
    if (auto etag = recordVersion(body))
        return etag;
    return recordVersion(body.is_object() ? body.value("d", Json()) : Json());
}

void ODataSystem::keepRecordVersion(Json& record, const std::string& etag) const
{
    if (!record.is_object())
        return;
    // Both places are updated because recordVersion prefers "__metadata"; a stale version there
    // would win. A record with neither place gains none.
    if (record.contains(kMetadata) && record[kMetadata].is_object())
        record[kMetadata]["etag"] = etag;
    if (record.contains(kVersionMember))
        record[kVersionMember] = etag;
}

bool ODataSystem::isVersionMember(std::string_view member) const
{
    return member == kVersionMember;
}

bool ODataSystem::isDeferredLink(const Json& value) const
{
    return value.is_object() && value.contains(kDeferred);
}

std::optional<std::string> ODataSystem::deferredLinkAddress(const Json& value) const
{
    if (value.is_object())
        return uriOfMap(value);
    if (!value.is_string())
        return std::nullopt;
    const std::string text = value.get<std::string>();
    const Json parsed = boundedJsonOrDiscarded(text);
    // Text that parses as JSON but holds no "__deferred" map ends as none, without the text search
    // below.
    if (!parsed.is_discarded())
        return uriOfMap(parsed);
    // For unquoted text: "{__deferred:{uri:Orders(1)/Items}}" gives "Orders(1)/Items". Text
    // without "uri:" is kept whole, apart from its "}".
    const auto at = text.rfind("uri:");
    std::string uri = at == std::string::npos ? text : text.substr(at + 4);
    std::erase(uri, '}');
    return uri;
}

}  // namespace plexar
