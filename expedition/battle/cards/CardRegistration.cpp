#include "expedition/battle/cards/CardRegistration.h"

#include <memory>
#include <utility>

#include "expedition/battle/ZuPvEBattleEngines.h"
#include "expedition/battle/cards/ZuPvECardController.h"
// --- card action playback ---
#include "expedition/battle/cards/ZuCardActionBase.h"
#include "expedition/battle/cards/ZuCardActionController.h"
#include "expedition/battle/cards/ZuCardAction_CardSynthesis.h"
#include "platform/engine/TypeRegistry.h"

void RegisterCardController() {
    Duskwarden::PvE::ZuPvEBattleEngines::Get().cardControllerCreate =
        [](std::shared_ptr<Duskwarden::PvE::ZuPvEBattleData> battleData) {
            return std::make_shared<Duskwarden::PvE::ZuPvECardController>(std::move(battleData));
        };
    // --- card action playback ---
    using namespace Duskwarden::PvE;
    pf::TypeRegistry::Register<ZuCardActionController>("ZuCardActionController");
    pf::TypeRegistry::Register<ZuCardAction_CardSynthesis, ZuCardActionBase>("ZuCardAction_CardSynthesis");
}
