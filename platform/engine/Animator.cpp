/*
 * Runs the layers of an animator controller as state machines on a scene object, with parameters,
 * timed transitions, clip events and blended curves. Bind builds params_ and layers_ from the
 * controller, in the controller's own order, so indices fit both. Each Update advances the layers,
 * applies the curves once and then calls the behaviours' update. Events and behaviours can jump,
 * rebind or destroy the animator, so code that goes on after such a call checks self, bound_ or
 * the layer's generation, a number that changes with every jump, transition start and transition
 * finish.
 */
#include "platform/engine/Animator.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/lib/Crc32.h"

namespace pf {

namespace {

// A state's time is kept normalised; a zero-length clip still needs a
// finite step per second.
constexpr double kMinLength = 1e-4;
// Transitions chained within one update (instant exit-time hops) stop here,
// so a loop of zero-length states cannot hold the frame.
constexpr int kMaxHopsPerUpdate = 8;

const char* ParamTypeName(AnimatorControllerParameterType type) {
    switch (type) {
    case AnimatorControllerParameterType::Float: return "Float";
    case AnimatorControllerParameterType::Int: return "Int";
    case AnimatorControllerParameterType::Bool: return "Bool";
    case AnimatorControllerParameterType::Trigger: return "Trigger";
    }
    return "?";
}

// Both types keep their value in the field b, so setters, getters and If/IfNot conditions meant
// for one accept the other.
bool IsBoolLike(AnimatorControllerParameterType t) {
    return t == AnimatorControllerParameterType::Bool || t == AnimatorControllerParameterType::Trigger;
}

// The first k + exit (k >= 0 whole cycles; only k = 0 for exits at or past
// 1) inside the span, or a negative number when the span misses them all.
double ExitCrossing(double exitTime, double from, double to, bool includeStart) {
    // Times are sums of rounded steps, so a point that misses an edge of the span by a rounding
    // error still counts as on it.
    constexpr double slack = 1e-9;
    // A state playing backwards crosses no exit point.
    if (to < from) return -1.0;
    // An exit at or past 1 is a single point: 2.5 is crossed once, halfway through the third
    // cycle, and not again in later cycles.
    if (exitTime >= 1.0) {
        bool after = exitTime > from + slack || (includeStart && exitTime >= from - slack);
        return after && exitTime <= to + slack ? exitTime : -1.0;
    }
    // Picks the first cycle whose exit is not before the start. With exitTime 0.75, the span
    // 1.2..1.8 gives k = ceil(0.45) = 1 and the point 1.75.
    double k = std::max(0.0, std::ceil(from - exitTime - slack));
    double point = k + exitTime;
    // A point exactly at the start was already reached by the previous span, so it moves on one
    // cycle unless the state is fresh: for 0.75 and the span 0.75..1.8 the answer is 1.75, or 0.75
    // when fresh.
    if (point <= from + slack && !(includeStart && point >= from - slack)) point += 1.0;
    return point <= to + slack ? point : -1.0;
}

} // namespace

int AnimatorControllerParameter::NameHash() const { return Animator::StringToHash(name); }

bool AnimatorStateInfo::IsName(std::string_view name) const {
    int h = Animator::StringToHash(name);
    return h == fullPathHash || h == shortNameHash;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const { return Animator::StringToHash(tag) == tagHash; }

// The CRC-32 is cast to a signed int, so a valid hash can be negative; do not use a negative id as
// a mark for "none".
int Animator::StringToHash(std::string_view name) { return static_cast<int>(Crc32::Compute(name)); }

Animator::Animator() = default;

// Settings are copied, but parameter values, layer runs and the behaviours they own are not; those
// are built by Bind.
Animator::Animator(const Animator& other)
    : Behaviour(other), controller_(other.controller_), speed_(other.speed_), updateMode_(other.updateMode_),
      cullingMode_(other.cullingMode_), applyRootMotion_(other.applyRootMotion_),
      keepStateOnDisable_(other.keepStateOnDisable_) {}

Animator::~Animator() = default;

AnimatorController* Animator::RuntimeAnimatorController() const { return controller_.Get(); }

void Animator::SetRuntimeAnimatorController(AnimatorController* controller) {
    controller_ = controller;
    Bind();
}

bool Animator::RequireController(const char* what) const {
    // A controller that is set but not bound fails as well, since params_ and layers_ do not yet
    // describe it.
    if (controller_ && bound_) return true;
    std::string owner = gameObject() ? gameObject()->Name() : std::string("?");
    LogWarning(std::string("Animator.") + what + ": the animator on '" + owner + "' has no animator controller");
    return false;
}

// Discards all run state, including the behaviour instances, and builds it anew. Without a
// controller the animator is left empty and unbound.
void Animator::Bind() {
    params_.clear();
    layers_.clear();
    bound_ = false;
    AnimatorController* controller = controller_.Get();
    if (!controller) return;
    // Kept in the controller's order: FindParam returns an index into the controller's list that
    // is then used on params_.
    for (const auto& p : controller->Parameters()) params_.push_back({p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
    for (int li = 0; li < controller->LayerCount(); ++li) {
        const AnimatorControllerLayer& layer = controller->Layer(li);
        LayerRun run;
        // The base layer has full weight whatever its default says; SetLayerWeight refuses to
        // change it.
        run.weight = li == 0 ? 1.f : layer.defaultWeight;
        for (const auto& make : layer.behaviours)
            if (auto b = make()) run.machineBehaviours.push_back(std::move(b));
        for (const auto& state : layer.states) {
            // Each state gets a list, even an empty one, so that a state's index also finds its
            // behaviours.
            run.stateBehaviours.emplace_back();
            for (const auto& make : state.behaviours)
                if (auto b = make()) run.stateBehaviours.back().push_back(std::move(b));
        }
        layers_.push_back(std::move(run));
    }
    // Must come before EnterDefaults, because CallEnter does nothing while bound_ is false.
    bound_ = true;
    EnterDefaults();
}

void Animator::EnterDefaults() {
    AnimatorController* controller = controller_.Get();
    if (!controller) return;
    Ref<Animator> self(this);
    // All layers get their start state before the first behaviour runs, so a behaviour that
    // inspects another layer, or jumps in it, finds it set up.
    for (int li = 0; li < static_cast<int>(layers_.size()); ++li) {
        LayerRun& run = layers_[static_cast<std::size_t>(li)];
        run.current = {controller->Layer(li).DefaultStateIndex(), 0.0, true};
        run.next = {};
        run.inTransition = false;
        run.generation = ++generationCounter_;
    }
    for (int li = 0; li < static_cast<int>(layers_.size()); ++li) {
        int machineHash = StringToHash(controller->Layer(li).name);
        // If a machine behaviour jumps to another state, JumpTo has already entered that state and
        // changed the generation. The comparison below then skips CallEnter, which would otherwise
        // enter it a second time.
        std::uint64_t generation = layers_[static_cast<std::size_t>(li)].generation;
        for (auto& b : layers_[static_cast<std::size_t>(li)].machineBehaviours) {
            try {
                b->OnStateMachineEnter(*this, machineHash);
            } catch (const std::exception& error) {
                LogException(error);
            }
            // The behaviour may have destroyed the animator or bound it to a controller with fewer
            // layers.
            if (!self || !bound_ || li >= static_cast<int>(layers_.size())) return;
        }
        if (layers_[static_cast<std::size_t>(li)].generation == generation)
            CallEnter(li, layers_[static_cast<std::size_t>(li)].current);
        if (!self || !bound_) return;
    }
}

void Animator::Rebind() {
    if (!controller_) {
        bound_ = false;
        return;
    }
    // Parameters and weights back to their defaults; behaviours are kept.
    AnimatorController* controller = controller_.Get();
    params_.clear();
    for (const auto& p : controller->Parameters()) params_.push_back({p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
    // The controller's number of layers has changed since binding, so the runs no longer match it.
    // A full Bind is needed, which also creates new behaviour instances.
    if (layers_.size() != static_cast<std::size_t>(controller->LayerCount())) {
        Bind();
        return;
    }
    for (int li = 0; li < controller->LayerCount(); ++li)
        layers_[static_cast<std::size_t>(li)].weight = li == 0 ? 1.f : controller->Layer(li).defaultWeight;
    resetPending_ = false;
    EnterDefaults();
    // Puts the object into the pose of the default states now instead of at the next Update.
    ApplyCurves();
}

// --- parameters ---

int Animator::FindParam(std::string_view name) const {
    if (!controller_) return -1;
    const auto& list = controller_->Parameters();
    // Both sizes limit the search, because the controller's list may have grown since params_ was
    // filled. With duplicate names the first one wins.
    for (std::size_t i = 0; i < list.size() && i < params_.size(); ++i)
        if (list[i].name == name) return static_cast<int>(i);
    return -1;
}

int Animator::FindParam(int id) const {
    if (!controller_) return -1;
    const auto& list = controller_->Parameters();
    // Hashes each name in turn until one matches, so a lookup by id is no cheaper than one by
    // name.
    for (std::size_t i = 0; i < list.size() && i < params_.size(); ++i)
        if (StringToHash(list[i].name) == id) return static_cast<int>(i);
    return -1;
}

Animator::Param* Animator::ParamFor(int index, AnimatorControllerParameterType type, const char* what,
                                    std::string_view name) {
    // Shares the checks of the const overload. Casting const away is allowed because this overload
    // is called on a non-const animator.
    return const_cast<Param*>(static_cast<const Animator*>(this)->ParamFor(index, type, what, name));
}

const Animator::Param* Animator::ParamFor(int index, AnimatorControllerParameterType type, const char* what,
                                          std::string_view name) const {
    // RequireController is called here for its warning. After any failed check the null result
    // makes setters do nothing and getters return false or 0.
    if (!controller_ || !bound_) {
        RequireController(what);
        return nullptr;
    }
    if (index < 0) {
        LogWarning(std::string("Animator.") + what + ": parameter '" + std::string(name) + "' does not exist");
        return nullptr;
    }
    const Param& p = params_[static_cast<std::size_t>(index)];
    // SetBool on a trigger, or SetTrigger on a bool, is accepted; a float and an int do not stand
    // in for each other.
    bool fits = p.type == type || (IsBoolLike(p.type) && IsBoolLike(type));
    if (!fits) {
        LogWarning(std::string("Animator.") + what + ": parameter '" + std::string(name) + "' is a " +
                   ParamTypeName(p.type) + ", not a " + ParamTypeName(type));
        return nullptr;
    }
    return &p;
}

void Animator::SetTrigger(std::string_view name) {
    // The flag stays up across updates until a transition with a condition on it is taken or
    // something resets it.
    if (Param* p = ParamFor(FindParam(name), AnimatorControllerParameterType::Trigger, "SetTrigger", name)) p->b = true;
}
void Animator::SetTrigger(int id) {
    if (Param* p = ParamFor(FindParam(id), AnimatorControllerParameterType::Trigger, "SetTrigger", std::to_string(id)))
        p->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Param* p = ParamFor(FindParam(name), AnimatorControllerParameterType::Trigger, "ResetTrigger", name))
        p->b = false;
}
void Animator::ResetTrigger(int id) {
    if (Param* p =
            ParamFor(FindParam(id), AnimatorControllerParameterType::Trigger, "ResetTrigger", std::to_string(id)))
        p->b = false;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (Param* p = ParamFor(FindParam(name), AnimatorControllerParameterType::Bool, "SetBool", name)) p->b = value;
}
void Animator::SetBool(int id, bool value) {
    if (Param* p = ParamFor(FindParam(id), AnimatorControllerParameterType::Bool, "SetBool", std::to_string(id)))
        p->b = value;
}
bool Animator::GetBool(std::string_view name) const {
    const Param* p = ParamFor(FindParam(name), AnimatorControllerParameterType::Bool, "GetBool", name);
    return p && p->b;
}
bool Animator::GetBool(int id) const {
    const Param* p = ParamFor(FindParam(id), AnimatorControllerParameterType::Bool, "GetBool", std::to_string(id));
    return p && p->b;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (Param* p = ParamFor(FindParam(name), AnimatorControllerParameterType::Int, "SetInteger", name)) p->i = value;
}
void Animator::SetInteger(int id, int value) {
    if (Param* p = ParamFor(FindParam(id), AnimatorControllerParameterType::Int, "SetInteger", std::to_string(id)))
        p->i = value;
}
int Animator::GetInteger(std::string_view name) const {
    const Param* p = ParamFor(FindParam(name), AnimatorControllerParameterType::Int, "GetInteger", name);
    return p ? p->i : 0;
}
int Animator::GetInteger(int id) const {
    const Param* p = ParamFor(FindParam(id), AnimatorControllerParameterType::Int, "GetInteger", std::to_string(id));
    return p ? p->i : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (Param* p = ParamFor(FindParam(name), AnimatorControllerParameterType::Float, "SetFloat", name)) p->f = value;
}
void Animator::SetFloat(int id, float value) {
    if (Param* p = ParamFor(FindParam(id), AnimatorControllerParameterType::Float, "SetFloat", std::to_string(id)))
        p->f = value;
}
float Animator::GetFloat(std::string_view name) const {
    const Param* p = ParamFor(FindParam(name), AnimatorControllerParameterType::Float, "GetFloat", name);
    return p ? p->f : 0.f;
}
float Animator::GetFloat(int id) const {
    const Param* p = ParamFor(FindParam(id), AnimatorControllerParameterType::Float, "GetFloat", std::to_string(id));
    return p ? p->f : 0.f;
}

std::vector<AnimatorControllerParameter> Animator::Parameters() const {
    if (!controller_) return {};
    return controller_->Parameters();
}

int Animator::ParameterCount() const { return static_cast<int>(Parameters().size()); }

// --- states ---

bool Animator::FindState(std::string_view name, int layer, int& outLayer, int& outState) const {
    return FindState(StringToHash(name), layer, outLayer, outState);
}

bool Animator::FindState(int hash, int layer, int& outLayer, int& outState) const {
    const AnimatorController* controller = controller_.Get();
    if (!controller) return false;
    // A layer the controller gained after binding has no run here.
    const int count = std::min(controller->LayerCount(), static_cast<int>(layers_.size()));
    // A negative layer searches all layers, and the first match in layer order wins. The outputs
    // are written only on success.
    int first = layer < 0 ? 0 : layer, last = layer < 0 ? count - 1 : layer;
    if (layer >= count) return false;
    for (int li = first; li <= last; ++li) {
        const AnimatorControllerLayer& l = controller->Layer(li);
        for (std::size_t si = 0; si < l.states.size(); ++si) {
            const std::string& s = l.states[si].name;
            // Either form matches: for a state Run in the layer Base, both "Run" and "Base.Run".
            if (StringToHash(s) == hash || StringToHash(l.name + "." + s) == hash) {
                outLayer = li;
                outState = static_cast<int>(si);
                return true;
            }
        }
    }
    return false;
}

bool Animator::HasState(int layer, int stateId) const {
    int l, s;
    // A negative layer is refused here, since FindState would take it to mean any layer.
    return layer >= 0 && FindState(stateId, layer, l, s);
}

// Seconds for one cycle at speed 1; a state without a clip counts as 1 s long. The result can be
// 0, so callers that divide by it apply kMinLength first. The indices must be valid, as they are
// not checked.
double Animator::StateLength(int layer, int state) const {
    const AnimatorState& s = controller_->Layer(layer).states[static_cast<std::size_t>(state)];
    const AnimationClip* clip = s.motion.Get();
    return clip ? clip->Length() : 1.0;
}

double Animator::StateSpeed(int layer, int state) const {
    const AnimatorState& s = controller_->Layer(layer).states[static_cast<std::size_t>(state)];
    // The state's speed is scaled by a Float parameter when one is named: speed 2 with a parameter
    // at 0.5 plays at 1. A missing parameter, or one of another type, leaves the multiplier at 1.
    double multiplier = 1.0;
    if (!s.speedParameter.empty()) {
        int p = FindParam(s.speedParameter);
        if (p >= 0 && params_[static_cast<std::size_t>(p)].type == AnimatorControllerParameterType::Float)
            multiplier = params_[static_cast<std::size_t>(p)].f;
    }
    return static_cast<double>(s.speed) * multiplier;
}

std::vector<std::unique_ptr<StateMachineBehaviour>>* Animator::StateBehaviours(int layer, int state) {
    // Returns null for a layer or state that does not exist, which lets the callback loops stop
    // when the layers were rebuilt under them.
    if (layer < 0 || layer >= static_cast<int>(layers_.size()) || state < 0) return nullptr;
    auto& lists = layers_[static_cast<std::size_t>(layer)].stateBehaviours;
    return static_cast<std::size_t>(state) < lists.size() ? &lists[static_cast<std::size_t>(state)] : nullptr;
}

void Animator::CallEnter(int layer, const StateRun& run) {
    if (run.index < 0) return;
    Ref<Animator> self(this);
    // Taken once before the first callback, so the behaviours of the state receive the same info
    // even when one of them changes a parameter or jumps.
    AnimatorStateInfo info = InfoFor(layer, run);
    // Behaviours may jump elsewhere: walk by index and stop when the list goes.
    for (std::size_t i = 0;; ++i) {
        if (!self || !bound_) return;
        auto* list = StateBehaviours(layer, run.index);
        if (!list || i >= list->size()) return;
        // An exception from one behaviour is logged and the next one still runs.
        try {
            (*list)[i]->OnStateEnter(*this, info, layer);
        } catch (const std::exception& error) {
            LogException(error);
        }
    }
}

void Animator::CallExit(int layer, const StateRun& run) {
    if (run.index < 0) return;
    Ref<Animator> self(this);
    AnimatorStateInfo info = InfoFor(layer, run);
    // Looks the list up again at each step, as in CallEnter, because an exit behaviour can also
    // rebind or destroy the animator.
    for (std::size_t i = 0;; ++i) {
        if (!self || !bound_) return;
        auto* list = StateBehaviours(layer, run.index);
        if (!list || i >= list->size()) return;
        try {
            (*list)[i]->OnStateExit(*this, info, layer);
        } catch (const std::exception& error) {
            LogException(error);
        }
    }
}

// Switches the layer at once. If A is fading into B and the jump goes to C, the calls are exit A,
// exit B, enter C. Jumping to the state already playing restarts it, with its exit and enter
// calls.
std::uint64_t Animator::JumpTo(int layer, int state, double normalized) {
    LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    StateRun previous = run.current;
    bool wasInTransition = run.inTransition;
    StateRun previousNext = run.next;
    // The new state is in place before any callback, so an exit behaviour that queries the
    // animator already sees the target, and a jump it makes itself is not overwritten here.
    run.current = {state, normalized, true};
    run.next = {};
    run.inTransition = false;
    std::uint64_t generation = run.generation = ++generationCounter_;
    Ref<Animator> self(this);
    CallExit(layer, previous);
    if (wasInTransition && self && bound_) CallExit(layer, previousNext);
    // An exit behaviour that jumped has changed the generation. Its own target was entered by that
    // inner call, so this one is not. The old number is still returned, which tells the caller
    // that the jump was overtaken.
    if (!self || !bound_ || layers_[static_cast<std::size_t>(layer)].generation != generation) return generation;
    CallEnter(layer, layers_[static_cast<std::size_t>(layer)].current);
    return generation;
}

// Begins a fade in which the current state keeps playing beside the next one. The returned
// generation is what AdvanceLayer compares to see whether a behaviour jumped elsewhere while
// entering.
std::uint64_t Animator::StartTransition(int layer, int state, double durationSeconds, double offset) {
    LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    // With no time to fade over, or no state to fade from, this becomes a plain jump.
    if (durationSeconds <= 0.0 || run.current.index < 0) return JumpTo(layer, state, offset);
    run.next = {state, offset, true};
    run.inTransition = true;
    run.transitionDuration = durationSeconds;
    run.transitionElapsed = 0.0;
    std::uint64_t generation = run.generation = ++generationCounter_;
    CallEnter(layer, run.next);
    return generation;
}

void Animator::FinishTransition(int layer) {
    LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    StateRun previous = run.current;
    // The next state keeps the time it reached during the fade. It was entered when the transition
    // started, so only the exit of the old state is called here.
    run.current = run.next;
    run.next = {};
    run.inTransition = false;
    run.generation = ++generationCounter_;
    CallExit(layer, previous);
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!RequireController("Play")) return;
    int l, s;
    if (!FindState(stateName, layer, l, s)) {
        LogWarning("Animator.GotoState: State could not be found: '" + std::string(stateName) + "' on '" +
                   (gameObject() ? gameObject()->Name() : std::string("?")) + "'");
        return;
    }
    // A NaN or infinite time starts the state from 0.
    JumpTo(l, s, std::isfinite(normalizedTime) ? normalizedTime : 0.0);
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    if (!RequireController("Play")) return;
    int l, s;
    if (!FindState(stateNameHash, layer, l, s)) {
        LogWarning("Animator.GotoState: State could not be found: hash " + std::to_string(stateNameHash));
        return;
    }
    JumpTo(l, s, std::isfinite(normalizedTime) ? normalizedTime : 0.0);
}

void Animator::PlayInFixedTime(std::string_view stateName, int layer, float fixedTime) {
    if (!RequireController("PlayInFixedTime")) return;
    int l, s;
    if (!FindState(stateName, layer, l, s)) {
        LogWarning("Animator.GotoState: State could not be found: '" + std::string(stateName) + "'");
        return;
    }
    double seconds = std::isfinite(fixedTime) ? fixedTime : 0.0;
    // Seconds are turned into cycles: 0.5 s into a 2 s state is 0.25.
    JumpTo(l, s, seconds / std::max(StateLength(l, s), kMinLength));
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    if (!RequireController("CrossFade")) return;
    int l, s;
    if (!FindState(stateName, layer, l, s)) {
        LogWarning("Animator.CrossFade: State could not be found: '" + std::string(stateName) + "'");
        return;
    }
    const LayerRun& run = layers_[static_cast<std::size_t>(l)];
    // The duration is given in cycles of the state being left: 0.25 on a 2 s source fades for 0.5
    // s. Without a source the length is 0, so StartTransition jumps.
    double sourceLength = run.current.index >= 0 ? StateLength(l, run.current.index) : 0.0;
    double offset = std::isfinite(normalizedTimeOffset) ? normalizedTimeOffset : 0.0;
    // Negative durations become 0. The argument order matters for NaN: std::max(0.f, NaN) returns
    // its first argument, so NaN also ends as 0.
    StartTransition(l, s, std::max(0.f, normalizedTransitionDuration) * sourceLength, offset);
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer,
                                    float fixedTimeOffset) {
    if (!RequireController("CrossFadeInFixedTime")) return;
    int l, s;
    if (!FindState(stateName, layer, l, s)) {
        LogWarning("Animator.CrossFade: State could not be found: '" + std::string(stateName) + "'");
        return;
    }
    // Here the duration is already in seconds and only the offset needs converting, by the length
    // of the target: 1 s into a 4 s state gives 0.25.
    double offset = (std::isfinite(fixedTimeOffset) ? fixedTimeOffset : 0.0) / std::max(StateLength(l, s), kMinLength);
    StartTransition(l, s, std::max(0.f, fixedTransitionDuration), offset);
}

// --- layers and info ---

bool Animator::ValidLayer(int layer, const char* what) const {
    if (layer >= 0 && layer < static_cast<int>(layers_.size())) return true;
    // An animator that is not bound is expected to have no usable layers, so the error is logged
    // only for a bound one.
    if (bound_) LogError(std::string("Animator.") + what + ": invalid layer index " + std::to_string(layer));
    return false;
}

int Animator::LayerCount() const { return static_cast<int>(layers_.size()); }

std::string Animator::GetLayerName(int layer) const {
    if (!ValidLayer(layer, "GetLayerName")) return {};
    return controller_->Layer(layer).name;
}

int Animator::GetLayerIndex(std::string_view name) const {
    for (int li = 0; li < LayerCount(); ++li)
        if (controller_->Layer(li).name == name) return li;
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    if (!ValidLayer(layer, "GetLayerWeight")) return 0.f;
    return layers_[static_cast<std::size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // The base layer is left alone without a message, since the other layers are blended on top of
    // it.
    if (!ValidLayer(layer, "SetLayerWeight") || layer == 0) return;
    layers_[static_cast<std::size_t>(layer)].weight = std::clamp(weight, 0.f, 1.f);
}

AnimatorStateInfo Animator::InfoFor(int layer, const StateRun& run) const {
    AnimatorStateInfo info;
    // With no state or no controller the caller gets a default-constructed info.
    if (run.index < 0 || !controller_) return info;
    const AnimatorControllerLayer& l = controller_->Layer(layer);
    const AnimatorState& s = l.states[static_cast<std::size_t>(run.index)];
    info.shortNameHash = StringToHash(s.name);
    info.fullPathHash = StringToHash(l.name + "." + s.name);
    info.tagHash = StringToHash(s.tag);
    info.normalizedTime = static_cast<float>(run.normalized);
    info.speed = s.speed;
    double speed = StateSpeed(layer, run.index);
    // Recovers the parameter's share from the combined speed. A state speed of 0 would divide by
    // zero, so 1 is reported instead.
    info.speedMultiplier = s.speed != 0.f ? static_cast<float>(speed / s.speed) : 1.f;
    double length = StateLength(layer, run.index);
    // The length reported is the real time of a cycle at the present speed: a 2 s clip at speed
    // 0.5 takes 4 s, and at speed 0 it never ends.
    info.length = speed == 0.0 ? std::numeric_limits<float>::infinity()
                               : static_cast<float>(length / std::fabs(speed));
    const AnimationClip* clip = s.motion.Get();
    info.loop = clip && clip->IsLooping();
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (!controller_ || !bound_ || !ValidLayer(layer, "GetCurrentAnimatorStateInfo")) return {};
    return InfoFor(layer, layers_[static_cast<std::size_t>(layer)].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!controller_ || !bound_ || !ValidLayer(layer, "GetNextAnimatorStateInfo")) return {};
    const LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    return run.inTransition ? InfoFor(layer, run.next) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    if (!controller_ || !bound_ || !ValidLayer(layer, "IsInTransition")) return false;
    return layers_[static_cast<std::size_t>(layer)].inTransition;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    if (!controller_ || !bound_ || !ValidLayer(layer, "GetCurrentAnimatorClipInfo")) return {};
    const LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    if (run.current.index < 0) return {};
    const AnimatorState& s = controller_->Layer(layer).states[static_cast<std::size_t>(run.current.index)];
    if (!s.motion) return {};
    float weight = 1.f;
    // During a fade the current clip's weight falls from 1 to 0: 0.1 s into a 0.4 s transition it
    // is 0.75.
    if (run.inTransition && run.transitionDuration > 0.0)
        weight = 1.f - static_cast<float>(std::min(1.0, run.transitionElapsed / run.transitionDuration));
    return {{s.motion.Get(), weight}};
}

// --- advancing ---

bool Animator::ConditionsHold(const AnimatorStateTransition& t) const {
    // All conditions must hold; an empty list counts as holding. A condition on a parameter that
    // does not exist fails, so its transition is not taken.
    for (const AnimatorCondition& c : t.conditions) {
        int index = FindParam(c.parameter);
        if (index < 0) return false;
        const Param& p = params_[static_cast<std::size_t>(index)];
        // All types are compared as double, which holds every int exactly. Bools and triggers
        // count as 1 or 0 in the numeric modes.
        double value = p.type == AnimatorControllerParameterType::Float ? p.f
                       : p.type == AnimatorControllerParameterType::Int ? p.i
                                                                        : (p.b ? 1.0 : 0.0);
        bool holds = false;
        switch (c.mode) {
        case AnimatorConditionMode::If: holds = IsBoolLike(p.type) && p.b; break;
        case AnimatorConditionMode::IfNot: holds = IsBoolLike(p.type) && !p.b; break;
        case AnimatorConditionMode::Greater: holds = value > c.threshold; break;
        case AnimatorConditionMode::Less: holds = value < c.threshold; break;
        // Compares exactly, without a tolerance, which matters when the parameter is a Float.
        case AnimatorConditionMode::Equals: holds = value == static_cast<double>(c.threshold); break;
        case AnimatorConditionMode::NotEqual: holds = value != static_cast<double>(c.threshold); break;
        }
        if (!holds) return false;
    }
    return true;
}

void Animator::ConsumeTriggers(const AnimatorStateTransition& t) {
    // Clears the triggers this transition names and leaves others set for later transitions. Plain
    // bools keep their value.
    for (const AnimatorCondition& c : t.conditions) {
        int index = FindParam(c.parameter);
        if (index >= 0 && params_[static_cast<std::size_t>(index)].type == AnimatorControllerParameterType::Trigger)
            params_[static_cast<std::size_t>(index)].b = false;
    }
}

// Fires the run's clip events over [from, to] (normalised) and moves it
// there. False when the animator or the layer was changed under the events.
bool Animator::FireState(int layer, StateRun& run, double from, double to) {
    const AnimatorState& s = controller_->Layer(layer).states[static_cast<std::size_t>(run.index)];
    bool fresh = run.fresh;
    // Time and fresh flag are stored before the events fire, so handlers see the time reached and
    // the start is not treated as new again.
    run.normalized = to;
    run.fresh = false;
    const AnimationClip* clip = s.motion.Get();
    SceneObject* owner = gameObject();
    // Without events no outside code runs, so nothing can have changed and the checks below are
    // not needed.
    if (!clip || !owner || clip->Events().empty()) return true;
    double length = clip->Length();
    Ref<Animator> self(this);
    Ref<SceneObject> object(owner);
    std::uint64_t generation = layers_[static_cast<std::size_t>(layer)].generation;
    auto valid = [&] {
        return self && object && !IsDying() && bound_ && layer < static_cast<int>(layers_.size()) &&
               layers_[static_cast<std::size_t>(layer)].generation == generation;
    };
    Ref<AnimationClip> hold(const_cast<AnimationClip*>(clip));
    // Clip events lie in seconds, so the normalised span is scaled by the clip's length: 0.5..0.75
    // of a 2 s clip is 1.0..1.5.
    detail::FireClipEvents(*owner, *clip, from * length, to * length, fresh, valid);
    return valid();
}

// Moves one layer by deltaTime seconds. Each pass either advances a running fade and returns, or
// plays the current state up to the first transition taken and goes on with the time left over.
void Animator::AdvanceLayer(int layer, double deltaTime) {
    double remaining = deltaTime;
    for (int hop = 0; hop < kMaxHopsPerUpdate; ++hop) {
        // Checked on each pass, since the callbacks of the previous one can have rebuilt layers_.
        if (layer >= static_cast<int>(layers_.size())) return;
        LayerRun& run = layers_[static_cast<std::size_t>(layer)];
        if (run.current.index < 0) return;
        const AnimatorControllerLayer& def = controller_->Layer(layer);

        if (run.inTransition) {
            double fromCur = run.current.normalized;
            // Both states of a fade advance by the same stretch of time, each at its own speed and
            // length. No transitions are looked for while a fade is running.
            double toCur = fromCur + remaining * StateSpeed(layer, run.current.index) /
                                         std::max(StateLength(layer, run.current.index), kMinLength);
            double fromNext = run.next.normalized;
            double toNext = fromNext + remaining * StateSpeed(layer, run.next.index) /
                                           std::max(StateLength(layer, run.next.index), kMinLength);
            // The absolute value lets a fade finish even when the animator's speed is negative.
            run.transitionElapsed += std::fabs(remaining);
            // Each call returns false if an event handler replaced the layer's run; the times
            // computed above then belong to states that are no longer playing.
            if (!FireState(layer, layers_[static_cast<std::size_t>(layer)].current, fromCur, toCur)) return;
            if (!FireState(layer, layers_[static_cast<std::size_t>(layer)].next, fromNext, toNext)) return;
            LayerRun& after = layers_[static_cast<std::size_t>(layer)];
            if (after.transitionElapsed >= after.transitionDuration) FinishTransition(layer);
            return;
        }

        double from = run.current.normalized;
        double speed = StateSpeed(layer, run.current.index);
        double length = std::max(StateLength(layer, run.current.index), kMinLength);
        // A step of 0.5 s at speed 2 on a 4 s state moves it by 0.25 cycles.
        double to = from + remaining * speed / length;
        bool fresh = run.current.fresh;

        // The first transition that holds, any-state ones first.
        const AnimatorStateTransition* chosen = nullptr;
        double crossing = -1.0;
        const AnimatorState& state = def.states[static_cast<std::size_t>(run.current.index)];
        auto consider = [&](const AnimatorStateTransition& t, bool anyState) {
            // The first match is kept, so the order of the lists is the priority between
            // transitions.
            if (chosen) return;
            int target = def.StateIndex(t.destination);
            // The destination names no state of this layer, so the transition is skipped.
            if (target < 0) return;
            // Without this, an any-state transition whose condition stays true would restart its
            // own target again and again.
            if (anyState && !t.canTransitionToSelf && target == run.current.index) return;
            // A transition with neither an exit time nor a condition has nothing to trigger it and
            // is not taken.
            if (!t.hasExitTime && t.conditions.empty()) return;
            double point = -1.0;
            if (t.hasExitTime) {
                // A fresh state may also leave at its very first instant, which is how an exit
                // time of 0 is caught.
                point = ExitCrossing(t.exitTime, from, to, fresh);
                if (point < 0.0) return;
            }
            if (!ConditionsHold(t)) return;
            chosen = &t;
            crossing = point;
        };
        for (const auto& t : def.anyStateTransitions) consider(t, true);
        for (const auto& t : state.transitions) consider(t, false);

        // With an exit time the state plays just up to the exit point, so events after it do not
        // fire. A transition taken on conditions alone lets the state play the whole step.
        double playedTo = chosen && crossing >= 0.0 ? crossing : to;
        if (!FireState(layer, layers_[static_cast<std::size_t>(layer)].current, from, playedTo)) return;
        if (!chosen) return;
        // Events ran: the transition still stands only while its conditions do.
        if (!ConditionsHold(*chosen)) return;

        AnimatorStateTransition transition = *chosen;
        // Cleared before the target is entered, so one trigger drives one transition and a
        // behaviour that sets it again while entering is not undone.
        ConsumeTriggers(transition);
        int target = def.StateIndex(transition.destination);
        // A duration that is not fixed is a share of the source state: 0.25 of a 2 s state is 0.5
        // s.
        double duration = transition.hasFixedDuration ? transition.duration
                                                      : transition.duration * StateLength(layer, run.current.index);
        double leftover = 0.0;
        // The part of the step after the exit point goes to the next pass. For a step of 0.1 s
        // covering 0.9..1.1 with the exit at 1.0, that is 0.1 * 0.1 / 0.2 = 0.05 s. A transition
        // without an exit time leaves nothing over.
        if (crossing >= 0.0 && to != from) leftover = remaining * (to - crossing) / (to - from);
        Ref<Animator> self(this);
        std::uint64_t generation = StartTransition(layer, target, std::max(0.0, duration), transition.offset);
        // A behaviour may have jumped elsewhere while entering: that jump stands.
        if (!self || !bound_ || layer >= static_cast<int>(layers_.size()) ||
            layers_[static_cast<std::size_t>(layer)].generation != generation)
            return;
        // Also ends the loop when only a rounding remainder is left.
        if (leftover <= 1e-9) return;
        remaining = leftover;
    }
}

void Animator::ApplyCurves() {
    SceneObject* owner = gameObject();
    if (!owner || !controller_ || !bound_) return;
    struct Key {
        // Points at the binding's strings instead of copying them, but compares their contents, so
        // curves from different clips that drive the same property share one key.
        const std::string *path, *type, *prop;
        bool operator<(const Key& o) const {
            if (*path != *o.path) return *path < *o.path;
            if (*type != *o.type) return *type < *o.type;
            return *prop < *o.prop;
        }
    };
    std::map<Key, std::pair<const AnimationClipCurve*, float>> values;
    bool any = false;
    for (int li = 0; li < static_cast<int>(layers_.size()); ++li) {
        const LayerRun& run = layers_[static_cast<std::size_t>(li)];
        if (run.current.index < 0) continue;
        const AnimatorControllerLayer& def = controller_->Layer(li);
        // Converts the normalised time to seconds for sampling. A state without a clip or without
        // curves contributes no values.
        auto sampleOf = [&](const StateRun& r) {
            const AnimationClip* clip = def.states[static_cast<std::size_t>(r.index)].motion.Get();
            if (!clip || clip->Curves().empty()) return std::vector<detail::CurveSample>{};
            return detail::EvaluateClip(*clip, r.normalized * clip->Length());
        };
        std::map<Key, std::pair<const AnimationClipCurve*, float>> layerValues;
        // With blend set, a property both states drive moves from the current value towards the
        // next one by weight; one driven by a single state takes that state's value as it is.
        auto put = [&](const std::vector<detail::CurveSample>& samples, float weight, bool blend) {
            for (const auto& s : samples) {
                Key k{&s.binding->path, &s.binding->typeName, &s.binding->propertyName};
                auto it = layerValues.find(k);
                if (it == layerValues.end() || !blend) layerValues[k] = {s.binding, s.value};
                else it->second.second += (s.value - it->second.second) * weight;
            }
        };
        put(sampleOf(run.current), 1.f, false);
        if (run.inTransition && run.next.index >= 0) {
            // The next state's share grows from 0 to 1: 0.1 s into a 0.4 s fade it is 0.25.
            float w = run.transitionDuration > 0.0
                          ? static_cast<float>(std::min(1.0, run.transitionElapsed / run.transitionDuration))
                          : 1.f;
            put(sampleOf(run.next), w, true);
        }
        // Higher layers pull the value below them by their weight: a base of 2, a layer value of 6
        // and a weight of 0.25 give 2 + 4 * 0.25 = 3.
        for (auto& [k, v] : layerValues) {
            any = true;
            auto it = values.find(k);
            if (it == values.end() || li == 0) values[k] = v;
            else it->second.second += (v.second - it->second.second) * run.weight;
        }
    }
    // With no curves playing, the object's properties are left untouched.
    if (!any) return;
    std::vector<detail::CurveSample> samples;
    for (const auto& [k, v] : values) samples.push_back({v.first, v.second});
    Ref<AnimatorController> hold = controller_;
    detail::ApplySamples(*owner, samples);
}

void Animator::Update(float deltaTime) {
    if (!controller_ || !bound_) return;
    Ref<Animator> self(this);
    Ref<AnimatorController> hold = controller_;
    double step = static_cast<double>(deltaTime) * speed_;
    // The size is read on each turn, because a callback can rebind the animator to a controller
    // with another number of layers.
    for (int li = 0; li < static_cast<int>(layers_.size()); ++li) {
        AdvanceLayer(li, step);
        if (!self || !bound_) return;
    }
    // Runs after all layers have moved, so each property is written once with its final blend, and
    // before OnStateUpdate, so behaviours can still change what the curves wrote.
    ApplyCurves();
    if (!self || !bound_) return;
    for (int li = 0; li < static_cast<int>(layers_.size()); ++li) {
        LayerRun& run = layers_[static_cast<std::size_t>(li)];
        if (run.current.index < 0) continue;
        const auto* bound = StateBehaviours(li, run.current.index);
        std::size_t count = bound ? bound->size() : 0;
        // Most states carry no behaviour; their info (three name hashes) is not built.
        if (count == 0) continue;
        AnimatorStateInfo info = InfoFor(li, run.current);
        for (std::size_t i = 0; i < count; ++i) {
            if (!self || !bound_ || li >= static_cast<int>(layers_.size())) return;
            // The list is looked up again for whichever state is current now, so after a jump the
            // loop does not use the old state's list. The info passed on is still the one taken
            // before the loop.
            auto* list = StateBehaviours(li, layers_[static_cast<std::size_t>(li)].current.index);
            if (!list || i >= list->size()) break;
            try {
                (*list)[i]->OnStateUpdate(*this, info, li);
            } catch (const std::exception& error) {
                LogException(error);
            }
        }
    }
}

// --- lifecycle ---

void Animator::Awake() {
    // SetRuntimeAnimatorController may have bound the animator already; binding again would throw
    // away its parameter values and behaviours.
    if (controller_ && !bound_) Bind();
}

void Animator::OnEnable() {
    if (resetPending_) {
        // Cleared before Rebind, which runs behaviours that may disable the object and ask for a
        // new reset.
        resetPending_ = false;
        if (controller_) Rebind();
    }
}

void Animator::OnDisable() {
    // The component still reads enabled when its object was the one switched off.
    if (Enabled() && !keepStateOnDisable_) resetPending_ = true;
}

void Animator::Update() {
    // Exactly one of Update and FixedUpdate advances the animator in a given mode; otherwise its
    // time would be counted twice.
    if (updateMode_ == AnimatorUpdateMode::AnimatePhysics) return;
    Update(updateMode_ == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void Animator::FixedUpdate() {
    if (updateMode_ == AnimatorUpdateMode::AnimatePhysics) Update(Time::FixedDeltaTime());
}

void RegisterAnimatorTypes() {
    TypeRegistry::Register<Animator, Behaviour>("pf.Animator").DisallowMultiple();
}

} // namespace pf
