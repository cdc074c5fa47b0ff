/*
 * Switches on/off controls, fades their graphics, raises their change events and keeps the toggles
 * of a group consistent with each other. Clicks and submits go through InternalToggle to Set,
 * which writes the new state, lets an active group turn the others off or refuse the change, and
 * then plays the fade and raises the event. A toggle holds a reference to its group and the group
 * holds a list of toggles; toggles join that list on enable and leave it on disable or
 * destruction.
 */
#include "platform/canvas/Toggle.h"

#include <algorithm>

#include "platform/canvas/Graphic.h"

namespace pf::canvas {

// Listeners of the change event stay with the source object, and the copy is not yet in the
// group's list: it joins when it is enabled.
Toggle::Toggle(const Toggle& other)
    : Selectable(other),
      toggleTransition(other.toggleTransition),
      isOn_(other.isOn_),
      group_(other.group_),
      graphic_(other.graphic_) {}

Toggle::~Toggle() {
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
}

ToggleGroup* Toggle::group() const { return group_.Get(); }

void Toggle::SetGroup(ToggleGroup* group) { SetGroupInternal(group, true); }

void Toggle::SetGroupInternal(ToggleGroup* group, bool setMemberValue) {
    // The old group is left before group_ changes. With setMemberValue false, as from OnEnable,
    // the stored group is simply joined again.
    if (ToggleGroup* old = group_.Get(); old && old != group) old->UnregisterToggle(this);
    if (setMemberValue) group_ = group;
    // An inactive toggle just remembers its group; OnEnable registers it later.
    if (group && IsActiveAndEnabled()) group->RegisterToggle(this);
    // Joining a group while on turns the others off.
    if (group && isOn_ && IsActiveAndEnabled()) group->NotifyToggleOn(this);
}

Graphic* Toggle::graphic() const { return graphic_.Get(); }

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    PlayEffect(true);
}

void Toggle::Set(bool value, bool sendCallback) {
    if (isOn_ == value) return;
    // Written before the group is asked, because AnyTogglesOn must already see the new value. If
    // this was the last toggle on and switching off is not allowed, isOn_ goes back to true and
    // the early return below skips both fade and event.
    isOn_ = value;
    ToggleGroup* g = group_.Get();
    if (g && g->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
            isOn_ = true;
            g->NotifyToggleOn(this, sendCallback);
        }
    }
    if (isOn_ != value && !value) {
        // The group kept the last one on: nothing changed.
        return;
    }
    PlayEffect(!sendCallback);
    if (sendCallback) onValueChanged_.Raise(isOn_);
}

void Toggle::PlayEffect(bool instant) {
    Graphic* g = graphic_.Get();
    if (!g) return;
    float duration = (instant || toggleTransition == ToggleTransition::None) ? 0.f : 0.1f;
    g->CrossFadeAlpha(isOn_ ? 1.f : 0.f, duration, true);
}

void Toggle::InternalToggle() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

void Toggle::OnEnable() {
    Selectable::OnEnable();
    SetGroupInternal(group_.Get(), false);
    PlayEffect(true);
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::RemapClonedReferences(const std::function<Object*(Object*)>& remap) {
    Selectable::RemapClonedReferences(remap);
    RemapClonedRef(group_, remap);
    RemapClonedRef(graphic_, remap);
}

// --- group ---

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (!toggle) return;
    for (auto& t : toggles_)
        if (t.Get() == toggle) return;
    toggles_.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Entries whose reference has become empty are swept out along with the toggle itself.
    toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(),
                                  [&](const Ref<Toggle>& t) { return !t || t.Raw() == toggle; }),
                   toggles_.end());
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // The handlers raised below may register or unregister toggles, which would invalidate
    // iterators into toggles_, so the loop walks a copy.
    std::vector<Ref<Toggle>> snapshot = toggles_;
    for (auto& ref : snapshot) {
        Toggle* t = ref.Get();
        if (!t || t == toggle || !t->isOn_) continue;
        if (sendCallback) {
            // Written directly, without Set and its group check, and before the event so that
            // handlers already read the toggle as off.
            t->isOn_ = false;
            t->PlayEffect(false);
            t->onValueChanged_.Raise(false);
        } else {
            t->isOn_ = false;
            t->PlayEffect(true);
        }
    }
}

void ToggleGroup::EnsureValidState() {
    if (!allowSwitchOff_ && !AnyTogglesOn()) {
        for (auto& ref : toggles_)
            if (Toggle* t = ref.Get()) {
                t->SetIsOn(true);
                break;
            }
    }
    std::vector<Toggle*> on = ActiveToggles();
    if (on.size() > 1) {
        Toggle* first = GetFirstActiveToggle();
        for (Toggle* t : on)
            if (t != first) t->SetIsOn(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& t : toggles_)
        if (t && t->isOn()) out.push_back(t.Get());
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    auto on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool old = allowSwitchOff_;
    // Without this, Set would turn the last toggle straight back on. The group's own setting is
    // restored after the loop.
    allowSwitchOff_ = true;
    std::vector<Ref<Toggle>> snapshot = toggles_;
    for (auto& ref : snapshot)
        if (Toggle* t = ref.Get()) {
            if (sendCallback) t->SetIsOn(false);
            else t->SetIsOnWithoutNotify(false);
        }
    allowSwitchOff_ = old;
}

void ToggleGroup::Start() { EnsureValidState(); }
void ToggleGroup::OnEnable() { EnsureValidState(); }

} // namespace pf::canvas
