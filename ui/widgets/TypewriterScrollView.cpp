/*
 * Scrolls the view on request to the end opposite its content pivot.
 */
#include "ui/widgets/TypewriterScrollView.h"

void TypewriterScrollView::UpdatePosition() {
    // Stops a call that comes back in while SetDragAmount is running.
    if (ignoreCallbacks_) return;
    ignoreCallbacks_ = true;
    calculatedBounds_ = false;
    const pf::Vector2 pivot = pf::ui::PivotOffset(contentPivot);
    // A vertical pivot of 1 gives 1 when the content can move, otherwise 0.
    SetDragAmount(CanMoveHorizontally() ? 1.0f - pivot.x : pivot.x, CanMoveVertically() ? pivot.y : 1.0f - pivot.y,
                  false);
    ignoreCallbacks_ = false;
}

std::unique_ptr<pf::Component> TypewriterScrollView::CloneComponent() const {
    return std::make_unique<TypewriterScrollView>(*this);
}
