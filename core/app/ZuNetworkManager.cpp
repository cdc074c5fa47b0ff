/*
 * Runs the checks and socket set-ups that come before a match by asking the player, server and
 * socket roles and turning their answers into message boxes, callbacks or return values. The two
 * server-backed checks show the loading overlay first, then pass one answer lambda to the role;
 * with the role absent they call that lambda themselves, so the overlay is hidden on that path
 * too. Roles, overlay and message box may each be absent, and each is tested before use.
 */
#include "core/app/ZuNetworkManager.h"

#include <optional>
#include <utility>

#include "core/Hooks.h"
#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/app/CoreServer.h"
#include "core/app/CorePlayerData.h"
#include "core/app/CoreBattleSockets.h"
#include "core/app/ZuGameManager.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"

namespace {

using BoxType = ZuE_MESSAGE_BOX_TYPE;
using Confirm = ZuE_MESSAGE_BOX_CONFIRM_TYPE;

// The overlay shows for at most this long when no reply hides it.
constexpr float LoadingCloseTime = 10.0f;
// The battle mode of the potential skills that belong to team matches.
constexpr int TeamBattleMode = static_cast<int>(Duskwarden::Model::PlayMode::TEAM);

void ShowLoading() {
    if (auto* loading = ZuUIManager::Instance().p_loading<dw::ILoadingOverlay>()) loading->Show(true, LoadingCloseTime);
}
void HideLoading() {
    if (auto* loading = ZuUIManager::Instance().p_loading<dw::ILoadingOverlay>())
        loading->Show(false, LoadingCloseTime);
}
dw::IMessageBox* MessageBox() { return ZuUIManager::Instance().p_messageBox<dw::IMessageBox>(); }

// A notice of the server's maintenance. In Korean the plain box, whose one
// button quits. In every other language the box names the community page:
// its OK (answered ERROR_OK) opens it and returns to the start scene; any
// other answer quits.
void ShowMaintenance(const char* messageKey) {
    // Quitting and the community page are reached only through the box's answer, so without a box
    // neither happens.
    dw::IMessageBox* box = MessageBox();
    if (!box) return;
    if (LocalizationDB::language == SupportLanguage::Korean) {
        box->ShowMessageFromGameText(messageKey, "점검안내", BoxType::ERROR_OK,
                                     [](Confirm) { ZuGameManager::Instance().QuitApplication(); });
        return;
    }
    box->ShowCustomMessage(LocalizationDB::Dynamic("자세한 내용은 네이버 공식카페를 참고해주세요."),
                           LocalizationDB::Dynamic(messageKey), LocalizationDB::Dynamic("네이버카페"),
                           LocalizationDB::Dynamic("확인"), BoxType::ERROR_OK_CANCEL, [](Confirm answer) {
                               if (answer == Confirm::ERROR_OK) ZuGameManager::Instance().GotoCummunityAndStartScene();
                               else ZuGameManager::Instance().QuitApplication();
                           });
}

} // namespace

pf::Component* ZuNetworkManager::CreateMatchingSocketComponent() {
    auto* sockets = dw::RoleOf<dw::CoreBattleSockets>();
    if (sockets) {
        // A live socket is handed back rather than replaced, so a repeated call adds no second
        // object, though it does log an error.
        if (pf::Component* live = sockets->LiveMatchingSocket()) {
            ZuLogger::LogError("MatchingSocket is exist");
            return live;
        }
    }
    if (!sockets) {
        ZuLogger::LogError("[ZuNetworkManager.CreateMatchingSocket] no matchmaking socket in this build");
        return nullptr;
    }
    // Created only once the role is known to exist; otherwise an empty object would stay in the
    // scene.
    pf::SceneObject* object = pf::SceneObject::Create("MatchingSocket");
    return sockets->AddMatchingSocket(*object);
}

pf::Component* ZuNetworkManager::CreateSocketComponent(const std::string& name) {
    auto* resources = dw::RoleOf<dw::CoreResources>();
    auto* sockets = dw::RoleOf<dw::CoreBattleSockets>();
    // The old socket goes before the template is looked up, so it is gone even when the call then
    // returns none.
    if (sockets) sockets->DestroyBattleSocket(0.0f);
    pf::Template* source = resources ? resources->LoadTemplate("Ingame_Socket") : nullptr;
    if (!source) {
        ZuLogger::LogError("[ZuNetworkManager.CreateSocket] no template Ingame_Socket");
        return nullptr;
    }
    pf::SceneObject* object = pf::Instantiate(source);
    if (!object) return nullptr;
    object->SetName(name);
    // With no sockets role nothing can be found on the instance, so it takes the same path as one
    // without a battle socket: logged, destroyed, none returned.
    pf::Component* socket = sockets ? sockets->BattleSocketOf(*object) : nullptr;
    if (!socket) {
        ZuLogger::LogError("[ZuNetworkManager.CreateSocket] Ingame_Socket carries no battle socket");
        pf::Destroy(object);
    }
    return socket;
}

bool ZuNetworkManager::CheckMatching() {
    auto* waiting = ZuUIManager::Instance().p_gameWaitingUI<dw::IGameWaitingScreen>();
    // Only the WAIT state counts as matching; a missing screen or any other state gives false. The
    // box below is just a notice, and the result stays true without one.
    if (!waiting || waiting->p_waitRoomStatus() != dw::IGameWaitingScreen::ZuE_STATE::WAIT) return false;
    if (dw::IMessageBox* box = MessageBox())
        box->ShowMessageFromGameText("이미 매칭이 진행중입니다.", "알림", BoxType::ERROR_OK, {});
    return true;
}

bool ZuNetworkManager::IsActivatedTeamPotential() {
    const auto* data = dw::RoleOf<dw::CorePlayerData>();
    const std::optional<int> mode = data ? data->SelectedPotentialBattleMode() : std::nullopt;
    // An empty optional compares unequal to every number, so missing player data or no selected
    // mode gives false here as well.
    if (mode != TeamBattleMode) return false;
    if (dw::IMessageBox* box = MessageBox())
        box->ShowMessageFromGameText("팀전 잠재력으로 참가할 수 없습니다.", "알림", BoxType::ERROR_OK, {});
    return true;
}

void ZuNetworkManager::ChangeActivatedPotentialSkill(Callback callback) {
    auto* data = dw::RoleOf<dw::CorePlayerData>();
    const std::optional<int> skillId = data ? data->SelectedPotentialSkill() : std::nullopt;
    // An id can only come from existing player data, so past this check data is not null and the
    // request below may use it directly.
    if (!skillId) {
        if (callback) callback();
        return;
    }
    data->RequestChangePotentialSkill(*skillId, [callback = std::move(callback)] {
        if (callback) callback();
    });
}

void ZuNetworkManager::CheckingUserStatus() {
    if (auto* server = dw::RoleOf<dw::CoreServer>()) server->CheckRunningBattle();
}

void ZuNetworkManager::CheckModeEnable(PlayMode playMode, Callbcak_Bool callback) {
    ShowLoading();
    // Tells three answers apart: empty is a failed check and reports false without a box, false is
    // a closed mode and reports false after the box, true reports true. The callback may be empty
    // and is tested each time.
    auto answer = [callback = std::move(callback)](std::optional<bool> isPossible) {
        HideLoading();
        if (!isPossible) {
            if (callback) callback(false);
            return;
        }
        if (!*isPossible) {
            if (dw::IMessageBox* box = MessageBox())
                box->ShowMessage("[" + LocalizationDB::Dynamic("점검 중입니다.]"), "", BoxType::OK, {});
        }
        if (callback) callback(*isPossible);
    };
    auto* data = dw::RoleOf<dw::CorePlayerData>();
    if (!data) {
        // Answered as a failed check, which also hides the overlay shown above.
        answer(std::nullopt);
        return;
    }
    data->CheckModeEnterable(static_cast<int>(playMode), std::move(answer));
}

// The continuation runs only when there is no error, flags have arrived and both are clear. In
// every other case it is dropped without being told, so a caller must not count on being called
// back.
void ZuNetworkManager::CheckServerEnable(Callback callback) {
    ShowLoading();
    auto answer = [callback = std::move(callback)](const std::optional<std::string>& error,
                                                   const std::optional<dw::ServerCheckFlags>& flags) {
        HideLoading();
        if (error) {
            ZuLogger::LogError(*error);
            return;
        }
        // A reply with neither error nor flags ends here with only the overlay hidden.
        if (!flags) return;
        // Tested before the advance warning: with both flags set, only the text for maintenance in
        // progress appears.
        if (flags->serverCheck) {
            ShowMaintenance("서버 점검이 진행중입니다.");
            return;
        }
        if (flags->beforeServerCheck) {
            ShowMaintenance("점검이 곧 시작됩니다");
            return;
        }
        if (callback) callback();
    };
    auto* server = dw::RoleOf<dw::CoreServer>();
    if (!server) {
        // Passed as an error text so that it is logged and the overlay hidden like any failed
        // check.
        answer(std::string("[ZuNetworkManager.CheckServerEnable] no server check in this build"), std::nullopt);
        return;
    }
    server->ServerCheck(std::move(answer));
}

std::shared_ptr<Duskwarden::Model::BattleOptionParam> ZuNetworkManager::GetBattleOption() {
    auto* sockets = dw::RoleOf<dw::CoreBattleSockets>();
    // The result is an empty pointer without the sockets role, so test it before use.
    return sockets ? sockets->BattleOption() : nullptr;
}
