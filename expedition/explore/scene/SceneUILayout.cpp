#include "expedition/explore/scene/SceneUILayout.h"

#include <string>
#include <utility>

#include "expedition/explore/map/ZuUIP_ExpeditionUI.h"
#include "expedition/explore/scene/ZuUIP_SceneUI.h"
#include "expedition/explore/search/ZuUIP_SearchUI.h"
#include "expedition/explore/search/ZuUIP_Search_BackgroundEffect.h"
#include "expedition/explore/search/ZuUIP_Search_BattleStartUI.h"
#include "expedition/explore/search/ZuUIP_Search_FieldUI.h"
#include "expedition/explore/search/ZuUIP_Search_MultipleItemPopUpUI.h"
#include "expedition/explore/search/ZuUIP_Search_RadarUI.h"
#include "expedition/explore/search/ZuUIP_Search_StancePopUpUI.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"

namespace Duskwarden::PvE {

namespace {

constexpr const char* kSceneUILayoutCardHandType = "ZuUIP_BattleUI_CardUI";
// Half the radar strip's length, in the screen's pixels.
constexpr float kSceneUILayoutRadarHalf = 400.0f;

pf::SceneObject* LayoutChild(pf::SceneObject& parent, const std::string& name) {
    return pf::CreateChild(parent, name, pf::TemplateRoot::UI);
}

pf::SceneObject* LayoutLabel(pf::SceneObject& parent, const std::string& name) {
    pf::SceneObject* object = LayoutChild(parent, name);
    object->AddComponent<pf::ui::Label>();
    return object;
}

pf::SceneObject* LayoutSprite(pf::SceneObject& parent, const std::string& name) {
    pf::SceneObject* object = LayoutChild(parent, name);
    object->AddComponent<pf::ui::Sprite>();
    return object;
}

// The found-items popup in the middle of the screen: the title, three rows
// one below the other, each taken by a touch on it, the drop button below
// them and the close button in the top right corner; the backdrop behind
// it all closes it when the finger lands beside the popup.
void LayoutFoundItems(pf::SceneObject& screen) {
    using dw::templates::Hit;
    pf::SceneObject* popup = LayoutChild(screen, "MultipleItemPopUp");
    Hit<pf::ui::Sprite>(*popup, "Sprite_Bg", 0.0f, 0.0f, 1280, 720, 0, pf::TemplateRoot::UI);
    LayoutLabel(*popup, "Label_Title")->transform()->SetLocalPosition(pf::Vector3(0.0f, 150.0f, 0.0f));
    float y = 80.0f;
    for (const char* row : {"ItemInfo_01", "ItemInfo_02", "ItemInfo_03"}) {
        pf::SceneObject* r = Hit<pf::ui::Sprite>(*popup, row, 0.0f, y, 440, 70, 2, pf::TemplateRoot::UI)->gameObject();
        LayoutLabel(*r, "Label_Name");
        LayoutLabel(*r, "Label_Stat");
        LayoutChild(*r, "Get");
        y -= 80.0f;
    }
    Hit<pf::ui::Sprite>(*popup, "Button_DropSmall", 0.0f, -170.0f, 200, 60, 2, pf::TemplateRoot::UI);
    Hit<pf::ui::Sprite>(*popup, "Button_Close", 250.0f, 150.0f, 60, 60, 2, pf::TemplateRoot::UI);
    popup->AddComponent<ZuUIP_Search_MultipleItemPopUpUI>();
}

// The stance popup below the field view: the two stances, each with its
// lines on noise, finds and stamina, and the close button.
void LayoutStancePopup(pf::SceneObject& field) {
    pf::SceneObject* popup = LayoutChild(field, "UIP_Search_StancePopUp");
    LayoutSprite(*popup, "Button_Close")->transform()->SetLocalPosition(pf::Vector3(260.0f, 160.0f, 0.0f));
    float x = -130.0f;
    for (const auto& [stance, title] :
         {std::pair{"NomalStance", "Label_Nomal"}, std::pair{"SpeedStance", "Label_Speed"}}) {
        pf::SceneObject* choice = LayoutSprite(*popup, stance);
        choice->transform()->SetLocalPosition(pf::Vector3(x, 0.0f, 0.0f));
        for (const char* line : {title, "Label_Noise", "Label_Item", "Label_Stamina"}) LayoutLabel(*choice, line);
        x += 260.0f;
    }
    popup->AddComponent<ZuUIP_Search_StancePopUpUI>();
}

// Named as the desktop key hints look the parts up: the dictionary button in
// the top right corner, the stance button in the field view's bottom right.
void LayoutSearchScreen(pf::SceneObject& sceneUI) {
    pf::SceneObject* screen = LayoutChild(sceneUI, "UIP_Search");
    LayoutSprite(*LayoutChild(*screen, "Anchor_TR"), "Button_Dictionary");

    pf::SceneObject* field = LayoutChild(*screen, "FieldUI");
    LayoutSprite(*LayoutChild(*field, "Anchor_BR"), "Button_Stance");
    for (const char* part : {"Stance_Nomal", "Stance_Speed", "touchCollider"}) LayoutSprite(*field, part);
    LayoutStancePopup(*field);
    field->AddComponent<ZuUIP_Search_FieldUI>();

    ZuUIP_Search_RadarUI::BuildTemplate(*LayoutChild(*screen, "Radar"),
                                        pf::Vector3(-kSceneUILayoutRadarHalf, 0, 0),
                                        pf::Vector3(kSceneUILayoutRadarHalf, 0, 0));
    LayoutFoundItems(*screen);
    // The single find's popup belongs to the screens above the exploration:
    // it is made by its registered type name.
    LayoutChild(*screen, "UIP_ItemUsePopUp")->AddComponent(ZuUIP_SearchUI::ITEM_USE_POPUP_TYPE);

    pf::SceneObject* start = LayoutChild(*screen, "BattleStart");
    LayoutLabel(*start, "Label_BattleStart");
    start->AddComponent<ZuUIP_Search_BattleStartUI>();
    pf::SceneObject* end = LayoutChild(*screen, "SearchEnd");
    LayoutLabel(*end, "Label_Message");
    end->AddComponent<ZuUIP_Search_EndUI>();

    screen->AddComponent<ZuUIP_SearchUI>();
}

} // namespace

void BuildSceneUILayout(pf::SceneObject& sceneUI) {
    ZuUIP_ExpeditionUI::BuildTemplate(*LayoutChild(sceneUI, ZuUIP_ExpeditionUI::OBJECT_NAME));
    LayoutSearchScreen(sceneUI);
    // The battle screen and its card hand belong to the screens above the
    // exploration: made by their registered type names.
    pf::SceneObject* battle = LayoutChild(sceneUI, "UIP_Battle");
    LayoutChild(*LayoutChild(*battle, "Anchor_B"), "UIP_Battle_CardUI")->AddComponent(kSceneUILayoutCardHandType);
    battle->AddComponent(ZuUIP_SceneUI::TYPE_BATTLE);
}

void BuildSearchBackground(pf::SceneObject& sceneRoot) {
    pf::SceneObject* background = pf::CreateChild(sceneRoot, "SearchBackground");
    pf::CreateChild(*background, "Bg")->AddComponent<pf::SpriteRenderer>();
    background->AddComponent<ZuUIP_Search_BackgroundEffect>();
}

} // namespace Duskwarden::PvE
