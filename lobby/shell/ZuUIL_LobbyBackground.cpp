#include "lobby/shell/ZuUIL_LobbyBackground.h"

#include "platform/engine/SceneObject.h"

void ZuUIL_LobbyBackground::InitBackground() {}

ZuUIL_LobbyBackground* BuildLobbyBackground(pf::SceneObject& parent) {
    pf::SceneObject* object = pf::SceneObject::Create("LobbyBackground");
    object->SetParentObject(&parent);
    return object->AddComponent<ZuUIL_LobbyBackground>();
}
