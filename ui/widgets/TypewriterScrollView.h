#pragma once
// A scroll view for long typed texts: the typewriter asks it for a position
// update at every character it writes, and the view answers by scrolling to
// the end the content pivot leaves open, so the newest line stays in view.
// The scroll bars are not moved.
#include "platform/ui/ScrollView.h"

class TypewriterScrollView : public pf::ui::ScrollView {
public:
    void UpdatePosition() override;
    std::unique_ptr<pf::Component> CloneComponent() const override;
};
