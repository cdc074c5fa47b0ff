#include "app/StoryRoles.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/presentation/BattleStories.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "core/app/CoreStoryMode.h"
#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/player/ZuPluginLogManager.h"
#include "data/records/ZuEnum.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI_NaviBar.h"
#include "story/commands/game/StoryAnalytics.h"
#include "story/commands/mode/StoryModeRoles.h"
#include "story/commands/mode/ZuKestrovaManager.h"
#include "story/commands/mode/ZuStoryInfo.h"
#include "story/commands/mode/ZuTutorialStoryManager.h"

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

class StoryModeForCore final : public dw::CoreStoryMode {
public:
    bool IsInitialized() const override { return ZuKestrovaManager::Instance().p_isInitialized(); }
};

class StoriesForBattle final : public dw::BattleStories {
public:
    void StartTutorialStory(const std::string& code, const std::vector<std::pair<std::string, std::string>>& variables,
                            std::function<void()> onEnd) override {
        ZuTutorialStoryManager::Instance().StartStory(std::make_shared<ZdTutorialStoryInfo>(code), std::move(onEnd),
                                                      true, variables);
    }
};

class AnalyticsForStories final : public dw::StoryAnalytics {
public:
    int EventTypeAllCase(const std::string& name) const override {
        return static_cast<int>(ZuEnum::ConvertAllCase<ZuPluginLogManager::ZuE_EVENT_LOG_TYPE>(name));
    }
    void TrackNewUserEvent(int eventType) override {
        ZuPluginLogManager::Instance().TrackEvent_NewUser(
            static_cast<ZuPluginLogManager::ZuE_EVENT_LOG_TYPE>(eventType));
    }
};

} // namespace

void SetStoryRoles() {
    dw::SetRole<dw::StoryLobbyScreens>(std::make_unique<LobbyForStories>());
    dw::SetRole<dw::StoryBattleSession>(std::make_unique<BattleForStories>());
    dw::SetRole<dw::StoryPlayerData>(std::make_unique<PlayerDataForStories>());
    dw::SetRole<dw::CoreStoryMode>(std::make_unique<StoryModeForCore>());
    dw::SetRole<dw::BattleStories>(std::make_unique<StoriesForBattle>());
    dw::SetRole<dw::StoryAnalytics>(std::make_unique<AnalyticsForStories>());
}

} // namespace app
