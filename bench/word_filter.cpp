// The word filter as the chat paths run it: 10,000 chat lines, each passed
// through CheckAndReplaceChat against a banned-word list of 5,000 words.
// Every line runs one Knuth-Morris-Pratt search per word and rebuilds each
// word's failure table, so the time per line grows with the list's size.
//
// Lines and words are made from one seed: banned words of 4 to 9 lower-case
// Latin letters or Hangul syllables (one in four), lines of 20 to 100 units
// of such words of 2 to 8 units in mixed case with spaces, about one word in
// ten taken from the banned list. hit_lines counts the lines masked.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "bench/Brief.h"
#include "core/text/SwearWordData.h"
#include "core/text/SwearWordManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/lib/Utf16.h"

namespace {

const int kLines = dwbench::BriefOr(200, 10000);
const int kWords = dwbench::BriefOr(100, 5000);

struct Corpus {
    std::vector<std::string> words;
    std::vector<std::string> lines;
};

const Corpus& TheCorpus() {
    static const Corpus corpus = [] {
        std::mt19937 rng(20261228);
        auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
        auto word = [&](bool hangul, int shortest, int longest) {
            std::string w;
            const int length = shortest + pick(longest - shortest + 1);
            for (int i = 0; i < length; ++i) {
                if (hangul)
                    pf::AppendUtf8(w, static_cast<char32_t>(0xAC00 + pick(400)));
                else
                    w.push_back(static_cast<char>('a' + pick(26)));
            }
            return w;
        };
        Corpus c;
        for (int i = 0; i < kWords; ++i) c.words.push_back(word(pick(4) == 0, 4, 9));
        for (int i = 0; i < kLines; ++i) {
            std::string line;
            const int target = 20 + pick(81);
            while (static_cast<int>(pf::Utf16Length(line)) < target) {
                if (!line.empty()) line.push_back(' ');
                std::string w = pick(10) == 0 ? c.words[static_cast<std::size_t>(pick(kWords))]
                                              : word(pick(4) == 0, 2, 8);
                if (pick(3) == 0 && !w.empty() && w[0] >= 'a' && w[0] <= 'z') w[0] = static_cast<char>(w[0] - 32);
                line += w;
            }
            c.lines.push_back(line);
        }
        return c;
    }();
    return corpus;
}

void RunFilter(benchmark::State& state, bool mask) {
    pf::SetLogEcho(false);
    pf::Time::Reset();
    pf::Engine engine;
    const Corpus& corpus = TheCorpus();
    SwearWordManager* manager = SwearWordManager::Instance();
    auto* data = pf::SceneObject::Create("List")->AddComponent<SwearWordData>();
    data->SetWords(corpus.words);
    manager->SetSwearWordData(data);

    std::size_t masked = 0;
    for (auto _ : state) {
        for (const std::string& line : corpus.lines) {
            if (mask) {
                std::string out = manager->CheckAndReplaceChat(line);
                masked += out != line;
                benchmark::DoNotOptimize(out);
            } else {
                masked += manager->IsSwearWordChat(line);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kLines);
    state.counters["per_line"] = benchmark::Counter(
        static_cast<double>(kLines), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["hit_lines"] = static_cast<double>(masked) / static_cast<double>(state.iterations());
}

void CheckAndReplaceChat(benchmark::State& state) { RunFilter(state, true); }
BENCHMARK(CheckAndReplaceChat)->Unit(benchmark::kMillisecond);

void IsSwearWordChat(benchmark::State& state) { RunFilter(state, false); }
BENCHMARK(IsSwearWordChat)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
