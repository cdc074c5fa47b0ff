#pragma once
// The node kinds that move inside themselves before handing over to a
// neighbour.
#include <array>

#include "settings/input/CursorNode.h"

namespace pf {
class SceneObject;
}

// The six-slot inventory ring: up and down turn it, left leaves it.
class InventoryCursorNode : public CursorNode {
public:
    // The ring's object; its slots "InvenScroll/Inven_01" to "_06".
    explicit InventoryCursorNode(pf::SceneObject* ring);

    void ResetCursor() override;
    CursorNode* MoveNode(CursorMover mover) override;
    using CursorNode::MoveNode;
    // Focuses the leftmost slot on screen.
    void MoveFrom(CursorNode* node) override;

    int p_currentFocus() const { return currentFocus; }

private:
    std::array<pf::Ref<pf::Transform>, 6> inventory;
    int currentFocus = 2;
};

// Follows a link only to a node that can be used now: one whose object
// shows. Never answers itself.
class SpecificCursorNode : public CursorNode {
public:
    using CursorNode::CursorNode;
    CursorNode* MoveNode(CursorMover mover) override;
    using CursorNode::MoveNode;
};
