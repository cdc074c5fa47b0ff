/*
 * Polls keys, axes and the pointer once per engine update and turns what it finds into named start
 * and end signals. The manager walks its samplers, skips the blocked ones, and each sampler passes
 * what it reads to SetInputActive, the one place that changes state, wakes waiters, cancels tokens
 * and raises events. Samplers exist only after InitializeServiceAsync, so lookups by name find
 * nothing before it. The blocked names are a cached list, rebuilt when a blocking UI is added,
 * removed or changes visibility, not on every frame.
 */
#include "story/engine/input/InputManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/canvas/EventSystem.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "story/engine/ActorServices.h"
#include "story/engine/Engine.h"

namespace Kestrova {

// No entry is named "ReturnBack", so with these defaults InputManager::ReturnBack() gives null.
// "Cancel" is the one binding that is sampled even while a UI blocks it.
std::vector<InputBinding> InputConfiguration::DefaultBindings() {
    using pf::KeyCode;
    // The two wheel triggers watch opposite signs of one axis, so a single scroll step can move
    // "Continue" or "ShowBacklog" but not both.
    const InputAxisTrigger wheelDown{"Mouse ScrollWheel", InputAxisTriggerMode::Negative};
    const InputAxisTrigger wheelUp{"Mouse ScrollWheel", InputAxisTriggerMode::Positive};
    return {
        {"Submit", false, {KeyCode::Mouse0}, {}},
        {"Cancel", true, {KeyCode::Escape}, {}},
        {"Continue", false, {KeyCode::Return, KeyCode::KeypadEnter, KeyCode::JoystickButton0}, {wheelDown}},
        {"Skip", false, {KeyCode::LeftControl, KeyCode::RightControl, KeyCode::JoystickButton1}, {}},
        {"AutoPlay", false, {KeyCode::A, KeyCode::JoystickButton2}, {}},
        {"ToggleUI", false, {KeyCode::Space, KeyCode::JoystickButton3}, {}},
        {"ShowBacklog", false, {KeyCode::B, KeyCode::JoystickButton4}, {wheelUp}},
    };
}

// ---- axis trigger ----------------------------------------------------------

namespace {
// An empty name counts as blank too, because all_of is true for an empty range. The range from tab
// to carriage return also covers newline, vertical tab and form feed.
bool IsBlankAxisName(const std::string& name) {
    return std::all_of(name.begin(), name.end(), [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}
} // namespace

// Reports edges, not levels. For a Both trigger with tolerance 0.001, the readings 0, 0.5, 0.7, 0
// give none, true, none, false.
std::optional<bool> InputAxisTrigger::Sample() {
    bool active = false;
    // The axis is read only once it is known to exist; otherwise active stays false, which still
    // reports an end if the previous sample was active.
    if (!IsBlankAxisName(AxisName) && pf::Input::HasAxis(AxisName)) {
        const float value = pf::Input::GetAxis(AxisName);
        const bool onSide = TriggerMode == InputAxisTriggerMode::Positive   ? value > 0
                            : TriggerMode == InputAxisTriggerMode::Negative ? value < 0
                                                                             : value != 0;
        // Sign and size must both fit, and the tolerance itself is not enough. In Negative mode
        // with 0.001, -0.1 is active while 0.1 and -0.0005 are not.
        active = onSide && std::fabs(value) > TriggerTolerance;
    }
    const bool changed = active != wasActiveLastSample;
    wasActiveLastSample = active;
    if (!changed) return std::nullopt;
    return active;
}

// ---- sampler ---------------------------------------------------------------

InputSampler::InputSampler(InputBinding binding, std::vector<pf::SceneObject*> objectTriggers, float touchCooldown)
    : binding_(std::move(binding)), touchCooldown_(touchCooldown) {
    // Goes through AddObjectTrigger so that nulls and repeated objects in the list are dropped.
    for (pf::SceneObject* object : objectTriggers) AddObjectTrigger(object);
}

void InputSampler::AddObjectTrigger(pf::SceneObject* object) {
    if (!object || IsObjectTrigger(object)) return;
    objectTriggers_.emplace_back(object);
}

void InputSampler::RemoveObjectTrigger(pf::SceneObject* object) {
    std::erase_if(objectTriggers_, [object](const pf::Ref<pf::SceneObject>& held) { return held.Get() == object; });
}

// A destroyed object is no trigger any more, so a new object at its address
// cannot inherit the role.
bool InputSampler::IsObjectTrigger(const pf::SceneObject* object) const {
    // Without this check a null argument would match any held reference whose Get() gives null.
    if (!object) return false;
    return std::any_of(objectTriggers_.begin(), objectTriggers_.end(),
                       [object](const pf::Ref<pf::SceneObject>& held) { return held.Get() == object; });
}

void InputSampler::DropDeadTriggers() {
    std::erase_if(objectTriggers_, [](const pf::Ref<pf::SceneObject>& held) { return !held; });
}

// Both queries look only at the latest SetInputActive call. If a key goes down and up within one
// frame, this one is false and EndedDuringFrame is true.
bool InputSampler::StartedDuringFrame() const { return isActive_ && lastActiveFrame_ == pf::Time::FrameCount(); }
bool InputSampler::EndedDuringFrame() const { return !isActive_ && lastActiveFrame_ == pf::Time::FrameCount(); }

// The source is created on first demand and dropped once it completes, so each wait is for the
// next change, not a past one. The result is true for a start and false for an end.
pf::Task<bool> InputSampler::WaitForInputAsync() {
    if (!onInputTCS_) onInputTCS_.emplace();
    return onInputTCS_->Task();
}

pf::Task<void> InputSampler::WaitForInputStartAsync() {
    if (!onInputStartTCS_) onInputStartTCS_.emplace();
    return onInputStartTCS_->Task();
}

pf::Task<void> InputSampler::WaitForInputEndAsync() {
    if (!onInputEndTCS_) onInputEndTCS_.emplace();
    return onInputEndTCS_->Task();
}

// A token serves one start only: SetInputActive cancels and discards its source, and the next call
// here makes a new one.
pf::CancellationToken InputSampler::GetInputStartCancellationToken() {
    if (!onInputStartCTS_) onInputStartCTS_.emplace();
    return onInputStartCTS_->Token();
}

pf::CancellationToken InputSampler::GetInputEndCancellationToken() {
    if (!onInputEndCTS_) onInputEndCTS_.emplace();
    return onInputEndCTS_->Token();
}

// Each change is applied as soon as it is found, in the order keys, axes, pointer. Several changes
// in one frame therefore raise several events, and the last one decides IsActive.
void InputSampler::SampleInput() {
    for (pf::KeyCode key : binding_.Keys) {
        if (pf::Input::GetKeyDown(key)) SetInputActive(true);
        if (pf::Input::GetKeyUp(key)) SetInputActive(false);
    }
    for (InputAxisTrigger& axis : binding_.Axes) {
        if (const std::optional<bool> change = axis.Sample()) SetInputActive(*change);
    }
    // Pruning comes before the empty check, so a sampler whose trigger objects have all been
    // destroyed skips the pointer work.
    DropDeadTriggers();
    if (objectTriggers_.empty()) return;

    const bool touched = pf::Input::TouchCount() > 0;
    // Touch 0 is read only when there is one. Canceled is a filler that matches neither the Began
    // nor the Ended test below.
    const pf::TouchPhase phase = touched ? pf::Input::GetTouch(0).phase : pf::TouchPhase::Canceled;
    bool touchStarted = false;
    // Only an accepted touch restarts the cooldown. With 0.1 seconds, touches at 5.00, 5.05 and
    // 5.12 count, fail and count, since the third is measured from 5.00. The very low initial
    // lastTouchTime_ lets the first touch through.
    if (touched && phase == pf::TouchPhase::Began && pf::Time::TimeSinceStart() - lastTouchTime_ > touchCooldown_) {
        touchStarted = true;
        lastTouchTime_ = pf::Time::TimeSinceStart();
    }
    // With touches the platform also presses mouse button 0; the cooldown
    // must hold for that press too, so a touch counts only through the touch.
    const bool clicked = !touched && pf::Input::GetMouseButtonDown(0);
    if (touchStarted || clicked) {
        // The hit test runs only in a frame with a press, and the object found must itself be a
        // registered trigger.
        pf::SceneObject* hovered = pf::canvas::EventSystem::GameObjectAt(pf::Input::PrimaryPointerPosition());
        if (hovered && IsObjectTrigger(hovered)) SetInputActive(true);
    }
    // The release is not hit-tested, so a pointer that slid off the trigger still ends the input.
    if ((touched && phase == pf::TouchPhase::Ended) || pf::Input::GetMouseButtonUp(0)) SetInputActive(false);
}

// State is written first, so waiters, token callbacks and event handlers already see the new
// IsActive and frame. The order after that is the general waiters, the waiters for this direction,
// the token, then the event.
void InputSampler::SetInputActive(bool isActive) {
    isActive_ = isActive;
    lastActiveFrame_ = pf::Time::FrameCount();
    if (onInputTCS_) {
        // The source is moved out and the member cleared before completing. Code that runs from
        // the completion and waits again then gets a fresh source, not the one just finished.
        auto completion = std::move(*onInputTCS_);
        onInputTCS_.reset();
        completion.TrySetResult(isActive);
    }
    // Only the pair for this direction is touched; someone waiting for an end stays pending
    // through any number of starts.
    auto& completion = isActive ? onInputStartTCS_ : onInputEndTCS_;
    auto& cancellation = isActive ? onInputStartCTS_ : onInputEndCTS_;
    if (completion) {
        auto pending = std::move(*completion);
        completion.reset();
        pending.TrySetResult();
    }
    if (cancellation) {
        // Same order as for the tasks: the member is empty before Cancel runs callbacks, so one
        // that asks for a new token gets a live source.
        auto pending = std::move(*cancellation);
        cancellation.reset();
        pending.Cancel();
        pending.Dispose();
    }
    if (isActive) {
        OnStart.Raise();
    } else {
        OnEnd.Raise();
    }
}

// ---- manager ---------------------------------------------------------------

InputManager::InputManager(const InputConfiguration& config, IEngineBehaviour& behaviour)
    : config(config), engineBehaviour_(behaviour) {}

// The update and visibility handlers capture this, so they must be gone before the members are.
InputManager::~InputManager() { Unsubscribe(); }

pf::Task<void> InputManager::SaveServiceStateAsync(GameStateMap& stateMap) {
    stateMap.SerializeObject(GameState{processInput_});
    co_return;
}

pf::Task<void> InputManager::LoadServiceStateAsync(const GameStateMap& stateMap) {
    const std::optional<GameState> state = stateMap.DeserializeObject<GameState>();
    // A save without this record switches input back on, whatever the current value is.
    processInput_ = state ? state->ProcessInput : true;
    co_return;
}

pf::Task<void> InputManager::InitializeServiceAsync() {
    // Destroys the earlier samplers, so pointers obtained from GetSampler must be fetched again
    // after a repeated initialization.
    samplers_.clear();
    for (const InputBinding& binding : config.Bindings) {
        auto sampler = std::make_unique<InputSampler>(binding, std::vector<pf::SceneObject*>{},
                                                      config.TouchContinueCooldown);
        auto same = std::find_if(samplers_.begin(), samplers_.end(),
                                 [&](const auto& held) { return held->Binding().Name == binding.Name; });
        // A later binding with the same name replaces the earlier one in its place. Submit, Skip,
        // Submit gives two samplers, with the second Submit first.
        if (same != samplers_.end()) {
            *same = std::move(sampler);
        } else {
            samplers_.push_back(std::move(sampler));
        }
    }
    if (config.SpawnEventSystem) {
        pf::SceneObject* object = Engine::CreateObject("InputManager");
        if (object) {
            object->AddComponent<pf::canvas::EventSystem>();
            object->AddComponent<pf::canvas::StandaloneInputModule>();
            sceneObject_ = pf::Ref<pf::SceneObject>(object);
        }
    }
    // The token check keeps a repeated initialization from subscribing twice, which would sample
    // every input twice per frame.
    if (!updateToken_) updateToken_ = engineBehaviour_.OnBehaviourUpdate.Add([this] { SampleInput(); });
    co_return;
}

void InputManager::DestroyService() {
    Unsubscribe();
    if (pf::SceneObject* object = sceneObject_.Get()) pf::Destroy(object);
    sceneObject_ = {};
}

// Runs from both DestroyService and the destructor. The first call empties the token and the list,
// so a second one finds nothing to remove.
void InputManager::Unsubscribe() {
    if (updateToken_) engineBehaviour_.OnBehaviourUpdate.Remove(updateToken_);
    updateToken_ = {};
    for (BlockingUI& entry : blockingUIs_) entry.ui->OnVisibilityChanged.Remove(entry.visibilityToken);
    blockingUIs_.clear();
    blockedSamplers_.clear();
}

// The manager keeps ownership of the returned sampler; null means no binding has that name.
InputSampler* InputManager::GetSampler(std::string_view name) const {
    for (const auto& sampler : samplers_) {
        if (sampler->Binding().Name == name) return sampler.get();
    }
    return nullptr;
}

// The UI is held as a raw pointer and used on each rebuild, so it must be removed here before it
// is destroyed. An empty allowed list blocks every sampler while the UI is visible.
void InputManager::AddBlockingUI(IManagedUI* ui, std::vector<std::string> allowedSamplers) {
    if (!ui) return;
    const bool known =
        std::any_of(blockingUIs_.begin(), blockingUIs_.end(), [ui](const BlockingUI& entry) { return entry.ui == ui; });
    if (known) return;
    BlockingUI entry{ui, std::move(allowedSamplers), {}};
    entry.visibilityToken = ui->OnVisibilityChanged.Add([this](bool) { UpdateBlockedSamplers(); });
    blockingUIs_.push_back(std::move(entry));
    // Needed for a UI that is already visible, since no visibility event would announce it.
    UpdateBlockedSamplers();
}

void InputManager::RemoveBlockingUI(IManagedUI* ui) {
    auto it = std::find_if(blockingUIs_.begin(), blockingUIs_.end(),
                           [ui](const BlockingUI& entry) { return entry.ui == ui; });
    if (it == blockingUIs_.end()) return;
    it->ui->OnVisibilityChanged.Remove(it->visibilityToken);
    blockingUIs_.erase(it);
    UpdateBlockedSamplers();
}

bool InputManager::IsBlocked(std::string_view samplerName) const {
    return std::find(blockedSamplers_.begin(), blockedSamplers_.end(), samplerName) != blockedSamplers_.end();
}

// A name stays free only if every visible UI allows it. If one allows Continue and Skip and
// another only Skip, just Skip is kept; with no visible UI nothing is blocked.
void InputManager::UpdateBlockedSamplers() {
    std::vector<std::string> kept;
    for (const auto& sampler : samplers_) kept.push_back(sampler->Binding().Name);
    for (const BlockingUI& entry : blockingUIs_) {
        if (!entry.ui->IsVisible()) continue;
        std::erase_if(kept, [&](const std::string& name) {
            return std::find(entry.allowed.begin(), entry.allowed.end(), name) == entry.allowed.end();
        });
    }
    blockedSamplers_.clear();
    for (const auto& sampler : samplers_) {
        const std::string& name = sampler->Binding().Name;
        if (std::find(kept.begin(), kept.end(), name) == kept.end()) blockedSamplers_.push_back(name);
    }
}

// A skipped sampler keeps its last IsActive value and raises nothing. Blocking affects polling
// only; a direct SetInputActive call still takes effect.
void InputManager::SampleInput() {
    if (!processInput_) return;
    for (const auto& sampler : samplers_) {
        if (!IsBlocked(sampler->Binding().Name) || sampler->Binding().AlwaysProcess) sampler->SampleInput();
    }
}

} // namespace Kestrova
