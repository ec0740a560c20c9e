// Rebuilding the line documents of a 500-row tab (each row ten values and a self link,
// previous lines present), against a bare loop that copies every row value as text into a
// new map: the least work any rebuild does.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "form_model/line_documents.h"
#include "util/value_text.h"

namespace plexar {
namespace {

constexpr int kRows = 500;

Json rowsOfTab()
{
    Json rows = Json::array();
    for (int i = 0; i < kRows; ++i) {
        Json row = Json::object();
        for (int k = 0; k < 10; ++k)
            row["field" + std::to_string(k)] = k % 2 ? Json("v" + std::to_string(i)) : Json("");
        row["links"] = Json::array({{{"rel", "self"}, {"href", "/lines/" + std::to_string(i)}, {"name", "l"}}});
        rows.push_back(std::move(row));
    }
    return rows;
}

void BM_RebuildLineDocuments(benchmark::State& state)
{
    FormHeader tab;
    tab.entityDefinition = std::make_shared<EntityDefinition>(EntityDefinition::noParams({.entityPath = "lines"}));
    Json rows = rowsOfTab();
    const GlobalSettings settings;
    int issued = 0;
    const IssueLineId issue = [&issued] { return std::to_string(++issued); };
    LineDocuments::buildFormsForMultipleLines(settings, nullptr, tab, rows, nullptr, issue);
    for (auto _ : state) {
        LineDocuments::buildFormsForMultipleLines(settings, nullptr, tab, rows, nullptr, issue);
        benchmark::DoNotOptimize(tab.formLines->size());
    }
}
BENCHMARK(BM_RebuildLineDocuments)->Unit(benchmark::kMillisecond);

void BM_BareRowCopy(benchmark::State& state)
{
    const Json rows = rowsOfTab();
    for (auto _ : state) {
        std::vector<std::map<std::string, std::string>> copies;
        copies.reserve(rows.size());
        for (const Json& row : rows) {
            auto& copy = copies.emplace_back();
            for (const auto& [key, value] : row.items())
                copy[key] = textForm(value);
        }
        benchmark::DoNotOptimize(copies.data());
    }
}
BENCHMARK(BM_BareRowCopy)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plexar
