#include <string>
#include <vector>

#include "battle/facade/IngameActionHooks.h"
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

    // --- What the item rules read and change in the session ---
    hooks.playerIsContainEffectAtLeast = [](const std::vector<std::int32_t>& skillIds) {
        PlayerContext* player = Player();
        return player && player->IsContainEffectAtLeast(&skillIds);
    };
    hooks.playerEquipedTrinketCode = [] {
        PlayerContext* player = Player();
        const FieldItem* trinket = player ? player->GetEquipedFieldItem(ItemType::TRINKET) : nullptr;
        return trinket ? trinket->item : 0;
    };
    hooks.playerGetEquipedWeaponType = [] {
        PlayerContext* player = Player();
        return player ? player->GetEquipedWeaponType() : ZuE_WEAPON_TYPE::PUNCH;
    };
    hooks.playerSkillContextCheckEnable = [](int skillId) -> std::optional<bool> {
        PlayerContext* player = Player();
        CharacterSkillContext* skill = player ? player->FindSkillContext(skillId) : nullptr;
        if (!skill) return std::nullopt;
        return skill->CheckEnable(nullptr);
    };
    hooks.playerTakeWeaponVeteranGrades = [](const FieldCharacter& me) {
        if (PlayerContext* player = Player()) player->fieldCharacter->weaponVeteranGrades = me.weaponVeteranGrades;
    };
    hooks.gameContextGameStatus = [] {
        GameContext* game = Game();
        return game ? static_cast<int>(game->gameStatus) : 0;
    };
    hooks.gameContextSetGameStatus = [](int status) {
        if (GameContext* game = Game()) game->gameStatus = static_cast<GameContext::IngameStatus>(status);
    };
    hooks.eventUseItem = [](const ItemData* item, float health, float stamina) {
        if (Ingame* session = Ingame::inst()) session->eventManager->UseItem(item, health, stamina);
    };
}
