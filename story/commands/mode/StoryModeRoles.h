#pragma once
// What the story mode needs of the modules above it, as roles (core/app/Roles.h)
// the application plays. Without a player the step is left out.
#include <optional>
#include <string>

namespace dw {

// What the lobby's screens are to the story mode.
class StoryLobbyScreens {
public:
    virtual ~StoryLobbyScreens() = default;
    // ZuUIL_LobbyGlobalUI_NaviBar.UIActive(false): the navigation bar hides
    // before a season-pass story's scene loads.
    virtual void HideNaviBar() = 0;
    // ZuUIPopupManager.p_zovuzaPassStory.SetData((episode, step)): the pass
    // story popup, for an episode whose script is not downloaded.
    virtual void ShowZovuzaPassStory(int episode, int step) = 0;
};

// What the battle session is to the story mode.
class StoryBattleSession {
public:
    virtual ~StoryBattleSession() = default;
    // Ingame.inst.player.currentFieldType: the area where the local player
    // stands; none without a session.
    virtual std::optional<int> LocalPlayerFieldType() const = 0;
};

// What the player's owned goods are to the story mode.
class StoryPlayerData {
public:
    virtual ~StoryPlayerData() = default;
    // ZuInvenManager.LobbyBGM: the lobby music the player has chosen.
    virtual std::string LobbyBgm() const = 0;
};

} // namespace dw
