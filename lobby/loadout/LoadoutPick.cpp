/*
 * Finds the loadout panel and waiting room parts for the current screen, and collects and sends
 * the character pick made in the room. FindRoomPick gathers the pick, CurrentPerkIds supplies the
 * perks, and SendRoomPick passes both to the battle connection. Nothing is cached here: each call
 * reads the managers again, and a missing screen or part comes back as null or an empty optional
 * that the caller has to test.
 */
#include "lobby/loadout/LoadoutPick.h"

#include <string>
#include <utility>

#include "battle/facade/Ingame_Socket.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "lobby/LobbyHooks.h"
#include "lobby/gameready/ZuUIL_GameReady.h"
#include "lobby/loadout/ZuUIL_GameReadySetting.h"
#include "lobby/waiting/ZuUIL_GameWaiting.h"
#include "lobby/waiting/ZuUIL_GameWaitingPart_TeamRoom.h"

namespace dw::loadout {

bool InWaitingRoom() { return ZuUIManager::Instance().p_curUIScene() == ZuE_UI_SCENE::L_GameWaiting; }

// Only two scenes have a panel here; for any other the result is null.
ZuUIL_GameReadySetting* PanelOf(ZuE_UI_SCENE scene) {
    if (scene == ZuE_UI_SCENE::L_GameReady) {
        const ZuUIL_GameReady* screen = ZuUIManager::Instance().p_gameReadyUI();
        return screen ? screen->p_gameReadySetting() : nullptr;
    }
    if (scene == ZuE_UI_SCENE::L_Tournament) {
        // The tournament panel is reached through a hook, which may be unset and is therefore
        // tested before the call.
        const auto& panel = LobbyHooks::Get().zuUIL_TournamentGameReadySetting;
        return panel ? panel() : nullptr;
    }
    return nullptr;
}

// Null in the waiting room too, because PanelOf has no case for L_GameWaiting.
ZuUIL_GameReadySetting* ShownPanel() { return PanelOf(ZuUIManager::Instance().p_curUIScene()); }

ZuUIL_GameWaiting* WaitingRoom() { return ZuUIManager::Instance().p_gameWaitingUI<ZuUIL_GameWaiting>(); }

ZuUIL_GameWaitingPart_TeamRoom* TeamRoom() {
    ZuUIL_GameWaiting* room = WaitingRoom();
    return room ? room->p_partTeamRoom() : nullptr;
}

// Joins two sources: class, skin code and grade come from the room's current selection,
// activeLive2D from the active skin of the player's entered character. Either source missing gives
// nullopt and a log line that starts with the caller's text.
std::optional<RoomPick> FindRoomPick(std::string_view caller) {
    const ZuPlayerInfo& player = ZuPlayerInfo::Get();
    const ZuPlayerInfo::CharacterSkin* skin =
        player.p_enterCharacter ? player.FindCharacterSkin(player.p_enterCharacter->characterClass,
                                                           player.p_enterCharacter->activeCharacterSkinType)
                                : nullptr;
    // Covers both a player without an entered character and a skin that was not found. It is
    // tested before the room, so when both are missing only this message is logged.
    if (!skin) {
        ZuLogger::LogError(std::string(caller) + " enter character skin is null");
        return std::nullopt;
    }
    const ZuUIL_GameWaitingPart_TeamRoom* room = TeamRoom();
    if (!room) {
        ZuLogger::LogError(std::string(caller) + " the waiting room has no team pick part");
        return std::nullopt;
    }
    return RoomPick{room->p_selectedCharacterClass, room->p_selectedSkinCode, room->p_selectedCharacterGrade,
                    skin->activeLive2D};
}

void SendRoomPick(const RoomPick& pick, int potentialSkillId, const std::array<int, 3>& perkIds,
                  std::function<void()> changed) {
    Ingame_Socket* socket = Ingame_Socket::instance();
    // Without a connection the function returns with changed never called, so a caller must not
    // depend on it to finish its own work.
    if (!socket) {
        ZuLogger::LogError("[ChangeEnterCharacter] no battle connection: the pick is not sent");
        return;
    }
    socket->ChangeEnterCharacter(pick.characterClass, pick.skinCode, pick.grade, potentialSkillId, pick.activeLive2D,
                                 perkIds[0], perkIds[1], perkIds[2], std::move(changed));
}

std::array<int, 3> CurrentPerkIds() {
    const std::vector<std::int32_t>& list = ZuPlayerInfo::Get().p_perkList();
    // Starts as three zeros, so a short list is padded and a long one cut: {5, 9} gives {5, 9, 0},
    // and a fourth entry is ignored. SendRoomPick can then read all three places.
    std::array<int, 3> ids{};
    for (std::size_t i = 0; i < ids.size() && i < list.size(); ++i) ids[i] = list[i];
    return ids;
}

} // namespace dw::loadout
