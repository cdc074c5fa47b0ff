#pragma once
// On/off controls and the group that keeps at most one of them on.
//
// Decided:
// - In a group without allowSwitchOff the last toggle on cannot be turned
//   off (it stays on and nothing is raised).
// - The graphic's alpha cross-fades to 1 (on) or 0 (off) over 0.1 s, at
//   once on enable and for SetIsOnWithoutNotify.
#include <vector>

#include "platform/canvas/Selectable.h"
#include "platform/lib/Event.h"

namespace pf::canvas {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    enum class ToggleTransition { None = 0, Fade = 1 };

    Toggle() = default;
    Toggle(const Toggle& other);
    ~Toggle() override;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    ToggleGroup* group() const;
    void SetGroup(ToggleGroup* group);
    Graphic* graphic() const;
    void SetGraphic(Graphic* graphic);
    ToggleTransition toggleTransition = ToggleTransition::Fade;

    Event<bool>& onValueChanged() { return onValueChanged_; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void RemapClonedReferences(const std::function<Object*(Object*)>& remap) override;

protected:
    virtual void Set(bool value, bool sendCallback);
    void PlayEffect(bool instant);

private:
    friend class ToggleGroup;
    void InternalToggle();
    void SetGroupInternal(ToggleGroup* group, bool setMemberValue);

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    Ref<Graphic> graphic_;
    Event<bool> onValueChanged_;
};

class ToggleGroup : public Behaviour {
public:
    ToggleGroup() = default;
    ToggleGroup(const ToggleGroup& other) : Behaviour(other), allowSwitchOff_(other.allowSwitchOff_) {}

    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff_ = value; }

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns every other member off (raising their events when asked).
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    void EnsureValidState();
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);

    void Start() override;
    void OnEnable() override;

private:
    std::vector<Ref<Toggle>> toggles_;
    bool allowSwitchOff_ = false;
};

} // namespace pf::canvas
