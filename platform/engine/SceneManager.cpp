/*
 * Keeps the list of scenes that can be built and carries out loads and unloads on the engine. A
 * request becomes an operation that either finishes inside the call or waits in a queue, which a
 * hook in the engine's scene-load phase works through. Finishing an operation creates and fills a
 * scene, or unloads one, then raises the events and completes the operation. The build list, the
 * queue and the events are process-wide statics, so they outlive a single engine unless they are
 * reset. There is no locking around them.
 */
#include "platform/engine/SceneManager.h"

#include <algorithm>
#include <exception>
#include <mutex>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Exceptions.h"

namespace pf {

namespace {

// Index, name and path are each unique across the list; RegisterScene enforces this and never
// stores an empty name or path.
struct BuildEntry {
    int index;
    std::string name;
    std::string path;
    SceneBuilder builder;
};

// Sorted by index.
std::vector<BuildEntry>& BuildList() {
    // A function-local static is built on first use, so scenes can be registered even during
    // static initialization of other files.
    static std::vector<BuildEntry> list;
    return list;
}

// A load whose builder keeps asking for synchronous loads would otherwise
// never let the frame end; the rest waits for the next frame.
constexpr int kMaxCompletionsPerPhase = 16;

// Queue and hook belong to one engine at a time: EnsureHook moves them to a new engine and
// DropRuntime clears them.
struct Runtime {
    Engine* engine = nullptr;
    Engine::HookId hook = 0;
    std::vector<std::shared_ptr<SceneOperation>> queue;
    int loadFrames = 1;
    // Completions on the stack; a synchronous load asked for inside one
    // waits for the scene-load phase instead of replacing the scene that is
    // still being built.
    int finishing = 0;
};

Runtime& State() {
    static Runtime runtime;
    return runtime;
}

// Drops queued operations without completing them. `finishing` is left alone on purpose of
// balance: a reset made inside a completion is still followed by that completion's decrement,
// which would take a zeroed count to -1.
void DropRuntime() {
    Runtime& rt = State();
    // The stored pointer is compared with the current engine before it is used, so an engine that
    // has been replaced is not called.
    if (rt.engine && rt.hook && Engine::Current() == rt.engine) rt.engine->RemovePhaseHook(rt.hook);
    rt.engine = nullptr;
    rt.hook = 0;
    rt.queue.clear();
    rt.loadFrames = 1;
}

// The result points into the build list and is valid only until the list next changes; copy what
// is needed before running a builder or handler.
const BuildEntry* EntryByIndex(int index) {
    for (const auto& e : BuildList())
        if (e.index == index) return &e;
    return nullptr;
}

// Names are checked only against names and paths against paths, so one scene's name may equal
// another's path. If scene 0 is named "X" and scene 1 has the path "X", looking up "X" gives scene
// 1.
const BuildEntry* EntryByNameOrPath(std::string_view nameOrPath) {
    // A path names one scene for sure; names are only unique by registration.
    for (const auto& e : BuildList())
        if (e.path == nameOrPath) return &e;
    for (const auto& e : BuildList())
        if (e.name == nameOrPath) return &e;
    return nullptr;
}

std::string DefaultPath(const std::string& name) { return "Assets/Scenes/" + name + ".scene"; }

// Being noreturn, it lets callers use a pointer right after the null check that calls it.
[[noreturn]] void Refuse(const std::string& message) {
    LogError(message);
    throw ArgumentException(message);
}

// Rethrows the exception to learn its type, so `fault` must not be null; the caller passes the
// exception it is handling.
std::string Describe(const std::exception_ptr& fault) {
    try {
        std::rethrow_exception(fault);
    } catch (const Exception& e) {
        return e.FullText();
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

// An exception leaving a handler is logged and goes no further, so the load or unload that raised
// the event still runs to its end.
template <class... A>
void RaiseLogged(Event<A...>& event, const char* what, A... args) {
    try {
        event.Raise(args...);
    } catch (...) {
        LogException(std::current_exception(), what);
    }
}

Event<Scene*, LoadSceneMode>& LoadedEvent() {
    static Event<Scene*, LoadSceneMode> e;
    return e;
}
Event<Scene*>& UnloadedEvent() {
    static Event<Scene*> e;
    return e;
}
Event<Scene*, Scene*>& ActiveChangedEvent() {
    static Event<Scene*, Scene*> e;
    return e;
}

// Returns a separate list, so a caller can unload scenes while walking it.
std::vector<Scene*> NonPersistentScenes(const Engine& engine) {
    std::vector<Scene*> out;
    for (Scene* s : engine.LoadedScenes())
        if (!s->IsPersistent()) out.push_back(s);
    return out;
}

} // namespace

// The operation's protected completion, reached from the scene manager.
struct SceneOperation::Access {
    // The static reset hook is added once per process, the phase hook once per engine. Operations
    // queued for an earlier engine are dropped, while the configured number of load frames is
    // kept.
    static void EnsureHook(Engine& engine) {
        static std::once_flag once;
        std::call_once(once, [] { Engine::AddStaticResetHook(DropRuntime); });
        Runtime& rt = State();
        if (rt.engine == &engine && rt.hook) return;
        rt.queue.clear();
        rt.engine = &engine;
        rt.hook = engine.AddPhaseHook(FramePhase::SceneLoad, [] { ProcessQueue(); });
    }

    // The depth covers the completed handlers as well as the builder, so a synchronous load asked
    // for in either is queued. The guard's destructor lowers it again on an exception too.
    static void Finish(SceneOperation& op) {
        struct Depth {
            Depth() { ++State().finishing; }
            ~Depth() { --State().finishing; }
        } depth;
        try {
            CompleteOperation(op);
        } catch (...) {
            // A completed handler that throws must not stop the other loads.
            LogException(std::current_exception(), "scene operation completed handler");
        }
    }

    static void CompleteOperation(SceneOperation& op) {
        Engine& engine = Engine::Require();
        if (op.kind_ == Kind::Unload) {
            Unload(engine, op);
        } else {
            Activate(engine, op);
        }
        // Also reached after a refused unload or a failed builder, so whoever waits on the
        // operation is released; `error_` then holds the reason.
        op.Complete();
    }

    static void Unload(Engine& engine, SceneOperation& op) {
        Scene* scene = op.scene_;
        if (!scene->IsLoaded()) return; // a single load already took it
        // Checked again because the count may have dropped since the request. With two scenes
        // loaded, unloading both in one frame passes the first check twice; the first unload
        // leaves one scene, and the second ends here with an error.
        if (NonPersistentScenes(engine).size() <= 1) {
            op.error_ = "Unloading the last loaded scene '" + scene->Name() + "' is not supported";
            LogError(op.error_);
            return;
        }
        engine.UnloadScene(scene);
        RaiseLogged(UnloadedEvent(), "SceneManager.sceneUnloaded", scene);
    }

    // The new scene exists before any old one is unloaded, so a single load never passes through a
    // state with no ordinary scene.
    static void Activate(Engine& engine, SceneOperation& op) {
        Scene* previous = engine.ActiveScene();
        Scene* scene = engine.CreateScene(op.name_, op.buildIndex_);
        op.scene_ = scene;
        // Active first: objects made by the old scene's destroy calls, and
        // the builder's objects, belong to the new scene.
        engine.SetActiveScene(scene);
        if (op.mode_ == LoadSceneMode::Single) {
            for (Scene* old : NonPersistentScenes(engine)) {
                if (old == scene) continue;
                engine.UnloadScene(old);
                RaiseLogged(UnloadedEvent(), "SceneManager.sceneUnloaded", old);
            }
        }
        if (op.builder_) {
            try {
                op.builder_(*scene);
            } catch (...) {
                // A failed builder does not undo the load: the scene stays with whatever was built
                // so far, and the loaded event is still raised.
                op.error_ = "Building scene '" + op.name_ + "' failed: " + Describe(std::current_exception());
                LogException(std::current_exception(), "scene builder '" + op.name_ + "'");
            }
        }
        if (op.mode_ == LoadSceneMode::Additive) {
            // Gives the active role back only if the builder left the new scene active and the
            // earlier scene is still usable. Otherwise the present choice stands.
            if (engine.ActiveScene() == scene && previous && previous->IsLoaded() && !previous->IsPersistent())
                engine.SetActiveScene(previous);
        } else {
            // The loop above has already unloaded `previous` unless it was null or persistent, so
            // handlers should not expect its contents.
            RaiseLogged(ActiveChangedEvent(), "SceneManager.activeSceneChanged", previous, scene);
        }
        RaiseLogged(LoadedEvent(), "SceneManager.sceneLoaded", scene, op.mode_);
    }

    // Makes one pass in request order. Unloads and synchronous loads skip the loading frames and
    // the activation check.
    static void ProcessQueue() {
        Engine* engine = Engine::Current();
        if (!engine) return;
        Runtime& rt = State();
        const int frame = engine->FrameCount();
        bool held = false;
        bool capped = false;
        int completions = 0;
        // Index walk: completions may request more operations; synchronous
        // ones among them still finish in this phase.
        for (std::size_t i = 0; i < rt.queue.size(); ++i) {
            // The copied pointer keeps the operation alive if a completion grows the queue or a
            // reset clears it.
            std::shared_ptr<SceneOperation> op = rt.queue[i];
            if (op->IsDone()) continue;
            // An asynchronous request made in frame 10 is first looked at in frame 11, while a
            // synchronous one can finish in the frame it was made.
            const bool eligible = op->synchronous_ || op->requestFrame_ < frame;
            if (!eligible) continue;
            if (!op->synchronous_ && op->kind_ == Kind::Load) {
                if (op->loadFramesDone_ < op->loadFrames_) {
                    ++op->loadFramesDone_;
                    // With 3 load frames and a request in frame 10, progress reads 0.3, 0.6 and
                    // 0.9 in frames 11, 12 and 13, and the load can finish in frame 13. The last
                    // tenth is left for activation.
                    op->SetProgress(0.9f * static_cast<float>(op->loadFramesDone_) /
                                    static_cast<float>(op->loadFrames_));
                }
                if (op->loadFramesDone_ < op->loadFrames_) continue;
                // A load that may not activate yet also holds back every asynchronous load behind
                // it, which keeps activations in request order. Those behind it still gain
                // progress.
                if (held || !op->AllowSceneActivation()) {
                    held = true;
                    continue;
                }
            }
            // Goes on instead of leaving the loop, so later loads still count their loading frame.
            // Of 20 operations ready at once, 16 finish and 4 stay queued.
            if (completions >= kMaxCompletionsPerPhase) {
                capped = true;
                continue;
            }
            ++completions;
            Finish(*op);
        }
        if (capped)
            LogWarning("Scene loads keep requesting scene loads; the rest waits for the next frame");
        // Finished entries are removed only after the walk, since erasing during it would shift
        // the indexes.
        std::erase_if(rt.queue, [](const auto& op) { return op->IsDone(); });
    }

    static std::shared_ptr<SceneOperation> Enqueue(std::shared_ptr<SceneOperation> op) {
        Engine& engine = Engine::Require();
        EnsureHook(engine);
        op->requestFrame_ = engine.FrameCount();
        // Fixed at request time; a later SetAsyncLoadFrames affects new requests only.
        op->loadFrames_ = State().loadFrames;
        // Outside a frame step and outside any completion, a synchronous load finishes here, ahead
        // of asynchronous operations already queued.
        if (op->synchronous_ && !engine.InStep() && State().finishing == 0) {
            // No frame to wait for: the scene is there before the next one.
            Finish(*op);
            return op;
        }
        State().queue.push_back(op);
        return op;
    }
};

void SceneOperation::SetAllowSceneActivation(bool allow) { AsyncOperation::SetAllowSceneActivation(allow); }

// --- the build list ---

void SceneManager::RegisterScene(int buildIndex, std::string name, SceneBuilder builder, std::string path) {
    if (buildIndex < 0)
        throw ArgumentOutOfRangeException("RegisterScene: the build index must be 0 or more, not " +
                                          std::to_string(buildIndex));
    if (name.empty()) throw ArgumentException("RegisterScene: the scene at index " + std::to_string(buildIndex) +
                                              " needs a name");
    if (!builder) throw ArgumentNullException("RegisterScene: the scene '" + name + "' needs a builder");
    if (path.empty()) path = DefaultPath(name);
    auto& list = BuildList();
    for (const auto& e : list) {
        // The same index is skipped so that registering it again replaces its entry. Every check
        // comes before the erase, so a refused registration leaves the list as it was.
        if (e.index == buildIndex) continue;
        if (e.name == name || e.path == path)
            throw ArgumentException("RegisterScene: '" + name + "' (" + path + ") is already registered at index " +
                                    std::to_string(e.index));
    }
    std::erase_if(list, [buildIndex](const BuildEntry& e) { return e.index == buildIndex; });
    // Finds the first larger index to keep the order: with 0, 2 and 5 listed, 3 goes in before 5.
    // With none larger, the entry goes at the end.
    auto at = std::find_if(list.begin(), list.end(), [buildIndex](const BuildEntry& e) { return e.index > buildIndex; });
    list.insert(at, BuildEntry{buildIndex, std::move(name), std::move(path), std::move(builder)});
}

bool SceneManager::IsInBuildList(int buildIndex) { return EntryByIndex(buildIndex) != nullptr; }

int SceneManager::BuildIndexOf(std::string_view nameOrPath) {
    const BuildEntry* e = EntryByNameOrPath(nameOrPath);
    return e ? e->index : -1;
}

// Indexes may have gaps, so this is not the highest index plus one: scenes at 0 and 5 give 2.
int SceneManager::SceneCountInBuildSettings() { return static_cast<int>(BuildList().size()); }

std::string SceneManager::ScenePathByBuildIndex(int buildIndex) {
    const BuildEntry* e = EntryByIndex(buildIndex);
    return e ? e->path : std::string();
}

std::string SceneManager::PathOf(const Scene* scene) {
    if (!scene) return {};
    const BuildEntry* e = EntryByIndex(scene->BuildIndex());
    // The name must match too, because the index may have been registered for another scene since
    // this one was loaded.
    return e && e->name == scene->Name() ? e->path : std::string();
}

// Loads already requested keep their own copy of the builder, but loaded scenes no longer have a
// path to be found by.
void SceneManager::ClearBuildList() { BuildList().clear(); }

// --- loading ---

std::shared_ptr<SceneOperation> SceneManager::Request(int buildIndex, std::string_view nameOrPath, LoadSceneMode mode,
                                                      bool synchronous) {
    const BuildEntry* entry = nullptr;
    // An empty name means "by index", so index -1 without a name is looked up here and refused.
    if (buildIndex >= 0 || nameOrPath.empty()) {
        entry = EntryByIndex(buildIndex);
        if (!entry)
            Refuse("Scene with build index " + std::to_string(buildIndex) +
                   " cannot be loaded: it is not in the build list");
    } else {
        entry = EntryByNameOrPath(nameOrPath);
        if (!entry)
            Refuse("Scene '" + std::string(nameOrPath) +
                   "' cannot be loaded: no scene of that name or path is in the build list");
    }
    auto op = std::make_shared<SceneOperation>();
    op->kind_ = SceneOperation::Kind::Load;
    op->mode_ = mode;
    op->buildIndex_ = entry->index;
    op->name_ = entry->name;
    // Captured now: the load goes ahead as requested even if the list changes.
    op->builder_ = entry->builder;
    op->synchronous_ = synchronous;
    return SceneOperation::Access::Enqueue(std::move(op));
}

// On return the scene is built only if the call came from outside a frame step and any completion;
// otherwise it is merely queued. A builder failure is logged, not thrown.
void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    Request(buildIndex, {}, mode, true);
}

void SceneManager::LoadScene(std::string_view nameOrPath, LoadSceneMode mode) {
    // Refused here because Request would take the empty name as a lookup by index and report index
    // -1.
    if (nameOrPath.empty()) Refuse("LoadScene: the scene name is empty");
    Request(-1, nameOrPath, mode, true);
}

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return Request(buildIndex, {}, mode, false);
}

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(std::string_view nameOrPath, LoadSceneMode mode) {
    if (nameOrPath.empty()) Refuse("LoadSceneAsync: the scene name is empty");
    return Request(-1, nameOrPath, mode, false);
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
    Engine& engine = Engine::Require();
    if (!scene) Refuse("UnloadSceneAsync: the scene is null");
    if (!scene->IsLoaded()) Refuse("UnloadSceneAsync: the scene '" + scene->Name() + "' is not loaded");
    if (scene->IsPersistent()) Refuse("UnloadSceneAsync: the persistent scene cannot be unloaded");
    // Tells the caller at once; the same rule is applied again when the operation finishes.
    if (NonPersistentScenes(engine).size() <= 1)
        Refuse("UnloadSceneAsync: unloading the last loaded scene '" + scene->Name() + "' is not supported");
    auto op = std::make_shared<SceneOperation>();
    op->kind_ = SceneOperation::Kind::Unload;
    op->buildIndex_ = scene->BuildIndex();
    op->name_ = scene->Name();
    op->scene_ = scene;
    return SceneOperation::Access::Enqueue(std::move(op));
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
    Scene* scene = GetSceneByBuildIndex(buildIndex);
    if (!scene) Refuse("UnloadSceneAsync: no loaded scene has build index " + std::to_string(buildIndex));
    return UnloadSceneAsync(scene);
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(std::string_view nameOrPath) {
    // A scene without a matching build list entry has no path and can be found only by name.
    Scene* scene = GetSceneByPath(nameOrPath);
    if (!scene) scene = GetSceneByName(nameOrPath);
    if (!scene) Refuse("UnloadSceneAsync: no loaded scene is named '" + std::string(nameOrPath) + "'");
    return UnloadSceneAsync(scene);
}

void SceneManager::SetAsyncLoadFrames(int frames) {
    if (frames < 1)
        throw ArgumentOutOfRangeException("SetAsyncLoadFrames: at least 1 frame, not " + std::to_string(frames));
    State().loadFrames = frames;
}

int SceneManager::AsyncLoadFrames() { return State().loadFrames; }

std::size_t SceneManager::PendingCount() {
    std::size_t n = 0;
    // Finished operations stay in the queue until the phase ends, so they are left out of the
    // count.
    for (const auto& op : State().queue)
        if (!op->IsDone()) ++n;
    return n;
}

// --- loaded scenes ---

Scene* SceneManager::GetActiveScene() { return Engine::Require().ActiveScene(); }

// Returns false without changing anything for a null, unloaded or persistent scene. Choosing the
// scene that is already active succeeds without raising the event.
bool SceneManager::SetActiveScene(Scene* scene) {
    Engine& engine = Engine::Require();
    if (!scene || !scene->IsLoaded() || scene->IsPersistent()) return false;
    Scene* previous = engine.ActiveScene();
    if (previous == scene) return true;
    engine.SetActiveScene(scene);
    RaiseLogged(ActiveChangedEvent(), "SceneManager.activeSceneChanged", previous, scene);
    return true;
}

int SceneManager::SceneCount() { return static_cast<int>(NonPersistentScenes(Engine::Require()).size()); }

// The index is a position among the loaded non-persistent scenes, not a build index, and may shift
// when a scene is unloaded.
Scene* SceneManager::GetSceneAt(int index) {
    auto scenes = NonPersistentScenes(Engine::Require());
    if (index < 0 || index >= static_cast<int>(scenes.size()))
        throw ArgumentOutOfRangeException("GetSceneAt: index " + std::to_string(index) + " is outside 0.." +
                                          std::to_string(static_cast<int>(scenes.size()) - 1));
    return scenes[static_cast<std::size_t>(index)];
}

// When several loaded scenes share the name, as after loading one additively twice, the first in
// the engine's order is returned.
Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (Scene* s : NonPersistentScenes(Engine::Require()))
        if (s->Name() == name) return s;
    return nullptr;
}

Scene* SceneManager::GetSceneByPath(std::string_view path) {
    // PathOf gives an empty string for scenes outside the build list, so an empty path would
    // otherwise match one of them.
    if (path.empty()) return nullptr;
    for (Scene* s : NonPersistentScenes(Engine::Require()))
        if (PathOf(s) == path) return s;
    return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) {
    if (buildIndex < 0) return nullptr;
    for (Scene* s : NonPersistentScenes(Engine::Require()))
        if (s->BuildIndex() == buildIndex) return s;
    return nullptr;
}

void SceneManager::MoveGameObjectToScene(SceneObject* object, Scene* scene) {
    Engine& engine = Engine::Require();
    if (!object || object->IsDestroyed()) throw ArgumentException("MoveGameObjectToScene: the object is null or destroyed");
    if (!scene || !scene->IsLoaded())
        throw ArgumentException("MoveGameObjectToScene: the target scene of '" + object->Name() + "' is not loaded");
    if (object->Parent())
        throw ArgumentException("MoveGameObjectToScene: '" + object->Name() + "' is not a root object");
    if (object->scene() == scene) return;
    if (scene->IsPersistent()) {
        engine.DontDestroyOnLoad(object);
        return;
    }
    // The object model moves roots only between the active scene and its
    // children: pass the object through a holder made in the target scene.
    // The holder sits at the origin and is active, so neither the object's
    // placement nor its activity changes and no calls run.
    Scene* previous = engine.ActiveScene();
    // Goes to the engine directly, so this brief switch raises no ActiveSceneChanged event.
    engine.SetActiveScene(scene);
    SceneObject* holder = nullptr;
    try {
        holder = SceneObject::Create("SceneMoveHolder");
    } catch (...) {
        engine.SetActiveScene(previous);
        throw;
    }
    // Restored before the object is moved, so the switch covers nothing but the creation of the
    // holder.
    engine.SetActiveScene(previous);
    // Parenting brings the object into the holder's scene, and clearing the parent leaves it there
    // as a root. The holder may be destroyed only after that, when the object no longer hangs
    // under it.
    object->SetParentObject(holder);
    object->SetParentObject(nullptr);
    DestroyImmediate(holder);
}

// --- events ---

Event<Scene*, LoadSceneMode>& SceneManager::SceneLoaded() { return LoadedEvent(); }
Event<Scene*>& SceneManager::SceneUnloaded() { return UnloadedEvent(); }
Event<Scene*, Scene*>& SceneManager::ActiveSceneChanged() { return ActiveChangedEvent(); }

// The build list and the event handlers stay; only the queue, the hook and the load frame setting
// are reset.
void SceneManager::ResetForTests() { DropRuntime(); }

} // namespace pf
