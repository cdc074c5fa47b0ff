#pragma once
// Records the battle side of the client exchanges or keeps during a match: a
// chat line, the red and blue team formation of a team room, and the kinds of
// the player's own battle events that the in-game monologue shows.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/lib/EnumTable.h"
#include "platform/lib/Json.h"

namespace Duskwarden::Model {

PF_ENUM(ChatType, std::int32_t, (NONE, 0), (NOTICE, 1), (FIGHT, 2), (SHOUT, 3), (TEAM, 4), (WHISPER, 5),
        (DEADWORD, 6), (Hacking, 7), (Public, 8), (Observer, 9), (Emoji, 10));

// A chat line (notification "userChat").
struct ChatModel {
    std::string message;
    std::string userNick;
    std::int32_t chatType = 0; // a ChatType number
    std::int32_t chatSubType = 0;
};
PF_JSON_FIELDS(ChatModel, message, userNick, chatType, chatSubType);

// Sent when the host swaps team members: the user numbers of each side.
struct TeamFormationInfo {
    std::vector<std::int64_t> redUserNum;
    std::vector<std::int64_t> blueUserNum;
};
PF_JSON_FIELDS(TeamFormationInfo, PF_JSON_KEY(redUserNum, "runm"), PF_JSON_KEY(blueUserNum, "bunm"));

// The player's own battle events for the monologue.
PF_ENUM(UserEventType, std::int32_t, (NONE, 0), (Search_Item, 1), (Search_Trap, 2), (Search_Exp, 3),
        (Search_Nothing, 4), (Char_Equip, 5), (Char_Exhaust, 6), (Char_Stamina, 7), (Char_HealthPoint, 8),
        (Char_LevelUp, 10), (ChangeStance_Normal, 11), (ChangeStance_Attack, 12), (ChangeStance_Hide, 13),
        (ChangeStance_Search, 14), (Rest_Sleep, 15), (Rest_Cure, 16), (Rest_FirstAid, 17), (MakeItem, 18),
        (Item_Silencer, 20), (Item_BlackIron_Ok, 21), (Item_BlackIron_Blunt, 22), (Item_BlackIron_Fail, 23),
        (Item_Stone_Ok, 24), (Item_Stone_Blunt, 25), (Item_Stone_Fail, 26), (Item_InstallTrap, 27),
        (Item_Reload, 28), (Fight_Wound, 91), (Fight_Blunt, 92), (Fight_Broken, 93), (HackingMap_Ok, 101),
        (HackingMap_Fail, 102), (HackingMap_Nothing, 103));

} // namespace Duskwarden::Model
