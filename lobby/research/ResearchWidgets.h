#pragma once
// Small writes the research screens make to widgets they may lack: a
// template without the named child leaves its field empty, and the write
// then does nothing.
#include <string>

#include "core/app/ZuObjectFinder.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Color.h"
#include "platform/ui/Label.h"

namespace dw::research {

inline constexpr pf::Color32 kWhite{255, 255, 255, 255};

// The T of the named descendant into the slot; none without a parent.
template <class T>
void Find(pf::SceneObject* parent, const char* name, pf::Ref<T>& slot) {
    if (parent) ZuObjectFinder::FindComponent(parent, name, slot, false);
}

inline void SetText(const pf::Ref<pf::ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

template <class W>
void SetColor(const pf::Ref<W>& widget, pf::Color32 color) {
    if (widget) widget->SetColor32(color);
}

} // namespace dw::research

namespace dw::research {

// The lobby's busy guard: true, after the matching overlay's blocking
// message, while the player is queued or sits in a team prepare room.
bool MatchingRuns();

} // namespace dw::research
