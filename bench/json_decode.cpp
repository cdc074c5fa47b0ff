// Decoding a start-up table: a 5 MB JSON array of rows into records through
// the field-list mapping, beside simdjson's own on-demand walk of the same
// bytes (the ceiling) and nlohmann's DOM parse (what the mapping avoids).
// Encoding the rows back to that text runs beside the decode: the
// "ratio_to_decode" counter of BM_MappingEncode is the encode's rate over
// the decode's in the same iterations.
#include "bench/Brief.h"
#include "platform/lib/Json.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <simdjson.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

PF_ENUM(RowKind, int, (NONE, 0), (WEAPON, 1), (ARMOR, 2), (POTION, 3));

struct Reward {
    int32_t goodsId = 0;
    int32_t count = 0;
};
PF_JSON_FIELDS(Reward, PF_JSON_KEY(goodsId, "gid"), PF_JSON_KEY(count, "cnt"));

struct Row {
    int64_t index = 0;
    int32_t code = 0;
    std::string name;
    std::string desc;
    int32_t grade = 0;
    float price = 0;
    bool active = false;
    RowKind kind = RowKind::NONE;
    std::vector<int32_t> tags;
    std::vector<Reward> rewards;
    int64_t startDtm = 0;
    std::string icon;
};
PF_JSON_FIELDS(Row, index, code, name, desc, grade, price, active, kind, tags, rewards, startDtm, icon);

const std::string& TableText() {
    static const std::string text = [] {
        std::mt19937 rng(12345);
        auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
        std::vector<Row> rows;
        std::size_t approx = 0;
        // About 5 MB; a brief run's 100 KB has the same rows.
        for (int64_t i = 0; approx < dwbench::BriefOr<std::size_t>(100'000, 5'000'000); ++i) {
            Row r;
            r.index = 100000000000LL + i;
            r.code = 10000 + pick(90000);
            r.name = "Item_" + std::to_string(i) + (pick(4) == 0 ? " \xEA\xB2\x80" : "");
            r.desc = "A \"fine\" item of grade " + std::to_string(pick(6)) + ", found in area " + std::to_string(pick(40));
            r.grade = pick(6);
            r.price = static_cast<float>(pick(100000)) / 100.0f;
            r.active = pick(2) == 1;
            r.kind = static_cast<RowKind>(pick(4));
            for (int t = pick(5); t > 0; --t) r.tags.push_back(pick(1000));
            for (int k = 1 + pick(3); k > 0; --k) r.rewards.push_back({1000 + pick(500), 1 + pick(99)});
            r.startDtm = 1700000000000LL + pick(1000000) * 1000LL;
            r.icon = "icon_" + std::to_string(r.code);
            approx += 260;
            rows.push_back(std::move(r));
        }
        return pf::ToJson(rows);
    }();
    return text;
}

void BM_MappingDecode(benchmark::State& state) {
    const std::string& text = TableText();
    for (auto _ : state) {
        auto rows = pf::FromJson<std::vector<Row>>(text);
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_MappingDecode)->Unit(benchmark::kMillisecond);

// Every field touched once, in document order, with no records built.
void BM_SimdjsonRawWalk(benchmark::State& state) {
    const std::string& text = TableText();
    simdjson::padded_string padded(text);
    simdjson::ondemand::parser parser;
    for (auto _ : state) {
        uint64_t sum = 0;
        auto doc = parser.iterate(padded);
        for (auto row : doc.get_array()) {
            for (auto field : row.get_object()) {
                auto v = field.value();
                switch (v.type().value()) {
                case simdjson::ondemand::json_type::number: sum += static_cast<uint64_t>(v.get_double().value()); break;
                case simdjson::ondemand::json_type::string: sum += v.get_string().value().size(); break;
                case simdjson::ondemand::json_type::boolean: sum += v.get_bool().value(); break;
                case simdjson::ondemand::json_type::array:
                    for (auto e : v.get_array()) {
                        if (e.type().value() == simdjson::ondemand::json_type::object) {
                            for (auto f : e.get_object()) sum += static_cast<uint64_t>(f.value().get_int64().value());
                        } else {
                            sum += static_cast<uint64_t>(e.get_int64().value());
                        }
                    }
                    break;
                default: break;
                }
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_SimdjsonRawWalk)->Unit(benchmark::kMillisecond);

void BM_NlohmannParse(benchmark::State& state) {
    const std::string& text = TableText();
    for (auto _ : state) {
        auto j = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(j.size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_NlohmannParse)->Unit(benchmark::kMillisecond);

// The mapping's encode of the decoded rows back to the same text, with one
// decode of that text timed beside each encode (alternating, so a busy
// machine slows both alike). The time of an iteration is the encode alone;
// "ratio_to_decode" is the encode's rate over the decode's, both over the
// text's bytes.
void BM_MappingEncode(benchmark::State& state) {
    const std::string& text = TableText();
    auto rows = pf::FromJson<std::vector<Row>>(text);
    double encodeSeconds = 0, decodeSeconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        auto decoded = pf::FromJson<std::vector<Row>>(text);
        decodeSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(decoded.data());
        start = std::chrono::steady_clock::now();
        std::string out = pf::ToJson(rows);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        encodeSeconds += seconds;
        state.SetIterationTime(seconds);
        benchmark::DoNotOptimize(out.data());
    }
    const double mb = static_cast<double>(text.size()) * static_cast<double>(state.iterations()) / 1e6;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.counters["encode_MBps"] = encodeSeconds > 0 ? mb / encodeSeconds : 0;
    state.counters["decode_MBps"] = decodeSeconds > 0 ? mb / decodeSeconds : 0;
    state.counters["ratio_to_decode"] = encodeSeconds > 0 ? decodeSeconds / encodeSeconds : 0;
}
BENCHMARK(BM_MappingEncode)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
