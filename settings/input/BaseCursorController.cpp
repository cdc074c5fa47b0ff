/*
 * Moves a cursor over a graph of nodes. Moves and clicks ask the current node for its successor
 * and pass the answer to ChangeNode, while SetNode jumps straight to a tagged node. Setup has to
 * run first, as it fills the tags and picks the starting node.
 */
#include "settings/input/BaseCursorController.h"

#include "settings/input/Ingame_Cursor.h"

void BaseCursorController::Setup() {
    // The tags alone are cleared: the nodes stay, as the derived controller has made its default
    // ones before this call.
    taggedCursor.clear();
    InitNodes();
    currentNode = GetDefaultNode();
}

void BaseCursorController::SetNode(const std::string& tag) {
    CursorNode* node = GetCursorNode(tag);
    if (!node || node == currentNode) return;
    node->MoveFrom(nullptr);
    currentNode = node;
    currentNode->ResetCursor();
}

bool BaseCursorController::CheckNode(const std::string& tag) {
    auto it = taggedCursor.find(tag);
    return it != taggedCursor.end() && it->second == currentNode;
}

std::optional<std::string> BaseCursorController::GetCurrentNodeTag() {
    for (const auto& [tag, node] : taggedCursor)
        if (node == currentNode) return tag;
    return std::nullopt;
}

void BaseCursorController::Move(CursorMover mover) {
    if (currentNode) ChangeNode(currentNode->MoveNode(mover));
}

void BaseCursorController::Move(pf::Vector2 vector) {
    if (currentNode) ChangeNode(currentNode->MoveNode(vector));
}

void BaseCursorController::Select() {
    if (currentNode) ChangeNode(currentNode->Click());
}

void BaseCursorController::Cancel() {
    ChangeNode(GetDefaultNode());
    if (Ingame_Cursor* cursor = Ingame_Cursor::Instance()) cursor->Hide();
}

CursorNode* BaseCursorController::GetCursorNode(const std::string& tag) {
    auto it = taggedCursor.find(tag);
    return it == taggedCursor.end() ? nullptr : it->second;
}

void BaseCursorController::SetTag(const std::string& tag, CursorNode* node) { taggedCursor.Set(tag, node); }

void BaseCursorController::ChangeNode(CursorNode* node) {
    if (node) {
        // MoveFrom comes before the assignment, while currentNode still names the node being left;
        // SetNode passes null instead.
        node->MoveFrom(currentNode);
        currentNode = node;
    }
    if (currentNode) currentNode->ResetCursor();
}
