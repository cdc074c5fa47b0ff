/*
 * Runs account linking as a chain of callbacks: ConnectSocial fetches a token, CheckEmail asks the
 * server whom it belongs to, and RequestLogin fetches another token and logs in, retrying through
 * a delayed routine. Control returns through lambdas that look the manager up again with
 * Instance() instead of holding a pointer to it. The shared state is the block flag: it goes up
 * before a token is fetched, stays up across server calls and retry delays, and must come down
 * before the player has a box to answer. The provider and user number travel as arguments from
 * step to step.
 */
#include "core/app/ZuSocialManager.h"

#include <optional>
#include <utility>

#include "core/Hooks.h"
#include "core/app/CoreTokenAcquirers.h"
#include "core/app/Roles.h"
#include "core/app/CoreServer.h"
#include "core/app/CorePlayerData.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuGlobalObject.h"
#include "core/app/ZuNetworkManager.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/EventLogger.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "platform/engine/Wait.h"
#include "platform/kits/LoginToken.h"
#include "platform/lib/Random.h"

namespace {

using BoxType = ZuE_MESSAGE_BOX_TYPE;
using Confirm = ZuE_MESSAGE_BOX_CONFIRM_TYPE;
using AuthProvider = ZuSocialManager::AuthProvider;

// The loading overlay hides itself after this many seconds.
constexpr float LoadingCloseTime = 10.0f;
// The confirmation code is drawn from [1001, 9999).
constexpr int CodeMin = 1001;
constexpr int CodeEnd = 9999;

// Null when the UI has no message box, so callers test it. Looked up again for each use, since
// many uses come in callbacks that run later.
dw::IMessageBox* MessageBox() { return ZuUIManager::Instance().p_messageBox<dw::IMessageBox>(); }

std::shared_ptr<pf::kits::TokenAcquirer> CreateAcquirer(AuthProvider provider) {
    auto* acquirers = dw::RoleOf<dw::CoreTokenAcquirers>();
    // A missing role gives null here, which FetchToken turns into an error answer, so callers of
    // FetchToken need no test of their own.
    return acquirers ? acquirers->Create(static_cast<int>(provider)) : nullptr;
}

// Gives 0 both without the player data role and before sign-in. RequestLogin sends 0 as "no user
// number", so the two cases need no separate handling.
std::int64_t SignedInUserNum() {
    const auto* data = dw::RoleOf<dw::CorePlayerData>();
    const std::optional<dw::SignedInPlayer> signedIn = data ? data->SignedIn() : std::nullopt;
    return signedIn ? signedIn->userNum : 0;
}

// Falls back to NONE, which differs from GUEST, so a player who is not signed in takes the
// non-guest branches.
AuthProvider SignedInProvider() {
    const auto* data = dw::RoleOf<dw::CorePlayerData>();
    const std::optional<int> value = data ? data->SignedInAuthProvider() : std::nullopt;
    return value ? static_cast<AuthProvider>(*value) : AuthProvider::NONE;
}

// Fetches a token and answers once with an error text or the token and the
// provider the acquirer named. A missing acquirer answers with an error.
void FetchToken(const std::shared_ptr<pf::kits::TokenAcquirer>& auth,
                std::function<void(const std::string& error, AuthProvider provider,
                                   std::shared_ptr<const pf::kits::LoginToken> token)>
                    answer) {
    // This answer comes before FetchToken returns, so a caller must have finished its own setup,
    // such as blocking touch, before the call.
    if (!auth) {
        answer("no token acquirer for this provider", AuthProvider::NONE, nullptr);
        return;
    }
    // The acquirer stays alive until its answer has come.
    auth->FetchToken([auth, answer = std::move(answer)](const std::string& error, pf::kits::AuthProvider provider,
                                                        pf::kits::TokenPtr token) {
        // An empty error with a null token becomes the error "no token", so whoever sees an empty
        // error may rely on having a token.
        if (error.empty() && !token)
            answer("no token", static_cast<AuthProvider>(provider), nullptr);
        else
            answer(error, static_cast<AuthProvider>(provider), std::move(token));
    });
}

} // namespace

bool ZuSocialManager::IsConnectable() {
    auto* lobby = ZuUIManager::Instance().p_lobbyGlobalUI<dw::ILobbyGlobalUI>();
    dw::IMatchingUI* matching = lobby ? lobby->p_matchingUI() : nullptr;
    // A missing lobby or matching UI counts as not waiting. This test comes before the link test,
    // so the matchmaking box is shown even while a link runs.
    if (matching && matching->IsWaiting(false)) {
        if (dw::IMessageBox* box = MessageBox())
            box->ShowMessageFromGameText("랭킹 대전을 찾는 중엔\\n이용할 수 없습니다.", BoxType::OK, nullptr);
        return false;
    }
    // Stops a second tap from starting another chain of requests beside the running one.
    if (_isBlockEventState) {
        ZuLogger::Debug("[계정연동 중] 취소방지 social");
        return false;
    }
    return true;
}

bool ZuSocialManager::IsGuest() const { return SignedInProvider() == AuthProvider::GUEST; }

void ZuSocialManager::ConnectSocial() {
    if (!IsConnectable()) return;
    std::shared_ptr<pf::kits::TokenAcquirer> auth = CreateAcquirer(ZuNetworkManager::Instance().GetAuthProvider());
    // Decided: a provider without an acquirer (GOOGLE here) goes the guest's
    // way and ends in the token failure box, so the attempt still ends in a
    // box and never leaves touch blocked.
    if (IsGuest() || !auth || !auth->IsAuthenticated()) {
        // No question is asked on this way: a guest, or a player whose provider session is not
        // authenticated, goes straight to the token fetch.
        StartAssignSocialAccount(std::move(auth));
        return;
    }
    dw::IMessageBox* box = MessageBox();
    if (!box) return;
    box->ShowMessageFromGameText("새로운 계정으로 로그인하시겠습니까?", "알림", BoxType::OK_CANCEL,
                                 [auth = std::move(auth)](Confirm answer) {
                                     // Touch is not blocked yet at this point, so any other answer
                                     // can simply return and leaves the account as it was.
                                     if (answer != Confirm::OK) return;
                                     ZuSocialManager::Instance().WaitForSignOut(
                                         [auth] { ZuSocialManager::Instance().StartAssignSocialAccount(auth); });
                                 });
}

void ZuSocialManager::StartAssignSocialAccount(std::shared_ptr<pf::kits::TokenAcquirer> auth) {
    // Must come before the fetch, whose answer may arrive at once or much later. On success the
    // block stays up into CheckEmail; on failure ShowTokenFailed lifts it.
    BlockingTouch(true);
    FetchToken(auth,
               [](const std::string& error, AuthProvider provider, std::shared_ptr<const pf::kits::LoginToken> token) {
                   ZuSocialManager& self = ZuSocialManager::Instance();
                   if (!error.empty()) {
                       self.ShowTokenFailed(error);
                       return;
                   }
                   // Passes on the provider named in the token answer, which may be a different
                   // value from the one used to pick the acquirer.
                   self.CheckEmail(provider, std::move(token));
               });
}

void ZuSocialManager::ShowTokenFailed(const std::string& error) {
    // Lifted first so the player can answer the box. ERROR_OK quits the game; any other answer
    // leaves it running with touch free.
    BlockingTouch(false);
    if (dw::IMessageBox* box = MessageBox()) {
        const std::string message = LocalizationDB::Dynamic("연동이 실패했습니다.") + "\n" +
                                    LocalizationDB::Dynamic("재시도하려면 게임을 다시시작해주세요.");
        box->ShowMessage(message, LocalizationDB::Dynamic("계정 정보 요청 실패"), BoxType::ERROR_OK_CANCEL,
                         [](Confirm answer) {
                             if (answer == Confirm::ERROR_OK) ZuGameManager::Instance().QuitApplication();
                         });
    }
    // Runs even without a message box, so the account buttons are refreshed after every token
    // failure. The raw error text goes to the log, not to the box.
    UpdateUI();
    ZuLogger::Log("[Social] {0}", error);
}

void ZuSocialManager::CheckEmail(AuthProvider provider, std::shared_ptr<const pf::kits::LoginToken> token) {
    auto* server = dw::RoleOf<dw::CoreServer>();
    // Shared by the real reply and the missing-module case below. Each branch must either lift the
    // block or hand over to a step that does.
    auto onReply = [provider](const std::optional<std::string>& error,
                              const std::optional<dw::SocialUserIdentity>& identity) {
        ZuSocialManager& self = ZuSocialManager::Instance();
        if (error) {
            self.BlockingTouch(false);
            if (dw::IMessageBox* box = MessageBox())
                box->ShowMessage(
                    *error,
                    LocalizationDB::Dynamic("연결에 실패하였습니다\\n인터넷 상태를 확인하고\\n다시 시도해 주세요"),
                    BoxType::ERROR_OK, nullptr);
            return;
        }
        // An identity with user number 0 counts as not linked, the same as no identity at all.
        const bool linked = identity && identity->userNum != 0;
        if (self.IsGuest()) {
            // Only a link to a non-guest account costs the guest's progress. For a guest numbered
            // 42, an unlinked reply leads to RequestLogin(provider, 42), while a reply with user
            // number 77 and a non-guest provider leads to RemoveGuestData.
            if (linked && identity->authProvider != static_cast<int>(AuthProvider::GUEST))
                self.RemoveGuestData(provider);
            else
                self.RequestLogin(provider, SignedInUserNum());
            return;
        }
        if (linked) {
            // Sends 0 instead of the current number, because the server is to log in the account
            // already linked and not to attach this one.
            self.RequestLogin(provider, 0);
            return;
        }
        self.BlockingTouch(false);
        if (dw::IMessageBox* box = MessageBox())
            box->ShowMessageFromGameText("계정과 연동된 사용자 정보가 존재하지 않습니다.", BoxType::OK, nullptr);
    };
    // Without the network module the check fails as a request would.
    if (!server) {
        onReply(std::string("the network module is not there"), std::nullopt);
        return;
    }
    server->CheckServerEmail(static_cast<int>(provider), std::move(token), SignedInUserNum(), std::move(onReply));
}

void ZuSocialManager::RemoveGuestData(AuthProvider provider) {
    // The player has to answer a box and type a code next, so touch must be free. RequestLogin
    // blocks it again once the code is right.
    BlockingTouch(false);
    dw::IMessageBox* box = MessageBox();
    if (!box) return;
    box->ShowMessageFromGameText(
        "새 진행상황을 불러오시겠습니까?\\n경고: 현재 게임의 진행 데이터를 잃게 됩니다.", "경고", BoxType::ERROR_YES_NO,
        [provider](Confirm answer) {
            ZuSocialManager& self = ZuSocialManager::Instance();
            if (answer != Confirm::ERROR_OK) {
                // Declining sends no log-in request; this only frees touch and refreshes the
                // account buttons.
                self.WaitForSignOut();
                return;
            }
            // The draw runs from 1001 to 9998, so the text has four digits and no leading zero. It
            // is captured by value because the popup answers after this lambda has returned.
            const std::string code = std::to_string(pf::EngineRandom::Range(CodeMin, CodeEnd));
            auto* popup = ZuUIPopupManager::Instance().p_codeInput<dw::ICodeInputPopup>();
            // Without the popup the code cannot be confirmed, so the guest's account is kept and
            // no request is sent.
            if (!popup) {
                ZuLogger::LogError("[ZuSocialManager] no code input popup");
                self.WaitForSignOut();
                return;
            }
            dw::ZuCodeInputInfo info;
            // The title shows the very code that the player has to type.
            info.title = code;
            info.subTitle = LocalizationDB::Dynamic("기존 데이터를 삭제합니다.\\n코드 번호를 입력하세요.");
            info.callback = [provider, code](const std::string& typed) {
                ZuSocialManager& manager = ZuSocialManager::Instance();
                // Compares text, not numbers, so with code 1234 an input of "01234" fails. One
                // mismatch ends the attempt, and a new one draws a new code.
                if (typed != code) {
                    if (dw::IMessageBox* failed = MessageBox())
                        failed->ShowMessageFromGameText("코드 번호가 일치하지 않습니다.", "실패", BoxType::ERROR_OK,
                                                        [](Confirm) { ZuSocialManager::Instance().WaitForSignOut(); });
                    return;
                }
                manager.BlockingTouch(true);
                manager.RequestLogin(provider, 0);
            };
            popup->SetData(info);
        });
}

// Starts the count at 1, so a call from outside gets the full number of attempts.
void ZuSocialManager::RequestLogin(AuthProvider provider, std::int64_t userNum) { RequestLogin(provider, userNum, 1); }

void ZuSocialManager::RequestLogin(AuthProvider provider, std::int64_t userNum, int attempt) {
    // Repeated on every attempt, as retries enter here too, and each asks for the overlay with its
    // full closing time again.
    BlockingTouch(true);
    FetchToken(CreateAcquirer(ZuNetworkManager::Instance().GetAuthProvider()),
               [provider, userNum, attempt](const std::string& error, AuthProvider,
                                            std::shared_ptr<const pf::kits::LoginToken> token) {
                   ZuSocialManager& self = ZuSocialManager::Instance();
                   // A token failure ends the link at once, whatever the attempt number; only
                   // failed log-in requests are repeated.
                   if (!error.empty()) {
                       self.ShowTokenFailed(error);
                       return;
                   }
                   auto onReply = [provider, userNum, attempt](const std::optional<std::string>& failure,
                                                               const std::optional<dw::SocialLoginReply>& reply) {
                       ZuSocialManager& manager = ZuSocialManager::Instance();
                       const std::string providerName = PfEnumTable(provider).ToString(provider);
                       // A reply that is missing without an error is a failure too and is retried
                       // like one.
                       if (failure || !reply) {
                           const std::string message = failure ? *failure : std::string("empty reply");
                           ZuLogger::Log("Login Failed");
                           ZuLogger::Log("[RequestLogin] Error: {0}", message);
                           EventLogger::Instance().LogLogin(providerName, false, message);
                           // Attempts 1 to 4 each schedule the next, and the fifth gives up: at
                           // most five requests with four delays of one second between them. Touch
                           // stays blocked during the delays.
                           if (attempt >= kMaxLoginAttempts) {
                               manager.ShowTokenFailed(message);
                               return;
                           }
                           manager.DelayRequestLogin(provider, userNum, kLoginRetryDelay, attempt + 1);
                           return;
                       }
                       // OnLoginReplied does not lift the block itself, so it must be down before
                       // its boxes appear.
                       manager.BlockingTouch(false);
                       EventLogger::Instance().LogLogin(providerName, true, "");
                       manager.OnLoginReplied(*reply);
                   };
                   auto* server = dw::RoleOf<dw::CoreServer>();
                   if (!server) {
                       // Goes through the same reply handler, so a missing module is also retried
                       // and ends in the failure box after the last attempt.
                       onReply(std::string("the network module is not there"), std::nullopt);
                       return;
                   }
                   server->SocialAuthenticate(static_cast<int>(provider), std::move(token), userNum,
                                              std::move(onReply));
               });
}

void ZuSocialManager::OnLoginReplied(const dw::SocialLoginReply& reply) {
    dw::IMessageBox* box = MessageBox();
    // Handled before anything is saved, so a suspended account neither replaces the stored user
    // number nor marks the session as signed in.
    if (reply.userStatus == "BLOCK") {
        if (!box) return;
        box->ShowCustomMessage(LocalizationDB::Dynamic("사용 정지된 아이디입니다."),
                               LocalizationDB::Dynamic("정지 계정"), LocalizationDB::Dynamic("문의"),
                               LocalizationDB::Dynamic("종료"), BoxType::ERROR_OK_CANCEL,
                               [nickname = reply.nickname, userNum = reply.userNum](Confirm answer) {
                                   if (answer == Confirm::ERROR_OK)
                                       ZuGameManager::Instance().GoToWebHelpShift(nickname, userNum);
                                   else
                                       ZuGameManager::Instance().QuitApplication();
                               });
        return;
    }
    // Saved before the box is shown, because its answer changes to the start scene and the new
    // number must be stored by then.
    ZuUserConfig::Instance().SaveEncryptedUserNum(reply.encryptedUserNum);
    ZuNetworkManager::Instance().isSigninSession = true;
    if (!box) return;
    box->ShowMessageFromGameText(
        "계정 연동이 성공적으로 완료되었습니다.\\n게임을 재시작 합니다.", BoxType::ERROR_OK,
        [](Confirm) { ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::StartScene); });
}

void ZuSocialManager::DelayRequestLogin(AuthProvider provider, std::int64_t userNum, float delay) {
    DelayRequestLogin(provider, userNum, delay, 1);
}

void ZuSocialManager::DelayRequestLogin(AuthProvider provider, std::int64_t userNum, float delay, int attempt) {
    RoutineDelegate(DelayRoutine(provider, userNum, delay, attempt), "DelayRequestLogin");
}

// Static and with parameters by value: the routine outlives the call that made it, so its frame
// keeps copies and looks the manager up only after the wait.
pf::Routine ZuSocialManager::DelayRoutine(AuthProvider provider, std::int64_t userNum, float delay, int attempt) {
    co_await pf::WaitForSeconds(delay);
    ZuSocialManager::Instance().RequestLogin(provider, userNum, attempt);
}

void ZuSocialManager::BlockingTouch(bool isBlockingOn) {
    // The flag is what IsConnectable reads, and it is set even when there is no overlay to show.
    _isBlockEventState = isBlockingOn;
    if (auto* loading = ZuUIManager::Instance().p_loading<dw::ILoadingOverlay>())
        loading->Show(isBlockingOn, LoadingCloseTime);
}

void ZuSocialManager::WaitForSignOut(std::function<void()> callback) {
    RoutineDelegate(WaitForSignOutRoutine(std::move(callback)), "WaitForSignOut");
}

pf::Routine ZuSocialManager::WaitForSignOutRoutine(std::function<void()> callback) {
    ZuSocialManager& self = ZuSocialManager::Instance();
    self.BlockingTouch(true);
    self.BlockingTouch(false);
    self.UpdateUI();
    // Comes last, after touch is freed and the buttons are refreshed, so a callback such as
    // StartAssignSocialAccount can block touch again and keep it blocked.
    if (callback) callback();
    co_return;
}

void ZuSocialManager::UpdateUI() { UpdateSocial(SignedInProvider()); }

void ZuSocialManager::UpdateSocial(AuthProvider provider) {
    // A handler may add or remove handlers: raise over a copy.
    const auto handlers = _onUpdateSocial;
    // Handlers run in the order they were added, since keys only grow. One removed during the
    // raise still runs this time; one added waits for the next.
    for (const auto& [key, handler] : handlers)
        if (handler) handler(provider);
}

int ZuSocialManager::AddOnUpdateSocial(UpdateSocialHandler handler) {
    // Counts up before use, so the first key is 1 and 0 can mean "no handler" to a caller. Removed
    // keys are not reused: after adding 1 and 2 and removing 2, the next is 3.
    const int key = ++_nextHandlerKey;
    _onUpdateSocial.emplace(key, std::move(handler));
    return key;
}

// An unknown or already removed key does nothing, so removing twice is harmless.
void ZuSocialManager::RemoveOnUpdateSocial(int key) { _onUpdateSocial.erase(key); }

pf::RoutineHandle ZuSocialManager::RoutineDelegate(pf::Routine routine, std::string name) {
    // The host, not this plain object, drives the routine, so it can go on after the calling
    // method returns.
    return ZuGlobalObject::EnsureHost()->StartRoutine(std::move(routine), std::move(name));
}
