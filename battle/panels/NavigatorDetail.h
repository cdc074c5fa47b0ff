#pragma once
// The crafting navigator's detail box: up to two area buttons and a third
// description line chosen by the guidance kind. Its references come from its
// template ("NavigatorDetail", BuildTemplate).
//
// An area button names its area and says "search" for the player's own area
// and "move" for any other; a closed area greys the button, an area closing
// soon shows a mark just left of its name.
#include <cstdint>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/EnumTable.h"

class ItemData;

namespace pf::ui {
class Label;
class Sprite;
class TextureWidget;
} // namespace pf::ui

PF_ENUM(NavigatorType, int, (None, 0), (FullInventory, 1), (LowStamina, 2), (ReloadNow, 3), (SearchProjectileNormal, 4),
        (SearchProjectileWarning, 5), (SearchPresetItem, 6), (ProduceImmediately, 7), (ProduceAfterUnequip, 8),
        (ProduceAfterUnequipBoth, 9), (ProduceAfterSearchItem, 10), (EquipImmediately, 11));

class NavigatorDetail : public pf::ScriptBehaviour {
public:
    NavigatorType naviType = NavigatorType::None;
    pf::Ref<pf::ui::Label> desc1, desc2, desc3;
    pf::Ref<pf::ui::TextureWidget> targetItemTexture;
    pf::Ref<pf::ui::Label> mapName1, mapName2, itemName1, itemName2;
    pf::Ref<pf::SceneObject> btn1, btn2;
    pf::Ref<pf::ui::Sprite> btn1_Sprtie, btn2_Sprite;
    pf::Ref<pf::ui::Label> btn1_text, btn2_text;
    pf::Ref<pf::SceneObject> btn1_WarningMap, btn2_WarningMap;
    pf::Ref<pf::SceneObject> btn1_IconWarningMap, btn2_IconWarningMap;
    pf::Ref<pf::ui::Sprite> btn1_Bg, btn1_WarningBg;

    static void BuildTemplate(pf::SceneObject& root);

    // Two buttons side by side with a second area (non-zero), else the
    // first alone at full width; each is filled by SetMapButton.
    void SetMapButtons(std::int32_t fieldType1, std::int32_t fieldType2);
    // One button for an area; area 0 hides it.
    void SetMapButton(std::int32_t fieldType, pf::SceneObject* button, pf::ui::Sprite* sprite, pf::ui::Label* mapName,
                      pf::ui::Label* actionText, pf::SceneObject* warningMap, pf::SceneObject* iconWarningMap);
    // The third line for a guidance kind and its target; kinds other than
    // producing or equipping at once leave it as it is.
    void SetDesc3(NavigatorType type, const ItemData& targetItem);
};
