// A story episode skipped to its end: a generated script of 5,000 or 35,000
// lines (the argument; the larger near the most a loaded script may hold:
// labels and jumps over lines never printed, variables set and printed in
// braces, branches of "if"/"elseif"/"else", the game's sound lines) played by
// the story engine as the application registers it, skip on for everything,
// frames of the manual clock stepped until the play routine reaches the
// script's end. SkipPlainLines is as many plain printed lines as the episode
// prints, played the same way, in the same run: each printed line adds to the
// backlog's scene, whose layout every frame walks, so a line costs more the
// later it comes and only the same count of them is a fair yardstick. Each run plays the script once on an engine of its
// own (the backlog and the variables grow with the play), so both repeat and
// report their medians. A jump's cost must not grow with the labels the
// script holds: the ratio holds at both sizes.
//
// Counters: "lines_per_second" is the script's lines ("lines") over the run's time,
// "frames" the frames the play took; SkipEpisode's "ratio_to_plain" is its
// time over SkipPlainLines's median (0 when that was filtered out), what the
// flow and sound lines cost over printing. "log_errors" counts the error lines
// logged (the sound lines find no sound system here and say so). Numbers from
// a sanitizer build say little: compare in a RelWithDebInfo build without
// DW_SANITIZE.
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "bench/Brief.h"
#include "bench/BaselineRuns.h"
#include "bench/StoryEngineStage.h"
#include "core/log/ZuFirebase.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "story/actors/printers/TextPrinterManager.h"
#include "story/engine/Engine.h"
#include "story/engine/RuntimeInitializer.h"
#include "story/engine/script/Script.h"
#include "story/engine/script/ScriptPlayer.h"

namespace {

// Wall-clock cap on a start or a play: the start reads its configuration on workers.
constexpr double kStorySkipCapSeconds = 120;

// The plain baseline of each size.
std::map<int, dwbench::BaselineRuns> plainRuns;

// Twenty lines a round: a jump over a line, a counter set and printed, a
// three-way branch (which arm plays turns with the round), sounds played and
// stopped, a flag set in one arm and tested after the block.
std::string EpisodeRound(int round) {
    const int taken = round % 3;
    const std::string n = std::to_string(round + 1);
    std::string text;
    text += "# Round" + std::to_string(round) + "\n";
    text += "@set n=n+1\n";
    text += "Tovu: The bell rang for the {n}th time below the walls.\n";
    text += "@goto .After" + std::to_string(round) + "\n";
    text += "Tovu: Nobody ever reads this line.\n";
    text += "# After" + std::to_string(round) + "\n";
    text += "@if n==" + (taken == 0 ? n : std::string("-1")) + "\n";
    text += "Zividu: The road is clear, {n} steps to the gate.\n";
    text += "@_playSound UI_BTN\n";
    text += "@elseif n==" + (taken == 1 ? n : std::string("-1")) + "\n";
    text += "@set seen=seen+1\n";
    text += "@stopSound UI_BTN\n";
    text += "@else\n";
    text += "Tovu: Ash on the road again, {seen} times now.\n";
    text += "@_stopSound UI_BTN\n";
    text += "@endif\n";
    text += "@playSound EFFECT_HP\n";
    text += "@if seen>0\n";
    text += "Zividu: Someone was here before us.\n";
    text += "@endif\n";
    return text;
}
constexpr int kEpisodeRoundLines = 20;

struct Episode {
    std::string text;
    // The lines the play prints: the plain baseline prints as many.
    int printed = 0;
};

// The episode of `size` lines: the counters reset, then rounds up to the size.
const Episode& EpisodeScript(int size) {
    static std::map<int, Episode> episodes;
    auto [at, made] = episodes.try_emplace(size);
    if (!made) return at->second;
    Episode& episode = at->second;
    episode.text = "@set n=0\n@set seen=0\n";
    int lines = 2;
    bool seen = false;
    for (int round = 0; lines + kEpisodeRoundLines <= size; ++round) {
        episode.text += EpisodeRound(round);
        lines += kEpisodeRoundLines;
        seen = seen || round % 3 == 1;
        episode.printed += 1 + (round % 3 != 1 ? 1 : 0) + (seen ? 1 : 0);
    }
    for (; lines < size; ++lines, ++episode.printed) episode.text += "Tovu: The last of the ash settled.\n";
    return episode;
}

const std::string& PlainScript(int size) {
    static std::map<int, std::string> scripts;
    auto [at, made] = scripts.try_emplace(size);
    if (made)
        for (int i = 0; i < EpisodeScript(size).printed; ++i)
            at->second += "Tovu: The wind took the ash from the road, and a bell rang twice below the walls.\n";
    return at->second;
}

// The story engine started, its errors counted.
struct StorySkipStage : dwbench::StoryEngineStage {
    int errors = 0;
    bool ready = false;

    StorySkipStage() : StoryEngineStage(kStorySkipCapSeconds) {
        pf::SetLogEcho(false);
        ZuFirebase::SetLineView([this](std::string_view, dw::LogLevel level) {
            if (level == dw::LogLevel::Error) ++errors;
        });
        Register();
        pf::Task<void> start = Kestrova::RuntimeInitializer::InitializeAsync();
        ready = Finish(start) && Kestrova::Engine::GetService<Kestrova::ScriptPlayer>() != nullptr;
        frames = 0;
    }
    ~StorySkipStage() {
        pf::Time::SetTimeScale(1);
        ZuFirebase::SetLineView({});
    }

    // The script played with skip on for everything, until its play routine ends.
    bool SkipThrough(const std::string& name, const std::string& text) {
        auto* player = Kestrova::Engine::GetService<Kestrova::ScriptPlayer>();
        player->SkipMode = Kestrova::PlayerSkipMode::Everything;
        auto script = std::make_shared<const Kestrova::Script>(name, std::string_view(text));
        if (!Finish(player->PreloadAndPlayAsync(script))) return false;
        player->EnableSkip();
        if (!player->IsSkipActive) return false;
        return StepUntil([&] { return !player->IsPlayRoutineRunning(); });
    }
};

void RunSkipBenchmark(benchmark::State& state, const std::string& name, const std::string& text, int lines,
                      double& perPlay) {
    // What a loader would refuse says nothing of a story that can be played.
    if (text.size() > Kestrova::Script::MaxTextBytes) {
        state.SkipWithError("the script is larger than a loaded script may be");
        return;
    }
    double seconds = 0;
    int frames = 0;
    int errors = 0;
    bool failed = false;
    for (auto _ : state) {
        state.PauseTiming();
        auto stage = std::make_unique<StorySkipStage>();
        if (!stage->ready) {
            state.SkipWithError("the story engine did not start");
            return;
        }
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        if (!stage->SkipThrough(name, text)) failed = true;
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        frames = stage->frames;
        errors = stage->errors;
        stage.reset();
        state.ResumeTiming();
        if (failed) break;
    }
    if (failed) {
        state.SkipWithError("the script did not play to its end");
        return;
    }
    perPlay = state.iterations() > 0 ? seconds / static_cast<double>(state.iterations()) : 0;
    state.counters["lines_per_second"] = perPlay > 0 ? lines / perPlay : 0;
    state.counters["lines"] = lines;
    state.counters["frames"] = frames;
    state.counters["log_errors"] = errors;
}

void SkipPlainLines(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    double perPlay = 0;
    RunSkipBenchmark(state, "Plain", PlainScript(size), EpisodeScript(size).printed, perPlay);
    plainRuns[size].Add(state.iterations(), perPlay);
}

void SkipEpisode(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    double perPlay = 0;
    RunSkipBenchmark(state, "Episode", EpisodeScript(size).text, size, perPlay);
    const double plain = plainRuns[size].Median();
    state.counters["ratio_to_plain"] = plain > 0 ? perPlay / plain : 0;
    state.counters["script_bytes"] = static_cast<double>(EpisodeScript(size).text.size());
}

} // namespace

// The episode's sizes in lines: a brief run plays a small one.
void EpisodeSizes(benchmark::internal::Benchmark* b) {
    if (dwbench::Brief())
        b->Arg(500);
    else
        b->Arg(5000)->Arg(35000);
}

BENCHMARK(SkipPlainLines)->Apply(EpisodeSizes)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(dwbench::Times(3))->ReportAggregatesOnly(true);
BENCHMARK(SkipEpisode)->Apply(EpisodeSizes)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(dwbench::Times(3))->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
