#pragma once
// The base of interactive canvas controls: interactable flag (with canvas
// groups), the selection state, and its transition on the target graphic.
//
// Decided:
// - State priority: Disabled (not interactable), Pressed, Selected,
//   Highlighted (pointer inside), Normal.
// - A press selects the control through the current event system when one
//   exists and navigation is not None; so after a click the state is
//   Selected until something else is selected.
// - ColorTint cross-fades the target graphic to the state colour × the
//   block's colorMultiplier over fadeDuration (instant when the change
//   comes from enabling or from a canvas group).
#include <string>
#include <vector>

#include "platform/canvas/EventSystem.h"
#include "platform/lib/Color.h"

namespace pf {
class Sprite;
}

namespace pf::canvas {

class Graphic;
class Image;

struct ColorBlock {
    Color normalColor{1.f, 1.f, 1.f, 1.f};
    Color highlightedColor{245.f / 255.f, 245.f / 255.f, 245.f / 255.f, 1.f};
    Color pressedColor{200.f / 255.f, 200.f / 255.f, 200.f / 255.f, 1.f};
    Color selectedColor{245.f / 255.f, 245.f / 255.f, 245.f / 255.f, 1.f};
    Color disabledColor{200.f / 255.f, 200.f / 255.f, 200.f / 255.f, 128.f / 255.f};
    float colorMultiplier = 1.f;
    float fadeDuration = 0.1f;
    static ColorBlock defaultColorBlock() { return {}; }
};

struct SpriteState {
    Ref<Sprite> highlightedSprite;
    Ref<Sprite> pressedSprite;
    Ref<Sprite> selectedSprite;
    Ref<Sprite> disabledSprite;
};

struct Navigation {
    enum class Mode { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };
    Mode mode = Mode::Automatic;
};

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    Selectable() = default;
    Selectable(const Selectable& other);
    ~Selectable() override;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Own flag and every canvas group above allowing interaction.
    virtual bool IsInteractable() const;

    Transition transition() const { return transition_; }
    void SetTransition(Transition t) { transition_ = t; }
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& block);
    const SpriteState& spriteState() const { return spriteState_; }
    void SetSpriteState(const SpriteState& state) { spriteState_ = state; }
    Navigation navigation() const { return navigation_; }
    void SetNavigation(Navigation n) { navigation_ = n; }
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    // The target graphic when it is an Image.
    Image* image() const;

    SelectionState currentSelectionState() const;
    bool isPointerInside() const { return isPointerInside_; }
    bool isPointerDown() const { return isPointerDown_; }
    bool hasSelection() const { return hasSelection_; }

    // Selects this control through the current event system.
    virtual void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // A canvas group above changed interactivity.
    virtual void OnCanvasGroupChanged();

    void RemapClonedReferences(const std::function<Object*(Object*)>& remap) override;

    static const std::vector<Selectable*>& allSelectablesArray();

protected:
    // Applies the state's look (overridable: labelled buttons tint their label too).
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransitionToSelectionState();
    void InstantClearState();
    bool IsPressed() const;

private:
    // Sets one of the pointer/selection flags and shows the resulting state.
    void SetStateFlag(bool& flag, bool value);
    // The colour tint and swap sprite of a state.
    Color StateTint(SelectionState state) const;
    Sprite* StateSprite(SelectionState state) const;
    // Shows a tint or sprite through the target graphic, by the transition.
    void ShowLook(Color tint, Sprite* sprite, float fadeDuration);

    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    SpriteState spriteState_;
    Navigation navigation_;
    Ref<Graphic> targetGraphic_;
    bool isPointerInside_ = false;
    bool isPointerDown_ = false;
    bool hasSelection_ = false;
    bool groupsAllowInteraction_ = true;
};

} // namespace pf::canvas
