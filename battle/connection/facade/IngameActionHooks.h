#pragma once
// What the player actions of the battle facade (moves, searches, rests,
// fights, items, rooms, rejoin and leaving) reach above the battle
// connection: the session and its event hub, the main HUD, the casting bar,
// the search sequence, the fight view and the battle panels, the
// presentation and the lobby. Each module fills its slots in its
// registration function; an empty slot is a part that is not there: its step
// is skipped, a question answers "no", 0 or none. The slots return to empty
// at every engine static reset.
#include <functional>

// --- Rooms, rejoin and leaving: records ---
#include <cstdint>
#include <memory>
#include <string>
namespace Duskwarden::Model {
struct BaseRoomResult;
class MyInfoData;
} // namespace Duskwarden::Model

namespace dw {

struct IngameActionHooks {
    // --- The session, its event hub and the shared reply helpers ---

    // --- The main HUD ---

    // --- The casting bar ---

    // --- The search sequence ---

    // --- The fight view, the corpse and the death and win screens ---

    // --- The item popup and the item panels ---

    // --- Rooms, rejoin and leaving ---
    // The lobby's waiting room (ZuUIL_GameWaiting): p_isBlockChat;
    // SetObserver(true, nick, userNum), which also shows the observer as the
    // owner; SetOwner(true, nick, userNum); SetData_UserList(characters,
    // myTeamNumber, perks, titles, matching cards); SetRoomCode;
    // EnableBtnsForMatchingStart.
    std::function<void(bool blocked)> gameWaitingSetBlockChat;
    std::function<void(bool hasObserver, const std::string& nick, std::int64_t userNum)> gameWaitingSetObserver;
    std::function<void(bool isOwner, const std::string& nick, std::int64_t userNum)> gameWaitingSetOwner;
    std::function<void(const Duskwarden::Model::BaseRoomResult& room, int myTeamNumber)> gameWaitingSetDataUserList;
    std::function<void(const std::string& roomKey)> gameWaitingSetRoomCode;
    std::function<void(bool enable)> gameWaitingEnableBtnsForMatchingStart;
    // ZuTutorialManager.p_TutorialStep; ScenarioLoader.Clear.
    std::function<void(int step)> tutorialManagerSetTutorialStep;
    std::function<void()> scenarioLoaderClear;
    // Spectator.Init when no spectator root exists, then Spectator.Update(reply, fromTitle).
    std::function<void(std::shared_ptr<Duskwarden::Model::MyInfoData> reply, bool fromTitle)> spectatorUpdate;
    // Ingame.Update: the rejoin reply applied to the running session.
    std::function<void(std::shared_ptr<Duskwarden::Model::MyInfoData> reply)> ingameUpdate;
    // GameContext.gameStatus set (an IngameStatus value).
    std::function<void(int status)> gameContextSetGameStatus;
    // Ingame_Socket.StartMoveMap: the area move of the facade's field actions.
    std::function<void(int fieldType)> ingameSocketStartMoveMap;
    // IntroEffect exists; has ended; Clear(true); WaitOtherPlayers.
    std::function<bool()> introEffectExists;
    std::function<bool()> introEffectIsEnd;
    std::function<void(bool immediately)> introEffectClear;
    std::function<void()> introEffectWaitOtherPlayers;
    // Ingame_Result exists and its isServerClose is set.
    std::function<bool()> ingameResultIsServerClose;
    // CastingUI.GetRestStatus(false): a timed action is under way; OnEventEndRest.
    std::function<bool()> castingGetRestStatus;
    std::function<void()> castingOnEventEndRest;

    static IngameActionHooks& Get();
};

} // namespace dw
