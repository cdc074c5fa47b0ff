/*
 * Signs the player in and starts the play-time kit before the start-up goes on. A stored user
 * number that the server knows as a guest's goes through ReqesutGuestLogin; everyone else goes
 * through a provider choice, FetchToken, OnToken and RequestAuthenticateLogin. Both routes meet in
 * LoginComplete, which records the session and then runs the TapTap part, whose outcome leads to
 * End. Replies arrive later, so the callbacks hold a Ref to the step and give up when it is gone.
 * Most failures lead back to BeginLogin, usually through DelayRetry.
 */
#include "startup/ZuUIS_Step_Login.h"

#include <exception>
#include <memory>
#include <utility>

#include "core/app/ZuGameManager.h"
#include "core/app/ZuNetworkManager.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/EventLogger.h"
#include "core/log/ZuFirebase.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/player/ZuPluginLogManager.h"
#include "data/records/ZuEnum.h"
#include "net/api/ApiConstants.h"
#include "net/api/ApiRequestHandler.h"
#include "net/api/RequestDelegate.h"
#include "net/api/ServerType.h"
#include "platform/engine/Application.h"
#include "platform/engine/Finding.h"
#include "platform/kits/Kits.h"
#include "platform/lib/Json.h"
#include "startup/AuthTokenAcquirer.h"
#include "startup/OvikIosGameCenter.h"
#include "startup/ZuUIS_MobTechLoginBox.h"
#include "startup/ZuUIS_StartSceneUI.h"

namespace {

using AuthProvider = Duskwarden::Model::AuthProvider;
using BoxType = ZuE_MESSAGE_BOX_TYPE;
using Confirm = ZuE_MESSAGE_BOX_CONFIRM_TYPE;
using EventType = ZuPluginLogManager::ZuE_EVENT_LOG_TYPE;

// DelayCall waits this three times, so a retry comes at least 3 s after the failure, and later
// still while the application has no focus.
constexpr float kRetryDelay = 1.0f;
constexpr std::int32_t USER_MACHINE_NUM_NOT_MATCH = 9022;
constexpr std::int32_t USER_KEY_DECRYPT_FAILED = 9064;

// Null when the UI manager has no message box; callers test for that before they show anything.
dw::IMessageBox* MessageBox() { return ZuUIManager::Instance().p_messageBox<dw::IMessageBox>(); }

// LoginComplete saves this text as the login type and BeginMobtechLogin converts it back to the
// enum, so a changed enum name makes types that are already saved unreadable.
std::string ProviderName(AuthProvider provider) { return PfEnumTable(provider).ToString(provider); }

void Track(EventType event) { ZuPluginLogManager::Instance().TrackEvent(event); }

// Joins the error's type name, message and number with bars, so a refusal for a machine mismatch
// ends in "| 9022".
std::string ErrorLine(const RequestDelegateError& error) {
    return "[GameInitializeEntry_Login] Error: " + PfEnumTable(error.type).ToString(error.type) + " | " +
           error.message + " | " + std::to_string(static_cast<int>(error.errorType));
}

} // namespace

// --- start ---

void ZuUIS_Step_Login::_Execute() {
    SetStateUI("Doing user login");
    ApiRequestHandler::InitAuthProvider();
    // Taken once per execution, before a number can be saved. It stays true for the whole first
    // sign-in, even after RequestAuthenticateLogin has stored the new number, and it gates the
    // failure events below.
    _isFirstInstall = ZuUserConfig::Instance().GetEncryptedUserNum().empty();
    Track(EventType::StartAuthentication);
    BeginLogin();
}

// The action gets the step as an argument instead of capturing it, so it runs only on a step that
// still exists when the delay is over.
void ZuUIS_Step_Login::DelayRetry(std::function<void(ZuUIS_Step_Login&)> action) {
    pf::Ref<ZuUIS_Step_Login> self(this);
    DelayCall(
        [self, action = std::move(action)] {
            if (ZuUIS_Step_Login* step = self.Get()) action(*step);
        },
        kRetryDelay);
}

// The entry point that retries come back to. It reads the stored number afresh each time, so a
// number saved or removed since the last attempt changes the route: none leads to the provider
// choice, any other is first checked with the server.
void ZuUIS_Step_Login::BeginLogin() {
    const std::string encryptedUserNum = ZuUserConfig::Instance().GetEncryptedUserNum();
    if (encryptedUserNum.empty()) {
        ZuLogger::Log("[GameInitializeEntry_Login] New User");
        BeginMobtechLogin();
        return;
    }
    // The bare this is enough here, because IsGuestPlayer calls back only after its own Ref to the
    // step has resolved.
    IsGuestPlayer(encryptedUserNum, [this](bool isGuest) {
        ZuLogger::Log(std::string("Login.isGuest: ") + (isGuest ? "True" : "False"));
        if (isGuest) ReqesutGuestLogin();
        else BeginMobtechLogin();
    });
}

// The callback runs only on a good answer. On an error or an empty reply it is dropped and the
// whole _Execute runs again after the delay, which also tracks the start event again and
// recomputes _isFirstInstall.
void ZuUIS_Step_Login::IsGuestPlayer(const std::string& encryptedUserNum, std::function<void(bool isGuest)> callback) {
    pf::Ref<ZuUIS_Step_Login> self(this);
    RequestDelegate::request<UserApi::IsGuestResult>(
        UserApi::IsGuest(encryptedUserNum), false,
        [self, callback = std::move(callback)](std::optional<RequestDelegateError> error,
                                               std::optional<UserApi::IsGuestResult> result) {
            ZuUIS_Step_Login* step = self.Get();
            if (!step) return;
            if (error || !result) {
                if (error) ZuLogger::LogWarning(ErrorLine(*error));
                step->DelayRetry([](ZuUIS_Step_Login& again) { again._Execute(); });
                return;
            }
            callback(result->isGuest);
        });
}

// --- guest ---

void ZuUIS_Step_Login::ReqesutGuestLogin() {
    // Both the token acquirer and the request handler are switched to GUEST before the request is
    // built, so the login goes out as a guest's.
    ZuNetworkManager::Instance().set_p_tokenAcquirer(AuthTokenAcquirer::Create(AuthProvider::GUEST));
    ApiRequestHandler::SetAuthProvider(AuthProvider::GUEST);
    pf::Ref<ZuUIS_Step_Login> self(this);
    RequestDelegate::request<UserApi::LoginResult>(
        UserApi::login(ZuUserConfig::Instance().GetEncryptedUserNum()), false,
        [self](std::optional<RequestDelegateError> error, std::optional<UserApi::LoginResult> result) {
            ZuUIS_Step_Login* step = self.Get();
            if (!step) return;
            if (error || !result) {
                // Neither an error nor a result: there is no code to judge, so it counts as a
                // passing failure and is retried.
                if (!error) {
                    step->DelayRetry([](ZuUIS_Step_Login& again) { again.BeginLogin(); });
                    return;
                }
                ZuLogger::LogWarning(ErrorLine(*error));
                const int code = static_cast<int>(error->errorType);
                // The number counts as a refusal only when the server itself sent the error. A
                // 9022 under another error type takes the plain delayed retry and leaves
                // _machineRefusals unchanged.
                const bool refused = error->type == RequestDelegateError::Type::server &&
                                     (code == USER_MACHINE_NUM_NOT_MATCH || code == USER_KEY_DECRYPT_FAILED);
                if (refused) {
                    ZuLogger::LogWarning(code == USER_MACHINE_NUM_NOT_MATCH
                                             ? "[GameInitializeEntry_Login] MachineNum Not Matched"
                                             : "[GameInitializeEntry_Login] the server could not decrypt the user number");
                    step->OnMachineRefusal();
                } else {
                    step->DelayRetry([](ZuUIS_Step_Login& again) { again.BeginLogin(); });
                }
                return;
            }
            const AuthProvider chosen = ZuNetworkManager::Instance().GetAuthProvider();
            // Only a reply with a real user number and the provider that is set now goes through
            // the acquirer's Authenticate. Any other successful reply completes the login
            // directly.
            if (result->userIdentity.userNum != 0 && result->userIdentity.authProvider == chosen) {
                std::shared_ptr<AuthTokenAcquirer> acquirer = AuthTokenAcquirer::Create(chosen);
                if (acquirer) {
                    // The reply moves to shared storage because Authenticate may answer after this
                    // callback has returned. *result is moved from here, so the return below must
                    // stay: the last line would otherwise complete the login with an emptied
                    // reply.
                    auto reply = std::make_shared<UserApi::LoginResult>(std::move(*result));
                    // The lambda holds the acquirer as well, which keeps it alive until it
                    // answers. Its success flag and message are ignored: the server has accepted
                    // the login already, so LoginComplete follows either way.
                    acquirer->Authenticate([self, acquirer, reply](bool, const std::string&) {
                        if (ZuUIS_Step_Login* later = self.Get()) later->LoginComplete(*reply);
                    });
                    return;
                }
            }
            step->LoginComplete(*result);
        });
}

// Counts refusals in a row and reacts more slowly each time: the first retries at once, later ones
// below kMachineRefusalLimit wait for the delay, and from the limit on the player is asked. A
// completed login or an answer in the box sets the count back to zero.
void ZuUIS_Step_Login::OnMachineRefusal() {
    ++_machineRefusals;
    if (_machineRefusals == 1) {
        BeginLogin();
        return;
    }
    if (_machineRefusals < kMachineRefusalLimit) {
        DelayRetry([](ZuUIS_Step_Login& again) { again.BeginLogin(); });
        return;
    }
    dw::IMessageBox* box = MessageBox();
    // Without a box the count is kept, so the next refusal is at the limit again and looks for the
    // box once more.
    if (!box) {
        DelayRetry([](ZuUIS_Step_Login& again) { again.BeginLogin(); });
        return;
    }
    pf::Ref<ZuUIS_Step_Login> self(this);
    box->ShowCustomMessage(LocalizationDB::Dynamic("유저 정보가 일치하지 않습니다.\\n다시 계정을 선택해주세요."),
                           LocalizationDB::Dynamic("알림"), LocalizationDB::Dynamic("확인"),
                           LocalizationDB::Dynamic("재시도"), BoxType::ERROR_OK_CANCEL, [self](Confirm answer) {
                               ZuUIS_Step_Login* step = self.Get();
                               if (!step) return;
                               step->_machineRefusals = 0;
                               // The first button gives up the stored number, so BeginLogin finds
                               // none and goes to the provider choice. The other button keeps it
                               // and tries the same number again.
                               if (answer == Confirm::ERROR_OK) ZuUserConfig::Instance().RemoveEncryptedUserNum();
                               step->BeginLogin();
                           });
}

// --- MobTech choice ---

void ZuUIS_Step_Login::BeginMobtechLogin() {
    // With no stored type the choice box decides and its answer arrives in SelectProvider. A
    // stored type skips the box, provided it names one of the two MobTech providers.
    const std::string stored = ZuUserConfig::Instance().GetMobtechLoginType();
    if (stored.empty()) {
        if (ZuUIS_MobTechLoginBox_SelectBox* box = ZuUIS_StartSceneUI::CurrentSelectBox()) {
            pf::Ref<ZuUIS_Step_Login> self(this);
            box->Show([self](AuthProvider provider) {
                if (ZuUIS_Step_Login* step = self.Get()) step->SelectProvider(provider);
            });
        } else {
            ZuLogger::LogError("[GameInitializeEntry_Login] the start screen has no provider choice box");
        }
        return;
    }
    const AuthProvider provider = ZuEnum::Convert<AuthProvider>(stored);
    if (provider == AuthProvider::MOBTECH_QQ || provider == AuthProvider::MOBTECH_SMS) SelectProvider(provider);
    else MobtechLoginFailed();
}

// The stored type must go before BeginLogin runs. Otherwise BeginMobtechLogin would read the same
// unusable name again and the two would call each other without end.
void ZuUIS_Step_Login::MobtechLoginFailed() {
    ZuUserConfig::Instance().RemoveMobtechLoginType();
    BeginLogin();
}

void ZuUIS_Step_Login::SelectProvider(AuthProvider provider) {
    if (provider != AuthProvider::MOBTECH_QQ && provider != AuthProvider::MOBTECH_SMS) {
        MobtechLoginFailed();
        return;
    }
    // Set before either branch, because FetchToken later creates its acquirer from the network
    // manager's current provider.
    ZuNetworkManager::Instance().set_p_mobteckProvider(provider);
    if (provider == AuthProvider::MOBTECH_QQ) {
        MobtechQQLogin();
        return;
    }
    ZuUserConfig& config = ZuUserConfig::Instance();
    const std::string zone = config.GetMobtechSMS_Zone();
    const std::string phone = config.GetMobtechSMS_Phone();
    const std::string token = config.GetMobtechSMS_Token();
    // The stored sign-in is used only when zone, phone and token are all there. If one is missing,
    // the player types all of them again.
    if (zone.empty() || phone.empty() || token.empty()) {
        MobtechSMSLogin();
        return;
    }
    ZuMobtechManager& mobtech = ZuMobtechManager::Instance();
    mobtech.InputSMSInfo(zone, phone, token);
    // Should the server refuse the stored token (9066), the box it shows
    // again answers here: the token is dropped and the typed code goes on.
    pf::Ref<ZuUIS_Step_Login> self(this);
    mobtech.actionSMSCall = [self](const std::optional<Mobtech_SMS_Info>& info) {
        // Comes before the step is looked up, so the refused token is dropped even when the step
        // has gone.
        ZuUserConfig::Instance().RemoveMobtechSMS_Token();
        if (ZuUIS_Step_Login* step = self.Get()) step->InputSMSLonginInfo(info);
    };
    // Takes the details back from the manager, so stored and typed ones pass through the same
    // check.
    InputSMSLonginInfo(mobtech.p_inputSMSInfo());
}

void ZuUIS_Step_Login::MobtechQQLogin() { RequestAuthenticateLogin(); }

void ZuUIS_Step_Login::MobtechSMSLogin() {
    pf::Ref<ZuUIS_Step_Login> self(this);
    // One handler serves two callers: the box shown now, and the manager's actionSMSCall for an
    // answer that comes in later. LoginComplete clears the manager's copy after an SMS sign-in.
    auto answer = [self](const std::optional<Mobtech_SMS_Info>& info) {
        if (ZuUIS_Step_Login* step = self.Get()) step->InputSMSLonginInfo(info);
    };
    ZuMobtechManager::Instance().actionSMSCall = answer;
    if (ZuUIS_MobTechLoginBox_InputSMSBox* box = ZuUIS_StartSceneUI::CurrentInputSMSBox()) box->Show(answer);
    else ZuLogger::LogError("[GameInitializeEntry_Login] the start screen has no SMS box");
}

// Only checks that the details are complete and passes none of them on. A missing part, or no
// details at all, goes back to BeginMobtechLogin, which shows the choice box only when no provider
// is stored.
void ZuUIS_Step_Login::InputSMSLonginInfo(const std::optional<Mobtech_SMS_Info>& info) {
    if (!info || info->_zone_number.empty() || info->_phone_number.empty() || info->_auth_number.empty()) {
        BeginMobtechLogin();
        return;
    }
    // False, because the SMS route leaves the choice box alone; the QQ route and the retry in
    // OnToken pass true.
    FetchToken(false);
}

void ZuUIS_Step_Login::RequestAuthenticateLogin() { FetchToken(true); }

void ZuUIS_Step_Login::FetchToken(bool closeChoiceBox) {
    std::shared_ptr<AuthTokenAcquirer> acquirer =
        AuthTokenAcquirer::Create(ZuNetworkManager::Instance().GetAuthProvider());
    // Registered before the fetch starts, so the network manager already holds this acquirer when
    // the token arrives.
    ZuNetworkManager::Instance().set_p_tokenAcquirer(acquirer);
    pf::Ref<ZuUIS_Step_Login> self(this);
    acquirer->FetchToken([self, closeChoiceBox](const std::string& error, pf::kits::AuthProvider provider,
                                                pf::kits::TokenPtr token) {
        if (ZuUIS_Step_Login* step = self.Get())
            step->OnToken(error, static_cast<AuthProvider>(static_cast<int>(provider)), std::move(token),
                          closeChoiceBox);
    });
}

void ZuUIS_Step_Login::OnToken(const std::string& error, AuthProvider provider, TokenPtr token, bool closeChoiceBox) {
    // A social sign-in cannot come back as GUEST or NONE, so this counts as a failed fetch
    // whatever the error text says. The fetch is repeated after the delay and the choice box stays
    // as it is.
    if (provider == AuthProvider::GUEST || provider == AuthProvider::NONE) {
        if (_isFirstInstall) Track(EventType::FailPdAuthentication);
        DelayRetry([](ZuUIS_Step_Login& again) { again.RequestAuthenticateLogin(); });
        return;
    }
    // Decided: the choice box also closes when the token fails. The failure
    // box that follows either signs in as a guest or quits, so the choice
    // is over either way; left open it would stay over the rest of the
    // start-up. Should the login start over, the choice shows it again.
    if (closeChoiceBox)
        if (ZuUIS_MobTechLoginBox_SelectBox* box = ZuUIS_StartSceneUI::CurrentSelectBox()) box->Close();
    // Both conditions are needed: an empty error without a token still falls through to the
    // failure box.
    if (error.empty() && token) {
        ZuLogger::Log("[GameInitializeEntry_Login] AuthTokenCallback " + ProviderName(provider) + ": " + token->GetPlayerId());
        // Puts the session header back to shard 0 with no key, so authenticate does not go out
        // under an earlier session. LoginComplete fills in the new one.
        ApiRequestHandler::InitSessionHeader(0, std::nullopt);
        RequestAuthenticateLogin(provider, std::move(token));
        return;
    }
    if (_isFirstInstall) Track(EventType::FailOtherAuthentication);
    EventLogger::Instance().LogSignUp(ProviderName(provider), false, error);
    CreateTokenFailed();
}

void ZuUIS_Step_Login::CreateTokenFailed() {
    dw::IMessageBox* box = MessageBox();
    if (!box) return;
    const std::string message =
        LocalizationDB::Dynamic("소셜 로그인에 실패했습니다.") + "\n" + LocalizationDB::Dynamic("재시도하려면 게임을 다시시작해주세요.");
    pf::Ref<ZuUIS_Step_Login> self(this);
    box->ShowCustomMessage(message, LocalizationDB::Dynamic("계정 정보 요청 실패"), LocalizationDB::Dynamic("게스트 로그인"),
                           LocalizationDB::Dynamic("확인"), BoxType::ERROR_OK_CANCEL, [self](Confirm answer) {
                               ZuUIS_Step_Login* step = self.Get();
                               // Tested before the step, so the player can still quit from the box
                               // when the step has gone. Only the guest choice needs a live step.
                               if (answer != Confirm::ERROR_OK) {
                                   ZuGameManager::Instance().QuitApplication();
                                   return;
                               }
                               if (!step) return;
                               ZuNetworkManager::Instance().set_p_tokenAcquirer(
                                   AuthTokenAcquirer::Create(AuthProvider::GUEST));
                               ApiRequestHandler::SetAuthProvider(AuthProvider::GUEST);
                               // Authenticates with a guest token instead of calling
                               // ReqesutGuestLogin, which sends the stored user number; a new
                               // player who lands here has none.
                               step->RequestAuthenticateLogin(AuthProvider::GUEST, std::make_shared<AuthToken_Guest>());
                           });
}

// --- authentication ---

void ZuUIS_Step_Login::RequestAuthenticateLogin(AuthProvider authProvider, TokenPtr token) {
    // Trades the provider's token for an account on the game server. A failure restarts at
    // BeginLogin instead of repeating this request, because the token may no longer be good.
    pf::Ref<ZuUIS_Step_Login> self(this);
    RequestDelegate::request<UserApi::LoginResult>(
        UserApi::authenticate(static_cast<std::int32_t>(authProvider), token, 0), false,
        [self](std::optional<RequestDelegateError> error, std::optional<UserApi::LoginResult> result) {
            ZuUIS_Step_Login* step = self.Get();
            if (!step) return;
            if (error || !result) {
                if (step->_isFirstInstall) Track(EventType::FailCTAuthentication);
                ZuLogger::LogWarning("[GameInitializeEntry_Login] Error: " + (error ? error->message : std::string()));
                step->DelayRetry([](ZuUIS_Step_Login& again) { again.BeginLogin(); });
                return;
            }
            // Saved before LoginComplete, so the number is kept even when the reply turns out to
            // be a maintenance or block notice. The next BeginLogin then asks the server about it
            // instead of treating the player as new.
            ZuUserConfig::Instance().SaveEncryptedUserNum(result->encryptedUserNum);
            if (!result->user.nickname.empty()) Track(EventType::CompleteAuthentication);
            step->LoginComplete(*result);
        });
}

// --- completion ---

void ZuUIS_Step_Login::LoginComplete(const UserApi::LoginResult& res) {
    // Comes first, ahead of the two early exits. Maintenance is tested before the block, so a
    // blocked player sees the maintenance notice while it lasts, and neither case touches the
    // player data or the saved login type.
    ApiRequestHandler::InitSessionHeader(res.session.shardNum, res.session.sessionKey);
    if (res.serverCheck) {
        ShowMaintenance(res);
        return;
    }
    if (res.userStatus == "BLOCK") {
        ShowBlocked(res);
        return;
    }
    _machineRefusals = 0;
    // Kept in the step because the TapTap coroutines need it for StartPlayTime after this reply is
    // gone.
    _userNum = res.user.userNum;
    ZuLogger::Log("[SceneTitle.RequestLogin] Success: SeveUserNum " + std::to_string(res.user.userNum));
    ZuPlayerInfo::Get().Initialize(res.userIdentity, res.user);
    ZuLogger::Log("[GameInitializeEntry_LobbyApi] user.activeCharacterNum: " + std::to_string(res.user.activeCharacterNum));
    ZuNetworkManager& network = ZuNetworkManager::Instance();
    network.isSigninSession = true;
    if (res.userIdentity.authProvider == AuthProvider::APPLE) OvikIosGameCenter::RequestTrackingAuth();
    ZuUserConfig& config = ZuUserConfig::Instance();
    // BeginMobtechLogin reads this at a later sign-in. A MobTech name skips the choice box;
    // another name, such as a guest's, is removed there and the choice is offered.
    config.SaveMobtechLoginType(ProviderName(network.GetAuthProvider()));
    if (res.userIdentity.authProvider == AuthProvider::MOBTECH_SMS) {
        ZuMobtechManager& mobtech = ZuMobtechManager::Instance();
        if (const std::optional<Mobtech_SMS_Info>& info = mobtech.p_inputSMSInfo()) {
            config.SaveMobtechSMS_Zone(info->_zone_number);
            config.SaveMobtechSMS_Phone(info->_phone_number);
            // Stores the access token from the server's reply, not the code the player typed. With
            // zone and phone beside it, SelectProvider can sign in again without the SMS box.
            config.SaveMobtechSMS_Token(res.userIdentity.accessToken);
        }
        // The login is over, so a late SMS answer must not start another token fetch.
        mobtech.actionSMSCall = nullptr;
    }

    // Crash-report details are optional: without a ZuFirebase object the login carries on and sets
    // none of them.
    if (ZuFirebase* firebase = pf::FindObjectOfType<ZuFirebase>()) {
        const std::string location = ApiConstants::GetMatchingLocationCode();
        firebase->SetCustomKey("ServerURL", ServerTypeExtansion::GetServerURL(ApiConstants::GetServerType(), location));
        firebase->SetCustomKey("PublishingType", PfEnumTable(ApiConstants::GetPublishingType())
                                                     .ToString(ApiConstants::GetPublishingType()));
        firebase->SetCustomKey("LocationType",
                               PfEnumTable(ApiConstants::getLocationType()).ToString(ApiConstants::getLocationType()));
        firebase->SetCustomKey("LocationCode", location);
        Session session = res.session;
        // The key is removed from a copy, so the report shows the session without its key while
        // the real session stays whole.
        session.sessionKey.reset();
        firebase->SetCustomKey("Session", pf::ToJson(session));
        firebase->SetUserId(std::to_string(res.user.userNum));
        firebase->SetCustomKey("AuthProvider", ProviderName(network.GetAuthProvider()));
    }

    // The editor skips TapTap and the play-time kit and ends the step here.
    if (pf::Application::IsEditor()) {
        End();
        return;
    }
    AsyncCheckTapTapLogin(pf::Ref<ZuUIS_Step_Login>(this)).Forget();
}

void ZuUIS_Step_Login::ShowMaintenance(const UserApi::LoginResult& res) {
    dw::IMessageBox* box = MessageBox();
    if (!box) return;
    const std::string message = LocalizationDB::Dynamic("서버 점검이 진행중입니다.") + "\n" + res.GetTimeMsg();
    const std::string title = LocalizationDB::Dynamic("점검안내");
    if (LocalizationDB::language == SupportLanguage::Korean) {
        // The Korean notice has a single button, which quits. Other languages get two, and only
        // the first leads to the community page; no answer calls End, so this login goes no
        // further.
        box->ShowMessage(message, title, BoxType::ERROR_OK,
                         [](Confirm) { ZuGameManager::Instance().QuitApplication(); });
        return;
    }
    box->ShowCustomMessage(message, title, LocalizationDB::Dynamic("네이버카페"), LocalizationDB::Dynamic("확인"),
                           BoxType::ERROR_OK_CANCEL, [](Confirm answer) {
                               if (answer == Confirm::ERROR_OK) ZuGameManager::Instance().GotoCummunityAndStartScene();
                               else ZuGameManager::Instance().QuitApplication();
                           });
}

void ZuUIS_Step_Login::ShowBlocked(const UserApi::LoginResult& res) {
    dw::IMessageBox* box = MessageBox();
    if (!box) return;
    std::string message = LocalizationDB::Dynamic("사용 정지된 아이디입니다.");
    // The end time is added only while it lies ahead; for one already past the message stands
    // alone.
    if (res.userRestrictionEndDtm >= pf::DateTime::Now()) message += "\n ~ " + res.userRestrictionEndDtm.ToString();
    // Copied out because res belongs to the reply and is gone by the time the player presses a
    // button.
    const std::string nickname = res.user.nickname;
    const std::int64_t userNum = res.user.userNum;
    box->ShowCustomMessage(message, LocalizationDB::Dynamic("정지 계정"), LocalizationDB::Dynamic("문의"),
                           LocalizationDB::Dynamic("종료"), BoxType::ERROR_OK_CANCEL,
                           [nickname, userNum](Confirm answer) {
                               if (answer == Confirm::ERROR_OK)
                                   ZuGameManager::Instance().GoToWebHelpShift(nickname, userNum);
                               else ZuGameManager::Instance().QuitApplication();
                           });
}

// --- TapTap and the play-time kit ---

void ZuUIS_Step_Login::StartPlayTime(std::int64_t userNum, const pf::kits::TapAccessToken& token) {
    // Exceptions from the kit are left to the two coroutines that call this, and each decides how
    // to go on. The kit gets static functions as callbacks, so it holds no pointer to the step.
    const std::string tokenJson = token.ToJson();
    pf::kits::AntiAddiction& playTime = pf::kits::Kits::PlayTime();
    playTime.Init(TapTapClientId, true, false, &ZuUIS_Step_Login::OnCallback_AntiAddiction,
                  &ZuUIS_Step_Login::OnException_AntiAddiction);
    playTime.Startup(true, std::to_string(userNum), tokenJson);
}

// Static, with the Ref taken by value: the coroutine keeps its own copy and must look the step up
// again after each wait. A stored token that starts the kit ends the step silently; in every other
// case the player is led to the TapTap login.
pf::Task<void> ZuUIS_Step_Login::AsyncCheckTapTapLogin(pf::Ref<ZuUIS_Step_Login> step) {
    pf::kits::TapTapLogin& tap = pf::kits::Kits::TapLogin();
    tap.Init(TapTapClientId, true, true);
    std::optional<pf::kits::TapAccessToken> token;
    try {
        token = co_await tap.GetAccessToken();
    } catch (const std::exception& e) {
        // A failed read counts as having no token, so the player is asked to log in instead of the
        // start-up stopping.
        ZuLogger::LogWarning(std::string("[ZuUIS_Step_Login] no stored TapTap token: ") + e.what());
        token.reset();
    }
    ZuUIS_Step_Login* self = step.Get();
    if (!self) co_return;
    if (token) {
        bool started = false;
        try {
            StartPlayTime(self->_userNum, *token);
            started = true;
        } catch (const std::exception& e) {
            ZuLogger::LogWarning(std::string("[ZuUIS_Step_Login] the play-time kit did not start: ") + e.what());
        }
        // Ended outside the try: only a kit that did not start asks the
        // player, and a step that has ended never asks.
        if (started) {
            self->End();
            co_return;
        }
    }
    if (dw::IMessageBox* box = MessageBox()) {
        box->ShowMessageFromGameText("CNYV_Name_Auth", BoxType::OK, [step](Confirm) {
            // The box may be answered long after it was shown, so the step is checked again before
            // the login opens.
            if (step.Get()) AsyncRequestLogin_TapTap(step).Forget();
        });
    } else {
        AsyncRequestLogin_TapTap(step).Forget();
    }
}

pf::Task<void> ZuUIS_Step_Login::AsyncRequestLogin_TapTap(pf::Ref<ZuUIS_Step_Login> step) {
    // Here a failure is only logged and End follows in every case. If Login gives neither a token
    // nor an exception, failure stays empty, nothing is logged and the step still ends.
    std::optional<pf::kits::TapAccessToken> token;
    std::string failure;
    try {
        token = co_await pf::kits::Kits::TapLogin().Login();
    } catch (const std::exception& e) {
        failure = e.what();
    }
    ZuUIS_Step_Login* self = step.Get();
    if (!self) co_return;
    if (token) {
        try {
            StartPlayTime(self->_userNum, *token);
        } catch (const std::exception& e) {
            failure = e.what();
        }
    }
    if (!failure.empty()) ZuLogger::LogError(failure);
    // Without the play-time kit the start-up goes on all the same.
    self->End();
}

// Answers the play-time kit's result codes. It is static, so it finds the login through the start
// screen instead of keeping a pointer. Codes without a case of their own are shown to the player.
void ZuUIS_Step_Login::OnCallback_AntiAddiction(const pf::kits::AntiAddictionResult& result) {
    namespace Code = pf::kits::AntiAddictionCode;
    switch (result.code) {
    case Code::LoginSuccess: {
        ZuUIS_StartSceneUI* screen = ZuUIManager::Instance().p_startUI<ZuUIS_StartSceneUI>();
        // The cast gives null unless the login is the current step, so a success that arrives
        // later ends no other step and only enters the game.
        if (auto* login = screen ? dynamic_cast<ZuUIS_Step_Login*>(screen->p_curStep()) : nullptr) login->End();
        pf::kits::Kits::PlayTime().EnterGame();
        return;
    }
    case Code::Exited:
    case Code::SwitchAccount:
    case Code::PeriodRestrict:
    // These four codes need nothing from the game and return without a message.
    case Code::OpenAlertTip: return;
    case Code::RealNameStop: {
        const std::shared_ptr<Duskwarden::Model::User>& user = ZuPlayerInfo::Get().p_user();
        // Starts the kit again with an empty token, and with user number 0 when no player is
        // loaded.
        pf::kits::Kits::PlayTime().Startup(false, std::to_string(user ? user->userNum : 0), "");
        return;
    }
    default: break;
    }
    dw::IMessageBox* box = MessageBox();
    if (!box) return;
    // The kit's own title and text are preferred; without extras the bare number is shown, so code
    // 5 would read "Result Code : 5".
    if (result.extras) box->ShowMessage(result.extras->description, result.extras->title, BoxType::ERROR_OK, nullptr);
    else box->ShowMessage("Result Code : " + std::to_string(result.code), "", BoxType::ERROR_OK, nullptr);
}

void ZuUIS_Step_Login::OnException_AntiAddiction(const std::string& msg) {
    // Only tells the player; the state of the step is left as it is.
    if (dw::IMessageBox* box = MessageBox()) box->ShowMessage("Exception : " + msg, "", BoxType::ERROR_OK, nullptr);
}
