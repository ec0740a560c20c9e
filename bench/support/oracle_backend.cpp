/*
 * Supplies both ends of the HTTP benchmarks: a JSON page built once and served unchanged for each
 * request, a session logged in to that server, and a plain libcurl request to compare with. The
 * page text is handed to the server's handler, while the caller passes the server's address to the
 * login and to bareCurl.
 */
#include "oracle_backend.h"

#include <curl/curl.h>

#include <memory>

#include "session/session.h"
#include "util/json.h"

namespace plexar::bench {
namespace {

// The write callback of libcurl, which may run several times for one body and so appends. It has
// to return the number of bytes it was given, since any other number makes libcurl abort the
// transfer.
std::size_t appendTo(char* data, std::size_t size, std::size_t count, void* body)
{
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

}  // namespace

std::string oraclePageOfRows(int rows)
{
    // Starting from an explicit array keeps `items` a list even for zero rows, where a default
    // value would be written as null.
    Json items = Json::array();
    for (int i = 0; i < rows; ++i)
        items.push_back({{"PoHeaderId", 700000 + i},
                         {"OrderNumber", "PO-" + std::to_string(i)},
                         {"Supplier", "Supplier of row " + std::to_string(i)},
                         {"Status", i % 2 ? "OPEN" : "CLOSED"},
                         {"Total", 99.5 + i},
                         {"links", {{{"rel", "self"}, {"href", "https://erp/po/" + std::to_string(i)}}}}});
    return Json{{"items", items}, {"count", rows}, {"hasMore", true}, {"limit", rows}, {"offset", 0}}.dump();
}

OraclePageServer::OraclePageServer(std::string page)
{
    // The page is moved into the handler, which then owns it and copies it into each reply.
    server.setHandler([page = std::move(page)](const test::RecordedRequest&) {
        return test::FakeReply{200, page, "application/vnd.oracle.adf.resourcecollection+json"};
    });
}

AppInstance logInOracleCloud(Session& session, const std::string& host)
{
    // The reset comes before the login is stored, so the login is made on the session as the reset
    // leaves it. baseApi is likewise set before the instance is handed over, so that the login and
    // the returned instance agree.
    session.resetForTests();
    AppInstance instance({.id = 1,
                          .type = EntityType::oracleCloud,
                          .instanceName = "bench",
                          .instanceCode = "BENCH",
                          .hostName = host,
                          .authorizationType = AuthorizationType::basic});
    instance.baseApi = "11.13.18.05";
    session.logins().storeLoginSession(EntityType::oracleCloud, {"ann", "pw", instance});
    return instance;
}

std::optional<std::string> bareCurl(const std::string& url, const std::vector<std::string>& headers,
                                    const char* method, const std::string& body)
{
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    // libcurl does not copy the header list, so it is freed by hand only after the transfer, and
    // before either return.
    curl_slist* headerList = nullptr;
    for (const std::string& header : headers)
        headerList = curl_slist_append(headerList, header.c_str());
    std::string answer;
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_CUSTOMREQUEST, method);
    // POSTFIELDS is not copied either, so `body` has to stay alive until the transfer ends.
    // Setting it makes libcurl send a body, while CUSTOMREQUEST replaces just the method word, for
    // example with PATCH. The explicit size lets a body contain zero bytes.
    if (!body.empty()) {
        curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, body.c_str());
        curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    }
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headerList);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, appendTo);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &answer);
    const CURLcode code = curl_easy_perform(curl.get());
    curl_slist_free_all(headerList);
    // Only a failed transfer gives no value. An HTTP error status such as 500 still counts as
    // CURLE_OK here, because CURLOPT_FAILONERROR is not set, and its body is returned.
    if (code != CURLE_OK)
        return std::nullopt;
    return answer;
}

}  // namespace plexar::bench
