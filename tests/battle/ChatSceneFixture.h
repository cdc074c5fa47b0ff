#pragma once
// The battle scene the chat popup and the HUD's feeds live in: the session
// and panels (and, for a test against the battle peer, the battle
// connection) registered as the app does, and a scripted session.
#include "battle/facade/BattleConnectionRegistration.h"
#include "battle/panels/BattlePanelsRegistration.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/state/Ingame.h"
#include "core/app/GameSceneTypes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "tests/support/EmptyScene.h"

namespace dwtest {

inline Ingame* StartChatScene(pf::Engine& engine, float step, bool withConnection = false) {
    StartInEmptyScene();
    pf::SceneManager::RegisterScene(static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame), "Ingame", [](pf::Scene&) {});
    pf::SceneManager::LoadScene(static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame));
    engine.Step(step);
    if (withConnection) RegisterBattleConnection();
    RegisterBattleSession();
    RegisterBattlePanels();
    return Ingame::InitScenario();
}

} // namespace dwtest
