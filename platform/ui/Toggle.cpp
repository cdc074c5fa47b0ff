#include "platform/ui/Toggle.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/ui/Widget.h"

namespace pf::ui {

namespace {
std::vector<Toggle*>& Toggles() {
    static std::vector<Toggle*> list;
    return list;
}
} // namespace

Toggle* Toggle::current = nullptr;

Toggle::Toggle() = default;

Toggle::Toggle(const Toggle& other)
    : ScriptBehaviour(other), UiEvents(), group(other.group), activeSprite(other.activeSprite),
      startsActive(other.startsActive), instantTween(other.instantTween), optionCanBeNone(other.optionCanBeNone),
      onChange(other.onChange), value_(other.value_) {}

Toggle::~Toggle() {
    std::erase(Toggles(), this);
    if (current == this) current = nullptr;
}

const std::vector<Toggle*>& Toggle::List() { return Toggles(); }

Toggle* Toggle::GetActiveToggle(int group) {
    for (Toggle* t : Toggles())
        if (t->group == group && t->value_) return t;
    return nullptr;
}

void Toggle::ApplyVisual() {
    if (Widget* w = activeSprite.Get(); w && !w->IsDying()) w->SetAlpha(value_ ? 1.f : 0.f);
}

void Toggle::Set(bool state, bool notify) {
    if (!started_) {
        // Before start the value is only recorded; Start applies it.
        value_ = state;
        startsActive = state;
        ApplyVisual();
        return;
    }
    if (value_ == state) return;
    // In a group, the others go off first so a handler never sees two on.
    if (group != 0 && state) {
        std::vector<Ref<Toggle>> others;
        for (Toggle* t : Toggles())
            if (t != this && t->group == group && t->value_) others.emplace_back(t);
        for (auto& ref : others)
            if (Toggle* t = ref.Get()) t->Set(false, notify);
    }
    value_ = state;
    ApplyVisual();
    if (notify && !onChange.empty()) {
        Toggle* previous = current;
        current = this;
        struct Reset {
            Toggle* prev;
            ~Reset() { Toggle::current = prev; }
        } reset{previous};
        EventDelegate::Execute(onChange);
    }
    if (auto* objects = GetComponent<ToggledObjects>()) objects->Toggle();
}

void Toggle::OnClick() {
    if (!IsActiveAndEnabled()) return;
    if (group != 0 && value_ && !optionCanBeNone) return;
    Set(!value_, true);
}

void Toggle::Awake() { ScriptBehaviour::Awake(); }

void Toggle::Start() {
    ScriptBehaviour::Start();
    if (started_) return;
    started_ = true;
    value_ = false;
    // Starting on goes through Set so the rest of the group follows.
    Set(startsActive, true);
    ApplyVisual();
}

void Toggle::OnEnable() {
    ScriptBehaviour::OnEnable();
    if (std::find(Toggles().begin(), Toggles().end(), this) == Toggles().end()) Toggles().push_back(this);
}

void Toggle::OnDisable() {
    std::erase(Toggles(), this);
    ScriptBehaviour::OnDisable();
}

std::unique_ptr<Component> Toggle::CloneComponent() const { return std::unique_ptr<Component>(new Toggle(*this)); }

void Toggle::RemapClonedReferences(const std::function<Object*(Object*)>& remap) {
    ScriptBehaviour::RemapClonedReferences(remap);
    RemapClonedRef(activeSprite, remap);
    for (auto& d : onChange) d.Remap(remap);
}

// ---------------- ToggledObjects ----------------

void ToggledObjects::Awake() { ScriptBehaviour::Awake(); }

void ToggledObjects::Toggle() {
    auto* t = GetComponent<pf::ui::Toggle>();
    if (!t || !Enabled()) return;
    bool on = t->Value();
    for (auto& r : activate)
        if (SceneObject* go = r.Get(); go && !go->IsDying()) go->SetActive(on);
    for (auto& r : deactivate)
        if (SceneObject* go = r.Get(); go && !go->IsDying()) go->SetActive(!on);
}

std::unique_ptr<Component> ToggledObjects::CloneComponent() const {
    return std::unique_ptr<Component>(new ToggledObjects(*this));
}

void ToggledObjects::RemapClonedReferences(const std::function<Object*(Object*)>& remap) {
    ScriptBehaviour::RemapClonedReferences(remap);
    for (auto& r : activate) RemapClonedRef(r, remap);
    for (auto& r : deactivate) RemapClonedRef(r, remap);
}

} // namespace pf::ui
