#include <string>
#include <vector>

#include "battle/facade/IngameActionHooks.h"
#include "battle/session/panels/Ingame_MainCollider.h"
#include "battle/session/registration/SessionRegistrationParts.h"
#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/state/Ingame.h"
#include "data/model/FieldCharacter.h"

using dw::session::Player;
using dw::session::Game;

void RegisterCombatAndItems() {
    using namespace Duskwarden::Model;

    // --- The win notice: the player's own win starts the victory ---

    auto& hooks = dw::IngameActionHooks::Get();

    // --- What the fights change in the session ---
    hooks.gameContextEnemyFindUpdated = [](const EnemyInfomation& enemy) {
        if (GameContext* game = Game()) game->EnemyFindUpdated(enemy);
    };
    hooks.playerActivateSkillContext = [](int skillId, const SkillStatus& status) {
        PlayerContext* player = Player();
        CharacterSkillContext* skill = player ? player->FindSkillContext(skillId) : nullptr;
        if (!skill) return;
        skill->Update(status);
        skill->Activate(status);
    };
    hooks.mainColliderCloseAllPopupPanel = [] {
        if (Ingame_MainCollider* collider = Ingame_MainCollider::Instance()) collider->CloseAllPopupPanel();
    };
}
