// The preparation screen's layout: the object names are the ones the screen,
// the key guide and scripts reach its parts by; positions and sizes are this
// client's own.
#include <initializer_list>

#include "expedition/explore/map/ZuUIP_Expedition_AreaDetailPopUpUI.h"
#include "expedition/screens/item/ItemPopupParts.h"
#include "expedition/screens/preparation/ZuUIP_BattlePreparationUI.h"
#include "expedition/screens/preparation/ZuUIP_PreparationTeamUI.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace Duskwarden::PvE {

namespace {

// The list window is measured in these cells: 5 per line make it 500 wide, and four rows make it
// 400 high.
constexpr float kPrepLayoutCell = 100.0f;
constexpr int kPrepLayoutPerLine = 5;
// Buttons draw at 20 and the pictures made by PrepLayoutSprite at 21, so an icon lies over its
// button.
constexpr int kPrepLayoutDepth = 20;

using ItemPopupParts::Child;
using ItemPopupParts::Label;

// The collider gets the sprite's size, so the touch area matches what is drawn. The button is
// returned so that the caller can hang a label or an icon below it.
pf::SceneObject* PrepLayoutButton(pf::SceneObject& parent, const char* name, float x, float y, float size) {
    pf::SceneObject* button = Child(parent, name);
    button->transform()->SetLocalPosition(pf::Vector3(x, y, 0.0f));
    auto* sprite = button->AddComponent<pf::ui::Sprite>();
    sprite->SetDimensions(static_cast<int>(size), static_cast<int>(size));
    sprite->SetDepth(kPrepLayoutDepth);
    button->AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(size, size, 0.0f));
    return button;
}

void PrepLayoutSprite(pf::SceneObject& parent, const char* name) {
    Child(parent, name)->AddComponent<pf::ui::Sprite>()->SetDepth(kPrepLayoutDepth + 1);
}

// One inventory panel: its title, count and the list whose grid gets a slot
// per place of the inventory.
pf::SceneObject* PrepLayoutPanel(pf::SceneObject& group, const char* name, const char* title, float x) {
    pf::SceneObject* panel = Child(group, name);
    panel->transform()->SetLocalPosition(pf::Vector3(x, -40.0f, 0.0f));
    Label(*panel, title);
    Label(*panel, "Label_Number");
    pf::SceneObject* list = Child(*panel, "ScrollView");
    auto* clip = list->AddComponent<pf::ui::Panel>();
    clip->SetDepth(kPrepLayoutDepth);
    clip->SetClipping(pf::ui::Clipping::SoftClip);
    clip->SetBaseClipRegion({0.0f, 0.0f, kPrepLayoutCell * kPrepLayoutPerLine, kPrepLayoutCell * 4});
    pf::SceneObject* grid = Child(*list, "Grid");
    // This is the centre of the first cell, (-200, 150). The 500 by 400 window reaches from -250
    // to 250 across and from 200 down to -200, so a cell of 100 centred there fills its upper left
    // corner.
    grid->transform()->SetLocalPosition(pf::Vector3(-kPrepLayoutCell * 2, kPrepLayoutCell * 1.5f, 0.0f));
    auto* cells = grid->AddComponent<pf::ui::Grid>();
    cells->cellWidth = kPrepLayoutCell;
    cells->cellHeight = kPrepLayoutCell;
    cells->maxPerLine = kPrepLayoutPerLine;
    // The scroll view is added after the grid because a list looks for its container when it
    // wakes.
    list->AddComponent<ZuUIScrollView>()->movement = pf::ui::ScrollView::Movement::Vertical;
    return panel;
}

// The three entries get the preparation's own item component here, before the team panel builds
// its remaining parts and receives its component.
void PrepLayoutTeam(pf::SceneObject& group) {
    pf::SceneObject* team = Child(group, "UIP_TeamUI");
    team->transform()->SetLocalPosition(pf::Vector3(-520.0f, 0.0f, 0.0f));
    pf::SceneObject* anchor = Child(*team, "Anchor_L");
    for (const char* name : {"UIP_TeamUI_Item", "UIP_TeamUI_Item (1)", "UIP_TeamUI_Item (2)"}) {
        pf::SceneObject* entry = Child(*anchor, name);
        ZuUIP_TeamUI_Item::BuildLayout(*entry);
        entry->AddComponent<ZuUIP_PreparationTeamUI_Item>();
    }
    // The rest of the panel (its cancel button); the entries stay these.
    ZuUIP_TeamUI::BuildLayout(*team);
    team->AddComponent<ZuUIP_PreparationTeamUI>();
}

} // namespace

// The top bar, the team and both inventories stand under PreparationGroup, while the two popups
// hang directly from the root, so hiding the group leaves the popups alone.
void ZuUIP_BattlePreparationUI::BuildLayout(pf::SceneObject& root) {
    pf::SceneObject* group = Child(root, "PreparationGroup");
    // Child hands back the object for that name, so nested calls walk down a path, here
    // PreparationGroup, Anchor_T, Panel_TopUI.
    pf::SceneObject* top = Child(*Child(*group, "Anchor_T"), "Panel_TopUI");
    top->transform()->SetLocalPosition(pf::Vector3(0.0f, 300.0f, 0.0f));
    Label(*top, "Label_Time");
    Label(*top, "Label_Timer");
    PrepLayoutSprite(*top, "Sprite_Icon");
    Label(*PrepLayoutButton(*top, "Button_Start", 200.0f, 0.0f, 80.0f), "Label_Start");
    pf::SceneObject* corner = Child(*top, "Anchor_TR");
    PrepLayoutSprite(*PrepLayoutButton(*corner, "Button_MapItem", 400.0f, 0.0f, 70.0f), "Sprite_MapItem");
    PrepLayoutSprite(*PrepLayoutButton(*corner, "Button_Dictionary", 490.0f, 0.0f, 70.0f), "Sprite_Dictionary");

    PrepLayoutTeam(*group);
    PrepLayoutPanel(*group, "Bag", "Label_Bag", -100.0f);
    pf::SceneObject* storage = PrepLayoutPanel(*group, "Warehouse", "Label_Title", 420.0f);
    // Only the storage gets this button. Its place is relative to the panel: with the panel at
    // (420, -40) the button stands at (620, 200) within the group.
    PrepLayoutSprite(*PrepLayoutButton(*storage, "Button_Rearrange", 200.0f, 240.0f, 60.0f), "Sprite_Rearrange");

    // The item popup's parts are its own; the screen finds it by its class.
    Child(root, "UIP_ItemUsePopUp")->AddComponent("ZuUIP_ItemUsePopUpUI");
    ZuUIP_Expedition_AreaDetailPopUpUI::BuildTemplate(*Child(root, "Popup_AreaDetail"));
    // The screen's component comes last, when the parts it reaches by name are in place.
    root.AddComponent<ZuUIP_BattlePreparationUI>();
}

} // namespace Duskwarden::PvE
