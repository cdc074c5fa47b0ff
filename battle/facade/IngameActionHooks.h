#pragma once
// What the player actions of the battle facade (moves, searches, rests,
// fights, items, rooms, rejoin and leaving) reach above the battle
// connection: the session and its event hub, the main HUD, the casting bar,
// the search sequence, the fight view and the battle panels, the
// presentation and the lobby. Each module fills its slots in its
// registration function; an empty slot is a part that is not there: its step
// is skipped, a question answers "no", 0 or none. The slots return to empty
// at every engine static reset.
//
// Slots already held elsewhere are not repeated here: the action-log line and
// the tap-outside collider, the rest panel's state and the search cancel
// (IngameRequestFailedHooks), the HUD's search touch area and start-item
// button and the tutorial code (IngameSocketHooks), the play mode and the
// player's area (dw::RunningBattle).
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
    // --- The casting bar ---
    // CastingUI.GetRestStatus(bandageIgnore): a timed action runs.
    std::function<bool(bool bandageIgnore)> castingGetRestStatus;
    // CastingUI.getCastingType: a CastingType value, NONE (0) when idle.
    std::function<int()> castingGetCastingType;
    // CastingUI.OnEventEndRest: ends the timed action on the client.
    std::function<void()> castingOnEventEndRest;
    // CastingUI.IsOpened.
    std::function<bool()> castingIsOpened;

    // --- Rooms, rejoin and leaving ---
    // The lobby's waiting room and the tutorial's step are roles
    // (BattleWaitingRoom.h, BattleTutorial.h); the session, the intro and the
    // result screen are called directly.
    // ScenarioLoader.Clear.
    std::function<void()> scenarioLoaderClear;
    // Spectator.Init when no spectator root exists, then Spectator.Update(reply, fromTitle).
    std::function<void(std::shared_ptr<Duskwarden::Model::MyInfoData> reply, bool fromTitle)> spectatorUpdate;


    // --- Field skills and their item choices ---
    // IngameUIManager.ShowCastingUI(skillId, castingTime, icon, name, onEnd,
    // isActiveDelayCall): the skill casting bar; onEnd runs when it completes.
    std::function<void(int skillId, float castingTime, const std::string& icon, const std::string& name,
                       std::function<void()> onEnd, bool isActiveDelayCall)>
        uiManagerShowCastingUI;
    // Ingame_Basic.ViewMap: the island map opened with its marks.
    std::function<void()> hudViewMap;

    static IngameActionHooks& Get();
};

} // namespace dw
