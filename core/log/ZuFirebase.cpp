/*
 * Carries log lines from ZuLogger to the one optional line view, by way of the component's empty
 * Log when the caller is on the main thread and an engine exists. Exceptions the engine logs come
 * in through the handler Init adds, go out to ZuLogger::LogException and return through
 * ForwardException, which adds a line with the active scene's name. The state is shared between
 * threads: stateLock guards the subscriptions and the scene name, viewLock the view.
 */
#include "core/log/ZuFirebase.h"

#include <atomic>
#include <mutex>
#include <thread>

#include "core/app/EngineReset.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"

namespace {

// Static initialisation runs on the thread that starts the program, which is
// the one that runs the frames.
const std::thread::id mainThread = std::this_thread::get_id();

std::mutex stateLock;
pf::LogHandlerId captureHandler = 0;
pf::EventToken sceneToken{};
bool sceneTokenSet = false;
std::string sceneName;
std::mutex viewLock;
ZuFirebase::LineView lineView;
// Whether lineView is set, read without the lock on every line's way in.
std::atomic<bool> lineViewSet{false};

bool OnMainThread() { return std::this_thread::get_id() == mainThread; }

// The capture and the view belong to one engine's run: its static reset
// drops them.
void ResetWithTheEngine() {
    // The static's initialiser runs once, so repeated Init and SetLineView calls register the
    // reset a single time.
    static const bool resets = (dw::OnEngineReset(&ZuFirebase::ResetForTests), true);
    (void)resets;
}

void KeepSceneName(const pf::Scene* scene) {
    std::lock_guard lock(stateLock);
    sceneName = scene ? scene->Name() : std::string();
}

} // namespace

void ZuFirebase::OnCreateSingleton() { pf::DontDestroyOnLoad(gameObject()); }

void ZuFirebase::Init(const std::function<void()>& onInitDone) {
    ResetWithTheEngine();
    if (onInitDone) onInitDone();
    // Must come before stateLock is taken below, because KeepSceneName locks the same
    // non-recursive mutex. It supplies the first name, since the subscription reports only later
    // changes.
    KeepSceneName(pf::SceneManager::GetActiveScene());
    std::lock_guard lock(stateLock);
    if (!sceneTokenSet) {
        sceneToken = pf::SceneManager::ActiveSceneChanged().Add(
            [](pf::Scene*, pf::Scene* now) { KeepSceneName(now); });
        sceneTokenSet = true;
    }
    if (captureHandler == 0) captureHandler = pf::AddLogHandler(&ZuFirebase::CatchUnhandledException);
}

std::string ZuFirebase::CustomKeyLine(const std::string& key, const std::string& value) {
    // The session value carries the player's credentials: never in a line.
    if (key == "Session") return "[ZuFirebase] SetCustomKey - key[" + key + "]";
    return "[ZuFirebase] SetCustomKey - key[" + key + "], value[" + value + "]";
}

void ZuFirebase::SetCustomKey(const std::string& key, const std::string& value) {
    ZuLogger::Log(CustomKeyLine(key, value));
}

void ZuFirebase::SetUserId(const std::string& id) { ZuLogger::Log("[ZuFirebase] SetUserId - id[" + id + "]"); }

void ZuFirebase::Log(std::string_view /*message*/) {}

void ZuFirebase::LogException(const std::exception& /*error*/) {
    SetCustomKey("CurrentActiveScene", ActiveSceneName());
}

std::string ZuFirebase::ActiveSceneName() {
    // The thread is tested first, so other threads do not touch the engine here; they get the kept
    // copy, which is empty until a scene has been kept.
    if (OnMainThread() && pf::Engine::Current()) {
        pf::Scene* active = pf::SceneManager::GetActiveScene();
        KeepSceneName(active);
        return active ? active->Name() : std::string();
    }
    std::lock_guard lock(stateLock);
    return sceneName;
}

void ZuFirebase::CatchUnhandledException(const std::string& log, const std::string& stackTrace, pf::LogType type) {
    if (type != pf::LogType::Exception) return;
    ZuLogger::LogException(pf::Exception(log + "\n" + stackTrace));
}

void ZuFirebase::Keep(std::string_view text, dw::LogLevel level) {
    LineView view;
    {
        // The view is copied under the lock and called after its release, so a view may call
        // SetLineView without deadlock, and a replacement from another thread cannot destroy the
        // function in mid-call.
        std::lock_guard lock(viewLock);
        view = lineView;
    }
    if (view) view(text, level);
}

void ZuFirebase::Forward(std::string_view text, dw::LogLevel level) {
    if (OnMainThread() && pf::Engine::Current())
        if (ZuFirebase* sink = Instance()) sink->Log(text);
    Keep(text, level);
}

void ZuFirebase::ForwardException(const std::exception& error) {
    if (OnMainThread() && pf::Engine::Current()) {
        if (ZuFirebase* sink = Instance()) {
            // This already logs the scene line through SetCustomKey; without the return below it
            // would be logged twice.
            sink->LogException(error);
            return;
        }
    }
    ZuLogger::Log(CustomKeyLine("CurrentActiveScene", ActiveSceneName()));
}

void ZuFirebase::SetLineView(LineView view) {
    ResetWithTheEngine();
    std::lock_guard lock(viewLock);
    lineView = std::move(view);
    // Stored under the lock so that flag and view change together. A caller can still see true
    // just before the view is cleared; Keep's test of its own copy covers that.
    lineViewSet.store(static_cast<bool>(lineView), std::memory_order_release);
}

bool ZuFirebase::ShowsLines(dw::LogLevel /*level*/) { return lineViewSet.load(std::memory_order_acquire); }

void ZuFirebase::SetEngineLogMirror(bool on) {
    if (!on) {
        SetLineView(nullptr);
        return;
    }
    SetLineView([](std::string_view text, dw::LogLevel level) {
        switch (level) {
        case dw::LogLevel::Log: pf::Log(text); break;
        case dw::LogLevel::Warning: pf::LogWarning(text); break;
        case dw::LogLevel::Error: pf::LogError(text); break;
        }
    });
}

void ZuFirebase::ResetForTests() {
    std::lock_guard lock(stateLock);
    // Zero means no handler is subscribed, so a second reset removes nothing and the next Init
    // subscribes again.
    if (captureHandler != 0) pf::RemoveLogHandler(captureHandler);
    captureHandler = 0;
    if (sceneTokenSet) pf::SceneManager::ActiveSceneChanged().Remove(sceneToken);
    sceneTokenSet = false;
    sceneName.clear();
    std::lock_guard viewGuard(viewLock);
    lineView = nullptr;
    lineViewSet.store(false, std::memory_order_release);
}
