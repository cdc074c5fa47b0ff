#pragma once
// The battle's effect layer, as far as the search needs it: the lantern
// that swings during the search walk and the sparkle over a found item.
// - The lantern is the player's lantern product (its template is the
//   lantern name of the player's character) or, without one or when that
//   template is missing, "Basic_Lantern"; it is made hidden under the
//   layer when the layer is created.
// - The sparkle is the FindItemEffect on the descendant "FindItem".
// - The restricted-area banner and its siren come from the template
//   "UI/RestrictionAlert" when it is registered; the siren shows exactly
//   while the player's area is warned.
#include "battle/session/panels/Ingame_Panel.h"
#include "core/config/ModelEnums.h"
#include "platform/engine/Object.h"

class FindItemEffect;
class LanternFX_PlayControl;
class RestrictionAlertControl;

class EffectManager : public Ingame_Panel<EffectManager> {
public:
    static constexpr const char* BasicLantern = "Basic_Lantern";

    pf::Ref<FindItemEffect> FindItem;
    pf::Ref<LanternFX_PlayControl> lantern;

    void PlayLantern(float lanternTimeScale);
    void StopLantern();
    void OnStartFindItem(Duskwarden::Model::ItemGrade grade);

    // --- The restricted-area banner (alerts) ---
    static constexpr const char* RestrictionAlertTemplate = "UI/RestrictionAlert";
    pf::Ref<RestrictionAlertControl> restrictionAlert;
    pf::Ref<pf::SceneObject> siren;
    void SetRestrictionAlert(bool isOn, bool isReservedForeverRestriction);

protected:
    void _OnCreate() override;

private:
    void CreateLantern();
    void CreateRestrictionAlert();
};
