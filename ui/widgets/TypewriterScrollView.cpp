#include "ui/widgets/TypewriterScrollView.h"

void TypewriterScrollView::UpdatePosition() {}

std::unique_ptr<pf::Component> TypewriterScrollView::CloneComponent() const {
    return std::make_unique<TypewriterScrollView>(*this);
}
