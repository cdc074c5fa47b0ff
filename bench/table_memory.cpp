// What a large game-data table costs in memory while the loader fetches,
// decodes, builds and caches it: the level table grown to 200,000 rows (the
// row limit; about 15 MB of reply text) served by the development server,
// loaded the way a first start loads it. The counter "peak_to_text" is the
// resident peak of a load over the table's text, both of the same run, the
// largest of the loads after the first; "text_mb" is the text. Only a build
// without sanitizers says what the figure means (their allocator keeps freed
// blocks resident).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "bench/Brief.h"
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


dwtest::DevServer& TableServer() {
    static dwtest::DevServer server;
    return server;
}

// One first start's load of the grown table alone; false when it did not end.
bool LoadGrownTable(pf::Engine& engine, const std::string& key) {
    GameDBLoader* loader = GameDBLoader::Instance();
    loader->tables.clear();
    for (const dw::GameDBTable& table : GameDB::ServerTables())
        if (table.key == key) loader->tables.push_back(table);
    loader->localJobs.clear();
    loader->Load();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!loader->isInitialized && std::chrono::steady_clock::now() < until) {
        engine.Step(0.016f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return loader->isInitialized;
}

void MeasureReplyPeak(benchmark::State& state, const std::string& key, const std::string& grownRoot) {
    pf::SetLogEcho(false);
    dwtest::TempDir dir;
    double peakToText = 0, textBytes = 0;
    int loads = 0;
    for (auto _ : state) {
        std::optional<pf::Engine> engine;
        engine.emplace();
        pf::Application::SetPersistentDataPath(dir.path());
        pf::PlayerPrefs::Reset();
        pf::PlayerPrefs::DeleteKey("MetaVersion/" + key); // fetched, not read from the cache
        ApiConstants::apiRoot = TableServer().url(grownRoot);
        const bool peakKnown = dwtest::ResetPeakResident();
        const std::size_t before = dwtest::ResidentBytes();
        if (!LoadGrownTable(*engine, key)) {
            state.SkipWithError("the load did not end");
            return;
        }
        const std::size_t peak = dwtest::PeakResidentBytes();
        const std::string cachePath = OvikFileHandler::GetWritablePath() + "/saved_data_" + key;
        textBytes = static_cast<double>(
            GameDBPersist::OpenCache(key, OvikFileHandler::ReadEncryptFile(cachePath)).size());
        if (!peakKnown) {
            state.SkipWithError("the kernel does not reset the peak resident set");
            return;
        }
        // The first load also pays for the process's first uses (the
        // connection, the worker thread's heap), which are not the table's.
        if (++loads > 1) peakToText = std::max(peakToText, static_cast<double>(peak > before ? peak - before : 0) / textBytes);
    }
    state.counters["peak_to_text"] = peakToText;
    state.counters["text_mb"] = textBytes / (1 << 20);
}
void TableReplyPeak(benchmark::State& state) {
    MeasureReplyPeak(state, "expTable",
                     dwbench::BriefOr<std::string>("/meta/bump.expTable,rows2000.expTable/",
                                                   "/meta/bump.expTable,rows200000.expTable/"));
}
BENCHMARK(TableReplyPeak)->Iterations(dwbench::Times(3))->Unit(benchmark::kMillisecond);

// The item table grown past 25 MiB, near the text limit: rows of names,
// texts and recipe lists, whose decoded form is larger than their text.
void ItemTableReplyPeak(benchmark::State& state) {
    MeasureReplyPeak(state, "item",
                     dwbench::BriefOr<std::string>("/meta/bump.item,mib1.item/", "/meta/bump.item,mib25.item/"));
}
BENCHMARK(ItemTableReplyPeak)->Iterations(dwbench::Times(3))->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
