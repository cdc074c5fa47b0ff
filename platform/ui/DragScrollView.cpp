#include "platform/ui/DragScrollView.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/ScrollView.h"

namespace pf::ui {

DragScrollView::DragScrollView(const DragScrollView& other) : ScriptBehaviour(other), UiEvents(other), scrollView(other.scrollView) {}

std::unique_ptr<Component> DragScrollView::CloneComponent() const { return std::make_unique<DragScrollView>(*this); }

void DragScrollView::RemapClonedReferences(const std::function<Object*(Object*)>& remap) {
    ScriptBehaviour::RemapClonedReferences(remap);
    RemapClonedRef(scrollView, remap);
}

void DragScrollView::FindScrollView() {
    SceneObject* go = gameObject();
    if (!go) return;
    // The view above this object: a clone moved under another list must
    // not keep dragging the list it was copied from.
    Transform* parent = go->transform()->parent();
    ScrollView* found = parent ? parent->gameObject()->GetComponentInParent<ScrollView>(true) : nullptr;
    if (!found) found = go->GetComponent<ScrollView>();
    if (!scrollView || scrollView == found_) {
        scrollView = Ref<ScrollView>(found);
        found_ = scrollView;
    }
}

ScrollView* DragScrollView::Target() {
    if (!scrollView || scrollView == found_) FindScrollView();
    return scrollView.Get();
}

void DragScrollView::OnEnable() {
    ScriptBehaviour::OnEnable();
    if (!scrollView || scrollView == found_) FindScrollView();
}

void DragScrollView::Start() {
    ScriptBehaviour::Start();
    if (!scrollView) FindScrollView();
}

void DragScrollView::OnPress(bool pressed) {
    if (!IsActiveAndEnabled() && pressed) return;
    ScrollView* sv = Target();
    if (!sv) return;
    if (pressed) {
        pressed_ = true;
        sv->Press(true);
    } else if (pressed_) {
        // The release always reaches the view, even after this relay was
        // disabled mid-drag, so the view never stays pressed.
        pressed_ = false;
        sv->Press(false);
    }
}

void DragScrollView::OnDrag(Vector2) {
    if (!IsActiveAndEnabled()) return;
    if (ScrollView* sv = Target()) sv->Drag();
}

void DragScrollView::OnScroll(float delta) {
    if (!IsActiveAndEnabled()) return;
    if (ScrollView* sv = Target()) sv->Scroll(delta);
}

} // namespace pf::ui
