#pragma once
// What of a battle scene the end screens and the result screen need:
// the battle modules registered, a match in an idle state, and the given
// screens built hidden under the main camera, as the battle scene keeps them.
#include <initializer_list>

#include "battle/panels/BattlePanelsRegistration.h"
#include "battle/presentation/BattlePresentationRegistration.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"

namespace dwtest {

inline Ingame* StartEndScreenScene(std::initializer_list<const char*> screens) {
    RegisterBattleSession();
    RegisterBattlePanels();
    RegisterBattlePresentation();
    Ingame* session = Ingame::InitScenario();
    session->game->gameStatus = GameContext::IngameStatus::Idle;
    pf::SceneObject* camera = pf::SceneObject::Create("Camera");
    camera->AddComponent<pf::Camera>();
    camera->SetTag("MainCamera");
    for (const char* screen : screens) pf::BuildTemplate(pf::Resources::Load<pf::Template>(screen), camera);
    return session;
}

} // namespace dwtest
