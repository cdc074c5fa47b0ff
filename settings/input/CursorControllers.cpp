#include "settings/input/CursorControllers.h"

#include "battle/panels/Ingame_Corpse.h"
#include "battle/panels/Ingame_ItemPopup.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/hud/InventoryRotate.h"
#include "battle/session/panels/Ingame_RememberBox.h"
#include "platform/engine/SceneObject.h"
#include "settings/input/KeyPanels.h"

namespace {

template <class T>
pf::SceneObject* PanelObject() {
    T* panel = T::inst();
    return panel ? panel->gameObject() : nullptr;
}

pf::Transform* PlaceOf(pf::SceneObject* object) { return object ? object->transform() : nullptr; }

pf::Transform* PartOf(pf::SceneObject* panel, std::string_view path) {
    return PlaceOf(keypanels::FindPart(panel, path));
}

} // namespace

IdleCursorController::IdleCursorController() { Setup(); }

void IdleCursorController::InitNodes() {
    pf::SceneObject* basic = PanelObject<Ingame_Basic>();
    if (!basic) return;
    defaultNode = MakeNode<CursorNode>(basic->transform());
    defaultNode->invisibleCursor = true;
    if (InventoryRotate* ring = InventoryRotate::Instance())
        SetTag("inven", MakeNode<InventoryCursorNode>(ring->gameObject()));
}

BattleCursorContorller::BattleCursorContorller() {
    defaultNode = MakeNode<CursorNode>(PlaceOf(PanelObject<Ingame_Basic>()));
    defaultNode->invisibleCursor = true;
    Setup();
}

ItemPopupCursorController::ItemPopupCursorController() {
    pf::SceneObject* popup = PanelObject<Ingame_ItemPopup>();
    defaultNode = MakeNode<CursorNode>(PlaceOf(popup));
    defaultNode->invisibleCursor = true;
    defaultNodeFindMultiItem = MakeNode<CursorNode>(PlaceOf(popup));
    defaultNodeFindMultiItem->invisibleCursor = true;
    Setup();
}

void ItemPopupCursorController::InitNodes() {
    pf::SceneObject* popup = PanelObject<Ingame_ItemPopup>();
    CursorNode* slots[3];
    for (int i = 0; i < 3; ++i)
        slots[i] = MakeNode<CursorNode>(PartOf(popup, "ItemFrame_0" + std::to_string(i + 1) + "/Info/Btn_Get"));
    for (CursorMover mover : {CursorMover::UP, CursorMover::DOWN, CursorMover::LEFT, CursorMover::RIGHT})
        defaultNodeFindMultiItem->LinkNode(mover, slots[0]);
    slots[0]->LinkNode(CursorMover::RIGHT, slots[1]);
    slots[1]->LinkNode(CursorMover::RIGHT, slots[2]);
    slots[1]->LinkNode(CursorMover::LEFT, slots[0]);
    slots[2]->LinkNode(CursorMover::LEFT, slots[1]);
    SetTag("singleItem", defaultNode);
    SetTag("multiItem", defaultNodeFindMultiItem);
    SetTag("firstSlot", slots[0]);
}

CursorNode* ItemPopupCursorController::GetDefaultNode() {
    Ingame_ItemPopup* popup = Ingame_ItemPopup::inst();
    return popup && popup->GetItemPopupType() == PopupType::FindMultipleItem ? defaultNodeFindMultiItem : defaultNode;
}

RememberCursorController::RememberCursorController() {
    defaultNode = MakeNode<CursorNode>(PlaceOf(PanelObject<Ingame_RememberBox>()));
    defaultNode->invisibleCursor = true;
    Setup();
}

void RememberCursorController::InitNodes() {
    pf::SceneObject* panel = PanelObject<Ingame_RememberBox>();
    CursorNode* boxes[4];
    for (int i = 0; i < 4; ++i)
        boxes[i] = MakeNode<CursorNode>(PartOf(panel, "Remember_Box_Grid/Box_0" + std::to_string(i + 1) + "/BG"));
    for (CursorMover mover : {CursorMover::UP, CursorMover::DOWN, CursorMover::LEFT, CursorMover::RIGHT})
        defaultNode->LinkNode(mover, boxes[0]);
    for (int i = 0; i < 3; ++i) {
        boxes[i]->LinkNode(CursorMover::RIGHT, boxes[i + 1]);
        boxes[i + 1]->LinkNode(CursorMover::LEFT, boxes[i]);
    }
    SetTag("box1", boxes[0]);
}

CorpseCursorController::CorpseCursorController() {
    defaultNode = MakeNode<CursorNode>(PlaceOf(PanelObject<Ingame_Corpse>()));
    Setup();
}

void CorpseCursorController::InitNodes() {
    pf::SceneObject* panel = PanelObject<Ingame_Corpse>();
    constexpr int kColumns = 3, kRows = 4;
    CursorNode* grid[kRows][kColumns];
    for (int i = 0; i < kRows * kColumns; ++i) {
        const std::string number = (i + 1 < 10 ? "0" : "") + std::to_string(i + 1);
        grid[i / kColumns][i % kColumns] = MakeNode<CursorNode>(PartOf(panel, "ItemParent/Inven_" + number));
    }
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            CursorNode* node = grid[row][column];
            if (row > 0) node->LinkNode(CursorMover::UP, grid[row - 1][column]);
            if (row + 1 < kRows) node->LinkNode(CursorMover::DOWN, grid[row + 1][column]);
            if (column > 0) node->LinkNode(CursorMover::LEFT, grid[row][column - 1]);
            if (column + 1 < kColumns) node->LinkNode(CursorMover::RIGHT, grid[row][column + 1]);
        }
    }
    for (CursorMover mover : {CursorMover::UP, CursorMover::DOWN, CursorMover::LEFT, CursorMover::RIGHT})
        defaultNode->LinkNode(mover, grid[0][0]);
    SetTag("inven1", grid[0][0]);
}
