#pragma once
// The frame loop and the owner of the scene tree.
//
// One Engine exists at a time (Engine::Current()); constructing a second
// while one lives is InvalidOperationException. While it lives its
// main-thread queue is the task queue (SetTaskQueue) and the asset loader
// is attached to its frames; the destructor detaches both and drops pending
// real-time timers. Scene objects are created in the current engine's
// active scene. The app constructs one for the run;
// tests construct one per test and let the destructor clear everything.
//
// Step(dt) runs one main-thread frame in this order:
//    1. clocks (Time::BeginFrame), input (Input::BeginFrame), real-time
//       timers (RealTimeTimers::Pump: Delay, CancelAfter), main-thread queue
//       drained once (task continuations), then the Input hooks, the first
//       of which finishes asynchronous resource and bundle loads
//       (AssetLoader::Pump);
//    2. pending Starts (components enabled since the last start pass, in the
//       order they were first enabled; components enabled by a Start run
//       theirs in the same pass);
//    3. fixed passes, 0..n from accumulated scaled time (Time decides how
//       many): FixedUpdate, fixed-step waits, then the FixedStep hooks
//       (2D physics and triggers);
//    4. Update;
//    5. routines (the scheduler's update phase, then Routines hooks);
//    6. LateUpdate;
//    7. canvas layout hooks;
//    8. render hooks (cameras, post passes, captures);
//    9. immediate-mode GUI: OnGUI, then the Gui hooks;
//   10. end-of-frame waits, then the EndOfFrame hooks;
//   11. deferred destruction (Destroy calls due by now);
//   12. scene-load completion hooks.
// FixedUpdate, Update, LateUpdate and OnGUI each walk, in the order they
// were created, the behaviours whose class overrides that call (see
// Component.h for how that is known); behaviours created during a pass
// wait for their Start.
//
// Application pause, focus and quit (Application.h's events, or the Send
// calls below) reach every awoken behaviour whose object is active in the
// hierarchy, enabled or not, in creation order. Quit only delivers: tearing
// down is the destructor's (or ResetForTests') job.
//
// Dying behaviours (Destroy called, pass pending) get no Update, LateUpdate,
// FixedUpdate, OnGUI or Start; they still get OnDisable and OnDestroy.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/lib/Event.h"
#include "platform/lib/MainThreadQueue.h"

namespace pf {

class SceneObject;
class Behaviour;
class RoutineScheduler;

enum class FramePhase {
    Input,        // after input, clocks and the main-thread queue
    FixedStep,    // once per fixed pass, after FixedUpdate
    Routines,     // after Update
    CanvasLayout, // after LateUpdate
    Render,
    Gui,          // after OnGUI
    EndOfFrame,
    SceneLoad,    // after deferred destruction
};

// A loaded scene: a named list of root objects.
class Scene {
public:
    const std::string& Name() const { return name_; }
    int BuildIndex() const { return buildIndex_; }
    // A per-run number, never reused.
    int Handle() const { return handle_; }
    bool IsLoaded() const { return loaded_; }
    bool IsPersistent() const { return persistent_; }
    int RootCount() const;
    // Live (not dying) roots in order.
    std::vector<SceneObject*> GetRootGameObjects() const;

private:
    friend class Engine;
    friend class SceneObject;
    std::string name_;
    int buildIndex_ = -1;
    int handle_ = 0;
    bool loaded_ = true;
    bool persistent_ = false;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();
    // The current engine, or InvalidOperationException.
    static Engine& Require();

    // Runs one frame of `deltaSeconds` real time (see the order above).
    // Marks the application playing on the first call.
    void Step(float deltaSeconds);
    // Frames run so far by this engine.
    int FrameCount() const { return frameCount_; }
    bool InStep() const { return inStep_; }

    // --- scenes ---
    Scene* ActiveScene() const { return activeScene_; }
    void SetActiveScene(Scene* scene);
    // A new empty loaded scene; it becomes active when none is.
    Scene* CreateScene(std::string name, int buildIndex = -1);
    // Destroys the scene's roots at once (disable and destroy calls run) and
    // forgets the scene. The persistent scene cannot be unloaded.
    void UnloadScene(Scene* scene);
    // Loaded scenes, the persistent one last.
    std::vector<Scene*> LoadedScenes() const;
    // The scene of objects kept across scene loads.
    Scene* PersistentScene() const { return persistent_; }
    // Moves a root (or the root above `object`) into the persistent scene.
    void DontDestroyOnLoad(Object* object);

    // --- hooks ---
    using HookId = std::uint64_t;
    // Hooks of one phase run in the order added. Removing during the phase
    // takes effect at once (a removed hook not yet run is skipped).
    HookId AddPhaseHook(FramePhase phase, std::function<void()> hook);
    void RemovePhaseHook(HookId id);

    // Static-reset hooks (singletons, static instances) run by ResetForTests
    // after everything was destroyed. Process-wide, kept across engines.
    static void AddStaticResetHook(std::function<void()> hook);
    // Destroys every object of every scene (quit not sent; disable and
    // destroy calls run), stops routines, delayed calls and real-time
    // timers, clears pending destroys and the frame counter, makes fresh
    // default scenes, runs the static-reset hooks, and resets Time, Input
    // and Application values.
    // The main-thread queue is left alone: work in it belongs to its posters.
    // The destructor does the same teardown and static-reset hooks.
    void ResetForTests();

    MainThreadQueue& MainThread() { return mainThread_; }
    // Routines and delayed calls of this engine (Routine.h, DelayedCalls.h).
    RoutineScheduler& Routines() { return *routines_; }

    // --- application notifications (also reached through Application.h) ---
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    // --- for the object model ---
    // Marks the target dying (unless delayed) and destroys it in the
    // deferred-destruction phase once `delaySeconds` of scaled time passed.
    void ScheduleDestroy(Object* object, float delaySeconds);
    // Lifecycle calls and engine walks on the stack; memory of destroyed
    // objects is released once this falls back to 0.
    int CallDepth() const { return callDepth_; }
    // Frees the object now, or when the call depth falls back to 0.
    void Bury(std::unique_ptr<Object> object);
    // Behaviours the engine ticks (created, not yet destroyed).
    std::size_t BehaviourCount() const;

private:
    friend class SceneObject;
    friend class Behaviour;
    friend class Component;
    struct Impl;

    // Holds the call depth up for a scope: nothing buried inside it is
    // freed before the scope ends.
    class CallScope {
    public:
        explicit CallScope(Engine* engine) : engine_(engine) {
            if (engine_) ++engine_->callDepth_;
        }
        ~CallScope() {
            if (engine_) engine_->LeaveCall();
        }
        CallScope(const CallScope&) = delete;
        CallScope& operator=(const CallScope&) = delete;

    private:
        Engine* engine_;
    };

    // Runs one lifecycle call; an exception is logged with the component's
    // type and the call's name, and goes no further.
    template <class F>
    void Guarded(Object& who, const char* what, F&& call) {
        CallScope scope(this);
        try {
            call();
        } catch (...) {
            ReportFault(who, what, std::current_exception());
        }
    }
    void ReportFault(Object& who, const char* what, std::exception_ptr fault);

    void RegisterBehaviour(Behaviour* behaviour);
    void UnregisterBehaviour(Behaviour* behaviour);
    // Awake (first time) then OnEnable, as far as the state allows.
    void ActivateBehaviour(Behaviour* behaviour);
    void DeactivateBehaviour(Behaviour* behaviour);
    // After a change of the started or enabled state: the walks' marks.
    void SyncWalkReady(Behaviour* behaviour);
    void CallOnDestroy(Behaviour* behaviour);
    void LeaveCall();
    void RunStarts();
    // Walks the behaviours of one TickPhase (Component.h).
    template <class Fn>
    void Walk(std::uint8_t phase, const char* what, Fn&& fn);
    void RunHooks(FramePhase phase);
    void RunDestroyPass();
    void ReleaseGraveyard();
    void DestroyAllScenes();
    void CreateDefaultScenes();
    void CompactBehaviours();

    std::unique_ptr<Impl> impl_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::vector<std::unique_ptr<Scene>> retiredScenes_;
    std::vector<std::unique_ptr<Object>> graveyard_;
    Scene* activeScene_ = nullptr;
    Scene* persistent_ = nullptr;
    MainThreadQueue mainThread_;
    int frameCount_ = 0;
    int callDepth_ = 0;
    int nextSceneHandle_ = 1;
    bool inStep_ = false;
};

// The same as Engine::Require().DontDestroyOnLoad(object).
void DontDestroyOnLoad(Object* object);

} // namespace pf
