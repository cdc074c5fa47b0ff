#pragma once
// The state-machine animator: runs an AnimatorController's layers over
// scaled time (or unscaled, or fixed steps, per its update mode) times its
// speed, fires clip events, applies clip curves and runs state behaviours.
//
// Decided:
// - Play(state) always restarts the state, at normalizedTime when given
//   (1 is the end), else at 0; it takes effect at once: the state info read
//   right after it reports the new state. A layer of -1 means the first
//   layer that has the state. Names may be short ("Idle") or full
//   ("Base Layer.Idle"). An unknown state logs a warning and changes
//   nothing.
// - Each update, per layer: the current state advances; the first
//   transition whose conditions hold (any-state transitions first, then
//   the state's own, in the order added) fires. Exit-time transitions fire
//   when the state's normalised time crosses the exit time (below 1: in
//   every cycle); a transition with neither an exit time nor a condition is
//   ignored: it never fires. The triggers a transition used are
//   consumed; other triggers stay set until used or reset.
// - When an exit-time transition fires, the source only plays up to the
//   exit point (its later events do not fire) and the rest of the frame's
//   time goes to the destination, so chains of states keep exact timing.
// - During a transition both states advance and fire their events; no
//   other transition is taken until it ends; the current state info is the
//   source's, the next state info the destination's. Curves blend by the
//   transition's progress.
// - Events at the start of a state fire when it is entered (Play, a
//   transition): a span's start is included only on a state's first
//   advance.
// - State info length is the state's duration at its speed: clip length /
//   |speed x speed parameter| (infinite at speed 0); normalizedTime counts
//   cycles in its integer part, looping or not.
// - Disabling the component freezes the animator where it is; deactivating
//   its object resets it (Rebind on the next activation) unless
//   KeepAnimatorStateOnDisable is set.
// - Rebind goes back to each layer's default state at time 0, parameter
//   defaults, default layer weights, and runs the state machine enter and
//   state enter behaviours again.
// - Without a controller, calls that need one log a warning naming the
//   object ("has no animator controller") and do nothing; readers answer
//   zero values.
// - Layer 0's weight is always 1. Higher layers' curve values blend over
//   the lower ones by their weights; events fire on every layer.
// - Parameter calls on an unknown name, or of the wrong type (a trigger may
//   be set as a bool), log a warning and change nothing.
// - The animator binds its controller when given it: a state added to a
//   bound layer later plays without state behaviours, and a layer added
//   later is not found, until the animator binds again (the controller set
//   anew, or Rebind over a changed layer count).
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AnimatorController.h"
#include "platform/engine/Component.h"

namespace pf {

struct AnimatorStateInfo {
    int fullPathHash = 0;
    int shortNameHash = 0;
    int tagHash = 0;
    float normalizedTime = 0.f;
    float length = 0.f;
    float speed = 0.f;
    float speedMultiplier = 1.f;
    bool loop = false;

    int NameHash() const { return fullPathHash; }
    // Short ("Idle") or full ("Base Layer.Idle") name.
    bool IsName(std::string_view name) const;
    bool IsTag(std::string_view tag) const;
};

struct AnimatorClipInfo {
    AnimationClip* clip = nullptr;
    float weight = 0.f;
};

enum class AnimatorUpdateMode { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };
enum class AnimatorCullingMode { AlwaysAnimate = 0, CullUpdateTransforms = 1, CullCompletely = 2 };

class Animator : public Behaviour {
public:
    static constexpr float kNoTime = -std::numeric_limits<float>::infinity();

    Animator();
    Animator(const Animator& other);
    ~Animator() override;

    // The CRC-32 of the UTF-8 name as a signed int, the same id the engine
    // gives state and parameter names.
    static int StringToHash(std::string_view name);

    AnimatorController* RuntimeAnimatorController() const;
    // Binds at once (default states, parameter defaults).
    void SetRuntimeAnimatorController(AnimatorController* controller);
    bool IsInitialized() const { return bound_; }

    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kNoTime);
    void Play(int stateNameHash, int layer = -1, float normalizedTime = kNoTime);
    void PlayInFixedTime(std::string_view stateName, int layer = -1, float fixedTime = kNoTime);
    // Duration as a fraction of the current state's length.
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = kNoTime);
    void CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer = -1,
                              float fixedTimeOffset = 0.f);

    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    // The controller's parameters (empty without one).
    std::vector<AnimatorControllerParameter> Parameters() const;
    int ParameterCount() const;

    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    AnimatorUpdateMode UpdateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }
    AnimatorCullingMode CullingMode() const { return cullingMode_; }
    void SetCullingMode(AnimatorCullingMode mode) { cullingMode_ = mode; }
    bool ApplyRootMotion() const { return applyRootMotion_; }
    void SetApplyRootMotion(bool apply) { applyRootMotion_ = apply; }
    bool KeepAnimatorStateOnDisable() const { return keepStateOnDisable_; }
    void SetKeepAnimatorStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }

    void Rebind();
    // Advances by deltaTime x Speed() now, as the engine's frame does.
    void Update(float deltaTime);

    int LayerCount() const;
    std::string GetLayerName(int layer) const;
    // -1 for an unknown name.
    int GetLayerIndex(std::string_view name) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
    bool HasState(int layer, int stateId) const;

    template <class T>
    T* GetBehaviour() const {
        for (const auto& layer : layers_) {
            for (const auto& b : layer.machineBehaviours)
                if (auto* t = dynamic_cast<T*>(b.get())) return t;
            for (const auto& list : layer.stateBehaviours)
                for (const auto& b : list)
                    if (auto* t = dynamic_cast<T*>(b.get())) return t;
        }
        return nullptr;
    }

    // --- lifecycle ---
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    struct Param {
        AnimatorControllerParameterType type;
        float f = 0.f;
        int i = 0;
        bool b = false;
    };
    struct StateRun {
        int index = -1;
        double normalized = 0.0;
        bool fresh = true;
    };
    struct LayerRun {
        StateRun current;
        StateRun next;
        bool inTransition = false;
        double transitionDuration = 0.0; // seconds
        double transitionElapsed = 0.0;
        float weight = 1.f;
        std::uint64_t generation = 0; // renewed by every jump, from a counter that never repeats
        std::vector<std::unique_ptr<StateMachineBehaviour>> machineBehaviours;
        std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> stateBehaviours;
    };

    bool RequireController(const char* what) const;
    void Bind();
    void EnterDefaults();
    int FindParam(std::string_view name) const;
    int FindParam(int id) const;
    Param* ParamFor(int index, AnimatorControllerParameterType type, const char* what, std::string_view name);
    const Param* ParamFor(int index, AnimatorControllerParameterType type, const char* what,
                          std::string_view name) const;
    // The behaviours this animator made for a state; null for a state the
    // controller gained after binding, which plays without them.
    std::vector<std::unique_ptr<StateMachineBehaviour>>* StateBehaviours(int layer, int state);
    // Only among the layers this animator bound.
    bool FindState(std::string_view name, int layer, int& outLayer, int& outState) const;
    bool FindState(int hash, int layer, int& outLayer, int& outState) const;
    // Both return the layer generation they set.
    std::uint64_t JumpTo(int layer, int state, double normalized);
    std::uint64_t StartTransition(int layer, int state, double durationSeconds, double offset);
    void FinishTransition(int layer);
    void AdvanceLayer(int layer, double deltaTime);
    double StateLength(int layer, int state) const;
    double StateSpeed(int layer, int state) const;
    bool ConditionsHold(const AnimatorStateTransition& t) const;
    void ConsumeTriggers(const AnimatorStateTransition& t);
    bool FireState(int layer, StateRun& run, double from, double to);
    void ApplyCurves();
    AnimatorStateInfo InfoFor(int layer, const StateRun& run) const;
    bool ValidLayer(int layer, const char* what) const;
    void CallEnter(int layer, const StateRun& run);
    void CallExit(int layer, const StateRun& run);

    Ref<AnimatorController> controller_;
    float speed_ = 1.f;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    AnimatorCullingMode cullingMode_ = AnimatorCullingMode::AlwaysAnimate;
    bool applyRootMotion_ = false;
    bool keepStateOnDisable_ = false;

    bool bound_ = false;
    bool resetPending_ = false;
    std::vector<Param> params_;
    std::vector<LayerRun> layers_;
    std::uint64_t generationCounter_ = 0;
};

void RegisterAnimatorTypes();

} // namespace pf
