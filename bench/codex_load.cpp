// The codex file read into its tables at the lobby's start: a generated 2 MB
// "CodexData.xml" (five apps of many categories, a long timeline, four wiki
// subjects of folders and files) through ZuCodexManager::Load, beside
// pugixml's bare parse of the same bytes into its tree, in the same run.
//
// Counters: LoadTables' "ratio_to_bare" is its time per load over
// BareParse's median (0 when that was filtered out); "items", "issues" and
// "files" what the tables hold, so a file that stopped loading shows.
#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "bench/BaselineRuns.h"
#include "features/codex/ZuCodexManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/TempDir.h"

namespace {

// An approximate total. Each of the three sections grows until it passes a third of this, 666,666
// bytes, so the finished text ends slightly above it.
constexpr std::size_t kCodexBenchBytes = 2'000'000;

// Filled by BareParse and read by LoadTables through Median(), so the two share state across
// benchmarks of one process.
dwbench::BaselineRuns bareRuns;

// Built once, on the first call, and kept for the whole process, so both benchmarks read the same
// bytes. The fixed seed keeps the text from changing between runs of one build.
const std::string& CodexText() {
    static const std::string text = [] {
        std::mt19937 rng(20270102);
        // Gives 0 to n - 1. n must be above zero, as it is the divisor.
        auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
        const char* apps[] = {"Mail", "Media", "File", "News", "PrivateFolder"};
        const char* contents[] = {"Text", "TextPhoto", "Voice", "Photo"};
        const char* kinds[] = {"Text", "CutScene", "Photo", "Voice", "ZovuzaPass"};
        const char* subjects[] = {"Project", "VF", "Organization", "People"};
        const char* wikiContents[] = {"Report", "Profile", "TextPhoto"};
        // The sections share the bytes about equally.
        const std::size_t share = kCodexBenchBytes / 3;
        // Three separate strings, so each section's size can be checked against its own share
        // while it grows.
        std::string home = "  <Home>\n", timeline = "  <TimeLine>\n", wiki = "  <Wiki>\n";
        // Each app and subject once, as the file requires, each with its share.
        int category = 0;
        for (int a = 0; a < 5; ++a) {
            home += std::string("    <") + apps[a] + " ExistCategory=\"" + (pick(2) ? "TRUE" : "false") + "\">\n";
            // The limit is cumulative: app 0 stops at 133,333 bytes, app 1 at 266,666, and the
            // last at the full 666,666. A category that overshoots its limit therefore shortens
            // the next app instead of adding to the total.
            while (home.size() < share * static_cast<std::size_t>(a + 1) / 5) {
                home += "      <Cat_" + std::to_string(category) + ">\n";
                for (int i = 8 + pick(8); i > 0; --i) {
                    home += std::string("        <Item ContentType=\"") + contents[pick(4)] + "\"";
                    if (pick(2)) home += " ExistContentSubText=\"TRUE\"";
                    if (pick(2)) home += " Texture=\"Codex_" + std::to_string(pick(100000)) + "\"";
                    if (pick(3) == 0) home += " SoundType=\"Voice\" SoundCode=\"" + std::to_string(pick(9999)) + "\"";
                    home += "/>\n";
                }
                // The number advances only here, after the opening tag has used it, and is not
                // reset per app, so no two categories of the file share a name.
                home += "      </Cat_" + std::to_string(category++) + ">\n";
            }
            home += std::string("    </") + apps[a] + ">\n";
        }
        // The index goes into the element name, so every issue has its own. The loop has no fixed
        // count and ends with the first issue that reaches the share.
        for (int i = 0; timeline.size() < share; ++i) {
            timeline += "    <Issue_" + std::to_string(i) + " Type=\"" + kinds[pick(5)] +
                        "\" PopupAtlas=\"cutscene_atlas\"" + " PopupSprite=\"Pop_" + std::to_string(i) +
                        "\" Texture=\"Tex_" + std::to_string(i) + "\" SoundType=\"TimeLine\" SoundCode=\"" +
                        std::to_string(pick(9999)) + "\" PlayCutScene=\"" + std::to_string(pick(50)) + "\" Episod=\"" +
                        std::to_string(pick(12)) + "\"/>\n";
        }
        // The same cumulative limits as for the apps, in quarters: 166,666 bytes, then 333,333,
        // 499,999 and 666,666.
        for (int s = 0; s < 4; ++s) {
            wiki += std::string("    <") + subjects[s] + ">\n";
            while (wiki.size() < share * static_cast<std::size_t>(s + 1) / 4) {
                wiki += "      <Category>\n";
                for (int f = 0; f < 6; ++f) {
                    wiki += std::string("        <Folder ContentType=\"") + wikiContents[pick(3)] + "\">\n";
                    // Zero to five files, so some folders stay empty and the reader has to cope
                    // with them.
                    for (int n = pick(6); n > 0; --n)
                        wiki += std::string("          <File ContentType=\"") + wikiContents[pick(3)] +
                                "\" Texture=\"Wiki_" + std::to_string(pick(100000)) + "\"/>\n";
                    wiki += "        </Folder>\n";
                }
                wiki += "      </Category>\n";
            }
            wiki += std::string("    </") + subjects[s] + ">\n";
        }
        return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<CodexData>\n" + home + "  </Home>\n" + timeline +
               "  </TimeLine>\n" + wiki + "  </Wiki>\n</CodexData>\n";
    }();
    return text;
}

// Sets up the global state a load needs and undoes it at the end. The destructor's body runs
// before the members are destroyed, so the manager is reset and the data path dropped while dir
// and engine still exist.
struct CodexStage {
    pf::Engine engine;
    dwtest::TempDir dir;

    CodexStage() {
        pf::SetLogEcho(false);
        pf::Application::SetPersistentDataPath(dir / "persistent");
        pf::PlayerPrefs::Reset();
        // Answers for the codex file's name alone and reports nothing for other names. The bytes
        // are copied anew on each request, so a load that asks for the file pays for that copy
        // too.
        dwtest::CoreRoles().Resources().loadTextAsset =
            [](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            if (name != ZuCodexManager::kFileName) return std::nullopt;
            const std::string& text = CodexText();
            return std::vector<std::uint8_t>(text.begin(), text.end());
        };
    }
    ~CodexStage() {
        ZuCodexManager::ResetInstanceForTests();
        dwtest::CoreRoles().Resources().loadTextAsset = nullptr;
        pf::PlayerPrefs::Reset();
        pf::Application::Reset();
        pf::SetLogEcho(true);
    }
};

// The text is fetched before the loop, so generating it is not timed. The document lives inside
// the lambda, so each measured parse also includes freeing its tree.
void BareParse(benchmark::State& state) {
    const std::string& text = CodexText();
    const double perParse = dwbench::TimedLoop(state, [&text] {
        pugi::xml_document doc;
        const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
        benchmark::DoNotOptimize(parsed.status);
    });
    bareRuns.Add(state.iterations(), perParse);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

void LoadTables(benchmark::State& state) {
    CodexStage stage;
    // The reset comes before the load, not after it, so the tables of the last load are still
    // there for the checks and counters below.
    const double perLoad = dwbench::TimedLoop(state, [] {
        ZuCodexManager::ResetInstanceForTests();
        ZuCodexManager::Instance().Load();
    });
    const ZuCodexManager& codex = ZuCodexManager::Instance();
    int items = 0, files = 0;
    for (const auto& [app, data] : codex.p_codexAppDataDic()) items += data.GetAllItemCount();
    for (const auto& [subject, data] : codex.p_codexWikiDataDic())
        for (const auto& folders : data.categoryDataList)
            for (const auto& folder : folders)
                files += folder.fileDataList ? static_cast<int>(folder.fileDataList->size()) : 0;
    // The 5 and 4 match the apps and subjects arrays in CodexText and must change with them. On
    // failure the run is marked as an error and returns before any counter is set.
    if (codex.p_codexAppDataDic().size() != 5 || codex.p_codexWikiDataDic().size() != 4 || items == 0 ||
        codex.p_timeLineDataDic().empty() || files == 0) {
        state.SkipWithError("the generated file did not fill the tables");
        return;
    }
    const double bare = bareRuns.Median();
    // Both times come from TimedLoop, so the ratio has no unit: 30 ms a load over a 20 ms parse
    // would give 1.5.
    state.counters["ratio_to_bare"] = bare > 0 ? perLoad / bare : 0;
    state.counters["items"] = items;
    state.counters["issues"] = static_cast<double>(codex.p_timeLineDataDic().size());
    state.counters["files"] = files;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(CodexText().size()));
}

} // namespace

// Benchmarks run in the order they are registered by default. BareParse has to stay first, or
// LoadTables finds no runs to take a median of.
BENCHMARK(BareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadTables)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
