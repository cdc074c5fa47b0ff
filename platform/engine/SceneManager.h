#pragma once
// Scenes by build index and name, loaded by running registered builders.
//
// The game registers its build list once at start-up (RegisterScene); each
// entry is an index, a name, a path and a builder that makes the scene's root
// objects in code. Loading a scene makes a new pf::Scene (Engine.h) carrying
// that name and index, makes it the active scene while the builder runs, and
// raises the events below.
//
// Decided:
// - Single loads replace every loaded scene except the persistent one. In
//   order: the new (empty) scene is made and becomes active; each old scene
//   is unloaded (its objects get their disable and destroy calls and their
//   routines end), raising SceneUnloaded; the builder runs (awake and enable
//   calls happen inside it, Starts at the next start pass); then
//   ActiveSceneChanged(old, new) and SceneLoaded(new, Single).
// - Additive loads add a scene beside the others. The new scene is active
//   only while its builder runs (so the builder's objects land in it); then
//   the previous active scene is restored, unless the builder chose another.
//   No ActiveSceneChanged; SceneLoaded(new, Additive).
// - LoadScene (no operation) completes in the scene-load phase at the end of
//   the current frame; called while no frame runs (start-up, tests between
//   frames) it completes at once, as the first scene loads before the first
//   frame; asked for there from inside another load's builder or events, it
//   waits for the next frame's phase rather than replacing a scene still
//   being built. Loads asked for during the scene-load phase itself complete
//   in that same phase, up to 16 completions a phase (a scene that loads
//   itself on every build cannot hang the frame).
// - LoadSceneAsync never completes inside the call. It is first advanced by
//   the scene-load phase of the next frame; it takes AsyncLoadFrames() such
//   phases (default 1) to load, progress rising to 0.9, and is activated in
//   the phase where loading finishes. With AllowSceneActivation false it holds
//   at 0.9, not done; once allowed again it activates at the next phase.
//   Activations happen in request order: a held load also holds the
//   activation of every asynchronous load requested after it (they still
//   load). Synchronous loads are never held.
// - The active scene's index and name change only on completion, so a
//   routine polling "active index is 2" sees the change after the load.
// - An unregistered index, name or path is refused at the call: an error is
//   logged and pf::ArgumentException thrown (only logging and doing nothing
//   would leave callers waiting on a load that never comes).
//   The same for unloading a scene that is not loaded, the persistent scene,
//   or the last loaded scene.
// - A builder (or an event handler) that throws is logged with the scene's
//   name; the load still completes with what was built, and the operation's
//   Error() tells what failed.
// - Names and paths compare exactly. A scene's path is "Assets/Scenes/" +
//   name + ".scene" unless registered with another.
// - SceneCount() and GetSceneAt() count loaded scenes without the persistent
//   one; GetSceneBy* find loaded scenes only (null when none).
// - The build list is process-wide (it belongs to start-up); pending
//   operations belong to the engine and are dropped by Engine::ResetForTests
//   and by its destruction. Event subscriptions belong to their subscribers.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AsyncOperation.h"
#include "platform/lib/Event.h"

namespace pf {

class Scene;
class SceneObject;

enum class LoadSceneMode { Single = 0, Additive = 1 };

// Makes the scene's root objects; the scene is active while it runs.
using SceneBuilder = std::function<void(Scene& scene)>;

// A scene load or unload over frames. Hold it in a std::shared_ptr; routines
// co_await it.
class SceneOperation : public AsyncOperation {
public:
    enum class Kind { Load, Unload };

    Kind OperationKind() const { return kind_; }
    LoadSceneMode Mode() const { return mode_; }
    int BuildIndex() const { return buildIndex_; }
    const std::string& SceneName() const { return name_; }
    // The scene made by a finished load, or the scene an unload targets.
    Scene* TargetScene() const { return scene_; }
    // "" unless something failed on the way (the operation still completes).
    const std::string& Error() const { return error_; }

    // Activation resumes at the next scene-load phase, never inside this call.
    void SetAllowSceneActivation(bool allow) override;

private:
    friend class SceneManager;
    struct Access;
    Kind kind_ = Kind::Load;
    LoadSceneMode mode_ = LoadSceneMode::Single;
    int buildIndex_ = -1;
    std::string name_;
    SceneBuilder builder_;
    Scene* scene_ = nullptr;
    std::string error_;
    int requestFrame_ = 0;
    int loadFrames_ = 1;
    int loadFramesDone_ = 0;
    bool synchronous_ = false;
};

class SceneManager {
public:
    SceneManager() = delete;

    // --- the build list ---
    // Index 0 or more. Registering an index again replaces its entry; a name
    // or path already used by another index is ArgumentException, as is an
    // empty name or builder.
    static void RegisterScene(int buildIndex, std::string name, SceneBuilder builder, std::string path = {});
    static bool IsInBuildList(int buildIndex);
    // By name or path; -1 when not registered.
    static int BuildIndexOf(std::string_view nameOrPath);
    static int SceneCountInBuildSettings();
    // "" for an unregistered index.
    static std::string ScenePathByBuildIndex(int buildIndex);
    // The registered path of a loaded scene, "" for scenes made elsewhere.
    static std::string PathOf(const Scene* scene);
    static void ClearBuildList();

    // --- loading ---
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(std::string_view nameOrPath, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<SceneOperation> LoadSceneAsync(int buildIndex,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<SceneOperation> LoadSceneAsync(std::string_view nameOrPath,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<SceneOperation> UnloadSceneAsync(Scene* scene);
    static std::shared_ptr<SceneOperation> UnloadSceneAsync(int buildIndex);
    static std::shared_ptr<SceneOperation> UnloadSceneAsync(std::string_view nameOrPath);
    // Frames an asynchronous load takes to reach 0.9 (at least 1).
    static void SetAsyncLoadFrames(int frames);
    static int AsyncLoadFrames();
    // Operations requested and not yet done.
    static std::size_t PendingCount();

    // --- loaded scenes ---
    static Scene* GetActiveScene();
    // False (nothing changes) for null, an unloaded or the persistent scene.
    // Raises ActiveSceneChanged when the active scene changes.
    static bool SetActiveScene(Scene* scene);
    static int SceneCount();
    // ArgumentOutOfRangeException outside 0..SceneCount()-1.
    static Scene* GetSceneAt(int index);
    static Scene* GetSceneByName(std::string_view name);
    static Scene* GetSceneByPath(std::string_view path);
    static Scene* GetSceneByBuildIndex(int buildIndex);
    // Moves a root object (with its subtree) into a loaded scene. Null
    // object or scene, a child object, or an unloaded scene is
    // ArgumentException.
    static void MoveGameObjectToScene(SceneObject* object, Scene* scene);

    // --- events ---
    static Event<Scene*, LoadSceneMode>& SceneLoaded();
    // The scene is no longer loaded when this is raised.
    static Event<Scene*>& SceneUnloaded();
    // (previous, new); the previous scene may already be unloaded.
    static Event<Scene*, Scene*>& ActiveSceneChanged();

    // Drops pending operations and restores the load-frame count; the build
    // list and subscriptions stay. Engine::ResetForTests does this too.
    static void ResetForTests();

private:
    static std::shared_ptr<SceneOperation> Request(int buildIndex, std::string_view nameOrPath, LoadSceneMode mode,
                                                   bool synchronous);
};

} // namespace pf
