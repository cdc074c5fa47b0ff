#pragma once
// Animation data defined in code: clips (length, loop, events, float
// curves) and the state-machine controllers animators run.
//
//     auto* clip = AnimationClip::Create("Door_Close", 1.0f);
//     clip->AddEvent(AnimationEvent::At(0.5f, "fxstart"));
//     auto* controller = AnimatorController::Create("Door");
//     controller->AddParameter("Close", AnimatorControllerParameterType::Trigger);
//     auto& base = controller->Layer(0);                // "Base Layer"
//     base.AddState("Idle").defaultState = true;
//     base.AddState("Close", clip);
//     base.State("Idle")->AddTransition("Close").When(AnimatorConditionMode::If, "Close");
//
// Decided:
// - Clip lengths are seconds, finite and not negative (ArgumentException
//   otherwise). Events are kept sorted by time; an event's time is seconds,
//   or a fraction of the length when made with AtNormalized.
// - An event calls its function on every component of the animator's object
//   whose class registered that method name (MethodTable.h). The argument
//   passed is picked by the method's parameter from the event's int,
//   float, string and object values. With no receiver the event logs an
//   error naming the function and the clip (unless its options say
//   DontRequireReceiver).
// - Curves animate a float property of a component at a path below the
//   animator's object ("" is the object itself): the component is found by
//   its registered type name and the value goes through a setter registered
//   with AnimatedProperty::Register. The type "GameObject" with property
//   "m_IsActive" sets the object's activity (value > 0.5).
// - A state without a clip lasts 1 second.
// - A layer's default state is the one marked so, else its first state.
// - States, transitions and layers live in deques: a reference handed out
//   by an Add call stays valid while more are added.
// - State machine behaviours are made per animator from the factories
//   given to the state or layer, so each animator has its own instances.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/MethodTable.h"
#include "platform/engine/Resources.h"

namespace pf {

class Animator;
class Component;
class SceneObject;
struct AnimatorStateInfo;

struct AnimationEvent {
    float time = 0.f;
    bool normalizedTime = false; // time is a fraction of the clip length
    std::string functionName;
    int intParameter = 0;
    float floatParameter = 0.f;
    std::string stringParameter;
    Ref<Object> objectReferenceParameter;
    SendMessageOptions messageOptions = SendMessageOptions::RequireReceiver;

    static AnimationEvent At(float seconds, std::string function);
    static AnimationEvent AtNormalized(float fraction, std::string function);
    AnimationEvent& WithInt(int value) { intParameter = value; return *this; }
    AnimationEvent& WithFloat(float value) { floatParameter = value; return *this; }
    AnimationEvent& WithString(std::string value) { stringParameter = std::move(value); return *this; }
    AnimationEvent& WithObject(Object* value) { objectReferenceParameter = value; return *this; }
};

struct AnimationClipCurve {
    std::string path;         // below the animated object; "" for itself
    std::string typeName;     // registered component type name, or "GameObject"
    std::string propertyName;
    AnimationCurve curve;
};

class AnimationClip : public Asset {
public:
    AnimationClip(std::string name, float length, bool loop = false);
    static AnimationClip* Create(std::string name, float length, bool loop = false);

    float Length() const { return length_; }
    void SetLength(float seconds);
    bool IsLooping() const { return loop_; }
    void SetLooping(bool loop) { loop_ = loop; }
    float FrameRate() const { return frameRate_; }
    void SetFrameRate(float rate) { frameRate_ = rate; }

    void AddEvent(AnimationEvent event);
    // Sorted by time in seconds.
    const std::vector<AnimationEvent>& Events() const { return events_; }
    void SetEvents(std::vector<AnimationEvent> events);
    // Seconds into the clip.
    float EventTime(const AnimationEvent& event) const;

    void SetCurve(std::string path, std::string typeName, std::string propertyName, AnimationCurve curve);
    const std::vector<AnimationClipCurve>& Curves() const { return curves_; }
    void ClearCurves() { curves_.clear(); }

private:
    void SortEvents();
    float length_;
    bool loop_;
    float frameRate_ = 60.f;
    std::vector<AnimationEvent> events_;
    std::vector<AnimationClipCurve> curves_;
};

// Float setters for curve bindings, by (type name, property name).
class AnimatedProperty {
public:
    AnimatedProperty() = delete;
    using Setter = std::function<void(Component&, float)>;
    static void Register(std::string typeName, std::string propertyName, Setter setter);
    // Null when none is registered.
    static const Setter* Find(std::string_view typeName, std::string_view propertyName);
    static void Clear();
};

// Numbered as game code expects.
enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.f;
    int defaultInt = 0;
    bool defaultBool = false;
    int NameHash() const;
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.f;
};

struct AnimatorStateTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.f;        // normalised time of the source state
    bool hasFixedDuration = true;
    float duration = 0.f;        // seconds, or a fraction of the source length
    float offset = 0.f;          // normalised start time of the destination
    bool canTransitionToSelf = true; // any-state transitions only

    AnimatorStateTransition& When(AnimatorConditionMode mode, std::string parameter, float threshold = 0.f);
    AnimatorStateTransition& ExitTime(float normalizedTime);
    AnimatorStateTransition& Duration(float value, bool fixed = true);
    AnimatorStateTransition& Offset(float normalizedTime);
};

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*info*/, int /*layer*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*info*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*info*/, int /*layer*/) {}
    // The layer's state machine was entered (at start, after Rebind).
    virtual void OnStateMachineEnter(Animator& /*animator*/, int /*stateMachinePathHash*/) {}
};

using StateMachineBehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

struct AnimatorState {
    std::string name;
    Ref<AnimationClip> motion;
    float speed = 1.f;
    std::string speedParameter; // a float parameter multiplying speed, or ""
    std::string tag;
    bool defaultState = false;
    std::deque<AnimatorStateTransition> transitions;
    std::vector<StateMachineBehaviourFactory> behaviours;

    AnimatorStateTransition& AddTransition(std::string destination);
    template <class T>
    AnimatorState& AddBehaviour() {
        behaviours.push_back([] { return std::unique_ptr<StateMachineBehaviour>(new T()); });
        return *this;
    }
};

struct AnimatorControllerLayer {
    std::string name;
    float defaultWeight = 1.f;
    std::deque<AnimatorState> states;
    std::deque<AnimatorStateTransition> anyStateTransitions;
    std::vector<StateMachineBehaviourFactory> behaviours; // on the layer's state machine

    AnimatorState& AddState(std::string stateName, AnimationClip* clip = nullptr);
    AnimatorState* State(std::string_view stateName);
    const AnimatorState* State(std::string_view stateName) const;
    int StateIndex(std::string_view stateName) const;
    AnimatorStateTransition& AddAnyStateTransition(std::string destination);
    // Index of the default state; -1 for a layer without states.
    int DefaultStateIndex() const;
    template <class T>
    AnimatorControllerLayer& AddBehaviour() {
        behaviours.push_back([] { return std::unique_ptr<StateMachineBehaviour>(new T()); });
        return *this;
    }
};

class AnimatorController : public Asset {
public:
    // With one layer, "Base Layer".
    explicit AnimatorController(std::string name);
    static AnimatorController* Create(std::string name);

    AnimatorControllerParameter& AddParameter(std::string name, AnimatorControllerParameterType type);
    const std::vector<AnimatorControllerParameter>& Parameters() const { return parameters_; }

    AnimatorControllerLayer& AddLayer(std::string name);
    AnimatorControllerLayer& Layer(int index);
    const AnimatorControllerLayer& Layer(int index) const;
    int LayerCount() const { return static_cast<int>(layers_.size()); }

    // Every clip of every state, each once, in state order.
    std::vector<AnimationClip*> AnimationClips() const;

private:
    std::vector<AnimatorControllerParameter> parameters_;
    std::deque<AnimatorControllerLayer> layers_;
};

namespace detail {
// Calls the events of `clip` whose times fall in the played span from
// `from` to `to` seconds of unwrapped clip time (from < t <= to; from itself
// too when `includeStart`); looping clips repeat their events each cycle.
// Playing backwards (to < from) fires the span in reverse order.
// `stillValid` is asked before each call: an event may destroy the object
// or restart the animation, and the rest of the span is then dropped. A
// span of many cycles fires at most 16 cycles' worth of events.
void FireClipEvents(SceneObject& target, const AnimationClip& clip, double from, double to, bool includeStart,
                    const std::function<bool()>& stillValid);
struct CurveSample {
    const AnimationClipCurve* binding;
    float value;
};
// The clip's curve values at `seconds` of unwrapped clip time.
std::vector<CurveSample> EvaluateClip(const AnimationClip& clip, double seconds);
// Sets each sampled value on its target below `root`; unknown paths,
// components and properties are skipped.
void ApplySamples(SceneObject& root, const std::vector<CurveSample>& samples);
// The clip time (wrapped or clamped) an unwrapped time plays.
double ClipLocalTime(const AnimationClip& clip, double seconds);
} // namespace detail

} // namespace pf
