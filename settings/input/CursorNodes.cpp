#include "settings/input/CursorNodes.h"

#include <string>

#include "battle/panels/Ingame_ItemPopup.h"
#include "battle/session/hud/InventoryRotate.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Exceptions.h"
#include "settings/input/CommandOverlay.h"
#include "settings/input/KeyPanels.h"

InventoryCursorNode::InventoryCursorNode(pf::SceneObject* ring) : CursorNode(ring ? ring->transform() : nullptr) {
    for (int i = 0; i < 6; ++i) {
        pf::SceneObject* slot = keypanels::FindPart(ring, "InvenScroll/Inven_0" + std::to_string(i + 1));
        inventory[static_cast<std::size_t>(i)] = pf::Ref<pf::Transform>(slot ? slot->transform() : nullptr);
    }
}

void InventoryCursorNode::MoveFrom(CursorNode* /*node*/) {
    int leftmost = -1;
    float x = 0.0f;
    for (int i = 0; i < 6; ++i) {
        const pf::Transform* slot = inventory[static_cast<std::size_t>(i)].Get();
        if (!slot) continue;
        const float at = slot->Position().x;
        if (leftmost < 0 || at < x) {
            leftmost = i;
            x = at;
        }
    }
    if (leftmost >= 0) currentFocus = leftmost;
}

CursorNode* InventoryCursorNode::MoveNode(CursorMover mover) {
    switch (mover) {
    case CursorMover::DOWN:
        if (currentFocus < 5) ++currentFocus;
        return this;
    case CursorMover::UP:
        if (currentFocus > 0) --currentFocus;
        return this;
    case CursorMover::RIGHT: return this;
    case CursorMover::LEFT: break;
    }
    return CursorNode::MoveNode(mover);
}

void InventoryCursorNode::ResetCursor() {
    if (currentFocus < 0) return;
    pf::Transform* slot = inventory.at(static_cast<std::size_t>(currentFocus)).Get();
    if (!slot) throw pf::NullReferenceException("[InventoryCursorNode] inventory slot not found");
    if (InventoryRotate* ring = InventoryRotate::Instance()) ring->SetInventoryPosition(currentFocus);
    PlaceCursor(slot->Position());
    if (CommandOverlay* overlay = CommandOverlay::Instance()) {
        overlay->SetInvenFramePosition(slot->Position());
        overlay->SetInvenFrameAlpha(keypanels::Opened<Ingame_ItemPopup>() ? 0.3f : 1.0f);
    }
}

CursorNode* SpecificCursorNode::MoveNode(CursorMover mover) {
    CursorNode* linked = GetNode(mover);
    return linked && linked->IsActive() ? linked : nullptr;
}
