// The lobby at rest: the whole client run in-process against the development
// server (its sample content) from the start scene to the lobby, the way the
// app's frame loop runs it on the manual clock (1/60 s a frame, the wall clock
// following the frames, paced as scripts/run paces it), then left alone until
// no HTTP exchange has been in flight for a few seconds of frames.
// LobbyIdleFrame is then one frame of that lobby with no input and nothing
// changing; EmptyFrame is one frame of an engine with an empty scene, run
// first in the same program.
//
// Counters: LobbyIdleFrame's "ratio_to_empty" is its time per frame over
// EmptyFrame's in the same run (the median of EmptyFrame's repetitions; 0 when
// EmptyFrame was filtered out), what the lobby's own per-frame work costs in
// empty frames; "objects" is the number of scene objects loaded, so a change
// of the scene shows beside a change of the ratio. Numbers from a sanitizer
// build say little: compare in a RelWithDebInfo build without DW_SANITIZE.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/BoxWatch.h"
#include "bench/BaselineRuns.h"
#include "app/GameScenes.h"
#include "app/Registration.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Finding.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/lib/HttpTransport.h"
#include "platform/lib/WallClock.h"
#include "tests/support/DevServer.h"
#include "tests/support/TempDir.h"

namespace {

constexpr float kLobbyIdleStep = 1.f / 60.f;
constexpr std::int64_t kLobbyIdleTicksPerFrame = 10'000'000 / 60; // DateTime ticks of 100 ns
// Replies take real time, so the way to the lobby is paced as scripts/run
// paces it (no faster than six times real time: the start-up's waits in game
// time would otherwise end before loopback replies arrive) and bounded in
// real time; at rest means three seconds of frames and a second of real time
// without an exchange in flight. The measured frames are not paced.
constexpr double kLobbyIdleRealLimitSeconds = 120;
constexpr double kLobbyIdleStartSpeed = 6;
constexpr long kLobbyIdleQuietFrames = 180;
constexpr double kLobbyIdleQuietSeconds = 1;

// EmptyFrame's runs, for LobbyIdleFrame's ratio.
dwbench::BaselineRuns emptyFrameRuns;

// The client as app::RunFrames sets it up, stepped by the benchmark.
struct LobbyIdleWorld {
    dwtest::DevServer server;
    dwtest::TempDir data;
    std::int64_t wallStart = pf::WallClock::SystemUtcNowTicks();
    pf::ManualWallClock wall{wallStart};
    std::unique_ptr<pf::Engine> engine;
    std::optional<app::BoxWatch> boxes;
    std::string failure;

    void Step() {
        engine->Step(kLobbyIdleStep);
        wall.SetTicks(wallStart + engine->FrameCount() * kLobbyIdleTicksPerFrame);
    }

    bool InLobby() const {
        pf::Scene* active = engine->ActiveScene();
        return active && active->Name() == "LobbyScene";
    }

    bool Start() {
        pf::Application::Reset();
        pf::SetLogEcho(std::getenv("DW_BENCH_LOG") != nullptr);
        pf::Application::SetVersion(DW_BENCH_VERSION);
        pf::Application::SetDataFolder(data.path());
        pf::HttpActivity::Reset();
        pf::Time::Reset();
        pf::Time::UseManualClock();
        engine = std::make_unique<pf::Engine>();
        app::RegistrationOptions registration;
        registration.apiRoot = server.url("");
        app::RegisterGameModules(registration);
        app::RegisterGameScenes();
        pf::SceneManager::LoadScene(0);
        // A fresh install chooses QQ, whose stand-in fails and offers the
        // guest sign-in; every box is answered OK, as scripts/run answers them.
        boxes.emplace(false, "ok", std::vector<std::string>{"BTN_QQ"});
        std::vector<std::string> lines;
        using Clock = std::chrono::steady_clock;
        const auto started = Clock::now();
        long quietFrames = 0;
        auto quietSince = started;
        while (std::chrono::duration<double>(Clock::now() - started).count() < kLobbyIdleRealLimitSeconds) {
            Step();
            const auto due = started + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                                           engine->FrameCount() * kLobbyIdleStep / kLobbyIdleStartSpeed));
            std::this_thread::sleep_until(due);
            boxes->AfterFrame(lines);
            lines.clear();
            if (!InLobby() || pf::HttpActivity::InFlight() > 0) {
                quietFrames = 0;
                quietSince = Clock::now();
                continue;
            }
            if (++quietFrames >= kLobbyIdleQuietFrames &&
                std::chrono::duration<double>(Clock::now() - quietSince).count() >= kLobbyIdleQuietSeconds)
                return true;
        }
        pf::Scene* active = engine->ActiveScene();
        failure = std::string(InLobby() ? "the lobby kept exchanging" : "the lobby was not reached") + " (frame " +
                  std::to_string(engine->FrameCount()) + ", scene " + (active ? active->Name() : "none") + ")";
        return false;
    }

    ~LobbyIdleWorld() {
        if (engine) {
            pf::SceneManager::ClearBuildList();
            engine.reset();
        }
        pf::Time::Reset();
        pf::Application::SetIsPlaying(false);
    }
};

LobbyIdleWorld* lobbyIdleWorld = nullptr;

void EmptyFrame(benchmark::State& state) {
    if (lobbyIdleWorld) {
        state.SkipWithError("the lobby's engine is up: EmptyFrame runs before LobbyIdleFrame");
        return;
    }
    pf::SetLogEcho(false);
    pf::Time::Reset();
    pf::Time::UseManualClock();
    {
        pf::Engine engine;
        engine.Step(kLobbyIdleStep);
        const double perFrame = dwbench::TimedLoop(state, [&engine] { engine.Step(kLobbyIdleStep); });
        emptyFrameRuns.Add(state.iterations(), perFrame);
    }
    pf::Time::Reset();
}
BENCHMARK(EmptyFrame)->Unit(benchmark::kMicrosecond);

void LobbyIdleFrame(benchmark::State& state) {
    if (!lobbyIdleWorld) {
        lobbyIdleWorld = new LobbyIdleWorld();
        lobbyIdleWorld->Start();
    }
    LobbyIdleWorld& world = *lobbyIdleWorld;
    if (!world.failure.empty()) {
        state.SkipWithError(world.failure.c_str());
        return;
    }
    const double perFrame = dwbench::TimedLoop(state, [&world] { world.Step(); });
    const double empty = emptyFrameRuns.Median();
    state.counters["ratio_to_empty"] = empty > 0 ? perFrame / empty : 0;
    std::size_t objects = 0;
    pf::VisitLoadedObjects(true, [&objects](pf::SceneObject*) {
        ++objects;
        return true;
    });
    state.counters["objects"] = static_cast<double>(objects);
}
BENCHMARK(LobbyIdleFrame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete lobbyIdleWorld;
    return 0;
}
