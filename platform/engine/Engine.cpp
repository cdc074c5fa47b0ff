#include "platform/engine/Engine.h"
#include "platform/engine/EngineTypes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/engine/Application.h"
#include "platform/engine/Cancellation.h"
#include "platform/engine/Component.h"
#include "platform/engine/DelayedCalls.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Task.h"
#include "platform/engine/Time.h"
#include "platform/engine/WorkerTask.h"
#include "platform/lib/Exceptions.h"

namespace pf {

namespace {

Engine* current = nullptr;

std::vector<std::function<void()>>& StaticResetHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

// A failing phase or reset hook must not end the frame or the teardown:
// its std::exception is logged with `where` as the stack and work goes on.
template <class Fn>
void LogFailure(const char* where, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        LogException(e, where);
    }
}

void RunStaticResetHooks() {
    for (auto& hook : StaticResetHooks()) LogFailure("static reset hook", hook);
}

// Delayed scaled-time destroys compare against sums of frame deltas.
constexpr double kDueSlack = 1e-6;
// Destroy calls that keep scheduling more destroys (or scene teardowns that
// keep creating objects) stop after this many rounds in one pass.
constexpr int kMaxRounds = 16;

std::string PathOf(const SceneObject* o) {
    std::string path = o ? o->Name() : std::string("?");
    for (const SceneObject* p = o ? o->Parent() : nullptr; p; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

} // namespace

struct Engine::Impl {
    struct Hook {
        HookId id;
        FramePhase phase;
        std::function<void()> fn;
        bool removed = false;
    };
    struct PendingDestroy {
        Ref<Object> target;
        double due;
    };

    // Every registered behaviour, and per tick phase those whose class
    // overrides that call; each in creation order, with a null hole where
    // one was unregistered until CompactBehaviours closes the holes.
    std::vector<Behaviour*> behaviours;
    std::array<std::vector<Behaviour*>, kTickPhaseCount> phaseLists;
    // Beside each phase list, per slot: 1 while that behaviour has started
    // and is enabled. A walk reads these bytes in a row and touches only the
    // behaviours it calls, so the disabled ones of screens out of sight cost
    // no cache miss each frame.
    std::array<std::vector<std::uint8_t>, kTickPhaseCount> phaseReady;
    std::size_t liveBehaviours = 0;
    bool behavioursHaveHoles = false;
    int walkDepth = 0;
    std::vector<Ref<Behaviour>> pendingStarts;
    // Whether the queue may hold what a start pass would act on: set by an
    // enable (an entry to start) and by a destroy (an entry to drop, or one
    // whose removal is refused and that may then start), cleared as a pass
    // begins. The entries a pass keeps wait for one of those, so a frame in
    // which neither happened skips the pass.
    bool startsMayRun = false;
    std::vector<PendingDestroy> destroys;
    std::vector<Hook> hooks;
    HookId nextHook = 1;
    int hookWalkDepth = 0;
    EventToken pauseToken, focusToken, quitToken;
};

// --- Scene ---

int Scene::RootCount() const { return static_cast<int>(GetRootGameObjects().size()); }

std::vector<SceneObject*> Scene::GetRootGameObjects() const {
    std::vector<SceneObject*> out;
    out.reserve(roots_.size());
    for (const auto& r : roots_)
        if (!r->IsDying()) out.push_back(r.get());
    return out;
}

// --- construction ---

namespace {

// Large blocks (a table's reply, the parser's index of it) go back to the
// system when they are freed. glibc maps a block of its own only above a
// threshold that starts at 128 KiB and rises to each mapped block freed, up to
// 32 MiB: after the first large reply, blocks of tens of megabytes would come
// from the heap and stay resident for the rest of the run.
void KeepLargeBlocksMapped() {
#if defined(__GLIBC__)
    static const bool once = [] { return mallopt(M_MMAP_THRESHOLD, 1 << 20) == 1; }();
    (void)once;
#endif
}

} // namespace

Engine::Engine() : impl_(std::make_unique<Impl>()) {
    if (current) throw InvalidOperationException("An Engine already exists; destroy it before making another");
    current = this;
    KeepLargeBlocksMapped();
    RegisterEngineTypes();
    routines_ = std::make_unique<RoutineScheduler>();
    routines_->SetLogSink([](bool isException, const std::string& text) {
        if (isException) Log(LogType::Exception, text);
        else LogError(text);
    });
    routines_->Delayed().SetCaller([](RoutineHost& host, std::string_view name) {
        auto* component = dynamic_cast<Component*>(host.HostObject());
        return component && CallNamedMethod(*component, name);
    });
    routines_->Delayed().SetLogSink([](bool isException, const std::string& text) {
        if (isException) Log(LogType::Exception, text);
        else LogError(text);
    });
    CreateDefaultScenes();
    // Task continuations run in this engine's queue drain; asynchronous
    // resource and bundle loads finish in its input phase. Both belong to
    // the engine so no app or test has to remember them.
    SetTaskQueue(&mainThread_);
    AssetLoader::Attach(*this);
    impl_->pauseToken = Application::PauseChanged().Add([this](bool paused) { SendApplicationPause(paused); });
    impl_->focusToken = Application::FocusChanged().Add([this](bool focused) { SendApplicationFocus(focused); });
    impl_->quitToken = Application::Quitting().Add([this] { SendApplicationQuit(); });
}

Engine::~Engine() {
    // A worker still running completes into this engine's queue.
    WorkerThreads::WaitIdle();
    Application::PauseChanged().Remove(impl_->pauseToken);
    Application::FocusChanged().Remove(impl_->focusToken);
    Application::Quitting().Remove(impl_->quitToken);
    {
        CallScope scope(this);
        routines_->StopEverything();
        routines_->Delayed().CancelEverything();
        DestroyAllScenes();
        impl_->destroys.clear();
        impl_->pendingStarts.clear();
    }
    ReleaseGraveyard();
    // Singletons must not keep pointers into a tree that is gone.
    RunStaticResetHooks();
    Application::SetIsPlaying(false);
    // Timers and continuations of this engine's tasks must not fire into
    // the next engine's frames.
    RealTimeTimers::Reset();
    if (TaskQueue() == &mainThread_) SetTaskQueue(nullptr);
    routines_.reset();
    scenes_.clear();
    retiredScenes_.clear();
    current = nullptr;
}

Engine* Engine::Current() { return current; }

Engine& Engine::Require() {
    if (!current) throw InvalidOperationException("No Engine exists: construct one before making scene objects");
    return *current;
}

void Engine::CreateDefaultScenes() {
    auto scene = std::make_unique<Scene>();
    scene->name_ = "Scene";
    scene->buildIndex_ = 0;
    scene->handle_ = nextSceneHandle_++;
    activeScene_ = scene.get();
    scenes_.push_back(std::move(scene));
    auto keep = std::make_unique<Scene>();
    keep->name_ = "DontDestroyOnLoad";
    keep->buildIndex_ = -1;
    keep->handle_ = nextSceneHandle_++;
    keep->persistent_ = true;
    persistent_ = keep.get();
    scenes_.push_back(std::move(keep));
}

// --- the frame ---

void Engine::Step(float deltaSeconds) {
    if (inStep_) throw InvalidOperationException("Engine::Step called from inside a frame");
    if (!std::isfinite(deltaSeconds) || deltaSeconds < 0)
        throw ArgumentException("Engine::Step: the frame delta must be finite and not negative, not " +
                                std::to_string(deltaSeconds));
    inStep_ = true;
    struct StepEnd {
        Engine* e;
        ~StepEnd() { e->inStep_ = false; }
    } stepEnd{this};
    {
        CallScope scope(this);
        if (!Application::IsPlaying()) Application::SetIsPlaying(true);
        ++frameCount_;
        Time::BeginFrame(deltaSeconds);
        Input::BeginFrame();
        // Before the drain, so a delay that ends now resumes its task in
        // this frame's drain.
        RealTimeTimers::Pump();
        mainThread_.Drain();
        RunHooks(FramePhase::Input);

        RunStarts();

        while (Time::BeginFixedPass()) {
            Walk(kTickFixedUpdate, "FixedUpdate", [](Behaviour* b) { b->FixedUpdate(); });
            LogFailure("routines (fixed step)", [this] { routines_->RunFixedPhase(); });
            RunHooks(FramePhase::FixedStep);
            Time::EndFixedPass();
        }

        Walk(kTickUpdate, "Update", [](Behaviour* b) { b->Update(); });
        LogFailure("routines", [this] { routines_->RunUpdatePhase(); });
        RunHooks(FramePhase::Routines);
        Walk(kTickLateUpdate, "LateUpdate", [](Behaviour* b) { b->LateUpdate(); });
        RunHooks(FramePhase::CanvasLayout);
        RunHooks(FramePhase::Render);
        Walk(kTickOnGUI, "OnGUI", [](Behaviour* b) { b->OnGUI(); });
        RunHooks(FramePhase::Gui);
        LogFailure("routines (end of frame)", [this] { routines_->RunEndOfFramePhase(); });
        RunHooks(FramePhase::EndOfFrame);
        RunDestroyPass();
        RunHooks(FramePhase::SceneLoad);
    }
    CompactBehaviours();
}

void Engine::RunStarts() {
    if (!impl_->startsMayRun) return;
    impl_->startsMayRun = false;
    auto& queue = impl_->pendingStarts;
    // Index walk: Starts that enable other components append to the queue,
    // and those run in this same pass. What must wait (disabled before its
    // Start) moves down in place, keeping its order: a scene with many such
    // components copies no references and allocates nothing per frame.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Behaviour* b = queue[i].Get();
        if (!b || b->started_) continue;
        if (!b->enableCalled_ || b->IsDying() || !b->gameObject() || b->gameObject()->IsDying()) {
            if (b->IsDying())
                b->startQueued_ = false;
            else if (kept++ != i)
                queue[kept - 1] = std::move(queue[i]);
            continue;
        }
        b->started_ = true;
        b->startQueued_ = false;
        SyncWalkReady(b);
        Guarded(*b, "Start", [b] { b->Start(); });
    }
    queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(kept), queue.end());
}

template <class Fn>
void Engine::Walk(std::uint8_t phase, const char* what, Fn&& fn) {
    ++impl_->walkDepth;
    // One scope for the whole walk in place of one per call: nothing a call
    // destroys is freed before the walk ends either way.
    CallScope scope(this);
    // Only the behaviours whose class overrides this call; the checks below
    // are the same for every phase. The owner need not be read: a behaviour
    // starts only while its object lives, and an object that starts dying
    // marks every behaviour it holds dying too (one cache miss fewer a call).
    auto& list = impl_->phaseLists[std::countr_zero(unsigned{phase})];
    auto& ready = impl_->phaseReady[std::countr_zero(unsigned{phase})];
    // Components created during the walk have not started, so the walk
    // stops at the size it began with. Indexing (not a pointer) because
    // creation may grow the list under us.
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (!ready[i]) continue;
        Behaviour* b = list[i];
        if (!b || !b->started_ || !b->enableCalled_ || b->Life()->dying || !b->gameObject()) continue;
        try {
            fn(b);
        } catch (...) {
            ReportFault(*b, what, std::current_exception());
        }
    }
    --impl_->walkDepth;
}

void Engine::RunHooks(FramePhase phase) {
    ++impl_->hookWalkDepth;
    const std::size_t n = impl_->hooks.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Copy: a hook may add hooks (reallocating the list) while it runs.
        if (impl_->hooks[i].removed || impl_->hooks[i].phase != phase) continue;
        std::function<void()> fn = impl_->hooks[i].fn;
        try {
            fn();
        } catch (...) {
            LogException(std::current_exception(), "frame hook");
        }
    }
    if (--impl_->hookWalkDepth == 0)
        std::erase_if(impl_->hooks, [](const Impl::Hook& h) { return h.removed; });
}

Engine::HookId Engine::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    if (!hook) throw ArgumentNullException("Engine::AddPhaseHook: the hook is empty");
    HookId id = impl_->nextHook++;
    impl_->hooks.push_back({id, phase, std::move(hook)});
    return id;
}

void Engine::RemovePhaseHook(HookId id) {
    for (auto& h : impl_->hooks)
        if (h.id == id) h.removed = true;
    if (impl_->hookWalkDepth == 0)
        std::erase_if(impl_->hooks, [](const Impl::Hook& h) { return h.removed; });
}

void Engine::AddStaticResetHook(std::function<void()> hook) {
    if (!hook) throw ArgumentNullException("Engine::AddStaticResetHook: the hook is empty");
    StaticResetHooks().push_back(std::move(hook));
}

// --- behaviours ---

void Engine::RegisterBehaviour(Behaviour* b) {
    if (b->engineSlot_ >= 0) return; // already listed
    const Behaviour& self = *b;
    const std::uint8_t phases = detail::TickPhasesFor(typeid(self));
    b->engineSlot_ = static_cast<int>(impl_->behaviours.size());
    impl_->behaviours.push_back(b);
    for (int i = 0; i < kTickPhaseCount; ++i) {
        if (!(phases & (1u << i))) continue;
        b->phaseSlots_[i] = static_cast<int>(impl_->phaseLists[i].size());
        impl_->phaseLists[i].push_back(b);
        impl_->phaseReady[i].push_back(b->started_ && b->enableCalled_);
    }
    ++impl_->liveBehaviours;
}

void Engine::UnregisterBehaviour(Behaviour* b) {
    const int slot = b->engineSlot_;
    if (slot < 0 || static_cast<std::size_t>(slot) >= impl_->behaviours.size() || impl_->behaviours[slot] != b) return;
    impl_->behaviours[slot] = nullptr;
    b->engineSlot_ = -1;
    for (int i = 0; i < kTickPhaseCount; ++i) {
        const int at = b->phaseSlots_[i];
        if (at >= 0 && static_cast<std::size_t>(at) < impl_->phaseLists[i].size() && impl_->phaseLists[i][at] == b) {
            impl_->phaseLists[i][at] = nullptr;
            impl_->phaseReady[i][at] = 0;
        }
        b->phaseSlots_[i] = -1;
    }
    --impl_->liveBehaviours;
    impl_->behavioursHaveHoles = true;
}

std::size_t Engine::BehaviourCount() const { return impl_->liveBehaviours; }

void Engine::CompactBehaviours() {
    if (!impl_->behavioursHaveHoles || impl_->walkDepth > 0) return;
    // Each list keeps its order; only the holes go.
    auto compact = [](std::vector<Behaviour*>& list, auto&& slotOf) {
        std::size_t out = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!list[i]) continue;
            slotOf(list[i]) = static_cast<int>(out);
            list[out++] = list[i];
        }
        list.resize(out);
    };
    compact(impl_->behaviours, [](Behaviour* b) -> int& { return b->engineSlot_; });
    for (int i = 0; i < kTickPhaseCount; ++i) {
        compact(impl_->phaseLists[i], [i](Behaviour* b) -> int& { return b->phaseSlots_[i]; });
        auto& ready = impl_->phaseReady[i];
        ready.resize(impl_->phaseLists[i].size());
        for (std::size_t j = 0; j < ready.size(); ++j)
            ready[j] = impl_->phaseLists[i][j]->started_ && impl_->phaseLists[i][j]->enableCalled_;
    }
    impl_->behavioursHaveHoles = false;
}

void Engine::SyncWalkReady(Behaviour* b) {
    const bool now = b->started_ && b->enableCalled_;
    for (int i = 0; i < kTickPhaseCount; ++i) {
        const int at = b->phaseSlots_[i];
        if (at >= 0 && static_cast<std::size_t>(at) < impl_->phaseLists[i].size() && impl_->phaseLists[i][at] == b)
            impl_->phaseReady[i][at] = now;
    }
}

void Engine::ActivateBehaviour(Behaviour* b) {
    auto life = b->Life();
    if (life->destroyed) return;
    if (!b->awoken_) {
        b->awoken_ = true;
        Guarded(*b, "Awake", [b] { b->Awake(); });
        // A component that removed itself (or its object) in Awake gets no
        // enable: the usual "second singleton" exit.
        if (life->dying || life->destroyed) return;
    }
    SceneObject* o = b->gameObject();
    if (!b->enabled_ || b->enableCalled_ || !o || !o->ActiveInHierarchy() || o->IsDying()) return;
    b->enableCalled_ = true;
    SyncWalkReady(b);
    impl_->startsMayRun = true;
    if (!b->started_ && !b->startQueued_) {
        b->startQueued_ = true;
        impl_->pendingStarts.emplace_back(b);
    }
    Guarded(*b, "OnEnable", [b] { b->OnEnable(); });
}

void Engine::DeactivateBehaviour(Behaviour* b) {
    if (!b->enableCalled_) return;
    b->enableCalled_ = false;
    SyncWalkReady(b);
    Guarded(*b, "OnDisable", [b] { b->OnDisable(); });
}

void Engine::CallOnDestroy(Behaviour* b) {
    if (!b->awoken_ || b->destroyCalled_) return;
    b->destroyCalled_ = true;
    Guarded(*b, "OnDestroy", [b] { b->OnDestroy(); });
}

void Engine::ReportFault(Object& who, const char* what, std::exception_ptr fault) {
    std::string stack = who.TypeName() + "." + what + "()";
    if (auto* c = dynamic_cast<Component*>(&who); c && c->gameObject()) stack += " on '" + PathOf(c->gameObject()) + "'";
    LogException(fault, stack);
}

// --- destruction ---

void Engine::LeaveCall() {
    if (--callDepth_ == 0 && !graveyard_.empty()) ReleaseGraveyard();
}

void Engine::Bury(std::unique_ptr<Object> object) {
    if (!object) return;
    if (callDepth_ > 0) graveyard_.push_back(std::move(object));
    // else it is freed here, as nothing can be using it
}

void Engine::ReleaseGraveyard() {
    // Destructors run no user code, but may bury nothing further; loop anyway
    // in case a destructor releases something that buries.
    while (!graveyard_.empty()) {
        auto dead = std::move(graveyard_);
        graveyard_.clear();
        ++callDepth_;
        dead.clear();
        --callDepth_;
    }
}

void Engine::ScheduleDestroy(Object* object, float delaySeconds) {
    if (!object || object->IsDestroyed()) return;
    if (auto* c = dynamic_cast<Component*>(object); c && c->IsTransform()) {
        LogError("Can't destroy the Transform component of '" + c->Name() + "'. Destroy the object instead.");
        return;
    }
    const double delay = (delaySeconds > 0 && std::isfinite(delaySeconds)) ? delaySeconds : 0.0;
    impl_->startsMayRun = true;
    if (delay == 0) {
        if (auto* o = dynamic_cast<SceneObject*>(object)) o->MarkSubtreeDying();
        else object->Life()->dying = true;
    }
    impl_->destroys.push_back({Ref<Object>(object), Time::TimeAsDouble() + delay});
}

void Engine::RunDestroyPass() {
    for (int round = 0; round < kMaxRounds && !impl_->destroys.empty(); ++round) {
        const double now = Time::TimeAsDouble();
        std::vector<Impl::PendingDestroy> due, later;
        for (auto& d : impl_->destroys) {
            if (!d.target) continue;
            (d.due <= now + kDueSlack ? due : later).push_back(std::move(d));
        }
        impl_->destroys = std::move(later);
        if (due.empty()) break;
        for (auto& d : due)
            if (Object* o = d.target.Get()) DestroyImmediate(o);
    }
}

void Engine::DestroyAllScenes() {
    for (int round = 0; round < kMaxRounds; ++round) {
        std::vector<Ref<SceneObject>> roots;
        for (auto& scene : scenes_)
            for (auto& r : scene->roots_) roots.emplace_back(r.get());
        if (roots.empty()) break;
        for (auto& r : roots)
            if (SceneObject* o = r.Get()) DestroyImmediate(o);
    }
    // Whatever calls kept re-creating goes without calls.
    for (auto& scene : scenes_) {
        for (auto& r : scene->roots_) r->MarkSubtreeDestroyed(this);
        for (auto& r : scene->roots_) Bury(std::move(r));
        scene->roots_.clear();
    }
}

void Engine::ResetForTests() {
    if (inStep_) throw InvalidOperationException("Engine::ResetForTests called from inside a frame");
    {
        CallScope scope(this);
        routines_->StopEverything();
        routines_->Delayed().CancelEverything();
        DestroyAllScenes();
        impl_->destroys.clear();
        impl_->pendingStarts.clear();
        for (auto& scene : scenes_) {
            scene->loaded_ = false;
            retiredScenes_.push_back(std::move(scene));
        }
        scenes_.clear();
        CreateDefaultScenes();
    }
    ReleaseGraveyard();
    CompactBehaviours();
    frameCount_ = 0;
    RunStaticResetHooks();
    RealTimeTimers::Reset();
    Time::Reset();
    Input::Reset();
    Application::Reset();
    Application::SetIsPlaying(false);
}

// --- scenes ---

void Engine::SetActiveScene(Scene* scene) {
    if (!scene || !scene->loaded_ || scene->persistent_)
        throw ArgumentException("SetActiveScene: the scene must be a loaded, non-persistent scene");
    activeScene_ = scene;
}

Scene* Engine::CreateScene(std::string name, int buildIndex) {
    auto scene = std::make_unique<Scene>();
    scene->name_ = std::move(name);
    scene->buildIndex_ = buildIndex;
    scene->handle_ = nextSceneHandle_++;
    Scene* raw = scene.get();
    // Before the persistent scene, which stays last.
    scenes_.insert(scenes_.end() - 1, std::move(scene));
    if (!activeScene_) activeScene_ = raw;
    return raw;
}

void Engine::UnloadScene(Scene* scene) {
    if (!scene || !scene->loaded_) return;
    if (scene->persistent_) throw InvalidOperationException("The persistent scene cannot be unloaded");
    std::size_t others = 0;
    for (auto& s : scenes_)
        if (!s->persistent_ && s.get() != scene) ++others;
    if (others == 0) throw InvalidOperationException("Unloading the last loaded scene is not supported");
    if (activeScene_ == scene)
        for (auto& s : scenes_)
            if (!s->persistent_ && s.get() != scene) {
                activeScene_ = s.get();
                break;
            }
    {
        CallScope scope(this);
        for (int round = 0; round < kMaxRounds && !scene->roots_.empty(); ++round) {
            std::vector<Ref<SceneObject>> roots;
            for (auto& r : scene->roots_) roots.emplace_back(r.get());
            for (auto& r : roots)
                if (SceneObject* o = r.Get()) DestroyImmediate(o);
        }
        for (auto& r : scene->roots_) {
            r->MarkSubtreeDestroyed(this);
            Bury(std::move(r));
        }
        scene->roots_.clear();
        scene->loaded_ = false;
        auto it = std::find_if(scenes_.begin(), scenes_.end(), [scene](const auto& s) { return s.get() == scene; });
        retiredScenes_.push_back(std::move(*it));
        scenes_.erase(it);
    }
}

std::vector<Scene*> Engine::LoadedScenes() const {
    std::vector<Scene*> out;
    for (const auto& s : scenes_) out.push_back(s.get());
    return out;
}

void Engine::DontDestroyOnLoad(Object* object) {
    if (!object || object->IsDestroyed()) return;
    SceneObject* o = dynamic_cast<SceneObject*>(object);
    if (!o)
        if (auto* c = dynamic_cast<Component*>(object)) o = c->gameObject();
    if (!o) return; // assets need nothing
    if (o->Parent()) {
        LogWarning("DontDestroyOnLoad only works for root objects; keeping the root of '" + o->Name() + "'");
        o = o->RootObject();
    }
    if (o->scene_ == persistent_) return;
    auto& from = o->scene_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [o](const auto& p) { return p.get() == o; });
    if (it == from.end()) return;
    std::unique_ptr<SceneObject> moved = std::move(*it);
    from.erase(it);
    o->scene_ = persistent_;
    persistent_->roots_.push_back(std::move(moved));
}

void DontDestroyOnLoad(Object* object) { Engine::Require().DontDestroyOnLoad(object); }

// --- application notifications ---

namespace {
template <class Fn>
void ForActive(std::vector<Behaviour*>& list, Fn&& fn) {
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = list[i];
        if (!b || !b->IsAwake() || b->IsDying() || !b->gameObject() || !b->gameObject()->ActiveInHierarchy()) continue;
        fn(b);
    }
}
} // namespace

void Engine::SendApplicationPause(bool paused) {
    CallScope scope(this);
    ++impl_->walkDepth;
    ForActive(impl_->behaviours, [&](Behaviour* b) { Guarded(*b, "OnApplicationPause", [&] { b->OnApplicationPause(paused); }); });
    --impl_->walkDepth;
}

void Engine::SendApplicationFocus(bool focused) {
    CallScope scope(this);
    ++impl_->walkDepth;
    ForActive(impl_->behaviours, [&](Behaviour* b) { Guarded(*b, "OnApplicationFocus", [&] { b->OnApplicationFocus(focused); }); });
    --impl_->walkDepth;
}

void Engine::SendApplicationQuit() {
    CallScope scope(this);
    ++impl_->walkDepth;
    ForActive(impl_->behaviours, [&](Behaviour* b) { Guarded(*b, "OnApplicationQuit", [&] { b->OnApplicationQuit(); }); });
    --impl_->walkDepth;
}

} // namespace pf
