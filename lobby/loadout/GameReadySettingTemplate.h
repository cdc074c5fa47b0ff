#pragma once
// The children of the loadout panel that ZuUIL_GameReadySetting binds by
// name, laid out under its host's "UIL_GameReadySetting" object. The game-ready
// screen's panel carries the help button, the tournament screen's the close
// button.
#include "core/ui/ZuUITypes.h"

namespace pf {
class SceneObject;
}

void BuildGameReadySettingTemplate(pf::SceneObject& panel, ZuE_UI_SCENE host);

// The frame the loadout's choice popups share: the backdrop "Sprite_Black",
// the title "Label_Title", "Button_Close" and the list "ScrollView" (its
// items on a vertical grid). The popup's own children go under the frame it
// returns.
pf::SceneObject* BuildLoadoutChoicePopupTemplate(pf::SceneObject& root);
// A row of those popups' lists: a touchable backdrop and the hidden tick
// "Sprite_Selected", which it returns.
pf::SceneObject* BuildLoadoutChoiceItemTemplate(pf::SceneObject& root);
