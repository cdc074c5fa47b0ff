#pragma once
// Forwards presses, drags and wheel scrolls made on its object to a scroll
// view: the one set in `scrollView`, or else the nearest one among the
// object's parents (looked up again when the object moves to another parent).
#include "platform/engine/ScriptBehaviour.h"
#include "platform/ui/UiEvents.h"

namespace pf::ui {

class ScrollView;

class DragScrollView : public ScriptBehaviour, public UiEvents {
public:
    DragScrollView() = default;
    DragScrollView(const DragScrollView& other);

    Ref<ScrollView> scrollView;

    // The view presses go to (finds it in the parents when unset).
    ScrollView* Target();

    void OnPress(bool pressed) override;
    void OnDrag(Vector2 delta) override;
    void OnScroll(float delta) override;

    void OnEnable() override;
    void Start() override;
    std::unique_ptr<Component> CloneComponent() const override;
    void RemapClonedReferences(const std::function<Object*(Object*)>& remap) override;

private:
    void FindScrollView();
    // The view found in the parents; a `scrollView` different from it was
    // set by hand and is kept.
    Ref<ScrollView> found_;
    bool pressed_ = false;
};

} // namespace pf::ui
