/*
 * Holds animation clips and state-machine controllers as plain data, and supplies the sampling and
 * event steps that act on a scene object. Clips check their lengths and event times on entry and
 * re-sort events when their order could change, so FireClipEvents can walk a time-ordered list
 * forwards or backwards. Curve playback runs in two steps: EvaluateClip turns a time into samples
 * pointing at the clip's bindings, then ApplySamples writes them to the object tree. Those writes
 * go through one process-wide setter table filled by AnimatedProperty::Register, which has to run
 * before a curve on a component property can take effect. Controllers refer to transition
 * destinations and condition parameters by name.
 */
#include "platform/engine/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Exceptions.h"

namespace pf {

namespace {

// Event times and play spans are compared with this slack so an event on a
// frame boundary fires in exactly one of the two frames, whatever rounding
// the span's arithmetic met.
constexpr double kTimeSlack = 1e-6;
// Limits the catch-up after a very long step on a looping clip, so a short clip and a large time
// jump can't produce an unbounded run of calls.
constexpr int kMaxEventCycles = 16;

// Zero passes: ClipLocalTime and FireClipEvents both handle a clip without duration before they
// divide by the length.
void RequireLength(float seconds, const std::string& clip) {
    if (!std::isfinite(seconds) || seconds < 0.f)
        throw ArgumentException("AnimationClip '" + clip + "': the length must be a finite number of seconds, not " +
                                std::to_string(seconds));
}

// The map is built on first use, so a registration made during static initialisation of another
// source file still finds it constructed.
std::map<std::pair<std::string, std::string>, AnimatedProperty::Setter, std::less<>>& Setters() {
    static std::map<std::pair<std::string, std::string>, AnimatedProperty::Setter, std::less<>> setters;
    return setters;
}

MessageArg ArgumentFor(const AnimationEvent& event, MessageArgKind kind) {
    switch (kind) {
    case MessageArgKind::Int: return event.intParameter;
    case MessageArgKind::Float: return event.floatParameter;
    case MessageArgKind::String: return event.stringParameter;
    case MessageArgKind::Object: return static_cast<Object*>(event.objectReferenceParameter.Get());
    case MessageArgKind::None: break;
    }
    return {};
}

// Looks the function up on each component separately, so one event can reach several receivers,
// each with the argument its own method's parameter asks for.
void Deliver(SceneObject& target, const AnimationClip& clip, const AnimationEvent& event) {
    // Snapshot of the components, because a called method may add or remove components and would
    // disturb a loop over the live list.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : target.Components())
        if (!c->IsDying()) receivers.emplace_back(c.get());
    bool received = false;
    for (const Ref<Component>& ref : receivers) {
        Component* c = ref.Get();
        // Checked again just before the call, since an earlier receiver in this loop may have
        // destroyed this component.
        if (!c || c->IsDying()) continue;
        const NamedMethod* method = FindNamedMethod(*c, event.functionName);
        if (!method) continue;
        // Set before the call, so a receiver that throws still counts and the no-receiver error
        // isn't logged on top of its exception.
        received = true;
        try {
            CallNamedMethod(*c, event.functionName, ArgumentFor(event, method->parameter));
        } catch (const std::exception& error) {
            LogException(error, c->TypeName() + "." + event.functionName);
        }
    }
    if (!received && event.messageOptions == SendMessageOptions::RequireReceiver)
        LogError("AnimationEvent '" + event.functionName + "' on animation '" + clip.Name() + "' on object '" +
                 target.Name() + "' has no receiver! Are you missing a component?");
}

// Forward spans leave out the start and include the end. An event at 0.5 fires in the span 0.4 to
// 0.5, and not again in 0.5 to 0.6, because 0.5 isn't above 0.500001. With equal ends the span is
// empty unless includeStart is set.
bool InSpan(double t, double from, double to, bool includeStart) {
    if (to >= from) return (t > from + kTimeSlack || (includeStart && t >= from - kTimeSlack)) && t <= to + kTimeSlack;
    return (t < from - kTimeSlack || (includeStart && t <= from + kTimeSlack)) && t >= to - kTimeSlack;
}

} // namespace

// --- AnimationEvent ---

AnimationEvent AnimationEvent::At(float seconds, std::string function) {
    AnimationEvent e;
    e.time = seconds;
    e.functionName = std::move(function);
    return e;
}

// The fraction is kept in `time` and only EventTime turns it into seconds: 0.25 on a 2 second clip
// gives 0.5, and follows later length changes.
AnimationEvent AnimationEvent::AtNormalized(float fraction, std::string function) {
    AnimationEvent e = At(fraction, std::move(function));
    e.normalizedTime = true;
    return e;
}

// --- AnimationClip ---

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : Asset(std::move(name)), length_(length), loop_(loop) {
    // Uses Name() because `name` has already been moved into the base class.
    RequireLength(length, Name());
}

AnimationClip* AnimationClip::Create(std::string name, float length, bool loop) {
    return NewAsset<AnimationClip>(std::move(name), length, loop);
}

void AnimationClip::SetLength(float seconds) {
    // Checked before the assignment, so a rejected length leaves the clip as it was.
    RequireLength(seconds, Name());
    length_ = seconds;
    // Normalised events move with the length while events in seconds stay put, so their relative
    // order can change. At length 1, a 0.5 fraction comes before 0.8 seconds; at length 2 it comes
    // after.
    SortEvents();
}

float AnimationClip::EventTime(const AnimationEvent& event) const {
    return event.normalizedTime ? event.time * length_ : event.time;
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // A NaN time would break the strict ordering that the sort depends on.
    if (!std::isfinite(event.time))
        throw ArgumentException("AnimationClip '" + Name() + "': the event '" + event.functionName +
                                "' has no finite time");
    events_.push_back(std::move(event));
    SortEvents();
}

void AnimationClip::SetEvents(std::vector<AnimationEvent> events) {
    // The whole list is checked before any of it is stored, so one bad event leaves the old list
    // in place.
    for (const auto& e : events)
        if (!std::isfinite(e.time))
            throw ArgumentException("AnimationClip '" + Name() + "': the event '" + e.functionName +
                                    "' has no finite time");
    events_ = std::move(events);
    SortEvents();
}

// The sort is stable: events at the same time keep the order they were added in, which is their
// firing order forwards and the reverse of it backwards.
void AnimationClip::SortEvents() {
    std::stable_sort(events_.begin(), events_.end(), [this](const AnimationEvent& a, const AnimationEvent& b) {
        return EventTime(a) < EventTime(b);
    });
}

// Path, type and property together identify a binding. Setting the same three again replaces the
// curve in place, so a property is never driven by two curves of one clip.
void AnimationClip::SetCurve(std::string path, std::string typeName, std::string propertyName, AnimationCurve curve) {
    for (auto& c : curves_)
        if (c.path == path && c.typeName == typeName && c.propertyName == propertyName) {
            c.curve = std::move(curve);
            return;
        }
    curves_.push_back({std::move(path), std::move(typeName), std::move(propertyName), std::move(curve)});
}

// --- AnimatedProperty ---

void AnimatedProperty::Register(std::string typeName, std::string propertyName, Setter setter) {
    // A second registration for the same pair replaces the first.
    Setters()[{std::move(typeName), std::move(propertyName)}] = std::move(setter);
}

// The pointer refers to the map's own entry: registering other pairs leaves it valid, Clear does
// not.
const AnimatedProperty::Setter* AnimatedProperty::Find(std::string_view typeName, std::string_view propertyName) {
    auto& setters = Setters();
    auto it = setters.find(std::pair<std::string, std::string>(typeName, propertyName));
    return it == setters.end() ? nullptr : &it->second;
}

void AnimatedProperty::Clear() { Setters().clear(); }

// --- transitions, states, layers ---


AnimatorStateTransition& AnimatorStateTransition::When(AnimatorConditionMode mode, std::string parameter,
                                                       float threshold) {
    conditions.push_back({mode, std::move(parameter), threshold});
    return *this;
}

AnimatorStateTransition& AnimatorStateTransition::ExitTime(float normalizedTime) {
    hasExitTime = true;
    exitTime = normalizedTime;
    return *this;
}

AnimatorStateTransition& AnimatorStateTransition::Duration(float value, bool fixed) {
    duration = value;
    hasFixedDuration = fixed;
    return *this;
}

AnimatorStateTransition& AnimatorStateTransition::Offset(float normalizedTime) {
    offset = normalizedTime;
    return *this;
}

// The destination is stored by name and not looked up here, so the state it names may be added
// later.
AnimatorStateTransition& AnimatorState::AddTransition(std::string destination) {
    transitions.emplace_back();
    transitions.back().destination = std::move(destination);
    return transitions.back();
}

AnimatorState& AnimatorControllerLayer::AddState(std::string stateName, AnimationClip* clip) {
    if (stateName.empty()) throw ArgumentException("AnimatorControllerLayer '" + name + "': a state needs a name");
    // Names must be unique because State and StateIndex both stop at the first match.
    if (State(stateName))
        throw ArgumentException("AnimatorControllerLayer '" + name + "' already has a state '" + stateName + "'");
    states.emplace_back();
    states.back().name = std::move(stateName);
    states.back().motion = clip;
    return states.back();
}

AnimatorState* AnimatorControllerLayer::State(std::string_view stateName) {
    for (auto& s : states)
        if (s.name == stateName) return &s;
    return nullptr;
}

const AnimatorState* AnimatorControllerLayer::State(std::string_view stateName) const {
    for (const auto& s : states)
        if (s.name == stateName) return &s;
    return nullptr;
}

int AnimatorControllerLayer::StateIndex(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

AnimatorStateTransition& AnimatorControllerLayer::AddAnyStateTransition(std::string destination) {
    anyStateTransitions.emplace_back();
    anyStateTransitions.back().destination = std::move(destination);
    return anyStateTransitions.back();
}

// If several states are marked, the one added first wins.
int AnimatorControllerLayer::DefaultStateIndex() const {
    if (states.empty()) return -1;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].defaultState) return static_cast<int>(i);
    return 0;
}

// Goes through AddLayer, so Layer(0) is usable at once and adding another "Base Layer" throws.
AnimatorController::AnimatorController(std::string name) : Asset(std::move(name)) { AddLayer("Base Layer"); }

AnimatorController* AnimatorController::Create(std::string name) {
    return NewAsset<AnimatorController>(std::move(name));
}

AnimatorControllerParameter& AnimatorController::AddParameter(std::string name, AnimatorControllerParameterType type) {
    if (name.empty()) throw ArgumentException("AnimatorController '" + Name() + "': a parameter needs a name");
    for (const auto& p : parameters_)
        if (p.name == name)
            throw ArgumentException("AnimatorController '" + Name() + "' already has a parameter '" + name + "'");
    // Parameters live in a vector, unlike layers and states, so the returned reference is only
    // good until the next AddParameter.
    parameters_.push_back({std::move(name), type});
    return parameters_.back();
}

AnimatorControllerLayer& AnimatorController::AddLayer(std::string name) {
    for (const auto& l : layers_)
        if (l.name == name)
            throw ArgumentException("AnimatorController '" + Name() + "' already has a layer '" + name + "'");
    layers_.emplace_back();
    layers_.back().name = std::move(name);
    return layers_.back();
}

AnimatorControllerLayer& AnimatorController::Layer(int index) {
    if (index < 0 || index >= LayerCount())
        throw ArgumentOutOfRangeException("AnimatorController '" + Name() + "': no layer " + std::to_string(index));
    return layers_[static_cast<std::size_t>(index)];
}

const AnimatorControllerLayer& AnimatorController::Layer(int index) const {
    // Shares the range check with the non-const overload, which changes nothing.
    return const_cast<AnimatorController*>(this)->Layer(index);
}

std::vector<AnimationClip*> AnimatorController::AnimationClips() const {
    std::vector<AnimationClip*> out;
    for (const auto& layer : layers_)
        for (const auto& state : layer.states)
            if (AnimationClip* clip = state.motion.Get())
                if (std::find(out.begin(), out.end(), clip) == out.end()) out.push_back(clip);
    return out;
}

// --- sampling and events ---

double detail::ClipLocalTime(const AnimationClip& clip, double seconds) {
    double length = clip.Length();
    if (length <= 0.0) return 0.0;
    if (clip.IsLooping()) {
        double t = std::fmod(seconds, length);
        return t < 0.0 ? t + length : t;
    }
    return std::clamp(seconds, 0.0, length);
}

void detail::FireClipEvents(SceneObject& target, const AnimationClip& clip, double from, double to, bool includeStart,
                            const std::function<bool()>& stillValid) {
    // Copied: an event may change the clip's own event list.
    std::vector<AnimationEvent> events = clip.Events();
    if (events.empty()) return;
    auto fire = [&](const AnimationEvent& e) {
        // Asked before each delivery; a false result makes every loop below return at once.
        if (stillValid && !stillValid()) return false;
        Deliver(target, clip, e);
        return true;
    };
    double length = clip.Length();
    bool forward = to >= from;
    // Without cycles the event times compare directly with the span. A zero length also goes this
    // way, since the code below divides by it.
    if (!clip.IsLooping() || length <= 0.0) {
        if (forward) {
            for (const auto& e : events)
                if (InSpan(clip.EventTime(e), from, to, includeStart) && !fire(e)) return;
        } else {
            for (auto it = events.rbegin(); it != events.rend(); ++it)
                if (InSpan(clip.EventTime(*it), from, to, includeStart) && !fire(*it)) return;
        }
        return;
    }
    // One extra cycle on each side catches events on a boundary: an event at the clip's end in
    // cycle 1 lands on the start of cycle 2, and the slack can reach the first event of the next
    // cycle.
    long long first = static_cast<long long>(std::floor(std::min(from, to) / length)) - 1;
    long long last = static_cast<long long>(std::floor(std::max(from, to) / length)) + 1;
    // The 2 allows for the widening above: at length 1, a span from 0 to 16 gives -1 to 17 and
    // isn't cut. A longer span keeps the cycles nearest `to`, so 0 to 100 starts at cycle 83.
    if (last - first > kMaxEventCycles + 2) {
        if (forward) first = last - kMaxEventCycles - 2;
        else last = first + kMaxEventCycles + 2;
    }
    // An event at the very end of a cycle shares its moment with the next
    // cycle's start: a span that starts there belongs to the new cycle only.
    long long startCycle = static_cast<long long>(std::floor(from / length + kTimeSlack));
    auto due = [&](long long k, const AnimationEvent& e) {
        double t = static_cast<double>(k) * length + clip.EventTime(e);
        if (!InSpan(t, from, to, includeStart)) return false;
        bool atStart = std::fabs(t - from) <= kTimeSlack;
        if (!atStart) return true;
        // Matters when the start is included. At length 1 and from = 2, an event at time 1 in
        // cycle 1 and one at time 0 in cycle 2 both fall on 2. Forwards only the cycle 2 event is
        // due; backwards only the cycle 1 event, since play is moving into that cycle.
        return forward ? k >= startCycle : !(k == startCycle && clip.EventTime(e) <= kTimeSlack);
    };
    if (forward) {
        for (long long k = first; k <= last; ++k)
            for (const auto& e : events)
                if (due(k, e) && !fire(e)) return;
    } else {
        for (long long k = last; k >= first; --k)
            for (auto it = events.rbegin(); it != events.rend(); ++it)
                if (due(k, *it) && !fire(*it)) return;
    }
}

std::vector<detail::CurveSample> detail::EvaluateClip(const AnimationClip& clip, double seconds) {
    std::vector<CurveSample> out;
    // Wrapped in double and only then narrowed, so a long-running loop doesn't lose precision in
    // its local time.
    float local = static_cast<float>(ClipLocalTime(clip, seconds));
    // Each sample points into the clip's curve list, so samples must be applied before curves are
    // added or cleared.
    for (const auto& binding : clip.Curves()) out.push_back({&binding, binding.curve.Evaluate(local)});
    return out;
}

void detail::ApplySamples(SceneObject& root, const std::vector<CurveSample>& samples) {
    for (const CurveSample& sample : samples) {
        const AnimationClipCurve& b = *sample.binding;
        SceneObject* target = &root;
        if (!b.path.empty()) {
            Transform* found = root.transform() ? root.transform()->Find(b.path) : nullptr;
            target = found ? found->gameObject() : nullptr;
        }
        if (!target || target->IsDying()) continue;
        // The try covers a single sample, so a setter that throws is logged and the remaining
        // curves still apply.
        try {
            // Activity belongs to the object and not to a component, so it is handled before the
            // component and setter lookup.
            if (b.typeName == "GameObject" && b.propertyName == "m_IsActive") {
                bool active = sample.value > 0.5f;
                // Calls SetActive only on a change, as a curve would otherwise repeat the call at
                // every sample. A value of exactly 0.5 counts as inactive.
                if (target->ActiveSelf() != active) target->SetActive(active);
                continue;
            }
            Component* component = target->GetComponent(b.typeName);
            const AnimatedProperty::Setter* setter = AnimatedProperty::Find(b.typeName, b.propertyName);
            if (component && setter) (*setter)(*component, sample.value);
        } catch (const std::exception& error) {
            LogException(error, b.typeName + "." + b.propertyName);
        }
    }
}

} // namespace pf
