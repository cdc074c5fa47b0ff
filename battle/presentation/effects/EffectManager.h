#pragma once
// The battle's effect layer, as far as the search needs it: the lantern
// that swings during the search walk and the sparkle over a found item.
// - The lantern is the player's lantern product (its template is the
//   lantern name of the player's character) or, without one or when that
//   template is missing, "Basic_Lantern"; it is made hidden under the
//   layer when the layer is created.
// - The sparkle is the FindItemEffect on the descendant "FindItem".
#include "battle/session/panels/Ingame_Panel.h"
#include "core/config/ModelEnums.h"
#include "platform/engine/Object.h"

class FindItemEffect;
class LanternFX_PlayControl;

class EffectManager : public Ingame_Panel<EffectManager> {
public:
    static constexpr const char* BasicLantern = "Basic_Lantern";

    pf::Ref<FindItemEffect> FindItem;
    pf::Ref<LanternFX_PlayControl> lantern;

    void PlayLantern(float lanternTimeScale);
    void StopLantern();
    void OnStartFindItem(Duskwarden::Model::ItemGrade grade);

protected:
    void _OnCreate() override;

private:
    void CreateLantern();
};
