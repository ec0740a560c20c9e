#pragma once
// The REST client of one back-end instance. Each kind of back-end (a dialect) is a
// subclass, kept beside its system in backend/<system>/; the system of the instance's type
// makes it (BackendSystem::restClient) and `init` keeps one client per instance. The clients send what their callers give them (complete URLs, data maps)
// and hand back the raw HTTP answer whatever its status: callers read the status code
// and body themselves.
//
// Two roads lead to the back-end: the OAuth path, when the instance has an OAuth2
// client (the request carries "Bearer " and its access token, and goes nowhere without
// one), and the plain path, where each dialect attaches a header set built for the
// instance. On both roads
// credentials travel only to the instance's own scheme, host and port: a request to any
// other address goes without them, and no log line shows them (backend/log_redaction.h).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/http_transport.h"
#include "definition/app_instance.h"
#include "session/header_map.h"
#include "session/rest_client_cache.h"
#include "util/enums.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

struct CoreServices;
class EndedSignIns;
class Log;
class OAuth2Client;
class ReplyCaches;
class RestService;
class Session;
class GlobalSettings;
class LoginState;
struct UploadFile;
struct Uri;

// The parts of a session that a client works with: the logins whose sessions and tokens
// sign its requests (a dialect keeps its CSRF token there), the settings (a dialect
// completes the company it works in there), the replies it keeps, the log and the list
// its ended sign-ins are told to. They outlive the client.
struct RestClientParts {
    LoginState& logins;
    GlobalSettings& settings;
    ReplyCaches& replies;
    std::shared_ptr<const Log> log;
    EndedSignIns& endedSignIns;

    // The session's; its services must be installed.
    static RestClientParts of(Session& session);
};

// The REST clients of a session: one per instance, working with the session's parts and
// sending through the transport of the services installed when it was made. They give
// only the sending of requests to the systems (through an instance's client, or getAddress
// for an address no client reads); the parts a client works with reach other code as parts
// of their own. Cheap to copy; a copy is good while the services it was made with stay
// installed.
class RestClients final {
public:
    // The session's clients; installing other services empties them.
    static RestClients of(Session& session);
    RestClients(LoginState& logins, GlobalSettings& settings, ReplyCaches& replies, EndedSignIns& endedSignIns,
                const CoreServices& services, RestClientCache& cache);

    // The client of the instance, cached by instance id; the cached one is returned while
    // its instance record (login tokens included) equals `instance`, else a new client of
    // the dialect of the instance's type replaces it.
    std::shared_ptr<RestService> clientOf(const AppInstance& instance) const;
    void clear() const;

    // A GET of an address that no instance's client reads (a link of a record, an address
    // of the settings) with `headers`, whose credential entries (isCredentialName) go only
    // to the scheme, host and port of `owner`, and to no address without one. The answer
    // whatever its status.
    Result<HttpResponse> getAddress(const Uri& address, const HeaderMap& headers, const AppInstance* owner) const;

private:
    // What a client made now works with.
    RestClientParts parts() const;

    LoginState* _logins;
    GlobalSettings* _settings;
    ReplyCaches* _replies;
    EndedSignIns* _endedSignIns;
    const CoreServices* _services;
    RestClientCache* _cache;
};

// What a REST operation hands back: the HTTP answer, whatever its status; no answer
// when the operation sent nothing (no URL, no etag to write against, ...); an error
// when the exchange failed or the dialect does not offer the operation.
using RestAnswer = Result<std::optional<HttpResponse>>;

// Header name to every value it came with.
using ResponseHeaders = std::map<std::string, std::vector<std::string>>;

class RestService {
public:
    virtual ~RestService() = default;
    RestService(const RestService&) = delete;
    RestService& operator=(const RestService&) = delete;

    // --- Clients of the session ---

    // A new client of the instance's system working with `parts`, sending through
    // `transport`; not cached. Every type without a dialect of its own gets DefaultRest.
    static std::unique_ptr<RestService> create(const RestClientParts& parts, AppInstance instance,
                                               std::shared_ptr<HttpTransport> transport);

    // "OracleCloudRest", ...: names the dialect in log lines and errors.
    virtual std::string_view dialectName() const = 0;

    // --- Operations ---
    // A dialect that does not offer one fails at once with "<dialect>.<operation> is not
    // implemented" and sends nothing.

    // The decoded record of "<entity URL of module and path>?q=<query>"; none when the
    // answer is not a success (2xx) holding a JSON object, and on any failure. Documents
    // are kept in the session's replies by URL, so a second call with the same
    // arguments sends nothing.
    virtual Result<std::optional<Json>> fetchEntityDetails(std::optional<std::string_view> module,
                                                           std::string_view path, std::string_view query);
    virtual RestAnswer fileUpload(const std::string& url, const UploadFile& file);
    // No answer and nothing sent when `url` is absent.
    virtual RestAnswer get(const std::optional<std::string>& url) = 0;
    virtual RestAnswer put(const std::string& url, const Json& data) = 0;
    // `linkType` chooses the content type of the Oracle Cloud dialect; the others ignore it.
    virtual RestAnswer post(const std::string& url, const Json& data,
                            std::optional<HrefLinkType> linkType = std::nullopt) = 0;
    virtual RestAnswer delete_(const std::string& url);
    virtual RestAnswer patch(const std::string& url, const Json& data) = 0;
    // The change of a record that was read at version `readVersion` (its ETag): the
    // dialects whose writes are conditional name that version, so that the back-end
    // refuses the change (412) when someone else changed the record since; the others
    // send it as patch and put do.
    virtual RestAnswer patchAsRead(const std::string& url, const Json& data,
                                   const std::optional<std::string>& readVersion);
    virtual RestAnswer putAsRead(const std::string& url, const Json& data,
                                 const std::optional<std::string>& readVersion);
    // The JWT login: the credentials as JSON to the login URL, on the plain path and with
    // no authorization of the instance's. A failed exchange fails as it is: no dialect
    // makes an answer up for it.
    Result<HttpResponse> postLogin(const std::string& url, const Json& credentials);

    // "Content-Type": "application/json" and "authorization": "Bearer <access token>".
    virtual HeaderMap getHeaderForOAuth(const std::string& accessToken);

    // A copy of the map without absent (null) values, values whose text form is empty or
    // "null" in any letter case, and the key "@odata.context"; order kept. Zero, false, a
    // blank and empty lists stay.
    static Json cleanDataBeforePosting(const Json& data);

    // The road of a request: the OAuth2 client of an OAuth2 or OAuth2Local instance
    // (the session's logins.oAuthValues() under the instance id), else none, meaning the
    // plain path. An OAuth2 instance nobody has logged in to takes the plain path.
    std::shared_ptr<OAuth2Client> getClient() const;
    // The OAuth2 client kept for the instance whatever its authorization type, else
    // getClient().
    std::shared_ptr<OAuth2Client> getClientForRest() const;

    const AppInstance& appInstance() const { return _appInstance; }
    // The latest answer, for dialects that report their answers here (SAP cloud).
    const std::optional<HttpResponse>& serverResponse() const { return _serverResponse; }
    // Every header of that answer, by lower-case name.
    const ResponseHeaders& responseHeaders() const { return _responseHeaders; }

protected:
    RestService(const RestClientParts& parts, AppInstance instance, std::shared_ptr<HttpTransport> transport);

    Error notImplemented(std::string_view operation) const;

    // --- Header sets of the plain path ---

    // The login headers of the session of the instance's own type: the shared Oracle
    // Cloud map for oracleCloud, the prepared SAP map (with "Content-Type") for sapHana
    // and sapHanaCloud, Basic credentials of the type's session when it holds some, else
    // instanceHeaders. Content type by link type ("application/vnd.oracle.adf.action+json"
    // for action, else "application/json"). A session kept for another host than this
    // instance's contributes no credentials.
    HeaderMap loginHeaders(std::optional<HrefLinkType> linkType = std::nullopt) const;
    // "Content-Type" and the instance's own authorization: "Bearer <id token>" for OAuth2
    // kinds, Basic for basic, else "Bearer " and the instance's token or the JWT kept for
    // its code.
    HeaderMap instanceHeaders(std::optional<HrefLinkType> linkType = std::nullopt) const;
    // "Content-Type": "application/json" and "Bearer " + the JWT kept for the instance code.
    HeaderMap instanceCodeHeaders() const;

    // --- Sending ---

    // One exchange through the transport. The URL is parsed (a malformed one, or one
    // whose scheme is not http or https, fails); headers without a value are left out,
    // and credential headers (see isCredentialName) are left out unless the URL's scheme,
    // host and port are those of this instance's hostName / hostPort. A POST, PUT or PATCH
    // without a body goes with an empty one ("Content-Length: 0").
    Result<HttpResponse> send(std::string_view method, const std::string& url, const HeaderMap& headers,
                              std::optional<std::string> body = std::nullopt,
                              std::optional<MultipartFile> upload = std::nullopt);
    // The OAuth path: `send` with getHeaderForOAuth of the client's access token and
    // `extra` on top. Nothing is sent without a token: when the client has none to give,
    // the request fails with the client's reason, and where the sign-in has ended for good
    // (OAuth2Client::hasEnded) it says so (signInEnded); a sign-in service that is down
    // for now ends nothing. A 401 of the instance's own host that refuses the token as
    // invalid (backend/bearer_challenge.h) has the token renewed and the request sent once
    // more; a renewed token refused alike ends the sign-in.
    Result<HttpResponse> sendWithOAuth(OAuth2Client& client, std::string_view method, const std::string& url,
                                       std::optional<std::string> body = std::nullopt,
                                       std::optional<MultipartFile> upload = std::nullopt,
                                       const HeaderMap& extra = {});
    // Wraps a sent exchange as an answer.
    static RestAnswer answered(Result<HttpResponse> sent);
    // The exchange on the instance's road: through its OAuth2 client when getClient gives
    // one, else on the plain path with `plainHeaders`, whose answer `plainAnswer` wraps.
    RestAnswer sendOnRoad(std::string_view method, const std::string& url, const HeaderMap& plainHeaders,
                          std::optional<std::string> body = std::nullopt,
                          RestAnswer (*plainAnswer)(Result<HttpResponse>) = &answered);
    // The JSON text of a data map, keys and values unchanged.
    static std::string jsonBody(const Json& data);

    // The shared steps of fetchEntityDetails for the dialects that offer it: the URL of
    // getEntityFullURL(logins, module, path, entityType) + "?q=" + query; the kept
    // document's data when there is one, else a GET on the plain path with `headers`
    // whose decoded body is kept and returned when the answer is a success holding a JSON
    // object. Anything else is logged and gives none.
    std::optional<Json> fetchEntityDetailsFrom(EntityType entityType, std::optional<std::string_view> module,
                                               std::string_view path, std::string_view query,
                                               const HeaderMap& headers);

    // Keeps the answer in serverResponse and its headers in a new responseHeaders map.
    void rememberResponse(const HttpResponse& response);

    // The parts of the session the client works with.
    const RestClientParts& parts() const { return _parts; }

private:
    // The failure of a request for which `client` had no token to give, for `reason`.
    Error noToken(const OAuth2Client& client, const std::string& reason);
    // "The sign-in to <instance> has ended: <reason>. Sign in again to go on.", told to
    // the session's EndedSignIns (session/ended_sign_ins.h).
    Error signInEnded(const std::string& reason);
    // The headers of one OAuth request with `accessToken`.
    HeaderMap oauthHeaders(const std::string& accessToken, bool upload, const HeaderMap& extra);

    RestClientParts _parts;
    AppInstance _appInstance;
    std::shared_ptr<HttpTransport> _transport;
    std::optional<HttpResponse> _serverResponse;
    ResponseHeaders _responseHeaders;
};

}  // namespace plexar
