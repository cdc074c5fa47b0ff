#include "lobby/loadout/GameReadySettingTemplate.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

using dw::templates::Caption;
using dw::templates::Hit;
using dw::templates::Place;

constexpr int kDepth = 30;

pf::SceneObject* Button(pf::SceneObject& parent, const char* name, float x, float y) {
    return Hit<pf::ui::Sprite>(parent, name, x, y, 120, 60, kDepth + 2)->gameObject();
}

void StartingSet(pf::SceneObject& setting, const char* name, float y) {
    pf::SceneObject* slot = Place(setting, name, 0, y);
    Place(*slot, "Texture_Icon", -120, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(kDepth + 1);
    Caption(*slot, "Label_Name", 0, 0, kDepth + 1);
    Caption(*slot, "Label_Equipment", 0, 30, kDepth + 1);
    Button(*slot, "Btn_Change", 150, 0);
}

// --- boosters and supply boxes ---
// A tick list `width` wide: caption, help button, a horizontal row of items
// from its left edge and the lock laid over them.
void TickList(pf::SceneObject& setting, const char* name, float x, float y, float width) {
    pf::SceneObject* list = Place(setting, name, x, y);
    // Above the lock, which covers the items alone: a locked list still explains itself.
    Button(*list, "Btn_Help", 60.f - width / 2.f, 110);
    Caption(*list, "Label_Name", 60, 110, kDepth + 1);
    pf::SceneObject* view = Place(*list, "ScrollView", 0, 0);
    auto* clip = view->AddComponent<pf::ui::Panel>();
    clip->SetClipping(pf::ui::Clipping::SoftClip);
    clip->SetBaseClipRegion({0.f, 0.f, width, 160.f});
    auto* grid = Place(*view, "Grid", 60.f - width / 2.f, 0)->AddComponent<pf::ui::Grid>();
    grid->cellWidth = 130.f;
    grid->arrangement = pf::ui::Grid::Arrangement::Horizontal;
    auto* items = view->AddComponent<ZuUIScrollView>();
    items->movement = pf::ui::ScrollView::Movement::Horizontal;
    items->p_findAlreadyItem(false);
    Hit<pf::ui::Sprite>(*list, "Btn_Lock", 0, 0, static_cast<int>(width), 160, kDepth + 10)->gameObject()->SetActive(false);
}

} // namespace

// The panel's column is 480 wide around its place (the host puts it at the
// right of the 1280 x 720 design screen, x 400), from below the navigation
// bar (y 240) down; the supply boxes' list lies to its left, between the
// host's mode groups (x -70 and left) and the column, so the host's bottom
// row (y -270 and below) stays free for its start buttons.
void BuildGameReadySettingTemplate(pf::SceneObject& panel, ZuE_UI_SCENE host) {
    pf::SceneObject* title = Place(panel, "Title", 0, 210);
    pf::SceneObject* label = Place(*title, "Label_Title", -100, 0);
    label->AddComponent<pf::ui::Label>()->SetDepth(kDepth);
    if (host == ZuE_UI_SCENE::L_Tournament) {
        Button(*title, "Btn_Tip", 40, 0);
        Button(*title, "Btn_Close", 170, 0);
    } else {
        Button(*label, "Btn_Help", 140, 0);
        Button(*label, "Btn_Tip", 270, 0);
    }
    pf::SceneObject* setting = Place(panel, "MatchingSetting", 0, 0);
    StartingSet(*setting, "Weapon", 150);
    StartingSet(*setting, "Armor", 90);
    pf::SceneObject* perk = Place(*setting, "Perk", 0, 30);
    Caption(*perk, "Label_Name", 0, 0, kDepth + 1);
    for (const char* icon : {"Sprite_MainPerkIcon", "Tab_Perk_Special", "Tab_Perk_Normal_01", "Tab_Perk_Normal_02"})
        Place(*perk, icon, -120, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(kDepth + 1);
    Button(*perk, "Btn_Change", 150, 0);
    pf::SceneObject* potential = Place(*setting, "Potential", 0, -30);
    Place(*potential, "Sprite_Icon", -120, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(kDepth + 1);
    Caption(*potential, "Label_Name", 0, 0, kDepth + 1);
    Button(*potential, "Btn_Change", 150, 0);
    // --- boosters and supply boxes ---
    TickList(*setting, "Booster", 0, -170, 440);
    TickList(*setting, "SupplyBox", -355, -170, 220);
}

pf::SceneObject* BuildLoadoutChoicePopupTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>();
    Hit<pf::ui::Sprite>(root, "Sprite_Black", 0, 0, 1280, 720, 0);
    pf::SceneObject* frame = Place(root, "Frame", 0, 0);
    frame->AddComponent<pf::ui::Sprite>()->SetDimensions(700, 560);
    Caption(*frame, "Label_Title", 0, 240, 5);
    Hit<pf::ui::Sprite>(*frame, "Button_Close", 320, 250, 60, 60, 5);
    pf::SceneObject* view = Place(*frame, "ScrollView", 0, -20);
    auto* clip = view->AddComponent<pf::ui::Panel>();
    clip->SetClipping(pf::ui::Clipping::SoftClip);
    clip->SetBaseClipRegion({0.f, 0.f, 640.f, 420.f});
    auto* grid = Place(*view, "Grid", 0, 180)->AddComponent<pf::ui::Grid>();
    grid->cellHeight = 100.f;
    grid->arrangement = pf::ui::Grid::Arrangement::Vertical;
    auto* list = view->AddComponent<ZuUIScrollView>();
    list->movement = pf::ui::ScrollView::Movement::Vertical;
    list->p_findAlreadyItem(false);
    return frame;
}

pf::SceneObject* BuildLoadoutChoiceItemTemplate(pf::SceneObject& root) {
    auto* back = root.AddComponent<pf::ui::Sprite>();
    back->SetDimensions(620, 90);
    back->SetDepth(2);
    root.AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(620.f, 90.f, 0.f));
    pf::SceneObject* tick = Place(root, "Sprite_Selected", 0, 0);
    tick->AddComponent<pf::ui::Sprite>()->SetDepth(5);
    tick->SetActive(false);
    return tick;
}
