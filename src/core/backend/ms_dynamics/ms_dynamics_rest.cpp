/*
 * Sends reads and changes of records to a Dynamics 365 service, adding a company to the URL and a
 * record version to the headers where they are needed. The verbs lead into sendInCompany, which
 * qualifies the URL and hands the request to sendOnOwnRoad for the login and headers. Changes pass
 * through sendInVersion first: put, patch and delete take the version from a fresh readEtag, the
 * two AsRead verbs from their caller. The chosen company lives in the shared settings, which
 * sendInCompany may complete before it builds a URL.
 */
#include "backend/ms_dynamics/ms_dynamics_rest.h"

#include "backend/ms_dynamics/business_central_company.h"
#include "backend/log_redaction.h"
#include "backend/oauth2_client.h"
#include "session/global_settings.h"
#include "util/log.h"
#include "util/bounded_json.h"
#include "util/percent_encoding.h"
#include "util/string_extension.h"
#include "util/text_replace.h"
#include "util/url_join.h"
#include "util/value_text.h"

namespace plexar {
namespace {

// Whether an answer names the record's version: an ETag header or an "@odata.etag".
bool namesVersion(const HttpResponse& answer)
{
    if (answer.header("etag"))
        return true;
    // Reached only without an ETag header. An empty body, as with a 204, is no object and so names
    // no version, which makes sendAsRead read the record again.
    const Json record = boundedJsonOrDiscarded(answer.body);
    return record.is_object() && record.contains("@odata.etag") && !record["@odata.etag"].is_null();
}

}  // namespace

MsDynamicsRest::MsDynamicsRest(const RestClientParts& parts, AppInstance instance, std::shared_ptr<HttpTransport> transport)
    : RestService(parts, std::move(instance), std::move(transport))
{
}

Result<std::optional<Json>> MsDynamicsRest::fetchEntityDetails(std::optional<std::string_view> module,
                                                               std::string_view path, std::string_view query)
{
    // An instance without a type uses the Finance and Operations login.
    return fetchEntityDetailsFrom(appInstance().type.value_or(EntityType::msDynamics), module, path, query,
                                  loginHeaders());
}

RestAnswer MsDynamicsRest::get(const std::optional<std::string>& url)
{
    // A missing URL is no error: the result succeeds and holds no response.
    if (!url)
        return std::optional<HttpResponse>();
    return sendInCompany("GET", *url, {});
}

RestAnswer MsDynamicsRest::post(const std::string& url, const Json& data, std::optional<HrefLinkType>)
{
    const Json cleaned = cleanDataBeforePosting(data);
    std::optional<std::string> body;
    // With an OAuth2 client, data that is empty after cleaning still goes out as a JSON body.
    if (getClientForRest() || !cleaned.empty())
        body = jsonBody(cleaned);
    return sendInCompany("POST", url, {}, std::move(body));
}

RestAnswer MsDynamicsRest::put(const std::string& url, const Json& data)
{
    return sendIfMatch("PUT", url, jsonBody(data));
}

RestAnswer MsDynamicsRest::patch(const std::string& url, const Json& data)
{
    return sendIfMatch("PATCH", url, jsonBody(data));
}

RestAnswer MsDynamicsRest::patchAsRead(const std::string& url, const Json& data,
                                       const std::optional<std::string>& readVersion)
{
    return sendAsRead("PATCH", url, readVersion, jsonBody(data));
}

RestAnswer MsDynamicsRest::putAsRead(const std::string& url, const Json& data,
                                     const std::optional<std::string>& readVersion)
{
    return sendAsRead("PUT", url, readVersion, jsonBody(data));
}

RestAnswer MsDynamicsRest::delete_(const std::string& url)
{
    return sendIfMatch("DELETE", url, std::nullopt);
}

bool MsDynamicsRest::takesCompanyParameter(const std::string& url) const
{
    // Both words are searched for because "companies" does not contain "company". The match is
    // case-sensitive and covers the whole URL, query included.
    return appInstance().type == EntityType::msDynamicsBusiness && url.find("company") == std::string::npos
           && url.find("companies") == std::string::npos;
}

RestAnswer MsDynamicsRest::sendInCompany(std::string_view method, const std::string& url, const HeaderMap& extra,
                                         std::optional<std::string> body)
{
    if (!takesCompanyParameter(url))
        return answered(sendOnOwnRoad(method, url, extra, std::move(body)));
    const std::string listAddress = joinUrl({appInstance().hostName.value_or(""), "companies"});
    // The list is read through sendOnOwnRoad, which adds no company and returns the bare response
    // that CompanyList expects.
    const business_central::CompanyList companies{
        .address = listAddress,
        .read = [this, listAddress] { return sendOnOwnRoad("GET", listAddress, {}, std::nullopt); }};
    // This must run before the URL is built: when only the company id is set, it fills in the name
    // that _updateUrlWithCompany reads. With both known it returns without asking for the list.
    if (auto chosen = business_central::completeCompany(parts().settings, companies); !chosen)
        return Error{chosen.error()};
    auto sent = sendOnOwnRoad(method, _updateUrlWithCompany(url), extra, std::move(body));
    // Only these two statuses cost a second look at the company list. If the company turns out to
    // be known, the service's own answer is passed on; other statuses, such as a 412 for an
    // outdated version, go straight back.
    if (sent && (sent->statusCode == 400 || sent->statusCode == 404))
        if (auto unknown = business_central::unknownCompany(parts().settings, companies))
            return Error{*unknown};
    return answered(std::move(sent));
}

std::string MsDynamicsRest::_updateUrlWithCompany(const std::string& url) const
{
    const std::string& company = parts().settings.instanceCompanyName();
    if (!takesCompanyParameter(url) || !StringExtension::isNotNull(company))
        return url;
    // An OData text literal doubles its quotes; the literal then travels percent-encoded.
    std::string literal = company;
    // Kid's Toys becomes Kid''s Toys. Doubling comes before encoding, since a quote already turned
    // into %27 would no longer be found.
    replaceAll(literal, "'", "''");
    // A URL ending in items gets ?company=, one ending in items?$top=5 gets &company=.
    const char separator = url.find('?') == std::string::npos ? '?' : '&';
    return url + separator + "company='" + percentEncode(literal) + "'";
}

Result<std::optional<std::string>> MsDynamicsRest::readEtag(const std::string& url)
{
    const auto read = get(url);
    if (!read)
        return Error{read.error()};
    // The status is not consulted: an error reply whose body is a JSON object without an etag
    // counts as a record without one.
    const Json record = boundedJsonOrDiscarded((*read)->body);
    if (!record.is_object())
        return Error{"MsDynamicsRest: the record read from " + redactedUrl(url) + " (status "
                     + std::to_string((*read)->statusCode) + ") is no JSON object"};
    const auto etag = record.find("@odata.etag");
    if (etag == record.end() || etag->is_null())
        return std::optional<std::string>();
    std::string text = textForm(*etag);
    // An empty etag would let the write go unconditionally.
    if (text.empty())
        return std::optional<std::string>();
    return std::optional<std::string>(std::move(text));
}

RestAnswer MsDynamicsRest::sendIfMatch(std::string_view method, const std::string& url,
                                       std::optional<std::string> body)
{
    // The version is the one current at this moment, so "If-Match" catches only changes saved
    // between this read and the write. A caller that showed the record to a user earlier needs
    // sendAsRead.
    const auto etag = readEtag(url);
    if (!etag)
        return Error{etag.error()};
    if (!*etag)
        return std::optional<HttpResponse>();
    return sendInVersion(method, url, **etag, std::move(body));
}

RestAnswer MsDynamicsRest::sendInVersion(std::string_view method, const std::string& url, const std::string& etag,
                                         std::optional<std::string> body)
{
    return sendInCompany(method, url, {{"If-Match", etag}}, std::move(body));
}

RestAnswer MsDynamicsRest::sendAsRead(std::string_view method, const std::string& url,
                                      const std::optional<std::string>& etag, std::optional<std::string> body)
{
    // Reading the etag now would name the version someone else may have saved meanwhile.
    if (!etag || etag->empty())
        return Error{"The version of the record as it was opened is not known, so the change was not sent. "
                     "Open the record again and repeat the change."};
    RestAnswer sent = sendInVersion(method, url, *etag, std::move(body));
    // The tests run from the outside in, each guarding the next dereference: a failed request, no
    // response, a refusal, then a version already named. In all four cases the result goes back as
    // it is.
    if (!sent || !*sent || !(*sent)->isSuccess() || namesVersion(**sent))
        return sent;
    // Accepted without the version it made (204): read at once, so that the next change
    // names that version and not the one this change replaced.
    const auto made = readEtag(url);
    // The change is already saved here, so a failed read is only logged; returning an error would
    // make a successful change look failed and invite a repeat.
    if (!made)
        parts().log->write("MsDynamicsRest: the version of the changed record " + redactedUrl(url) +
                      " was not read: " + made.error());
    else if (*made)
        (*sent)->headers.emplace_back("ETag", **made);
    return sent;
}

Result<HttpResponse> MsDynamicsRest::sendOnOwnRoad(std::string_view method, const std::string& url,
                                                   const HeaderMap& extra, std::optional<std::string> body)
{
    // On this road only the extra headers are handed over; the instance's own headers belong to
    // the plain path below.
    if (const auto client = getClientForRest())
        return sendWithOAuth(*client, method, url, std::move(body), std::nullopt, extra);
    HeaderMap headers = instanceHeaders();
    // Assigning by name lets an extra header replace an instance header of the same name.
    for (const auto& [name, value] : extra)
        headers[name] = value;
    return send(method, url, headers, std::move(body));
}

}  // namespace plexar
