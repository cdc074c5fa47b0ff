#include "expedition/battle/cards/CardRegistration.h"

#include <memory>
#include <utility>

#include "expedition/battle/ZuPvEBattleEngines.h"
#include "expedition/battle/cards/ZuPvECardController.h"

void RegisterCardController() {
    Duskwarden::PvE::ZuPvEBattleEngines::Get().cardControllerCreate =
        [](std::shared_ptr<Duskwarden::PvE::ZuPvEBattleData> battleData) {
            return std::make_shared<Duskwarden::PvE::ZuPvECardController>(std::move(battleData));
        };
}
