// Saving a purchase order with 200 changed lines to an in-process back-end through the
// form engine's save walk and its request (one PATCH per line, each reply examined),
// against a bare libcurl loop sending the same 200 PATCH requests with bodies built
// beforehand. Both open a connection per request, as the client does.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "form/form_header_repository.h"
#include "session/session.h"
#include "support/bench_session.h"
#include "support/fake_http_server.h"
#include "support/oracle_backend.h"

namespace {

using namespace plexar;

constexpr int kLines = 200;
constexpr const char* kOrderPath = "/fscmRestApi/resources/11.13.18.05/purchaseOrders/1001";

std::string lineUrl(const std::string& baseUrl, int line)
{
    return baseUrl + kOrderPath + "/child/lines/" + std::to_string(line);
}

std::string quantityOf(int line)
{
    return std::to_string(line % 7 + 1);
}

// A session, and the back-end it posts to.
struct Backend {
    bench::BenchSession bench;
    test::FakeHttpServer server;
    Backend()
    {
        server.setHandler([](const test::RecordedRequest&) { return test::FakeReply{204, "", "application/json"}; });
    }
};

// The order with every line's quantity edited, as the form leaves it before the save.
FormHeaderPtr orderWithChangedLines(const std::string& baseUrl)
{
    const auto definition = std::make_shared<EntityDefinition>(EntityDefinition::noParams(
        {.entityPath = "purchaseOrders", .entityModule = "fscmRestApi", .entityType = EntityType::oracleCloud}));
    auto order = FormHeader::withData(Json{{"OrderNumber", "1001"}}, definition);
    order->entityPath = baseUrl + kOrderPath;
    for (int i = 0; i < kLines; ++i) {
        auto line = FormHeader::withData(Json{{"LineNumber", i + 1}, {"Quantity", "0"}}, definition);
        line->entityPath = lineUrl(baseUrl, i);
        MenuFormField quantity("Quantity", {.textEditingController = quantityOf(i)});
        quantity.isValueChanged = true;
        line->formFields->push_back(quantity);
        order->formLines->push_back(line);
    }
    return order;
}

void BM_SaveChangedLinesThroughTheSaveWalk(benchmark::State& state)
{
    Backend backend;
    Session& session = backend.bench.session;
    const AppInstance instance = bench::logInOracleCloud(session, backend.server.baseUrl());
    for (auto _ : state) {
        state.PauseTiming();
        FormHeaderRepository repository(FormRecordParts::of(session), std::make_shared<PageState>(),
                                        orderWithChangedLines(backend.server.baseUrl()), FormHeaderEvent::update,
                                        instance);
        state.ResumeTiming();
        const SaveOutcome saved = repository.saveCloudEntityDetails();
        if (saved.parts.empty() || saved.parts.back().ended.end != SaveEnd::landed) {
            state.SkipWithError("a line was not saved");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}

void BM_PatchLinesWithBareCurl(benchmark::State& state)
{
    Backend backend;
    std::vector<std::pair<std::string, std::string>> requests;
    for (int i = 0; i < kLines; ++i)
        requests.emplace_back(lineUrl(backend.server.baseUrl(), i), Json{{"Quantity", quantityOf(i)}}.dump());
    for (auto _ : state) {
        for (const auto& [url, body] : requests) {
            if (!bench::bareCurl(url, {"Content-Type: application/vnd.oracle.adf.resourceitem+json", bench::kBasicAnn},
                                 "PATCH", body)) {
                state.SkipWithError("no answer");
                return;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}

BENCHMARK(BM_SaveChangedLinesThroughTheSaveWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PatchLinesWithBareCurl)->Unit(benchmark::kMillisecond);

}  // namespace
