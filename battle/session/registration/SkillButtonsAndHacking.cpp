#include <functional>
#include <utility>

#include "battle/facade/IngameActionHooks.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/session/IngameUIManager.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/registration/SessionRegistrationParts.h"
#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/skills/CharacterStanceButton.h"
#include "battle/session/skills/CheckHackStatus.h"
#include "battle/session/state/Ingame.h"
#include "data/model/FieldCharacter.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

namespace {

using dw::session::Player;
using dw::session::Game;

} // namespace

// The stance button's type (the skill and cooldown buttons come with the
// HUD's commands), the pass-code scene's
// component and template, and what the facade's hacking operations reach in
// the session.
void RegisterSkillButtonsAndHacking() {
    pf::TypeRegistry::Register<CharacterStanceButton, pf::ScriptBehaviour>("CharacterStanceButton")
        .Method("Select", &CharacterStanceButton::Select)
        .Method("Cancel", &CharacterStanceButton::Cancel);
    CheckHackStatus::Register();

    auto& actions = dw::IngameActionHooks::Get();
    actions.uiManagerShowHackingUI = [](std::function<void()> onEnd) {
        if (IngameUIManager* manager = IngameUIManager::Instance()) manager->ShowHackingUI(std::move(onEnd));
    };
    actions.gameContextGetRestrictFieldDuration = [] {
        GameContext* game = Game();
        return game ? game->GetRestrictFieldDuration() : 0;
    };
    actions.gameContextResetFieldInformation = [] {
        Ingame* session = Ingame::inst();
        if (!session || !session->game) return;
        session->game->ResetFieldInformation();
        session->eventManager->UpdateField();
    };
    actions.playerSkillContextActivate = [](int skillId, const Duskwarden::Model::SkillStatus& status) {
        PlayerContext* player = Player();
        if (CharacterSkillContext* skill = player ? player->FindSkillContext(skillId) : nullptr) skill->Activate(status);
    };
    actions.playerUpdateLevelAndExp = [](int level, float exp) {
        if (PlayerContext* player = Player()) player->UpdateLevelAndExp(level, exp);
    };
    actions.hudSetOpenForPassCode = [](bool open) {
        Ingame_Basic* hud = Ingame_Panel<Ingame_Basic>::inst();
        if (!hud) return;
        if (open)
            hud->open();
        else
            hud->close();
    };
    actions.hackObjectParent = []() -> pf::SceneObject* {
        IngameUIManager* manager = IngameUIManager::Instance();
        pf::Transform* parent = manager ? manager->transform()->parent() : nullptr;
        pf::Transform* found = parent ? parent->Find("HackObject") : nullptr;
        return found ? found->gameObject() : nullptr;
    };
    actions.checkHackStatusAttach = [](pf::SceneObject& scene) -> pf::Component* {
        if (CheckHackStatus* found = scene.GetComponent<CheckHackStatus>()) return found;
        return scene.AddComponent<CheckHackStatus>();
    };
}
