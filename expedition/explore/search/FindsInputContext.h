#pragma once
// The run's input contexts as the search popups switch them; nothing without
// a run or its command controller.
#include "expedition/explore/input/ZuPvECommandController.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEScene.h"

namespace Duskwarden::PvE {

inline ZuPvECommandController* FindsCommandController() {
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    return run ? dynamic_cast<ZuPvECommandController*>(run->p_commandController.get()) : nullptr;
}

inline void FindsChangeInputContext(ZuE_PVE_COMMAND_STATE state) {
    if (ZuPvECommandController* controller = FindsCommandController()) controller->ChangeState(state);
}

inline void FindsReturnInputContext() {
    if (ZuPvECommandController* controller = FindsCommandController()) controller->ReturnState();
}

} // namespace Duskwarden::PvE
