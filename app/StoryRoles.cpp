#include "app/StoryRoles.h"

#include <memory>
#include <optional>
#include <string>

#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI_NaviBar.h"
#include "story/commands/mode/StoryModeRoles.h"

namespace app {

namespace {

class LobbyForStories final : public dw::StoryLobbyScreens {
public:
    void HideNaviBar() override {
        auto* overlay = ZuUIManager::Instance().p_lobbyGlobalUI<ZuUIL_LobbyGlobalUI>();
        if (ZuUIL_LobbyGlobalUI_NaviBar* bar = overlay ? overlay->p_lobbyNaviBar() : nullptr) bar->UIActive(false);
    }
    // The pass story popup is not built yet: the request is logged.
    void ShowZovuzaPassStory(int episode, int step) override {
        ZuLogger::Log("[ZovuzaStoryManager] the pass story popup of episode " + std::to_string(episode) + " step " +
                      std::to_string(step) + " is not available.");
    }
};

class BattleForStories final : public dw::StoryBattleSession {
public:
    std::optional<int> LocalPlayerFieldType() const override {
        Ingame* session = Ingame::inst();
        if (!session || !session->player) return std::nullopt;
        return session->player->currentFieldType;
    }
};

class PlayerDataForStories final : public dw::StoryPlayerData {
public:
    std::string LobbyBgm() const override {
        const auto& inventory = ZuPlayerInfo::Get().p_invenManager;
        return inventory ? inventory->LobbyBGM() : std::string();
    }
};

} // namespace

void SetStoryRoles() {
    dw::SetRole<dw::StoryLobbyScreens>(std::make_unique<LobbyForStories>());
    dw::SetRole<dw::StoryBattleSession>(std::make_unique<BattleForStories>());
    dw::SetRole<dw::StoryPlayerData>(std::make_unique<PlayerDataForStories>());
}

} // namespace app
