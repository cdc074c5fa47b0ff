#pragma once
// Where a spectator's test against the battle peer starts: one empty scene
// Observer loaded, pings answered at once, and a battle socket (the client
// and its request facade) on an object of its own, not yet connected.
#include "battle/connection/client/IngameClient.h"
#include "battle/facade/Ingame_Socket.h"
#include "core/app/GameSceneTypes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/QuietPing.h"

namespace spectator_socket_test {

inline IngameClient* StartObserverSocketStage(pf::Engine& engine) {
    dwtest::StartInEmptyScene();
    pf::SceneManager::RegisterScene(static_cast<int>(ZuE_GAMESCENE_TYPE::Observer), "Observer", [](pf::Scene&) {});
    pf::SceneManager::LoadScene(static_cast<int>(ZuE_GAMESCENE_TYPE::Observer));
    engine.Step(0.f);
    dwtest::AnswerPingsAtOnce();
    auto* client = pf::SceneObject::Create("Ingame_Socket")->AddComponent<IngameClient>();
    client->gameObject()->AddComponent<Ingame_Socket>();
    engine.Step(0.f);
    return client;
}

} // namespace spectator_socket_test
