/*
 * Fills the battle panels' hook that plays the found-item sparkle for an item grade.
 */
#include "battle/presentation/registration/PresentationRegistrationParts.h"

#include "battle/panels/BattlePanelsHooks.h"
#include "battle/presentation/effects/FindItemEffect.h"
#include "platform/engine/SceneObject.h"

void RegisterTeamBoxEffect() {
    dw::BattlePanelsHooks::Get().findItemEffectPlayFindItemEffect = [](pf::SceneObject& effect,
                                                                       Duskwarden::Model::ItemGrade grade) {
        // The effect object comes from the caller; one without a FindItemEffect is passed over
        // silently.
        if (FindItemEffect* sparkle = effect.GetComponent<FindItemEffect>()) sparkle->PlayFindItemEffect(grade);
    };
}
