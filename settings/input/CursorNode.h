#pragma once
// A place the battle cursor can stand on: a UI object, the node reached by
// each of the four moves, and the undirected neighbours that stick movement
// chooses among. A move or click answers the node to go to; none stays.
//
// A node whose object was not found stands on nothing: moving the cursor
// onto it raises, which the key controller's pass logs.
#include <array>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector.h"
#include "settings/input/IngameState.h"

class CursorNode {
public:
    explicit CursorNode(pf::Transform* transform);
    virtual ~CursorNode() = default;
    CursorNode(const CursorNode&) = delete;
    CursorNode& operator=(const CursorNode&) = delete;

    // The cursor sprite to this node's object, hidden again on an invisible
    // node.
    virtual void ResetCursor();
    // Re-places the cursor, then taps under it; stays.
    virtual CursorNode* Click();
    // The node linked that way, or this node itself.
    virtual CursorNode* MoveNode(CursorMover mover);
    // The active neighbour within 60 degrees (strictly) of the stick that
    // lies closest to its direction; the first of equals wins; none beyond.
    virtual CursorNode* MoveNode(pf::Vector2 vector);
    // Called on the node entered, with the node left (none for a jump).
    virtual void MoveFrom(CursorNode* node) { (void)node; }

    CursorNode* GetNode(CursorMover mover) const;
    const std::vector<CursorNode*>& GetNodes() const { return neighborNode; }
    pf::Transform* GetTransform() const { return transform.Get(); }
    // A one-way link that way; the node also becomes a neighbour.
    void LinkNode(CursorMover mover, CursorNode* node);
    // A neighbour only.
    void LinkNode(CursorNode* node);
    void HideCursor();

    // Whether the node's object exists and shows.
    bool IsActive() const;

    bool invisibleCursor = false;

protected:
    // The node's object, raising when it was not found.
    pf::Transform& Place() const;
    // The cursor sprite to a world position.
    static void PlaceCursor(pf::Vector3 world);

    pf::Ref<pf::Transform> transform;
    std::array<CursorNode*, kCursorMoverCount> ManagedNodes{};
    std::vector<CursorNode*> neighborNode;
};
