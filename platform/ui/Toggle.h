#pragma once
// Toggles (check boxes and radio buttons).
//
// - A click flips the value; in a group (group != 0) at most one toggle is
//   on, and a click on the one that is on does nothing unless
//   `optionCanBeNone`.
// - `Set(value, notify)`: with notify the onChange list runs (with
//   `Toggle::current` set to the sender) after the value and the active
//   widget's alpha changed; without, only the state changes. Switching one
//   toggle of a group on switches the others off the same way (notified
//   when this one is).
// - `startsActive` is the value the toggle has when it first starts.
// - The active widget (`activeSprite`) shows alpha 1 when on and 0 when off.
// - Decide: a toggle whose behaviour is disabled still follows Set() but
//   ignores clicks.
#include <vector>

#include "platform/engine/ScriptBehaviour.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/UiEvents.h"

namespace pf::ui {

class Widget;

class Toggle : public ScriptBehaviour, public UiEvents {
public:
    Toggle();
    Toggle(const Toggle& other);
    ~Toggle() override;

    // The toggle whose onChange list is running.
    static Toggle* current;
    // Every enabled toggle.
    static const std::vector<Toggle*>& List();
    // The toggle of the group that is on, or null.
    static Toggle* GetActiveToggle(int group);

    int group = 0;
    Ref<Widget> activeSprite;
    bool startsActive = false;
    bool instantTween = false;
    bool optionCanBeNone = false;
    std::vector<EventDelegate> onChange;

    bool Value() const { return value_; }
    void SetValue(bool value) { Set(value, true); }
    bool IsChecked() const { return value_; }
    virtual void Set(bool state, bool notify = true);

    void OnClick() override;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    std::unique_ptr<Component> CloneComponent() const override;
    void RemapClonedReferences(const std::function<Object*(Object*)>& remap) override;

protected:
    void ApplyVisual();
    bool value_ = false;
    bool started_ = false;
};

// Activates and deactivates objects with a toggle on the same object.
// Follows the value after each change (the toggle calls it).
class ToggledObjects : public ScriptBehaviour {
public:
    ToggledObjects() = default;
    ToggledObjects(const ToggledObjects& other) = default;

    std::vector<Ref<SceneObject>> activate;    // active while on
    std::vector<Ref<SceneObject>> deactivate;  // active while off

    void Awake() override;
    void Toggle();
    std::unique_ptr<Component> CloneComponent() const override;
    void RemapClonedReferences(const std::function<Object*(Object*)>& remap) override;
};

} // namespace pf::ui
