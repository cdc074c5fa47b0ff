#include <memory>
#include <utility>

#include "expedition/battle/ZuPvEBattleController.h"
#include "expedition/battle/skills/ZuPvESkillController.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/units/ZuPvESkillEffectBase.h"

namespace Duskwarden::PvE {

void RegisterSkillController() {
    // An effect maker already in its slot (a test's stand-in) is kept.
    auto& createEffect = ZuPvEBattleController::CreateEffectSkill();
    if (!createEffect)
        // The skill sets are those of the skill engine of the run's battle.
        createEffect = [](const ZuPvECharacter& giver, ExpeditionSkillId id) -> std::shared_ptr<ZuPvESkillEffectBase> {
            ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
            const auto* battle = run ? dynamic_cast<ZuPvEBattleController*>(run->p_battleController.get()) : nullptr;
            const auto* skills = battle ? dynamic_cast<ZuPvESkillController*>(battle->p_skillController().get())
                                        : nullptr;
            return skills ? skills->CreateEffectSkill(giver, id) : nullptr;
        };
}

} // namespace Duskwarden::PvE
