#pragma once
// What the player actions of the battle facade (moves, searches, rests,
// fights, items, rooms, rejoin and leaving) reach above the battle
// connection: the session and its event hub, the main HUD, the search
// sequence, the fight view and the battle panels, the
// presentation and the lobby. Each module fills its slots in its
// registration function; an empty slot is a part that is not there: its step
// is skipped, a question answers "no", 0 or none. The slots return to empty
// at every engine static reset.
//
// The casting bar, the skill casting bar and the island map are called
// directly; the play mode and the player's area are dw::RunningBattle's.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The records the fight, corpse, item and crafting slots carry.
class BattleUserInfo;
namespace Duskwarden::Model {
struct CharacterAbility;
class EnemyInfomation;
struct Equipments;
struct FieldCharacter;
class FightInfo;
struct FieldItem;
struct SkillStatus;
} // namespace Duskwarden::Model

// --- Rooms, rejoin and leaving: records ---
#include <cstdint>
#include <memory>
#include <string>
namespace Duskwarden::Model {
class MyInfoData;
} // namespace Duskwarden::Model

#include <map>

namespace dw {

struct IngameActionHooks {
    // --- Rooms, rejoin and leaving ---
    // The lobby's waiting room and the tutorial's step are roles
    // (BattleWaitingRoom.h, BattleTutorial.h); the session, the intro and the
    // result screen are called directly.
    // ScenarioLoader.Clear.
    std::function<void()> scenarioLoaderClear;
    // Spectator.Init when no spectator root exists, then Spectator.Update(reply, fromTitle).
    std::function<void(std::shared_ptr<Duskwarden::Model::MyInfoData> reply, bool fromTitle)> spectatorUpdate;

    static IngameActionHooks& Get();
};

} // namespace dw
