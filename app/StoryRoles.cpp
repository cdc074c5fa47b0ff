/*
 * Adapters that let the story mode, the core and the battle use one another's services through
 * small role interfaces. Each adapter keeps no state: it looks up the live manager or player at
 * the time of the call and forwards to it, mostly answering with an empty value or doing nothing
 * when that object is absent. SetStoryRoles installs them all, and a role has to be installed
 * before its users ask for it.
 */
#include "app/StoryRoles.h"

#include <any>
#include <cstdint>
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
#include "core/ui/ZuUIPopupManager.h"
#include "features/shop/pass/ZuUIL_ZovuzaPassStoryPopup.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/player/ZuPluginLogManager.h"
#include "data/records/User.h"
#include "lobby/shell/ZuNickCheckManager.h"
#include "net/api/RequestDelegate.h"
#include "net/api/UserApi.h"
#include "data/records/ZuEnum.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI_NaviBar.h"
#include "startup/ZuFilePath.h"
#include "startup/ZuResourceManager.h"
#include "story/commands/game/StoryAnalytics.h"
#include "story/commands/mode/StoryModeRoles.h"
#include "story/commands/mode/ZuKestrovaManager.h"
#include "story/commands/mode/ZuStoryInfo.h"
#include "story/commands/mode/ZuTutorialStoryManager.h"

namespace app {

namespace {

// Lobby screens for stories. Either call quietly does nothing when its overlay, bar or popup is
// absent, so a story can run without them.
class LobbyForStories final : public dw::StoryLobbyScreens {
public:
    void HideNaviBar() override {
        auto* overlay = ZuUIManager::Instance().p_lobbyGlobalUI<ZuUIL_LobbyGlobalUI>();
        if (ZuUIL_LobbyGlobalUI_NaviBar* bar = overlay ? overlay->p_lobbyNaviBar() : nullptr) bar->UIActive(false);
    }
    void ShowZovuzaPassStory(int episode, int step) override {
        // std::any unpacks only the exact stored type, so the receiver has to ask for a pair of
        // two std::int32_t. Changing an element type here would still compile and fail at run
        // time.
        if (auto* popup = ZuUIPopupManager::Instance().p_zovuzaPassStory())
            popup->SetData(std::any(std::make_pair(std::int32_t{episode}, std::int32_t{step})));
    }
};

class BattleForStories final : public dw::StoryBattleSession {
public:
    // nullopt means there is no session or no local player yet, which keeps that case apart from a
    // real field type of 0.
    std::optional<int> LocalPlayerFieldType() const override {
        Ingame* session = Ingame::inst();
        if (!session || !session->player) return std::nullopt;
        return session->player->currentFieldType;
    }
};

class PlayerDataForStories final : public dw::StoryPlayerData {
public:
    // Gives an empty string while the player has no inventory manager.
    std::string LobbyBgm() const override {
        const auto& inventory = ZuPlayerInfo::Get().p_invenManager;
        return inventory ? inventory->LobbyBGM() : std::string();
    }
};

// The account, the lobby's nickname rules and the two nickname requests
// for the story's nickname popup.
class NicknamesForStories final : public dw::StoryNicknames {
public:
    // Only a server error fills serverCode; for other kinds it stays empty and the message alone
    // tells what happened. Callers can therefore test serverCode before reading a server reason
    // into the failure.
    static Failure FailureOf(const RequestDelegateError& error) {
        Failure failure;
        if (error.type == RequestDelegateError::Type::server)
            failure.serverCode = static_cast<std::int32_t>(error.errorType);
        failure.message = error.message;
        return failure;
    }
    // With no player the answer is false, so an absent account is not treated as a new one.
    bool IsNewUser() const override {
        const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
        return player && player->isNewUser;
    }
    std::string Nickname() const override {
        const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
        return player && player->p_user() ? player->p_user()->nickname : std::string();
    }
    // Changes the local user record only and sends no creation request; CreateNickname does that.
    // Without a signed-in user the name is logged as an error and not kept.
    void SetNickname(const std::string& nickname) override {
        ZuPlayerInfo* player = ZuPlayerInfo::Instance();
        if (!player || !player->p_user()) {
            ZuLogger::LogError("[NicknamesForStories.SetNickname] no signed-in user holds the nickname.");
            return;
        }
        player->p_user()->nickname = nickname;
        // Comes after the assignment, so the update runs with the new nickname already in the
        // record.
        player->UpdateUserData();
    }
    RuleAnswer CheckRules(const std::string& wished) const override {
        const ZuNickCheckManager::Answer answer = ZuNickCheckManager::Instance().IsException(wished, true);
        // The name passes only if the check gave neither a message key nor a title key; one of
        // them is enough to refuse it. The rule is carried over by number, so type 2 becomes the
        // Rule with value 2, and both enums must keep matching values.
        return RuleAnswer{!answer.messageKey && !answer.titleKey, static_cast<Rule>(static_cast<std::int32_t>(answer.type))};
    }
    void CheckDuplicate(const std::string& wished, std::function<void()> onFree, FailureCallback onFailure) override {
        // The checker's failure callback also passes a string, which is ignored here; the story
        // gets only the converted error.
        ZuNickCheckManager::Instance().CheckNicknameProgress(
            wished, std::move(onFree), [onFailure = std::move(onFailure)](const RequestDelegateError& error, const std::string&) {
                if (onFailure) onFailure(FailureOf(error));
            });
    }
    void CreateNickname(const std::string& wished, std::function<void(const std::string& created)> onCreated,
                        FailureCallback onFailure) override {
        std::shared_ptr<Tolvane::Http::HttpRequest> request = UserApi::createNickname(wished);
        // This failure is reported before CreateNickname returns, so a caller must be ready for
        // its callback during the call itself.
        if (!request) {
            if (onFailure) onFailure(Failure{std::nullopt, "no request for the nickname's creation"});
            return;
        }
        RequestDelegate::request<UserApi::NicknameModifyResult>(
            std::move(request), false,
            [onCreated = std::move(onCreated), onFailure = std::move(onFailure)](
                std::optional<RequestDelegateError> error, std::optional<UserApi::NicknameModifyResult> result) {
                // Success needs both no error and a result. An error takes precedence over a
                // result, and a reply with neither becomes a failure with its own message, so one
                // of the two callbacks is chosen for each answer.
                if (error || !result) {
                    if (onFailure)
                        onFailure(error ? FailureOf(*error) : Failure{std::nullopt, "the creation gave no result"});
                    return;
                }
                // Passes on the name from the reply rather than the wished one. The local record
                // is untouched here; storing the name is left to SetNickname.
                if (onCreated) onCreated(result->nickname);
            });
    }
    // Opening goes through the new-user tracking call, while completion below uses the general
    // one.
    void ReportOpened() override {
        ZuPluginLogManager::Instance().TrackEvent_NewUser(ZuPluginLogManager::ZuE_EVENT_LOG_TYPE::CreatNick);
    }
    void ReportCreated() override {
        ZuPluginLogManager::Instance().TrackEvent(ZuPluginLogManager::ZuE_EVENT_LOG_TYPE::CompleteNickname);
    }
};

// The resource manager and the folder listing for the story development tools.
class ResourcesForStoryTools final : public dw::StoryToolResources {
public:
    void InitResources() override { ZuResourceManager::Instance().Init(); }
    std::size_t RegisterFolderAssets(const std::string& folder) override {
        ZuFilePath files;
        files.CollectFilePath(folder);
        for (const auto& [key, asset] : files.p_dicFileContains())
            ZuResourceManager::Instance().AddResource(key, asset);
        // Counts the entries collected from the folder, whatever AddResource did with each: three
        // collected entries give 3.
        return files.p_dicFileContains().size();
    }
};

class StoryModeForCore final : public dw::CoreStoryMode {
public:
    bool IsInitialized() const override { return ZuKestrovaManager::Instance().p_isInitialized(); }
};

class StoriesForBattle final : public dw::BattleStories {
public:
    // The manager takes the variables last, unlike this interface. Each call builds a new story
    // info from the code.
    void StartTutorialStory(const std::string& code, const std::vector<std::pair<std::string, std::string>>& variables,
                            std::function<void()> onEnd, bool isEndDestroy) override {
        ZuTutorialStoryManager::Instance().StartStory(std::make_shared<ZdTutorialStoryInfo>(code), std::move(onEnd),
                                                      isEndDestroy, variables);
    }
};

class AnalyticsForStories final : public dw::StoryAnalytics {
public:
    // The event type crosses the interface as a plain int, so the story commands need not know the
    // log manager's enum. TrackNewUserEvent casts it back unchecked, so pass it only numbers
    // obtained here.
    int EventTypeAllCase(const std::string& name) const override {
        return static_cast<int>(ZuEnum::ConvertAllCase<ZuPluginLogManager::ZuE_EVENT_LOG_TYPE>(name));
    }
    void TrackNewUserEvent(int eventType) override {
        ZuPluginLogManager::Instance().TrackEvent_NewUser(
            static_cast<ZuPluginLogManager::ZuE_EVENT_LOG_TYPE>(eventType));
    }
};

} // namespace

// Each role is registered under its interface type, which has to be named because make_unique
// yields the concrete class. Ownership goes to the role registry. The adapters have no fields, so
// calling this again hands over equivalent objects.
void SetStoryRoles() {
    dw::SetRole<dw::StoryLobbyScreens>(std::make_unique<LobbyForStories>());
    dw::SetRole<dw::StoryBattleSession>(std::make_unique<BattleForStories>());
    dw::SetRole<dw::StoryPlayerData>(std::make_unique<PlayerDataForStories>());
    dw::SetRole<dw::StoryNicknames>(std::make_unique<NicknamesForStories>());
    dw::SetRole<dw::CoreStoryMode>(std::make_unique<StoryModeForCore>());
    dw::SetRole<dw::BattleStories>(std::make_unique<StoriesForBattle>());
    dw::SetRole<dw::StoryAnalytics>(std::make_unique<AnalyticsForStories>());
    dw::SetRole<dw::StoryToolResources>(std::make_unique<ResourcesForStoryTools>());
}

} // namespace app
