// Parsing a 5 MB story script of ours (generated here: authored lines with
// inline commands, command lines with quoted parameters, defines, labels and
// comments) beside reading and decoding the same bytes from a file in the
// same run. Each iteration reads the file and parses it; the read and decode
// alone is timed beside it (alternating, so a busy machine slows both alike).
// The "ratio_to_read" counter is the parse's time over the read's.
//
// The bracket runs: one line of 100k and one of 400k characters of brackets
// ("[[[...]]]" and "[][]..."), whose per-character time stays flat when the
// parse is linear.
//
// The auto-play's visible-length count over 1 M and 2 M characters of marks
// that never close ("<<<...", "[[[..." and "<" runs whose ">" is on the next
// line): its per-character time stays flat when the count reads the text once.
#include "bench/ScriptBenchText.h"
#include "platform/lib/Files.h"
#include "story/engine/script/Script.h"
#include "story/engine/script/ScriptPlayer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace bench_script {

// The script as a file, written once for the whole run.
const std::string& ScriptFile() {
    static const std::string path = [] {
        const std::string p =
            (std::filesystem::temp_directory_path() / ("bench_script_" + std::to_string(::getpid()) + ".kesto")).string();
        pf::Files::WriteAllText(p, ScriptText());
        std::atexit([] { std::remove(ScriptFile().c_str()); });
        return p;
    }();
    return path;
}

double ReadSeconds(const std::string& path, std::size_t& bytes) {
    const auto start = std::chrono::steady_clock::now();
    const std::string text = pf::Files::ReadAllText(path);
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ReadAndDecode(benchmark::State& state) {
    const std::string& path = ScriptFile();
    std::size_t bytes = 0;
    for (auto _ : state) state.SetIterationTime(ReadSeconds(path, bytes));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_ReadAndDecode)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ReadAndParse(benchmark::State& state) {
    const std::string& path = ScriptFile();
    double readSeconds = 0, parseSeconds = 0;
    std::size_t bytes = 0, lines = 0, commands = 0;
    for (auto _ : state) {
        readSeconds += ReadSeconds(path, bytes);
        const auto start = std::chrono::steady_clock::now();
        const Kestrova::Script script("bench", pf::Files::ReadAllText(path));
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        parseSeconds += seconds;
        state.SetIterationTime(seconds);
        lines = script.Lines().size();
        commands = script.CollectAllCommandLines().size();
    }
    const double mb = static_cast<double>(bytes) * static_cast<double>(state.iterations()) / 1e6;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["commands"] = static_cast<double>(commands);
    state.counters["parse_MBps"] = parseSeconds > 0 ? mb / parseSeconds : 0;
    state.counters["read_MBps"] = readSeconds > 0 ? mb / readSeconds : 0;
    state.counters["ratio_to_read"] = readSeconds > 0 ? parseSeconds / readSeconds : 0;
}
BENCHMARK(BM_ReadAndParse)->UseManualTime()->Unit(benchmark::kMillisecond);

std::string Brackets(std::size_t n, bool nested) {
    if (nested) return std::string(n / 2, '[') + std::string(n / 2, ']');
    std::string s;
    s.reserve(n);
    while (s.size() < n) s += "[]";
    return s;
}

void BM_BracketLine(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    const std::string line = Brackets(n, state.range(1) != 0);
    for (auto _ : state) {
        const Kestrova::Script script("brackets", line);
        benchmark::DoNotOptimize(script.Lines().data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(n));
    state.SetLabel(state.range(1) != 0 ? "nested" : "pairs");
}
BENCHMARK(BM_BracketLine)->Args({100'000, 1})->Args({400'000, 1})->Args({100'000, 0})->Args({400'000, 0})
    ->Unit(benchmark::kMillisecond);

std::string UnclosedMarks(std::size_t n, int kind) {
    switch (kind) {
    case 0: return std::string(n, '<');
    case 1: return std::string(n / 2, '[') + std::string(n / 2, 'x');
    default: return std::string(n, '<') + "\n>";
    }
}

void BM_VisibleLength(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    const std::string text = UnclosedMarks(n, static_cast<int>(state.range(1)));
    for (auto _ : state) benchmark::DoNotOptimize(Kestrova::ScriptPlayer::VisibleLength(text));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(n));
    const char* const labels[] = {"angle", "square", "angle, next line"};
    state.SetLabel(labels[state.range(1)]);
}
BENCHMARK(BM_VisibleLength)
    ->Args({1'000'000, 0})->Args({2'000'000, 0})
    ->Args({1'000'000, 1})->Args({2'000'000, 1})
    ->Args({1'000'000, 2})->Args({2'000'000, 2})
    ->Unit(benchmark::kMillisecond);

} // namespace bench_script

BENCHMARK_MAIN();
