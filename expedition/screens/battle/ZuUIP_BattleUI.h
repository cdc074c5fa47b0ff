#pragma once
// The expedition's battle screen. Only what the scene's screen root reaches
// is here so far: the enemy info popup, which closing every popup hides.
// The battle events, the units and the result popup are not built yet.
#include "expedition/screens/battle/ZuUIP_BattleUI_CardUI.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "ui/ZuUIComponent.h"

namespace Duskwarden::PvE {

class ZuUIP_BattleUI : public ZuUIComponent {
public:
    // --- the card hand (e2e) ---
    // The screen initialises its card hand, the first below it.
    void Initialize() override {
        if (pf::SceneObject* go = gameObject())
            if (auto* hand = go->GetComponentInChildren<ZuUIP_BattleUI_CardUI>(true)) hand->Initialize();
    }
    // --- (e2e) ---
    ZuUIComponent* p_enemyInfoPopup() const { return _enemyInfoPopup.Get(); }
    void SetEnemyInfoPopup(ZuUIComponent* popup) { _enemyInfoPopup = popup; }

private:
    pf::Ref<ZuUIComponent> _enemyInfoPopup;
};

// The drag cursor of the battle's cards; the scene's screen root only finds
// and shows it.
class ZuPvECursorUI : public ZuUIComponent {};

// The popup that details a unit's effect; the scene's screen root only makes
// and hides it.
class ZuUIP_BattleUI_EffectDetailPopup : public ZuUIComponent {};

} // namespace Duskwarden::PvE
