/*
 * Takes the lobby scene from a covered screen to a filled one. Awake builds the screens and Start
 * launches the load, so the replies find screens to write to. LobbyDataRequest resets the network
 * helpers, then runs StartUpTasks as one parallel group whose success handler is
 * OnLobbyDataComplete. That handler is static and holds no pointer to the scene object; it finds
 * screens and roles afresh when it runs. The story type kept by the LobbyStories role decides at
 * the end whether the player stays on the home screen or moves on to the season-pass detail.
 */
#include "lobby/shell/ZuLobbySceneObject.h"

#include <string>
#include <utility>

#include "battle/connection/client/OvikLatencyLogger.h"
#include "battle/connection/client/OvikPingChecker.h"
#include "core/app/Roles.h"
#include "core/app/ZuGameManager.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/ZovuzaPassRecords.h"
#include "data/tables/GameDB.h"
#include "lobby/LobbyHooks.h"
#include "lobby/LobbyPlatformServices.h"
#include "lobby/LobbyStories.h"
#include "lobby/LobbyTutorial.h"
#include "lobby/shell/ZuUIL_Lobby.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"
#include "net/api/RequestDelegate.h"
#include "platform/lib/DateTime.h"
#include "ui/ZuUIG_FadeInOut.h"

namespace {

// ZuE_StoryType.ZOVUZA_STORY and NONE of the story mode.
constexpr int kZovuzaStory = 1;
constexpr int kNoStory = 0;
// The opening sequence's fade-in.
constexpr float kOpeningFadeDelay = 0.3f;
constexpr float kOpeningFadeDuration = 0.2f;

} // namespace

std::string ZuLobbySceneObject::RequestLogLine(const std::string& name) {
    // The parentheses matter: std::string(64, '=') is sixty-four equals signs, whereas braces
    // would make a two-character string from the code 64 and '='.
    return "<" + std::string(64, '=') + "LobbyData Request - " + name;
}

void ZuLobbySceneObject::Awake() {
    ZuUIManager& ui = ZuUIManager::Instance();
    // The scene's screens are created first because the lookups below go through the same manager
    // and skip whatever is not there.
    ui.CreateSceneUI();
    // Zero delay and zero duration cover the screen at once, before the overlay is shown and the
    // scene is changed.
    if (auto* fade = ui.p_fadeInOut<ZuUIG_FadeInOut>()) fade->FadeOut(0.0f, 0.0f, nullptr);
    if (auto* overlay = ui.p_lobbyGlobalUI<ZuUIL_LobbyGlobalUI>()) overlay->Show(true);
    if (auto* tutorial = dw::RoleOf<dw::LobbyTutorial>()) tutorial->SetFinishLobbyLoad(false);
    ui.ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None);
}

void ZuLobbySceneObject::Start() { LobbyDataRequest(); }

void ZuLobbySceneObject::OnApplicationQuit() {
    ZuGameManager& game = ZuGameManager::Instance();
    if (game.requestOpencommunity) game.GoToCafe();
}

void ZuLobbySceneObject::LobbyDataRequest() {
    if (auto* services = dw::RoleOf<dw::LobbyPlatformServices>()) {
        services->InitAds();
        services->SetCampaignsDelegate();
    }
    // All of this clearing happens before the group is executed, so it cannot hit the lobby's own
    // requests.
    if (OvikPingChecker* ping = OvikPingChecker::Instance()) ping->Clear();
    OvikLatencyLogger::Clear();
    if (RequestDelegate* rest = RequestDelegate::Instance()) rest->Clear();
    GameDB::isSpeedMode = false;
    if (ZuPlayerInfo* player = ZuPlayerInfo::Instance(); player && player->p_transferAccountSave)
        ZuUserConfig::Instance().SetTransferAccountSaveDay(pf::DateTime::Now().Day());

    // The handler is attached before Execute because some tasks report during the call itself, for
    // instance those whose role has no player.
    std::shared_ptr<OvikAsync> group = OvikAsync::Parallel(StartUpTasks());
    group->OnSuccess(OnLobbyDataComplete);
    group->Execute();
}

void ZuLobbySceneObject::OnLobbyDataComplete() {
    ZuLogger::Log(RequestLogLine("Complete"));
    ZuUIManager& ui = ZuUIManager::Instance();
    if (auto* lobby = ui.p_lobbyUI<ZuUIL_Lobby>()) {
        lobby->UpdateMockTestBtn();
        lobby->UpdateTournament();
        lobby->UpdateEventBanner();
        lobby->LobbyOpenEvent();
        lobby->UpdateRedDot();
        lobby->ShowYVLive();
    }
    // Decided: the opening stops before its fade-in while matching runs, and
    // the time-out watch would then take a queued player back to the start
    // scene although every request was answered. The watch guards the
    // requests only: when the opening left it armed for that reason, the
    // lobby is uncovered as the opening would have done.
    auto* overlay = ui.p_lobbyGlobalUI<ZuUIL_LobbyGlobalUI>();
    // A missing overlay or matching screen counts as not waiting, and the fade is then left alone.
    ZuUIL_MatchingUI* matching = overlay ? overlay->p_matchingUI() : nullptr;
    // p_isTimer tells whether the time-out watch is still armed. If the opening has already ended
    // it, the test fails and no second fade-in is started.
    if (auto* fade = ui.p_fadeInOut<ZuUIG_FadeInOut>();
        fade && fade->p_isTimer() && matching && matching->IsWaiting(false))
        fade->FadeIn(kOpeningFadeDelay, kOpeningFadeDuration, nullptr);

    dw::LobbyStories* stories = dw::RoleOf<dw::LobbyStories>();
    if (!stories || stories->CurrentStoryType() != kZovuzaStory) return;
    // Reset before anything below can return, so the next lobby load does not jump to the detail
    // screen again, even when no story is bound.
    stories->SetCurrentStoryType(kNoStory);
    ui.ChangeScene(ZuE_UI_SCENE::L_ZovuzaPass_Detail, ZuE_UI_PART::None);
    const auto story = stories->GetZovuzaStoryScriptInfo();
    if (!story) {
        ZuLogger::LogWarning("[ZuLobbySceneObject] no season-pass story is bound; the detail screen keeps its episode");
        return;
    }
    // The detail screen is reached through a hook, which may be empty; the scene has then changed
    // but the episode is not set. The status is cast because the hook takes a plain integer.
    const dw::LobbyHooks& hooks = dw::LobbyHooks::Get();
    if (hooks.zovuzaPassDetailSetData)
        hooks.zovuzaPassDetailSetData(story->episode,
                                      static_cast<std::int32_t>(Duskwarden::Model::ZuE_ZOVUZA_PASS_STATUS::NONE),
                                      false, false, true, false);
}
