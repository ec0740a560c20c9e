/*
 * Sends the requests of back-end instances and decides which credentials each may carry.
 * RestClients finds or makes the client of an instance, and a dialect then calls the shared steps
 * here: sendOnRoad picks the OAuth or the plain road, and both end in send, which drops credential
 * headers for a foreign origin before the transport gets the request. The logins, kept replies and
 * list of ended sign-ins are the session's and are shared by its clients, while the latest answer
 * belongs to one client.
 */
#include "backend/rest_service.h"

#include <exception>

#include "backend/backend_system.h"
#include "backend/bearer_challenge.h"
#include "backend/complete_credentials.h"
#include "session/ended_sign_ins.h"
#include "backend/log_redaction.h"
#include "backend/login_headers.h"
#include "backend/login_urls.h"
#include "backend/oauth2_client.h"
#include "backend/request_origin.h"
#include "backend/upload_file.h"
#include "services/core_services.h"
#include "session/session.h"
#include "util/base64.h"
#include "util/bounded_json.h"
#include "util/content_types.h"
#include "util/json_text.h"
#include "util/string_extension.h"
#include "util/text_basics.h"
#include "util/uri.h"
#include "util/value_text.h"

namespace plexar {

namespace {

bool isOAuthKind(std::optional<AuthorizationType> type)
{
    return type == AuthorizationType::OAuth2 || type == AuthorizationType::OAuth2Local;
}

void removeCredentials(HeaderMap& headers)
{
    std::erase_if(headers, [](const auto& entry) { return isCredentialName(entry.first); });
}

// Null for an instance without an id as well as for one with no client kept under its id, so
// callers need a single test.
std::shared_ptr<OAuth2Client> keptOAuthClient(const LoginState& logins, const AppInstance& instance)
{
    if (!instance.id)
        return nullptr;
    const auto& clients = logins.oAuthValues();
    const auto found = clients.find(*instance.id);
    return found == clients.end() ? nullptr : found->second;
}

}  // namespace

RestService::RestService(const RestClientParts& parts, AppInstance instance, std::shared_ptr<HttpTransport> transport)
    : _parts(parts), _appInstance(std::move(instance)), _transport(std::move(transport))
{
}

// --- Clients of the session ---

RestClientParts RestClientParts::of(Session& session)
{
    return {session.logins(), session.changeSettings(), session.replies(), session.services().log,
            session.endedSignIns()};
}

RestClients RestClients::of(Session& session)
{
    return RestClients(session.logins(), session.changeSettings(), session.replies(), session.endedSignIns(),
                       session.services(), session.restClientCache());
}

RestClients::RestClients(LoginState& logins, GlobalSettings& settings, ReplyCaches& replies,
                         EndedSignIns& endedSignIns, const CoreServices& services, RestClientCache& cache)
    : _logins(&logins),
      _settings(&settings),
      _replies(&replies),
      _endedSignIns(&endedSignIns),
      _services(&services),
      _cache(&cache)
{
}

std::shared_ptr<RestService> RestClients::clientOf(const AppInstance& instance) const
{
    // A reference to the cache slot, created empty on first use, so that the assignment below
    // replaces the client in place. A caller still holding the former client keeps it alive
    // through its own pointer.
    auto& cached = (*_cache)[instance.id];
    // Compares the whole record, not just the id: a client holds its own copy of the instance and
    // would go on signing with the old values after a change.
    if (!cached || !(cached->appInstance() == instance))
        cached = RestService::create(parts(), instance, _services->transport);
    return cached;
}

void RestClients::clear() const
{
    _cache->clear();
}

Result<HttpResponse> RestClients::getAddress(const Uri& address, const HeaderMap& headers,
                                             const AppInstance* owner) const
{
    const auto target = originOf(address);
    // The test of `target` matters: two missing origins compare equal, and without it an address
    // with no origin would count as the owner's own.
    const bool ownOrigin = owner && target && target == originOfInstance(*owner);
    HttpRequest request{.method = "GET", .url = address.toString()};
    for (const auto& [name, value] : headers)
        if (ownOrigin || !isCredentialName(name))
            request.headers.emplace_back(name, value);
    return _services->transport->send(request);
}

RestClientParts RestClients::parts() const
{
    return {*_logins, *_settings, *_replies, _services->log, *_endedSignIns};
}

std::unique_ptr<RestService> RestService::create(const RestClientParts& parts, AppInstance instance,
                                                 std::shared_ptr<HttpTransport> transport)
{
    // The type is read before `instance` is moved into the new client.
    const BackendSystem& system = backendSystemOf(instance.type);
    return system.restClient(parts, std::move(instance), std::move(transport));
}

// --- Operations a dialect may leave out ---

Error RestService::notImplemented(std::string_view operation) const
{
    return Error{std::string(dialectName()) + "." + std::string(operation) + " is not implemented"};
}

Result<std::optional<Json>> RestService::fetchEntityDetails(std::optional<std::string_view>, std::string_view,
                                                            std::string_view)
{
    return notImplemented("fetchEntityDetails");
}

RestAnswer RestService::fileUpload(const std::string&, const UploadFile&)
{
    return notImplemented("fileUpload");
}

// The version is dropped here, so the write is unconditional unless a dialect overrides this. The
// call is virtual and reaches the dialect's own patch.
RestAnswer RestService::patchAsRead(const std::string& url, const Json& data, const std::optional<std::string>&)
{
    return patch(url, data);
}

RestAnswer RestService::putAsRead(const std::string& url, const Json& data, const std::optional<std::string>&)
{
    return put(url, data);
}

RestAnswer RestService::delete_(const std::string&)
{
    // Said to the user who asked for the delete: nothing was sent, nothing was deleted.
    return Error{"This back-end does not delete records: nothing was deleted."};
}

Result<HttpResponse> RestService::postLogin(const std::string& url, const Json& credentials)
{
    return send("POST", url, {{"Content-Type", std::string(kJsonContentType)}}, jsonBody(credentials));
}

HeaderMap RestService::getHeaderForOAuth(const std::string& accessToken)
{
    return {{"Content-Type", std::string(kJsonContentType)}, {"authorization", "Bearer " + accessToken}};
}

Json RestService::cleanDataBeforePosting(const Json& data)
{
    // Anything but a map gives an empty map, not an error. Only the top level is filtered: a null
    // inside a nested map is copied along with that map.
    Json cleaned = Json::object();
    if (!data.is_object())
        return cleaned;
    for (const auto& [key, value] : data.items()) {
        if (value.is_null() || key == "@odata.context")
            continue;
        // The text form serves the test only; the value itself is stored, so the number 0 stays a
        // number and "NULL" is dropped.
        const std::string text = textForm(value);
        if (text.empty() || toLowerText(text) == "null")
            continue;
        cleaned[key] = value;
    }
    return cleaned;
}

std::shared_ptr<OAuth2Client> RestService::getClient() const
{
    return isOAuthKind(_appInstance.authorizationType) ? keptOAuthClient(_parts.logins, _appInstance) : nullptr;
}

std::shared_ptr<OAuth2Client> RestService::getClientForRest() const
{
    if (auto kept = keptOAuthClient(_parts.logins, _appInstance))
        return kept;
    return getClient();
}

// --- Header sets ---

HeaderMap RestService::loginHeaders(std::optional<HrefLinkType> linkType) const
{
    // Without a type there is no session to look up, so the instance's own authorization is all
    // that is left.
    if (!_appInstance.type)
        return instanceHeaders(linkType);
    const EntityType type = *_appInstance.type;
    const auto session = _parts.logins.getLoginSession(type);
    // A session names the instance it was opened for; its credentials serve that host only.
    const bool sessionIsOurs = !session || !session->instance
                               || originOfInstance(*session->instance) == originOfInstance(_appInstance);
    // Strips the credentials but keeps the other headers, so a request signed for another host
    // still has its content type.
    auto ours = [&](HeaderMap headers) {
        if (!sessionIsOurs)
            removeCredentials(headers);
        return headers;
    };

    // Headers a system has prepared win over Basic credentials, and they too pass through the
    // origin check.
    if (auto prepared = backendSystemOf(type).preparedRequestHeaders(_parts.logins, linkType))
        return ours(std::move(*prepared));
    const bool bearerKind = isOAuthKind(_appInstance.authorizationType)
                            || _appInstance.authorizationType == AuthorizationType::JWT;
    // One of the two is enough, the absent one counting as empty: user "ann" without a password
    // encodes "ann:" and sends "Basic YW5uOg==".
    if (!bearerKind && session && (session->username || session->password)) {
        const std::string credentials = std::string(trimText(session->username.value_or(""))) + ":"
                                        + std::string(trimText(session->password.value_or("")));
        return ours({{"Content-Type", contentTypeFor(linkType)}, {"authorization", "Basic " + encodeBase64(credentials)}});
    }
    // Reached for the bearer kinds and for a session with neither user name nor password. These
    // headers are built for this instance, not taken from the session's record, so `ours` is not
    // applied.
    return instanceHeaders(linkType);
}

HeaderMap RestService::instanceHeaders(std::optional<HrefLinkType> linkType) const
{
    return getRESTHeaderForJson(_parts.logins, false, {.appInstance = &_appInstance, .linkType = linkType});
}

// Passes only the authorization type and the code, where instanceHeaders passes the whole instance
// record.
HeaderMap RestService::instanceCodeHeaders() const
{
    return getRESTHeaderForJson(_parts.logins, false, {.authorizationType = _appInstance.authorizationType,
                                                      .instanceCode = _appInstance.instanceCode});
}

// --- Sending ---

Result<HttpResponse> RestService::send(std::string_view method, const std::string& url, const HeaderMap& headers,
                                       std::optional<std::string> body, std::optional<MultipartFile> upload)
{
    const auto uri = parseUri(url);
    if (!uri)
        return Error{"Malformed URL, nothing was sent: " + redactedUrl(uri.error())};
    // The address is written out again from its parsed form, and the origin check below reads that
    // text, the same one the transport is given.
    HttpRequest request{.method = std::string(method), .url = uri->toString(), .body = std::move(body),
                        .upload = std::move(upload)};
    // The host judged here is the one the transport connects to: both read it alike.
    const auto target = checkedOriginOf(request.url);
    if (!target)
        return Error{target.error()};
    // An instance without an origin equals no target, so its requests go without credential
    // headers.
    const bool ownHost = *target == originOfInstance(_appInstance);

    // A write without a body still states its length (0): servers refuse one that does not.
    if (!request.body && !request.upload && method != "GET" && method != "DELETE")
        request.body = std::string();
    for (const auto& [name, value] : headers) {
        if (value.empty() || (!ownHost && isCredentialName(name)))
            continue;
        request.headers.emplace_back(name, value);
    }
    // Runs after the filter, so it judges the headers that would really go out. A refusal ends the
    // request before the transport is called.
    if (auto refusal = incompleteCredentials(request.headers, _appInstance))
        return Error{*refusal};
    return _transport->send(request);
}

// Makes at most two attempts. A first answer that does not refuse the token is returned at once,
// whatever its status; a refusal leads to one renewal and one repeat, and a second refusal becomes
// an error instead of an answer.
Result<HttpResponse> RestService::sendWithOAuth(OAuth2Client& client, std::string_view method,
                                                const std::string& url, std::optional<std::string> body,
                                                std::optional<MultipartFile> upload, const HeaderMap& extra)
{
    const auto token = client.accessToken();
    if (!token)
        return noToken(client, token.error());
    // Body and upload are copied here because the repeat below may need them; only that last send
    // may move them.
    auto sent = send(method, url, oauthHeaders(*token, upload.has_value(), extra), body, upload);
    // Only the instance's own host is sent its token, so only its refusal speaks of it.
    const auto uri = parseUri(url);
    // A failed exchange is returned as it is: without an answer nothing is known about the token.
    if (!sent || !refusesTokenAsInvalid(*sent) || !uri || originOf(*uri) != originOfInstance(_appInstance))
        return sent;
    const auto renewed = client.renewAccessToken(*token);
    if (!renewed)
        return noToken(client, renewed.error());
    auto again = send(method, url, oauthHeaders(*renewed, upload.has_value(), extra), std::move(body),
                      std::move(upload));
    if (again && refusesTokenAsInvalid(*again))
        return signInEnded("the service does not accept its renewed access token either");
    return again;
}

// Later steps overwrite earlier ones: the dialect's OAuth headers first, then the multipart type
// for an upload, then `extra`, which can therefore replace even the authorization.
HeaderMap RestService::oauthHeaders(const std::string& accessToken, bool upload, const HeaderMap& extra)
{
    HeaderMap headers = getHeaderForOAuth(accessToken);
    if (upload)
        headers["Content-Type"] = "multipart/form-data";
    for (const auto& [name, value] : extra)
        headers[name] = value;
    return headers;
}

// Keeps a passing failure apart from a final one: only a client whose sign-in has ended leads to a
// report that asks the user to sign in again.
Error RestService::noToken(const OAuth2Client& client, const std::string& reason)
{
    return client.hasEnded() ? signInEnded(reason) : Error{reason};
}

Error RestService::signInEnded(const std::string& reason)
{
    const std::string message = asSentence("The sign-in to " + _appInstance.instanceName.value_or("the instance")
                                           + " has ended: " + reason)
                                + " Sign in again to go on.";
    // The log, the session's list and the caller get the same text, so what the user sees can be
    // found in the log.
    _parts.log->write(message);
    _parts.endedSignIns.report({_appInstance, message});
    return Error{message};
}

// Fills the optional even for an error status, since an empty one means that nothing was sent.
RestAnswer RestService::answered(Result<HttpResponse> sent)
{
    if (!sent)
        return Error{sent.error()};
    return std::optional<HttpResponse>(std::move(*sent));
}

RestAnswer RestService::sendOnRoad(std::string_view method, const std::string& url, const HeaderMap& plainHeaders,
                                   std::optional<std::string> body, RestAnswer (*plainAnswer)(Result<HttpResponse>))
{
    // The local pointer shares ownership of the client, so it lives until the exchange is over
    // even if the logins drop it meanwhile.
    if (const auto client = getClient())
        return answered(sendWithOAuth(*client, method, url, std::move(body)));
    // `plainAnswer` is applied on this road only; the OAuth road wraps its result with `answered`
    // whatever the caller passed.
    return plainAnswer(send(method, url, plainHeaders, std::move(body)));
}

std::string RestService::jsonBody(const Json& data)
{
    return jsonText(data);
}

// Every failure comes back as none, with its reason only in the log, so a caller cannot tell a
// missing session from a refused request.
std::optional<Json> RestService::fetchEntityDetailsFrom(EntityType entityType, std::optional<std::string_view> module,
                                                        std::string_view path, std::string_view query,
                                                        const HeaderMap& headers)
{
    const std::string failure = "Error at " + std::string(dialectName()) + " ";
    const auto entityUrl = getEntityFullURL(_parts.logins, module, path, entityType);
    if (!entityUrl) {
        _parts.log->write(failure + "no entity URL without a login session");
        return std::nullopt;
    }
    // The query is appended as given, with no encoding here. The full address is also the key of
    // the kept record, so another query on the same entity is fetched separately.
    const std::string url = *entityUrl + "?q=" + std::string(query);
    _parts.log->write(std::string(dialectName()) + " fetchEntityDetails " + redactedUrl(url));

    if (const Json* kept = _parts.replies.recordReadAt(url))
        return *kept;

    const auto sent = send("GET", url, headers);
    if (!sent) {
        _parts.log->write(failure + sent.error());
        return std::nullopt;
    }
    // Only a record is kept: an error reply would otherwise stand in for it until the
    // caches are cleared.
    if (!sent->isSuccess()) {
        _parts.log->write(failure + "status " + std::to_string(sent->statusCode));
        return std::nullopt;
    }
    Json decoded = boundedJsonOrDiscarded(sent->body);
    // Covers a body that could not be decoded as well as valid JSON of another shape, such as a
    // list.
    if (!decoded.is_object()) {
        _parts.log->write(failure + "the reply is not a JSON object");
        return std::nullopt;
    }
    // Comes after every check, so a failed call leaves nothing behind and the next one asks the
    // back-end again.
    _parts.replies.keepRecordReadAt(url, decoded);
    return decoded;
}

void RestService::rememberResponse(const HttpResponse& response)
{
    _serverResponse = response;
    // Emptied first, or headers of an earlier answer would mix with the new ones.
    _responseHeaders = {};
    // Names that differ only in case share one entry, and repeats are kept in order: two
    // "Set-Cookie" headers give "set-cookie" a list of two values.
    for (const auto& [name, value] : response.headers)
        _responseHeaders[toLowerText(name)].push_back(value);
}

}  // namespace plexar
