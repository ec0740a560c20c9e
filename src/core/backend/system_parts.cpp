/*
 * Turns result rows, form data and search criteria into the addresses, reads and delete targets
 * that back-end systems work with. The functions keep no state between calls: logins, settings and
 * profiles arrive as arguments, and only childPathWithValues writes to data its caller holds. What
 * is missing shows in three ways: a read without an instance or a definition throws, a delete
 * without an address returns an Error, and a lookup in a row or record gives empty text or none.
 */
#include "backend/system_parts.h"

#include <stdexcept>

#include "backend/criteria_queries.h"
#include "backend/entity_urls.h"
#include "backend/login_headers.h"
#include "definition/menu_path.h"
#include "session/global_settings.h"
#include "session/login_state.h"
#include "util/common_utils.h"
#include "util/content_types.h"
#include "util/percent_encoding.h"
#include "util/text_replace.h"
#include "util/value_text.h"

namespace plexar {
namespace {

// An absent key and a value that is not text both come back as empty text, so callers cannot tell
// them apart.
std::string textAt(const Json& map, const char* key)
{
    if (!map.is_object())
        return {};
    const auto found = map.find(key);
    return found != map.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// A key that is present with a null value counts as absent, which lets linkHrefOfRow go on to its
// next source.
bool hasValue(const Json& row, const char* key)
{
    const auto found = row.find(key);
    return found != row.end() && !found->is_null();
}

std::string firstHref(const Json& list)
{
    return list.is_array() && !list.empty() ? textAt(list.front(), "href") : std::string();
}

bool holdsQuery(const std::string& url)
{
    return url.find('?') != std::string::npos;
}

// Opens the query with "?" or continues it with "&", so it can be called repeatedly on the same
// URL.
void appendParameters(std::string& url, const std::string& parameters)
{
    url += (holdsQuery(url) ? "&" : "?") + parameters;
}

bool startsWithHttp(const std::optional<std::string>& text)
{
    return text && text->rfind("http", 0) == 0;
}

}  // namespace

std::string linkHrefOfRow(const Json& row)
{
    // A "link" that is not null settles the answer: if it is an empty list or no list, the result
    // is empty text and "href" is not tried. An empty "links", by contrast, falls through to
    // "href".
    if (hasValue(row, "link"))
        return firstHref(row["link"]);
    if (hasValue(row, "links") && row["links"].is_array() && !row["links"].empty())
        return firstHref(row["links"]);
    return hasValue(row, "href") ? textAt(row, "href") : std::string();
}

std::optional<std::string> metadataUriOf(const Json& row)
{
    const Json metadata = row.is_object() ? row.value("__metadata", Json()) : Json();
    if (!metadata.is_object() || !metadata.contains("uri") || !metadata["uri"].is_string())
        return std::nullopt;
    return metadata["uri"].get<std::string>();
}

std::optional<std::string> selfLinkName(const std::optional<Json>& formData)
{
    if (!formData || !formData->is_object())
        return std::nullopt;
    const Json links = formData->value("links", Json());
    // The walk does not stop at the first match, so the last "self" link decides; if its name is
    // not text, it clears a name found earlier.
    std::optional<std::string> name;
    if (links.is_array())
        for (const Json& link : links)
            if (link.is_object() && link.value("rel", Json()) == "self") {
                const Json value = link.value("name", Json());
                name = value.is_string() ? std::optional<std::string>(value.get<std::string>()) : std::nullopt;
            }
    return name;
}

std::string primaryKeyPartForEbs(const EntityDefinition* definition, const std::optional<Json>& formData)
{
    const Json data = formData && formData->is_object() ? *formData : Json::object();
    std::string part;
    bool hasKeyFields = false;
    if (definition && definition->formFields)
        for (const MenuFormField& field : *definition->formFields) {
            if (!field.isPrimaryKey.value_or(false))
                continue;
            // Set before the form data is checked: a definition with key fields never uses the
            // fallback keys, even when the data holds none of its fields. With the key field
            // "OrderId" and data holding only "Id", the result is "()".
            hasKeyFields = true;
            if (data.contains(field.name))
                part += field.name + "=" + percentEncode(textForm(data[field.name])) + ",";
        }
    if (!hasKeyFields) {
        // The order is the precedence, and the second name is the one written: "rowid" goes out as
        // "Rowid", while "id" stays as it is. This form has no trailing comma, unlike the one
        // built from key fields.
        static constexpr std::pair<std::string_view, std::string_view> kFallbacks[] = {
            {"Rowid", "Rowid"}, {"rowid", "Rowid"}, {"Id", "Id"}, {"id", "id"}};
        for (const auto& [key, written] : kFallbacks)
            if (const auto found = data.find(key); found != data.end()) {
                part = std::string(written) + "=" + percentEncode(textForm(*found));
                break;
            }
    }
    return "(" + part + ")";
}

AppInstance chosenInstance(const LoginState& logins, const std::optional<AppInstance>& given,
                           std::optional<EntityType> type)
{
    // A given instance is used as it is, without comparing it with the type or asking the logins.
    if (given)
        return *given;
    if (auto loggedIn = logins.getAppInstance(type))
        return *loggedIn;
    throw std::runtime_error("No logged-in instance of " +
                             (type ? std::string(toValue(*type)) : std::string("an unknown type")));
}

const EntityDefinition& definitionToRead(const RecordToRead& record)
{
    if (!record.definition)
        throw std::runtime_error("The document has no entity definition");
    return *record.definition;
}

RecordRead exactReadAt(AppInstance instance, std::optional<std::string> url, std::string_view logPrefix)
{
    return {.instance = std::move(instance),
            .url = std::move(url),
            .accepted = AcceptedStatus::exactlyOk,
            .logPrefix = logPrefix,
            .keepsAddress = true};
}

std::optional<RecordRead> readAtRecordAddress(const LoginState& logins, const RecordToRead& record)
{
    // The definition is needed for its type before the instance is chosen, so a record without one
    // throws even when an instance was given.
    return exactReadAt(chosenInstance(logins, record.given, definitionToRead(record).entityType),
                       record.entityPath, "Error at fetchEntityDetails  ");
}

Result<DeleteTarget> deleteAtEntityUrl(const GlobalSettings& settings, const EntityDefinition& definition,
                                       const RecordAt& record, const AppInstance& instance)
{
    if (startsWithHttp(record.entityPath))
        return DeleteTarget{*record.entityPath};
    // The record's own path comes before the definition's; only when no URL can be built from the
    // chosen one does the delete end in the Error below.
    const auto path = record.entityPath ? record.entityPath : definition.entityPath;
    if (auto url = EntityUrls::getFullEntityUrl(settings, &instance, &definition, {.entityPath = path}))
        return DeleteTarget{*url};
    return Error{"The record has no address to delete"};
}

std::string childPathWithValues(const MenuPath& child, std::optional<Json>& formData)
{
    // The empty map stays in the caller's form data after the call. A child without a path URL
    // gives empty text.
    if (!formData)
        formData = Json::object();
    return CommonUtils::replacePathParamsWithValue(child.pathUrl, *formData, linkQueryForms()).value_or("");
}

std::string odataFilterWithBlanks(const std::vector<SearchCriteria>& criteria, bool containsFunction)
{
    // Only blanks are rewritten here; every other character stays as odataFilterText wrote it.
    std::string text = odataFilterText(criteria, containsFunction);
    replaceAll(text, " ", "%20");
    return text;
}

std::string filterParameterPage(const BackendSystem& system, std::string url,
                                const std::vector<SearchCriteria>& criteria, int pageSize, int offset)
{
    const BackendProfile& profile = system.profile();
    // Without criteria the filter parameter is left out altogether. The paging parameters then
    // open the query themselves, unless the URL already has one: page size 25 at offset 50 adds
    // "?", the size key with "=25", "&" and the offset key with "=50".
    if (!criteria.empty())
        appendParameters(url, std::string(profile.search.filterKey) + "=" + system.filterText(criteria));
    appendParameters(url, std::string(profile.paging.pageSizeKey) + "=" + std::to_string(pageSize) + "&" +
                              std::string(profile.paging.offsetKey) + "=" + std::to_string(offset));
    return url;
}

std::string queryWordsPage(const BackendProfile& profile, const std::string& url, int pageSize, int offset)
{
    // The paging words continue the query's text rather than forming a parameter of their own,
    // hence "+" and not "&": "list?q=a" becomes "list?q=a+" and then the words.
    return url + (holdsQuery(url) ? "+" : "?") + queryPagingWords(profile, pageSize, offset);
}

std::optional<HeaderMap> withContentType(HeaderMap prepared, std::optional<HrefLinkType> linkType)
{
    // Must be tested before the content type is set, since the map is never empty afterwards. A
    // content type already among the prepared headers is replaced.
    if (prepared.empty())
        return std::nullopt;
    prepared["Content-Type"] = contentTypeFor(linkType);
    return prepared;
}

}  // namespace plexar
