#include "expedition/battle/ZuPvEBattleControllerRegistration.h"

#include <cstdint>
#include <memory>
#include <utility>

#include "expedition/battle/ZuPvEBattleController.h"
#include "expedition/battle/ai/ZuAIController.h"
#include "expedition/session/ExpeditionHooks.h"

namespace Duskwarden::PvE {

void RegisterBattleController() {
    auto& hooks = dw::ExpeditionHooks::Get();
    hooks.battleControllerCreate = []() -> std::shared_ptr<dw::ExpeditionHooks::RunMachine> {
        auto controller = std::make_shared<ZuPvEBattleController>();
        controller->Initialize();
        return controller;
    };
    hooks.battleSetBattleTeam = [](dw::ExpeditionHooks::RunMachine& machine, std::shared_ptr<ZuPvETeam> user,
                                   std::shared_ptr<ZuPvETeam> enemy, bool isEnemyAttack) {
        if (auto* controller = dynamic_cast<ZuPvEBattleController*>(&machine))
            controller->SetBattleTeam(std::move(user), std::move(enemy), isEnemyAttack);
    };
    hooks.battleSetContinueBattleTeam = [](dw::ExpeditionHooks::RunMachine& machine, std::shared_ptr<ZuPvETeam> user,
                                           std::shared_ptr<ZuPvETeam> enemy) {
        if (auto* controller = dynamic_cast<ZuPvEBattleController*>(&machine))
            controller->SetContinueBattleTeam(std::move(user), std::move(enemy));
    };
    RegisterAIControllerHooks();
}

} // namespace Duskwarden::PvE
