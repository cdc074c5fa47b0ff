#pragma once
// Scriptable wrappers of the canvas controls: each binds its control's own
// event while the object is active (OnShow to OnHide) to an overridable
// handler first, then to a plain event for outside listeners, so a click
// runs the subclass's OnButtonClick before the listeners of OnButtonClicked.
#include "platform/canvas/Button.h"
#include "platform/canvas/Dropdown.h"
#include "platform/canvas/ScrollRect.h"
#include "platform/canvas/Slider.h"
#include "platform/engine/Vector.h"
#include "platform/lib/Event.h"
#include "story/actors/ui/LabeledButton.h"
#include "story/actors/ui/ScriptableUIBehaviour.h"

namespace KestroCommon {

// A behaviour over the canvas component T on its own object.
template <class T>
class ScriptableUIComponent : public ScriptableUIBehaviour {
public:
    ScriptableUIComponent() = default;
    // Settings only: the copy finds its own component.
    ScriptableUIComponent(const ScriptableUIComponent& other) : ScriptableUIBehaviour(other) {}

    // Looked up on first use and kept while it lives.
    T* UIComponent() const {
        if (!uiComponent_) uiComponent_ = GetComponent<T>();
        return uiComponent_.Get();
    }

private:
    mutable pf::Ref<T> uiComponent_;
};

// A control whose events are bound only while its object is active.
template <class T>
class ScriptableUIControl : public ScriptableUIComponent<T> {
public:
    ScriptableUIControl() = default;
    ScriptableUIControl(const ScriptableUIControl& other) : ScriptableUIComponent<T>(other) {}

protected:
    void OnShow() override {
        ScriptableUIComponent<T>::OnShow();
        BindUIEvents();
    }
    void OnHide() override {
        ScriptableUIComponent<T>::OnHide();
        UnbindUIEvents();
    }
    virtual void BindUIEvents() = 0;
    virtual void UnbindUIEvents() = 0;
};

// Binds an event of the control to a handler and a forwarder, as one pair;
// a control destroyed on its own is not touched again.
template <class... Args>
class ControlEventBinding {
public:
    template <class Handler, class Forward>
    void Bind(pf::Component* control, pf::Event<Args...>& source, Handler&& handler, Forward&& forward) {
        Unbind();
        control_ = control;
        source_ = &source;
        handlerToken_ = source.Add(std::forward<Handler>(handler));
        forwardToken_ = source.Add(std::forward<Forward>(forward));
    }
    void Unbind() {
        if (source_ && control_) {
            source_->Remove(handlerToken_);
            source_->Remove(forwardToken_);
        }
        source_ = nullptr;
        control_.Reset();
    }

private:
    pf::Ref<pf::Component> control_;
    pf::Event<Args...>* source_ = nullptr;
    pf::EventToken handlerToken_{}, forwardToken_{};
};

// With a canvas group the buttons' interactivity is the group's, as for
// every behaviour; without one it is the button's own flag.
template <class TButton>
class ScriptableButtonBase : public ScriptableUIControl<TButton> {
public:
    ScriptableButtonBase() = default;
    // A copy has its own listeners and bindings.
    ScriptableButtonBase(const ScriptableButtonBase& other) : ScriptableUIControl<TButton>(other) {}

    pf::Event<> OnButtonClicked;

    bool IsInteractable() const override {
        if (this->CanvasGroup()) return ScriptableUIControl<TButton>::IsInteractable();
        const TButton* button = this->UIComponent();
        return button ? button->interactable() : true;
    }
    void SetIsInteractable(bool interactable) override {
        if (this->CanvasGroup()) {
            ScriptableUIControl<TButton>::SetIsInteractable(interactable);
        } else if (TButton* button = this->UIComponent()) {
            button->SetInteractable(interactable);
        }
    }

protected:
    virtual void OnButtonClick() {}
    void BindUIEvents() override {
        if (TButton* button = this->UIComponent())
            binding_.Bind(
                button, button->onClick(), [this] { OnButtonClick(); }, [this] { OnButtonClicked.Raise(); });
    }
    void UnbindUIEvents() override { binding_.Unbind(); }

private:
    ControlEventBinding<> binding_;
};

// Copies spelled out: the implicit ones would copy the managed-UI base's event.
class ScriptableButton : public ScriptableButtonBase<pf::canvas::Button> {
public:
    ScriptableButton() = default;
    ScriptableButton(const ScriptableButton& other) : ScriptableButtonBase<pf::canvas::Button>(other) {}
};
class ScriptableLabeledButton : public ScriptableButtonBase<LabeledButton> {
public:
    ScriptableLabeledButton() = default;
    ScriptableLabeledButton(const ScriptableLabeledButton& other) : ScriptableButtonBase<LabeledButton>(other) {}
};

class ScriptableSlider : public ScriptableUIControl<pf::canvas::Slider> {
public:
    ScriptableSlider() = default;
    ScriptableSlider(const ScriptableSlider& other) : ScriptableUIControl<pf::canvas::Slider>(other) {}

    pf::Event<float> OnSliderValueChanged;

protected:
    virtual void OnValueChanged(float /*value*/) {}
    void BindUIEvents() override {
        if (pf::canvas::Slider* slider = UIComponent())
            binding_.Bind(
                slider, slider->onValueChanged(), [this](float value) { OnValueChanged(value); },
                [this](float value) { OnSliderValueChanged.Raise(value); });
    }
    void UnbindUIEvents() override { binding_.Unbind(); }

private:
    ControlEventBinding<float> binding_;
};

class ScriptableDropdown : public ScriptableUIControl<pf::canvas::Dropdown> {
public:
    ScriptableDropdown() = default;
    ScriptableDropdown(const ScriptableDropdown& other) : ScriptableUIControl<pf::canvas::Dropdown>(other) {}

    pf::Event<int> OnDropdownValueChanged;

protected:
    virtual void OnValueChanged(int /*value*/) {}
    void BindUIEvents() override {
        if (pf::canvas::Dropdown* dropdown = UIComponent())
            binding_.Bind(
                dropdown, dropdown->onValueChanged(), [this](int value) { OnValueChanged(value); },
                [this](int value) { OnDropdownValueChanged.Raise(value); });
    }
    void UnbindUIEvents() override { binding_.Unbind(); }

private:
    ControlEventBinding<int> binding_;
};

class ScriptableScrollRect : public ScriptableUIControl<pf::canvas::ScrollRect> {
public:
    ScriptableScrollRect() = default;
    ScriptableScrollRect(const ScriptableScrollRect& other) : ScriptableUIControl<pf::canvas::ScrollRect>(other) {}

    pf::Event<pf::Vector2> OnPositionChanged;

protected:
    virtual void OnScrollPositionChanged(pf::Vector2 /*position*/) {}
    void BindUIEvents() override {
        if (pf::canvas::ScrollRect* scroll = UIComponent())
            binding_.Bind(
                scroll, scroll->onValueChanged(), [this](pf::Vector2 p) { OnScrollPositionChanged(p); },
                [this](pf::Vector2 p) { OnPositionChanged.Raise(p); });
    }
    void UnbindUIEvents() override { binding_.Unbind(); }

private:
    ControlEventBinding<pf::Vector2> binding_;
};

} // namespace KestroCommon
