// Fetching and unwrapping a page of 1,000 rows from an in-process back-end through the
// REST client (get, then the reply unwrapped into {"items": rows}), against a bare libcurl
// loop that fetches the same page and takes its rows by hand. Both open a connection per
// request, as the client does.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <string>

#include "backend/rest_service.h"
#include "state/global_states.h"
#include "support/fake_http_server.h"
#include "util/common_utils.h"

namespace {

using namespace plexar;

constexpr int kRows = 1000;

std::string pageOfRows()
{
    Json items = Json::array();
    for (int i = 0; i < kRows; ++i)
        items.push_back({{"ItemId", 300000000 + i},
                         {"ItemNumber", "AS-" + std::to_string(i)},
                         {"ItemDescription", "Sentinel desktop, row " + std::to_string(i)},
                         {"OrganizationCode", "M1"},
                         {"ListPrice", 120.5 + i},
                         {"links", {{{"rel", "self"}, {"href", "https://erp/items/" + std::to_string(i)}}}}});
    return Json{{"items", items}, {"count", kRows}, {"hasMore", false}, {"limit", kRows}, {"offset", 0}}.dump();
}

struct Backend {
    test::FakeHttpServer server;
    std::string url;
    Backend()
    {
        // The content type of Oracle collections, which the fake server sends uncompressed:
        // its Brotli at full quality would cost more than everything measured here.
        server.setHandler([page = pageOfRows()](const test::RecordedRequest&) {
            return test::FakeReply{200, page, "application/vnd.oracle.adf.resourcecollection+json"};
        });
        url = server.baseUrl() + "/fscmRestApi/resources/11.13.18.05/itemsV2?limit=1000&offset=0";
    }
};

void BM_FetchPageThroughRestService(benchmark::State& state)
{
    Backend backend;
    GlobalStates::resetForTests();
    AppInstance instance({.id = 1,
                          .type = EntityType::oracleCloud,
                          .instanceName = "bench",
                          .instanceCode = "BENCH",
                          .hostName = backend.server.baseUrl(),
                          .authorizationType = AuthorizationType::basic});
    GlobalStates::storeLoginSession(EntityType::oracleCloud, {"ann", "pw", instance});
    const auto client = RestService::create(instance, std::make_shared<CurlHttpTransport>());
    for (auto _ : state) {
        const auto answer = client->get(backend.url);
        if (!answer || !*answer) {
            state.SkipWithError("no answer");
            break;
        }
        const Json rows = CommonUtils::getDataFromRestResult(Json::parse((*answer)->body), EntityType::oracleCloud);
        benchmark::DoNotOptimize(rows["items"].size());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    GlobalStates::resetForTests();
}

std::size_t collect(char* data, std::size_t size, std::size_t count, void* target)
{
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

void BM_FetchPageWithBareCurl(benchmark::State& state)
{
    Backend backend;
    for (auto _ : state) {
        CURL* curl = curl_easy_init();
        std::string body;
        curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
        headers = curl_slist_append(headers, "authorization: Basic YW5uOnB3");
        curl_easy_setopt(curl, CURLOPT_URL, backend.url.c_str());
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
        const CURLcode code = curl_easy_perform(curl);
        curl_slist_free_all(headers);
        curl_easy_cleanup(curl);
        if (code != CURLE_OK) {
            state.SkipWithError("no answer");
            break;
        }
        const Json reply = Json::parse(body);
        benchmark::DoNotOptimize(reply["items"].size());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

BENCHMARK(BM_FetchPageThroughRestService)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FetchPageWithBareCurl)->Unit(benchmark::kMillisecond);

}  // namespace
