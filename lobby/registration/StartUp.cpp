/*
 * Registers the lobby scene under its enum number, with a callback that creates one root object,
 * "LobbyRoot", carrying ZuLobbySceneObject.
 */
#include <string>

#include "core/app/GameSceneTypes.h"
#include "lobby/registration/LobbyRegistrationParts.h"
#include "lobby/shell/ZuLobbySceneObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"

void RegisterLobbyStartUp() {
    using Scene = ZuE_GAMESCENE_TYPE;
    // The scene name is the enumerator's own text, so renaming the enumerator renames the scene.
    const std::string name = PfEnumTable(Scene::LobbyScene).ToString(Scene::LobbyScene);
    pf::SceneManager::RegisterScene(static_cast<int>(Scene::LobbyScene), name, [](pf::Scene&) {
        pf::SceneObject::CreateWith<ZuLobbySceneObject>("LobbyRoot");
    });
}
