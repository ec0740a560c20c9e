// Fetching and unwrapping a page of 1,000 rows from an in-process back-end through the
// REST client (get, then the reply unwrapped into {"items": rows}), against a bare libcurl
// loop that fetches the same page and takes its rows by hand. Both open a connection per
// request, as the client does.
#include <benchmark/benchmark.h>

#include <string>

#include "services/http_transport.h"
#include "backend/rest_replies.h"
#include "backend/rest_service.h"
#include "support/bench_session.h"
#include "support/oracle_backend.h"

namespace {

using namespace plexar;

constexpr int kRows = 1000;

struct Backend {
    bench::OraclePageServer backend{bench::oraclePageOfRows(kRows)};
    std::string url = backend.server.baseUrl() + "/fscmRestApi/resources/11.13.18.05/purchaseOrders?limit=1000&offset=0";
};

void BM_FetchPageThroughRestService(benchmark::State& state)
{
    Backend backend;
    bench::BenchSession run;
    const AppInstance instance = bench::logInOracleCloud(run.session, backend.backend.server.baseUrl());
    const auto client = RestService::create(RestClientParts::of(run.session), instance,
                                            std::make_shared<CurlHttpTransport>());
    for (auto _ : state) {
        const auto answer = client->get(backend.url);
        if (!answer || !*answer) {
            state.SkipWithError("no answer");
            break;
        }
        const Json rows = RestReplies::getDataFromRestResult(Json::parse((*answer)->body), EntityType::oracleCloud);
        benchmark::DoNotOptimize(rows["items"].size());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_FetchPageWithBareCurl(benchmark::State& state)
{
    Backend backend;
    for (auto _ : state) {
        const auto body = bench::bareCurl(backend.url, {"Content-Type: application/json", bench::kBasicAnn});
        if (!body) {
            state.SkipWithError("no answer");
            break;
        }
        const Json reply = Json::parse(*body);
        benchmark::DoNotOptimize(reply["items"].size());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

BENCHMARK(BM_FetchPageThroughRestService)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FetchPageWithBareCurl)->Unit(benchmark::kMillisecond);

}  // namespace
