/*
 * Stores the links between cursor nodes and works out which node a move leads to. Moves and stick
 * pushes only answer a node; standing the sprite there is a separate step, ResetCursor, which goes
 * through the one shared Ingame_Cursor. Links are plain pointers that are not freed here, so a
 * linked node has to outlive the nodes pointing at it.
 */
#include "settings/input/CursorNode.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/lib/Exceptions.h"
#include "settings/input/Ingame_Cursor.h"

CursorNode::CursorNode(pf::Transform* transform) : transform(transform) {}

pf::Transform& CursorNode::Place() const {
    pf::Transform* place = transform.Get();
    if (!place) throw pf::NullReferenceException("[CursorNode] the node's object was not found");
    return *place;
}

void CursorNode::PlaceCursor(pf::Vector3 world) {
    Ingame_Cursor* cursor = Ingame_Cursor::Instance();
    if (!cursor) throw pf::NullReferenceException("[CursorNode] no battle cursor");
    cursor->Move({world.x, world.y});
}

void CursorNode::ResetCursor() {
    PlaceCursor(Place().Position());
    if (invisibleCursor) HideCursor();
}

CursorNode* CursorNode::Click() {
    ResetCursor();
    if (Ingame_Cursor* cursor = Ingame_Cursor::Instance()) cursor->Click();
    return nullptr;
}

CursorNode* CursorNode::MoveNode(CursorMover mover) {
    CursorNode* linked = GetNode(mover);
    return linked ? linked : this;
}

CursorNode* CursorNode::MoveNode(pf::Vector2 vector) {
    pf::Transform* place = transform.Get();
    if (!place) return nullptr;
    const pf::Vector2 stick = vector.Normalized();
    const pf::Vector3 from = place->Position();
    CursorNode* kept = nullptr;
    float best = -1.0f;
    for (CursorNode* neighbour : neighborNode) {
        // This test also proves that the neighbour has an object, which the position read below
        // relies on.
        if (!neighbour->IsActive()) continue;
        const pf::Vector3 toward = (neighbour->GetTransform()->Position() - from).Normalized();
        // The score is a cosine: a neighbour straight to the right against a stick of (0.8, 0.6)
        // scores 0.8 and passes the 0.5 limit. A difference in depth shortens the x and y part and
        // so lowers the score.
        const float dot = pf::Vector2::Dot({toward.x, toward.y}, stick);
        if (dot > best) {
            best = dot;
            kept = neighbour;
        }
    }
    return kept && best > 0.5f ? kept : nullptr;
}

CursorNode* CursorNode::GetNode(CursorMover mover) const { return ManagedNodes.at(static_cast<std::size_t>(mover)); }

void CursorNode::LinkNode(CursorMover mover, CursorNode* node) {
    // Linking null clears the move, but the node linked there before stays a neighbour.
    LinkNode(node);
    ManagedNodes.at(static_cast<std::size_t>(mover)) = node;
}

void CursorNode::LinkNode(CursorNode* node) {
    if (node && std::find(neighborNode.begin(), neighborNode.end(), node) == neighborNode.end())
        neighborNode.push_back(node);
}

void CursorNode::HideCursor() {
    if (Ingame_Cursor* cursor = Ingame_Cursor::Instance()) cursor->Hide();
}

bool CursorNode::IsActive() const {
    const pf::Transform* place = transform.Get();
    return place && place->gameObject()->ActiveInHierarchy();
}
