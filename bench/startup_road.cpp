// The start-up road: from the start scene's first frame to the lobby against
// the development server on loopback, in-process, on the manual clock (1/60 s
// a frame, no sleeping), so the wall time is what the client and the network
// take and the frames are what a player at 60 frames a second would wait.
//
// Cold: every iteration on an empty data folder (every bundle downloaded).
// Warm: a data folder that one untimed run has filled (the bundle cache
// reused; texts, tables and sign-in asked for again).
//
// Counters, per run: frames (to the lobby's first frame), net_wait_ms (wall
// time with at least one HTTP exchange in flight, overlapping ones counted
// once), own_ms (the rest of the wall time: the client's own work with no
// exchange outstanding), exchanges, reached (1 when the lobby was reached
// within the frame limit; a run that misses it says so in its label).
// Numbers from a sanitizer build say little: compare in a RelWithDebInfo build
// without DW_SANITIZE.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <string>

#include "bench/Brief.h"
#include "app/ClientApp.h"
#include "app/Options.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/lib/HttpTransport.h"
#include "tests/support/DevServer.h"
#include "tests/support/TempDir.h"

namespace {

constexpr long kFrameLimit = 36000; // ten minutes of manual time

dwtest::DevServer& Server() {
    static dwtest::DevServer server;
    return server;
}

struct RoadRun {
    long frames = 0;
    bool reached = false;
    double wallSeconds = 0;
    double netSeconds = 0;
    std::uint64_t exchanges = 0;
    std::string out;
};

long StopFrame(const std::string& out) {
    const auto at = out.find("stopped at frame ");
    return at == std::string::npos ? -1 : std::strtol(out.c_str() + at + 17, nullptr, 10);
}

RoadRun RunRoad(const std::string& dataDir) {
    app::Options options;
    options.server = Server().url("");
    options.dataDir = dataDir;
    options.fast = true;
    options.view = "none";
    options.until = "scene=LobbyScene";
    options.stop = app::ParseUntil(options.until);
    options.frames = kFrameLimit;
    // A fresh install chooses QQ, whose stand-in fails and offers the guest
    // sign-in; every box is answered OK (the download, the real-name notice).
    options.press = {"BTN_QQ"};
    options.answer = "ok";

    pf::Application::Reset();
    pf::SetLogEcho(false);
    pf::Application::SetVersion(DW_BENCH_VERSION);
    pf::HttpActivity::Reset();
    std::ostringstream out;
    const auto started = std::chrono::steady_clock::now();
    app::RunFrames(options, out);
    RoadRun run;
    run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    run.netSeconds = pf::HttpActivity::BusySeconds();
    run.exchanges = pf::HttpActivity::Exchanges();
    run.out = out.str();
    run.frames = StopFrame(run.out);
    run.reached = run.out.find(": until scene=LobbyScene") != std::string::npos;
    return run;
}

void Report(benchmark::State& state, const RoadRun& total, int runs, bool allReached) {
    auto per = [runs](double v) { return benchmark::Counter(v / runs); };
    state.counters["frames"] = per(static_cast<double>(total.frames));
    state.counters["net_wait_ms"] = per(total.netSeconds * 1000);
    state.counters["own_ms"] = per((total.wallSeconds - total.netSeconds) * 1000);
    state.counters["exchanges"] = per(static_cast<double>(total.exchanges));
    state.counters["reached"] = allReached ? 1 : 0;
    if (!allReached) state.SetLabel("the lobby was not reached: " + total.out.substr(0, 300));
}

void Accumulate(RoadRun& total, const RoadRun& run) {
    total.frames += run.frames;
    total.wallSeconds += run.wallSeconds;
    total.netSeconds += run.netSeconds;
    total.exchanges += run.exchanges;
    if (!run.reached && total.out.empty()) total.out = run.out;
}

void StartToLobbyCold(benchmark::State& state) {
    RoadRun total;
    int runs = 0;
    bool allReached = true;
    for (auto _ : state) {
        dwtest::TempDir data;
        const RoadRun run = RunRoad(data.path());
        Accumulate(total, run);
        allReached &= run.reached;
        ++runs;
    }
    Report(state, total, runs, allReached);
}

void StartToLobbyWarm(benchmark::State& state) {
    dwtest::TempDir data;
    const RoadRun filling = RunRoad(data.path());
    if (!filling.reached) {
        state.SkipWithError(("the filling run did not reach the lobby: " + filling.out.substr(0, 300)).c_str());
        return;
    }
    RoadRun total;
    int runs = 0;
    bool allReached = true;
    for (auto _ : state) {
        const RoadRun run = RunRoad(data.path());
        Accumulate(total, run);
        allReached &= run.reached;
        ++runs;
    }
    Report(state, total, runs, allReached);
}

} // namespace

BENCHMARK(StartToLobbyCold)->Unit(benchmark::kMillisecond)->Iterations(dwbench::Times(5))->UseRealTime();
BENCHMARK(StartToLobbyWarm)->Unit(benchmark::kMillisecond)->Iterations(dwbench::Times(5))->UseRealTime();

BENCHMARK_MAIN();
