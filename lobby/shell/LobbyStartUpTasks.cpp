// The fourteen tasks of the lobby's start-up group, in the order they are
// sent. Each keeps the group's completion callback, writes its log line,
// restarts the fade overlay's time-out watch and sends its request; it
// reports true when its reply has been stored. A failed request reports
// nothing (the watch then takes the player back to the start scene), except
// the season-pass progress and the tutorial list, which report all the same.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/GameDB.h"
#include "data/tables/TutorialDB.h"
#include "lobby/LobbyBroadcasts.h"
#include "lobby/LobbyCharacters.h"
#include "lobby/LobbyEvents.h"
#include "lobby/LobbyShop.h"
#include "lobby/shell/ZuLobbySceneObject.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI_NaviBar.h"
#include "net/api/NetShopState.h"
#include "core/app/Roles.h"
#include "net/api/CharacterApi.h"
#include "net/api/DailyApi.h"
#include "net/api/InvenApi.h"
#include "net/api/LobbyApi.h"
#include "net/api/MiniLeagueApi.h"
#include "net/api/RequestDelegate.h"
#include "net/api/TutorialApi.h"
#include "net/api/UserApi.h"
#include "net/api/VoteApi.h"
#include "ui/ZuUIG_FadeInOut.h"

namespace {

using Task = OvikAsync::AsyncTask;

// The steps every task takes before its request, then the request.
Task Named(std::string logName, std::function<void(Callbcak_Bool report)> send) {
    return [logName = std::move(logName), send = std::move(send)](Callbcak_Bool report) {
        ZuLogger::Log(ZuLobbySceneObject::RequestLogLine(logName));
        if (auto* fade = ZuUIManager::Instance().p_fadeInOut<ZuUIG_FadeInOut>()) fade->SetTimeOut();
        send(std::move(report));
    };
}

// A reply that only needs reporting: the request operation stored it.
template <class T>
std::function<void(const T&)> ReportOnReply(Callbcak_Bool report) {
    return [report = std::move(report)](const T&) { report(true); };
}

ZuUIL_LobbyGlobalUI_NaviBar* NaviBar() {
    auto* overlay = ZuUIManager::Instance().p_lobbyGlobalUI<ZuUIL_LobbyGlobalUI>();
    return overlay ? overlay->p_lobbyNaviBar() : nullptr;
}

void RequestLobbyRecord(Callbcak_Bool report) {
    RequestDelegate::request<LobbyApi::LobbyInitResult>(
        LobbyApi::lobby(), [report = std::move(report)](std::optional<RequestDelegateError> error,
                                                        std::optional<LobbyApi::LobbyInitResult> result) {
            if (error) {
                ZuLogger::LogError(error->message);
                return;
            }
            if (!result) return;
            ZuLobbySceneObject::FillLobbyRecord(*result);
            report(true);
        });
}

void RequestUserSettings(Callbcak_Bool report) {
    UserApi::RequestModify([report = std::move(report)](const UserApi::ModifyResult& result) {
        // Decided: a reply's user without a user number is no user: the
        // record has no key of its own to tell that it is absent, and an
        // empty user would wipe the signed-in one.
        if (result.user.userNum != 0) ZuPlayerInfo::Get().UpdateUserData(result.user);
        report(true);
    });
}

void RequestPotentials(Callbcak_Bool report) {
    UserApi::RequestPotentialList([report = std::move(report)](const UserApi::PotentialSkillListResult&) {
        ZuPlayerInfo& player = ZuPlayerInfo::Get();
        if (player.p_perkPresetList) {
            for (const PerkApi::PerkPreset& preset : *player.p_perkPresetList) {
                if (!preset.activated) continue;
                player.SetSelectPerkPreset(preset);
                break;
            }
        }
        report(true);
    });
}

void RequestSeasonPass(Callbcak_Bool report) {
    dw::LobbyShop* shop = dw::RoleOf<dw::LobbyShop>();
    if (!shop) {
        report(true);
        return;
    }
    shop->RequestZovuzaPassProgress(true, [report = std::move(report)](bool) { report(true); });
}

void RequestMiniLeague(Callbcak_Bool report) {
    MiniLeagueApi::RequestCurrentLeague([report = std::move(report)](const MiniLeagueApi::GetCurrentLeagueResult& r) {
        ZuPlayerInfo::Get().p_miniLeague = r.miniLeague;
        report(true);
    });
}

void RequestTutorials(Callbcak_Bool report) {
    RequestDelegate::request<TutorialDB::Tutorial_List>(
        TutorialApi::TutorialList(), [report = std::move(report)](std::optional<RequestDelegateError> error,
                                                                 std::optional<TutorialDB::Tutorial_List> result) {
            if (error) ZuLogger::LogError(error->message);
            // A server error comes with an empty record: the table gets none.
            const TutorialDB::Tutorial_List* list = !error && result ? &*result : nullptr;
            if (TutorialDB* table = GameDB::tutorial())
                table->Set_UserTutorial(list);
            else
                ZuLogger::LogError("[ZuLobbySceneObject] no tutorial table to hold the tutorial list");
            report(true);
        });
}

// A manager of a module beside the lobby, through the role that module
// plays; without a player (the module is not there) it reports at once.
template <class Role, class Request>
void ThroughRole(Callbcak_Bool report, Request request) {
    Role* role = dw::RoleOf<Role>();
    if (!role) {
        report(true);
        return;
    }
    request(*role, [report = std::move(report)] { report(true); });
}

void RequestSkinCollection(Callbcak_Bool report) {
    ThroughRole<dw::LobbyCharacters>(std::move(report), [](dw::LobbyCharacters& characters, auto done) {
        characters.RequestSkinCollection(std::move(done));
    });
}

void RequestMyBroadcastRoom(Callbcak_Bool report) {
    ThroughRole<dw::LobbyBroadcasts>(std::move(report), [](dw::LobbyBroadcasts& broadcasts, auto done) {
        broadcasts.LoadMyBroadcastRoom(std::move(done));
    });
}

void RequestBroadcastRooms(Callbcak_Bool report) {
    ThroughRole<dw::LobbyBroadcasts>(std::move(report), [](dw::LobbyBroadcasts& broadcasts, auto done) {
        broadcasts.RequestBroadcastListAll(0.0f, std::move(done));
    });
}

void RequestVotePhases(Callbcak_Bool report) {
    VoteApi::RequestPhaseList([report = std::move(report)](const VoteApi::ZuVotePhaseInfoResult& result) {
        if (auto* events = dw::RoleOf<dw::LobbyEvents>()) events->SetVotePhaseList(result.votePhaseInfo);
        if (ZuUIL_LobbyGlobalUI_NaviBar* bar = NaviBar()) bar->UpdateVoteUI();
        report(true);
    });
}

void RequestDailyProducts(Callbcak_Bool report) {
    DailyApi::RequestAllDailyProduct([report = std::move(report)](const DailyApi::DailyProductResult& result) {
        if (auto* shop = dw::RoleOf<dw::NetShopState>()) shop->UpdateDailyProductList(result.allDailyProducts);
        report(true);
    });
}

} // namespace

std::vector<OvikAsync::AsyncTask> ZuLobbySceneObject::StartUpTasks() {
    return {
        Named("LobbyApi.LobbyInitResult", RequestLobbyRecord),
        Named("UserModifyModel", RequestUserSettings),
        Named("SkinsResult",
              [](Callbcak_Bool report) {
                  CharacterApi::RequestAllCharacterSkinList(ReportOnReply<SkinsResult>(std::move(report)));
              }),
        Named("CharactersResult",
              [](Callbcak_Bool report) {
                  CharacterApi::RequestAllCharacterList(ReportOnReply<CharactersResult>(std::move(report)));
              }),
        Named("InvenResult",
              [](Callbcak_Bool report) { InvenApi::RequestInven(ReportOnReply<InvenApi::InvenResult>(std::move(report))); }),
        Named("PotentialSkillListResult", RequestPotentials),
        Named("ProgressListResult", RequestSeasonPass),
        Named("GetCurrentLeagueResult", RequestMiniLeague),
        Named("Tutorial_List", RequestTutorials),
        Named("SkinCollection", RequestSkinCollection),
        Named("LoadMyBroadcastRoom", RequestMyBroadcastRoom),
        Named("RequestBroadcastListAll", RequestBroadcastRooms),
        Named("RequestVotePhase", RequestVotePhases),
        Named("RequestAllDailyProduct", RequestDailyProducts),
    };
}
