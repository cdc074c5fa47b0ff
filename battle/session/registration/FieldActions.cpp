// What the facade's moves, searches and rests, and the reply helpers every
// player action shares, reach of the session; and the search sequence's
// component.
#include <memory>
#include <utility>

#include "battle/facade/IngameActionHooks.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/registration/SessionRegistrationParts.h"
#include "battle/session/skills/SearchManager.h"
#include "battle/session/state/Ingame.h"
#include "data/model/ActionResultEnums.h"
#include "platform/engine/TypeRegistry.h"

using dw::session::Player;

void RegisterFieldActions() {
    // --- The player's context and the hub, for the reply helpers ---
    auto& actions = dw::IngameActionHooks::Get();
    actions.playerUpdateFieldCharacter = [](std::shared_ptr<Duskwarden::Model::FieldCharacter> record) {
        if (PlayerContext* player = Player()) player->UpdateFieldCharacter(std::move(record));
    };
    actions.playerUpdateEquipments = [](std::shared_ptr<Duskwarden::Model::Equipments> equipments) {
        if (PlayerContext* player = Player()) player->UpdateEquipments(std::move(equipments));
    };
    actions.playerUpdateCharacterAbility = [](std::shared_ptr<Duskwarden::Model::CharacterAbility> ability) {
        if (PlayerContext* player = Player()) player->UpdateCharacterAbility(std::move(ability));
    };
    actions.playerUpdateBattleAbility = [](float offence, float defence) {
        if (PlayerContext* player = Player()) player->UpdateBattleAbility(offence, defence);
    };
    actions.playerSetCurrentFieldType = [](int fieldType) {
        if (PlayerContext* player = Player()) player->SetCurrentFieldType(fieldType);
    };

    // --- The main HUD: whether it is there ---
    actions.hudExists = [] { return Ingame_Basic::inst() != nullptr; };

    // --- SearchManager: the search sequence ---
    pf::TypeRegistry::Register<SearchManager>("SearchManager");
}
