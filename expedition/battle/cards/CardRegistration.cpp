/*
 * Registers the card animation component types by name at battle start-up.
 */
#include "expedition/battle/cards/CardRegistration.h"

#include <memory>
#include <utility>

// --- card action playback ---
#include "expedition/battle/cards/ZuCardActionBase.h"
#include "expedition/battle/cards/ZuCardActionController.h"
#include "expedition/battle/cards/ZuCardAction_CardSynthesis.h"
#include "platform/engine/TypeRegistry.h"

void RegisterCardController() {
    // --- card action playback ---
    using namespace Duskwarden::PvE;
    pf::TypeRegistry::Register<ZuCardActionController>("ZuCardActionController");
    // Registered with its base as well, because ZuCardActionController looks the component up as
    // ZuCardActionBase.
    pf::TypeRegistry::Register<ZuCardAction_CardSynthesis, ZuCardActionBase>("ZuCardAction_CardSynthesis");
}
