#include "app/ClientApp.h"
#include "app/BoxWatch.h"
#include "app/Registration.h"
#include "expedition/session/scene/ZuPvEScene.h"

#include <chrono>
#include <csignal>
#include <signal.h>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <mutex>
#include <thread>
#include <vector>

#include "core/config/OvikFileHandler.h"
#include "core/config/ZuGameConfig.h"
#include "core/log/ZuFirebase.h"
#include "platform/audio/RuntimeManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/lib/BackgroundWork.h"
#include "platform/lib/Random.h"
#include "platform/engine/HeadlessView.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Time.h"
#include "platform/lib/WallClock.h"
#include "net/api/ApiErrorHandler.h"
#include "net/api/InitApi.h"
#include "net/api/RequestDelegate.h"

namespace app {

namespace {

volatile std::sig_atomic_t stopRequested = 0;

extern "C" void OnStopSignal(int) { stopRequested = 1; }

constexpr double kFastStep = 1.0 / 60.0;
// One frame of real time: the longest a --fast frame waits for the background
// work still out, and the least a paced frame lasts while some is out.
constexpr std::chrono::microseconds kFastWorkWait{16667};
constexpr std::int64_t kTicksPerSecond = 10'000'000; // DateTime ticks of 100 ns
// Longer than the request's own time-out, so the runner reports first.
constexpr double kServerCheckCapSeconds = 30.0;

// Stands in for the start scene until the game brings its own.
class StartSceneDemo : public pf::ScriptBehaviour {
public:
    void Start() override { pf::Log("StartScene: demonstration scene started"); }
};

void PrintView(std::ostream& out, const std::string& title) {
    out << "--- view: " << title << " ---\n" << pf::HeadlessView::Render();
    // What would be heard: the game's sound events playing now.
    for (const std::string& path : pf::audio::RuntimeManager::PlayingEventPaths()) out << "sound " << path << " playing\n";
    out << std::flush;
}

struct ViewPlan {
    enum class When { None, End, Scene, Frame, Every } when = When::End;
    long every = 0;
};

ViewPlan PlanOf(const std::string& view) {
    ViewPlan p;
    if (view == "none") p.when = ViewPlan::When::None;
    else if (view == "scene") p.when = ViewPlan::When::Scene;
    else if (view == "frame") p.when = ViewPlan::When::Frame;
    else if (view.rfind("every:", 0) == 0) {
        p.when = ViewPlan::When::Every;
        p.every = std::strtol(view.c_str() + 6, nullptr, 10);
        if (p.every <= 0) p.every = 1;
    }
    return p;
}

// Restores what the run changed in process-wide state, whatever way it ends.
struct RunScope {
    ~RunScope() {
        // A stop asked before the run (a signal during the server check)
        // counts for this run; once it ended, the next run starts afresh.
        stopRequested = 0;
        pf::SceneManager::ClearBuildList();
        pf::Time::Reset();
        pf::Application::SetIsPlaying(false);
    }
};

void ApplyRunSettings(const Options& options) {
    pf::SetLogEcho(options.logToStderr);
    // Before the registration: the story engine's start-up reads it.
    pf::Application::SetDevelopmentBuild(options.development);
    std::error_code ec;
    std::filesystem::path data = std::filesystem::absolute(options.dataDir, ec);
    pf::Application::SetDataFolder(ec ? options.dataDir : data.lexically_normal().string());
    // --- the read-only data folder ---
    // What the application installs beside its code (the base key bindings)
    // is not the run's data folder: the build names the tree's copy.
#ifdef DW_READONLY_DATA_DIR
    pf::Application::SetStreamingAssetsPath(DW_READONLY_DATA_DIR);
#endif
    // The settings' passphrase is a setting of the installation, not a
    // command-line value: the environment keeps it out of process listings.
    if (const char* passphrase = std::getenv("DW_PREFS_PASSPHRASE"); passphrase && *passphrase)
        ZuGameConfig::SetEncodeKey(passphrase);
    // The same for the encrypted files' password (the table caches).
    if (const char* password = std::getenv("DW_FILES_PASSPHRASE"); password && *password)
        OvikFileHandler::SetFileKey(password);
    // --- the app's input script ---
    // Every draw of the game goes through the engine's one generator, so one
    // seed makes a --fast run repeat.
    if (options.seed) pf::EngineRandom::InitState(*options.seed);
}

// The lines --steps prints, gathered from the game log on whatever thread
// logs them and printed by the frame loop after each frame.
class StepLines {
public:
    static constexpr std::string_view kBegins = "<========================= Execute Step ";
    static constexpr std::string_view kEnds = "<========================= Success Step ";

    void Add(std::string line) {
        std::lock_guard lock(mutex_);
        lines_.push_back(std::move(line));
    }
    // A start-up step's log line as "step NAME begins|ends"; false for any other line.
    bool Take(std::string_view text) {
        if (text.rfind(kBegins, 0) == 0) Add("step " + std::string(text.substr(kBegins.size())) + " begins");
        else if (text.rfind(kEnds, 0) == 0) Add("step " + std::string(text.substr(kEnds.size())) + " ends");
        else return false;
        return true;
    }
    void Print(std::ostream& out, long frame) {
        std::vector<std::string> lines;
        {
            std::lock_guard lock(mutex_);
            lines.swap(lines_);
        }
        for (const auto& line : lines) out << "frame " << frame << ": " << line << "\n";
        if (!lines.empty()) out << std::flush;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

RegistrationOptions RegistrationOf(const Options& options) {
    RegistrationOptions r;
    r.showGameLog = options.logToStderr;
    r.apiRoot = options.server;
    r.contentRoot = options.content;
    r.battleKeys = options.battleKeys;
    return r;
}

std::string MaintenanceText(const InitApi::ServerCheckResult& result) {
    if (result.serverCheck) return "running";
    if (result.beforeServerCheck) return "soon";
    return "no";
}

} // namespace

int CheckServer(const Options& options, std::ostream& out) {
    struct TimeScope {
        TimeScope() { pf::Time::Reset(); }
        ~TimeScope() { pf::Time::Reset(); }
    } timeScope;
    ApplyRunSettings(options);
    // Outlives the engine, whose teardown ends the runner's routine.
    std::optional<std::string> line;
    pf::Engine engine;
    RegisterGameModules(RegistrationOf(options));

    using Result = InitApi::ServerCheckResult;
    const int boxesBefore = ApiErrorHandler::BoxCount();
    RequestDelegate::RequestPtr request;
    try {
        request = InitApi::ServerCheck();
    } catch (const std::exception& e) {
        // An address the option check let through but the URI reader refuses ("http://").
        out << "server check: failed (" << e.what() << ")\n" << std::flush;
        return 1;
    }
    pf::RoutineHandle waiting = RequestDelegate::requestRoutine<Result>(
        std::move(request), [&line](std::optional<RequestDelegateError> error, std::optional<Result> result) {
            if (error) line = "failed (" + error->message + ")";
            else line = "ok (maintenance: " + MaintenanceText(result.value_or(Result{})) + ")";
        });

    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    auto last = started;
    bool interrupted = false;
    while (!line && waiting.IsRunning()) {
        if (stopRequested) {
            interrupted = true;
            break;
        }
        if (std::chrono::duration<double>(Clock::now() - started).count() >= kServerCheckCapSeconds) break;
        const auto now = Clock::now();
        const double dt = engine.FrameCount() == 0 ? kFastStep : std::chrono::duration<double>(now - last).count();
        last = now;
        try {
            engine.Step(static_cast<float>(dt));
        } catch (const std::exception& e) {
            line = std::string("failed (") + e.what() + ")";
            break;
        }
        if (!line && waiting.IsRunning()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    if (interrupted && !line) {
        out << "server check: interrupted\n" << std::flush;
        return 0;
    }
    if (!line) {
        // The runner ended without calling back: the error handler took a
        // server code and showed its box.
        const auto& box = ApiErrorHandler::LastBox();
        if (!waiting.IsRunning() && box && ApiErrorHandler::BoxCount() > boxesBefore)
            line = "failed (server code " + std::to_string(box->code) +
                   (box->message.empty() ? std::string() : ": " + box->message) + ")";
        else
            line = "failed (no answer within " + std::to_string(static_cast<int>(kServerCheckCapSeconds)) + " s)";
    }
    out << "server check: " << *line << "\n" << std::flush;
    return line->rfind("ok", 0) == 0 ? 0 : 1;
}

void RegisterDemoScenes() {
    pf::SceneManager::RegisterScene(0, "StartScene", [](pf::Scene&) {
        pf::SceneObject::CreateWith<StartSceneDemo>("StartDemo");
    });
}

void RequestStop() { stopRequested = 1; }

int RunFrames(const Options& options, std::ostream& out, SceneList scenes) {
    RunScope scope;
    pf::Time::Reset();
    ApplyRunSettings(options);
    const bool manual = ManualClock(options);
    if (manual) pf::Time::UseManualClock();

    const ViewPlan plan = PlanOf(options.view);
    // --fast: the wall clock follows the frames (see ClientApp.h).
    std::optional<pf::ManualWallClock> fastWall;
    const std::int64_t wallStart = pf::WallClock::SystemUtcNowTicks();
    if (manual) fastWall.emplace(wallStart);
    pf::Engine engine;
    pf::EventToken sceneViewToken;
    if (plan.when == ViewPlan::When::Scene)
        sceneViewToken = pf::SceneManager::SceneLoaded().Add([&out, &engine](pf::Scene* scene, pf::LoadSceneMode) {
            PrintView(out, "scene " + scene->Name() + " loaded, frame " + std::to_string(engine.FrameCount()));
        });
    struct Unsubscribe {
        pf::EventToken token;
        ~Unsubscribe() { pf::SceneManager::SceneLoaded().Remove(token); }
    } unsubscribe{sceneViewToken};

    RegisterGameModules(RegistrationOf(options));
    StepLines stepLines;
    // Declared before the line view's reset below, so the view never outlives it.
    std::optional<InputScript> script;
    if (!options.script.empty()) {
        script.emplace(options.script, GameScriptCalls());
    }
    pf::EventToken sceneLineToken;
    const bool lineView = options.steps || script.has_value();
    if (lineView) {
        // Replaces the registration's mirror with one that also keeps the
        // step lines and shows the script the game log.
        const bool mirror = options.logToStderr;
        const bool steps = options.steps;
        InputScript* watcher = script ? &*script : nullptr;
        ZuFirebase::SetLineView([&stepLines, mirror, steps, watcher](std::string_view text, dw::LogLevel level) {
            if (steps) stepLines.Take(text);
            if (watcher) watcher->OnLogLine(text);
            if (!mirror) return;
            switch (level) {
            case dw::LogLevel::Log: pf::Log(text); break;
            case dw::LogLevel::Warning: pf::LogWarning(text); break;
            case dw::LogLevel::Error: pf::LogError(text); break;
            }
        });
        if (steps) {
            sceneLineToken = pf::SceneManager::ActiveSceneChanged().Add([&stepLines](pf::Scene*, pf::Scene* now) {
                if (now) stepLines.Add("scene " + now->Name() + " #" + std::to_string(now->BuildIndex()));
            });
            // What is heard, in the order it was asked, beside the steps.
            pf::audio::RuntimeManager::SetRecording(true);
        }
    }
    struct StepLinesOff {
        bool on;
        pf::EventToken token;
        ~StepLinesOff() {
            if (!on) return;
            pf::SceneManager::ActiveSceneChanged().Remove(token);
            ZuFirebase::SetLineView(nullptr);
            pf::audio::RuntimeManager::SetRecording(false);
        }
    } stepLinesOff{lineView, sceneLineToken};
    // --- the seeded run's scenes ---
    // Each scene, and each expedition battle, starts again from the seed: the
    // draws before it come at frames that the network's replies decide, so a
    // seeded run would not otherwise repeat what follows them.
    struct SeedPerScene {
        pf::EventToken token;
        pf::EventToken battleToken;
        bool on = false;
        ~SeedPerScene() {
            if (!on) return;
            pf::SceneManager::ActiveSceneChanged().Remove(token);
            Duskwarden::PvE::ZuPvEScene::BattleScreenShowing().Remove(battleToken);
        }
    } seedPerScene;
    if (const std::optional<std::uint64_t> seed = options.seed) {
        seedPerScene.token = pf::SceneManager::ActiveSceneChanged().Add(
            [seed](pf::Scene*, pf::Scene* now) {
                if (now) pf::EngineRandom::InitState(*seed);
            });
        seedPerScene.on = true;
        // The battle begins once its banner has shown the battle screen.
        seedPerScene.battleToken = Duskwarden::PvE::ZuPvEScene::BattleScreenShowing().Add(
            [seed] { pf::EngineRandom::InitState(*seed); });
    }
    if (scenes) scenes();
    pf::SceneManager::LoadScene(0);
    BoxWatch boxes(options.steps, options.answer, options.press);

    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    auto lastFrame = started;
    auto nextDeadline = started;
    const int fps = pf::Application::TargetFrameRate() > 0 ? pf::Application::TargetFrameRate() : 60;
    const auto framePeriod = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));

    auto elapsedSeconds = [&]() {
        if (manual) return engine.FrameCount() * kFastStep;
        return std::chrono::duration<double>(Clock::now() - started).count();
    };

    std::string reason;
    int exitCode = 0;
    auto paceOrigin = started;
    for (;;) {
        const auto frameBegan = Clock::now();
        if (options.frames && engine.FrameCount() >= *options.frames) {
            reason = "frames";
            break;
        }
        // The slack keeps 30 manual steps of 1/60 s from falling short of 0.5 s.
        if (options.seconds && elapsedSeconds() + 1e-9 >= *options.seconds) {
            reason = "seconds";
            break;
        }
        if (stopRequested) {
            reason = "signal";
            break;
        }

        double dt = kFastStep;
        if (!manual) {
            const auto now = Clock::now();
            dt = engine.FrameCount() == 0 ? 1.0 / fps : std::chrono::duration<double>(now - lastFrame).count();
            lastFrame = now;
        }
        try {
            engine.Step(static_cast<float>(dt));
        } catch (const std::exception& e) {
            out << "frame " << engine.FrameCount() << " failed: " << e.what() << "\n";
            return 1;
        }

        const long frame = engine.FrameCount();
        if (fastWall) fastWall->SetTicks(wallStart + frame * kTicksPerSecond / 60);
        std::vector<std::string> boxLines;
        for (auto& heard : pf::audio::RuntimeManager::TakeRecords())
            boxLines.push_back("sound " + heard.path + (heard.started ? " starts" : " stops"));
        boxes.AfterFrame(boxLines);
        if (script) script->AfterFrame(boxLines);
        for (auto& line : boxLines) stepLines.Add(std::move(line));
        stepLines.Print(out, frame);
        // A view step's view, unless the frame's own view is printed anyway.
        const bool viewAsked = script && script->TakeViewRequest();
        if (plan.when == ViewPlan::When::Frame || (plan.when == ViewPlan::When::Every && frame % plan.every == 0))
            PrintView(out, "frame " + std::to_string(frame));
        else if (viewAsked)
            PrintView(out, "frame " + std::to_string(frame) + ", script");
        if (pf::Application::IsQuitRequested()) {
            exitCode = pf::Application::ExitCode();
            reason = "quit (exit code " + std::to_string(exitCode) + ")";
            break;
        }
        if (options.stop.kind == StopCondition::Kind::Frame && frame >= options.stop.frame) {
            reason = "until " + options.until;
            break;
        }
        if (options.stop.kind == StopCondition::Kind::Scene) {
            pf::Scene* active = engine.ActiveScene();
            if (active && active->Name() == options.stop.scene) {
                reason = "until " + options.until;
                break;
            }
        }

        if (options.speed > 0) {
            // The frames' game time kept at `speed` times the real time since the start,
            // less the time the frames waited for work on other threads.
            const auto due = paceOrigin + std::chrono::duration_cast<Clock::duration>(
                                              std::chrono::duration<double>(frame * kFastStep / options.speed));
            if (due > Clock::now()) std::this_thread::sleep_until(due);
            // A request waiting for its reply or a socket connecting takes real time that
            // no frame shortens, and its time-outs read the frames' clock: while some is
            // out, a frame lasts at least a frame of real time, so a reply a loaded machine
            // or server slows down meets the watch a phone would give it. The pace then
            // goes on from there, not racing to win the wait back.
            if (pf::BackgroundWork::InFlight() > 0) {
                const auto least = frameBegan + kFastWorkWait;
                const auto now = Clock::now();
                if (least > now)
                    pf::BackgroundWork::WaitIdle(std::chrono::duration_cast<std::chrono::microseconds>(least - now));
                if (const auto late = Clock::now() - due; late > Clock::duration::zero()) paceOrigin += late;
            }
        } else if (manual) {
            // Work on other threads (requests, downloads, file reads) takes real
            // time that no frame shortens: while some is out, the frames keep to
            // real time, so a frame limit covers a loaded machine's slow replies
            // as it would a phone's, where unpaced frames used it up at once.
            pf::BackgroundWork::WaitIdle(kFastWorkWait);
        } else {
            nextDeadline += framePeriod;
            const auto now = Clock::now();
            // After a stall, pace from now rather than racing to catch up.
            if (nextDeadline < now) nextDeadline = now;
            else std::this_thread::sleep_until(nextDeadline);
        }
    }

    if (!pf::Application::IsQuitRequested()) {
        try {
            pf::Application::Quit(0);
        } catch (const std::exception& e) {
            out << "saving on quit failed: " << e.what() << "\n";
        }
    }
    if (script && !script->Done()) out << script->Pending() << "\n";
    out << "stopped at frame " << engine.FrameCount() << ": " << reason << "\n";
    if (plan.when == ViewPlan::When::End) PrintView(out, "end, frame " + std::to_string(engine.FrameCount()));
    out << std::flush;
    return exitCode;
}

int Main(int argc, char** argv, std::ostream& out, std::ostream& err, const char* version) {
    Options options;
    try {
        options = ParseOptions(argc, argv);
    } catch (const std::exception& e) {
        err << "duskwarden: " << e.what() << "\n";
        return 2;
    }
    if (options.help) {
        out << UsageText("duskwarden");
        return 0;
    }
    out << "Duskwarden " << version << "\n";
    if (options.version) return 0;
    // From here on an interrupt is a clean stop, even during the server check.
    struct sigaction stop = {};
    stop.sa_handler = OnStopSignal;
    sigemptyset(&stop.sa_mask);
    struct sigaction oldInt = {}, oldTerm = {};
    sigaction(SIGINT, &stop, &oldInt);
    sigaction(SIGTERM, &stop, &oldTerm);
    struct Restore {
        struct sigaction i, t;
        ~Restore() {
            sigaction(SIGINT, &i, nullptr);
            sigaction(SIGTERM, &t, nullptr);
        }
    } restore{oldInt, oldTerm};
    out << "options: " << Describe(options) << "\n" << std::flush;

    // The version first: the registration makes the "User-Agent" header of it.
    pf::Application::SetVersion(version);
    pf::Application::SetCommandLineArgs(argc, argv);
    if (options.serverCheck && CheckServer(options, out) != 0) return 1;
    return RunFrames(options, out);
}

} // namespace app
