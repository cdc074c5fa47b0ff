#pragma once
// What the perk and potential popups share of a pick. A pick takes one of
// two roads, chosen by the current lobby screen: in the waiting room it goes
// over the battle connection as a change of the entering character, anywhere
// else to the REST server, after which the loadout panel of the current
// screen redraws the choice.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "core/ui/ZuUITypes.h"

class ZuUIL_GameReadySetting;
class ZuUIL_GameWaiting;
class ZuUIL_GameWaitingPart_TeamRoom;

namespace dw::loadout {

// The waiting room is the current lobby screen.
bool InWaitingRoom();

// The loadout panel of that screen: the game-ready screen's, or the
// tournament screen's (through LobbyHooks); none for any other screen.
ZuUIL_GameReadySetting* PanelOf(ZuE_UI_SCENE scene);
// PanelOf the current lobby screen.
ZuUIL_GameReadySetting* ShownPanel();

// The entering character as the waiting room sends it: the class, skin and
// grade picked in the team pick part, and the animated-rig switch of the
// player's own record of the entering character's skin.
struct RoomPick {
    int characterClass = 0;
    int skinCode = 0;
    int grade = 0;
    bool activeLive2D = false;
};
// None, with the line "<caller> enter character skin is null", when the
// player holds no skin record of the entering character's class and skin;
// none, logged, when the room or its team pick part is missing.
std::optional<RoomPick> FindRoomPick(std::string_view caller);

// Sends "changeCharacter" with the pick, the potential and the three perk ids
// (main, first normal, second normal). `changed` runs only once the server
// has taken it; a refusal shows the battle connection's failure box.
void SendRoomPick(const RoomPick& pick, int potentialSkillId, const std::array<int, 3>& perkIds,
                  std::function<void()> changed);

// The player's three perk ids in the order the server takes them; ids the
// list lacks go as 0.
std::array<int, 3> CurrentPerkIds();

ZuUIL_GameWaiting* WaitingRoom();
ZuUIL_GameWaitingPart_TeamRoom* TeamRoom();

} // namespace dw::loadout
