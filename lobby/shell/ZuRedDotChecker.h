#pragma once
// The rules behind several red dots of the lobby and the shop: pure reads of
// what the lobby's start-up and the screens have loaded (the player, the
// quests, the product state, the stored seen-lists). Nothing is sent and
// nothing changes; each call reads the state afresh.
//
// - Dates without a zone count as local time (.NET's ToUniversalTime), and
//   "today" is midnight of the device's zone (pf::TimeZone::Local), so a
//   test moves both with a ManualWallClock and an injected zone.
// - The quest flags and the product state belong to modules the lobby does
//   not link; they come through the roles dw::LobbySocial and dw::LobbyShop,
//   and a role without a player reads as nothing set and nothing listed.
class ZuRedDotChecker {
public:
    ZuRedDotChecker() = delete;

    // No caller: the lobby takes its technology dot from the server's
    // remaining free-roulette time. Same answer as the tab's rule.
    static bool IsNeed_Lobby_Technology();
    // The last free point-currency roulette spin lies before the start of
    // today (both taken to UTC). False without a signed-in user.
    static bool IsNeed_Technology_VornPointTab();
    // Any quest kind has its clear flag set.
    static bool IsNeed_Lobby_Quest();
    // A placed carnivorous-league player has no mini-league group yet, or
    // the group's period is over and its reward waits.
    static bool IsNeed_Lobby_MockTest();
    // A new package or a promotion has not been seen yet.
    static bool IsNeed_Shop_Package();
};
