/*
 * The combat and item step of the battle session's registration; calling it installs no hooks and
 * registers no types.
 */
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

}
