// What a large game-data table costs in memory while the loader fetches,
// decodes, builds and caches it: the level table grown to 200,000 rows (the
// row limit; about 15 MB of reply text) served by the development server,
// loaded the way a first start loads it. The counter "peak_to_text" is the
// resident peak of the load over the table's text, both of the same run;
// "text_mb" is the text. Only a build without sanitizers says what the
// figure means (their allocator keeps freed blocks resident).
#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "core/config/OvikFileHandler.h"
#include "data/tables/GameDB.h"
#include "data/tables/GameDBLoader.h"
#include "data/tables/GameDBPersist.h"
#include "net/api/ApiConstants.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/support/DevServer.h"
#include "tests/support/PeakMemory.h"
#include "tests/support/TempDir.h"

namespace {

constexpr const char* kTableKey = "expTable";
constexpr const char* kGrownRoot = "/meta/bump.expTable,rows200000.expTable/";

dwtest::DevServer& TableServer() {
    static dwtest::DevServer server;
    return server;
}

// One first start's load of the grown table alone; false when it did not end.
bool LoadGrownTable(pf::Engine& engine) {
    GameDBLoader* loader = GameDBLoader::Instance();
    loader->tables.clear();
    for (const dw::GameDBTable& table : GameDB::ServerTables())
        if (table.key == kTableKey) loader->tables.push_back(table);
    loader->localJobs.clear();
    loader->Load();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!loader->isInitialized && std::chrono::steady_clock::now() < until) {
        engine.Step(0.016f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return loader->isInitialized;
}

void TableReplyPeak(benchmark::State& state) {
    pf::SetLogEcho(false);
    dwtest::TempDir dir;
    double peakToText = 0, textBytes = 0;
    for (auto _ : state) {
        std::optional<pf::Engine> engine;
        engine.emplace();
        pf::Application::SetPersistentDataPath(dir.path());
        pf::PlayerPrefs::Reset();
        pf::PlayerPrefs::DeleteKey(std::string("MetaVersion/") + kTableKey); // fetched, not read from the cache
        ApiConstants::apiRoot = TableServer().url(kGrownRoot);
        const bool peakKnown = dwtest::ResetPeakResident();
        const std::size_t before = dwtest::ResidentBytes();
        if (!LoadGrownTable(*engine)) {
            state.SkipWithError("the load did not end");
            return;
        }
        const std::size_t peak = dwtest::PeakResidentBytes();
        const std::string cachePath = OvikFileHandler::GetWritablePath() + "/saved_data_" + kTableKey;
        textBytes = static_cast<double>(
            GameDBPersist::OpenCache(kTableKey, OvikFileHandler::ReadEncryptFile(cachePath)).size());
        if (!peakKnown) {
            state.SkipWithError("the kernel does not reset the peak resident set");
            return;
        }
        peakToText = static_cast<double>(peak > before ? peak - before : 0) / textBytes;
    }
    state.counters["peak_to_text"] = peakToText;
    state.counters["text_mb"] = textBytes / (1 << 20);
}
BENCHMARK(TableReplyPeak)->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
