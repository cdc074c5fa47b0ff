#pragma once
// A short-lived tooltip of one item code beside an anchor, with a button
// that asks the team for that item. It hides itself 3 s after the last
// opening.
#include <cstdint>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
class Transform;
} // namespace pf
namespace pf::ui {
class Label;
} // namespace pf::ui

class ItemToolTip : public pf::ScriptBehaviour {
public:
    static constexpr float kShowSeconds = 3.f;

    // "Label_Name", "Label_Desc" and the request button "Btn_Request" under
    // `root`; then the tooltip itself, hidden.
    static ItemToolTip& Build(pf::SceneObject& root);

    // Places the tooltip at the anchor (moved by adjustedPositionY) and shows
    // the item; code 0 hides it.
    void Open(std::int32_t itemCode, pf::Transform* anchor);
    // Asks the team for the item shown (team alert RequestItem).
    void OnClickRequestItem();

    pf::Ref<pf::ui::Label> itemName;
    pf::Ref<pf::ui::Label> itemDesc;
    std::int32_t selectedItemCode = 0;
    float adjustedPositionY = -55.f;

private:
    void Describe(std::int32_t itemCode);
    pf::Routine AutoClose();

    pf::RoutineHandle autoClose_;
};
