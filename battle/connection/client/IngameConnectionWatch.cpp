/*
 * Watches the battle client's pending requests and, when the oldest waits too long, probes the
 * network, drops the socket and drives repeated attempts to get back into the battle. The watch
 * routine ends an overdue pass in OnRequestTimeout, which releases the socket and asks the client
 * to reconnect. Reconnect counts and paces an attempt, and ReconnectInternal carries it out, going
 * back to Reconnect when it fails. The client's isReconnecting flag ties both halves together:
 * while it is set the watch idles and Reconnect starts no attempt, so a failure path has to clear
 * it before calling Reconnect.
 */
#include "battle/connection/client/IngameConnectionWatch.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "battle/connection/client/ConnectionBattleScreens.h"
#include "battle/connection/client/ConnectionSpectatorScreens.h"
#include "battle/connection/client/ConnectionTutorial.h"
#include "battle/connection/client/IngameClientOwner.h"
#include "battle/connection/client/IngameClient.h"
#include "battle/connection/client/OvikLatencyLogger.h"
#include "battle/connection/messages/IngameRequest.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/Roles.h"
#include "core/app/ZuGameManager.h"
#include "core/log/ZuFirebase.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "net/api/ApiConstants.h"
#include "net/api/BattleApi.h"
#include "net/api/RequestDelegate.h"
#include "net/http/HttpRequest.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/lib/TimeSpan.h"

namespace {

using Tolvane::Http::HttpRequest;
using Tolvane::Http::HttpRequestStatesExtensions;
using Tolvane::Http::HttpResultStates;

// Outside the lobby a pass can spend 2 s on the first probes, 10 s on the second pair and 3 s on
// the grace wait, so the socket may be kept about 15 s after its request became overdue.
constexpr float FirstProbeSeconds = 2.0f;
constexpr float SecondProbeSeconds = 10.0f;
constexpr float GraceSeconds = 3.0f;
constexpr float DelayCallSeconds = 1.0f;
// Attempts 1 to 10 wait; from this one the popup asks first.
constexpr int PopupFromAttempt = 11;
// With nobody to ask, the late attempts wait twice as long each time, up to
// the longest wait, and the last of them gives up: a loop of attempts must
// not rest on a player's tap to pace it.
constexpr float UnaskedFirstSeconds = 2.0f;
constexpr float UnaskedLongestSeconds = 30.0f;
// Waits of 2, 4, 8, 16 and 30 s add up to 60 s, plus the time the attempts themselves take.
constexpr int UnaskedAttempts = 5;

// These texts are passed on as lookup keys, so changing the wording here changes the key. The
// doubled backslash puts a backslash and an n into the key, not a line break.
const char* const kRestartMessage = "서버와 접속이 끊겨 게임을 재시작합니다.";
const char* const kWatchNotice = "알림";
const char* const kNetworkErrorTitle = "네트워크 오류";
const char* const kNetworkErrorMessage = "서버 요청이 실패했습니다.\\n네트워크 상태를 점검해주세요.";
const char* const kTutorialMessage = "서버와 접속이 끊어졌습니다.\\n 네트워크 상태를 확인하신 후 재시작해주세요.";
const char* const kTutorialTitle = "시나리오 재접속 요청 실패";
const char* const kGameOverMessage = "게임이 이미 종료되었습니다.\\n타이틀화면으로 돌아갑니다.";
const char* const kGameOverTitle = "재접속 실패";

bool SceneLoaded(ZuE_GAMESCENE_TYPE scene) { return ZuGameManager::Instance().IsLoadedScene(scene); }

// Handed to the boxes as their answer handler; any answer but CANCEL leaves for the start scene.
void ToStartScene(ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
    if (answer != ZuE_MESSAGE_BOX_CONFIRM_TYPE::CANCEL)
        ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::StartScene);
}

// The wait before the nth attempt in a row that nobody was asked for (from 1).
float UnaskedDelaySeconds(int nth) {
    float seconds = UnaskedFirstSeconds;
    // For nth = 3 the loop doubles twice, 2 to 4 to 8. For nth = 5 it doubles four times to 32,
    // which the min below cuts to 30.
    for (int n = 1; n < nth && seconds < UnaskedLongestSeconds; ++n) seconds *= 2.0f;
    return std::min(seconds, UnaskedLongestSeconds);
}

// Callers must check for null: without a box the player sees nothing, and the logged reason is the
// only trace.
dw::IMessageBox* MessageBox(const char* why) {
    auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>();
    if (!box) ZuLogger::LogError(pf::Format("[IngameClient] no message box for: {0}", why));
    return box;
}

// A box of two texts looked up here, whose OK changes to the start scene.
void ShowTextsToStart(const char* messageKey, const char* titleKey) {
    if (auto* box = MessageBox(messageKey))
        box->ShowMessage(LocalizationDB::Dynamic(messageKey), LocalizationDB::Dynamic(titleKey),
                         ZuE_MESSAGE_BOX_TYPE::ERROR_OK, ToStartScene);
}

// Finished, and not with an error (an HTTP status of 400 or more is one).
bool ProbeOk(const std::shared_ptr<HttpRequest>& probe) {
    return probe && HttpRequestStatesExtensions::IsFinal(probe->State()) &&
           probe->ResultState() == HttpResultStates::OK;
}
// Not the opposite of ProbeOk: a probe still under way is neither ok nor failed, so the loops go
// on waiting for it. A null probe, one that was not sent, counts as failed at once.
bool ProbeFailed(const std::shared_ptr<HttpRequest>& probe) {
    return !probe || (HttpRequestStatesExtensions::IsFinal(probe->State()) &&
                      probe->ResultState() != HttpResultStates::OK);
}

std::shared_ptr<HttpRequest> StartProbe(const std::string& address) {
    try {
        return Tolvane::Http::HttpRequestFactory::Get(address);
    } catch (const std::exception& error) {
        // An address that does not parse is a probe that failed.
        ZuLogger::LogError(pf::Format("[InternetReachabilityCheck] probe not sent: {0}", error.what()));
        return nullptr;
    }
}

} // namespace

IngameConnectionWatch::IngameConnectionWatch(IngameClient& client) : client_(client) {}

IngameConnectionWatch::~IngameConnectionWatch() { ForgetProbes(); }

// --- The watch -----------------------------------------------------------------

void IngameConnectionWatch::Enable(bool enable) {
    if (enable) {
        // A second routine beside the first would count the same disconnect twice and overwrite
        // the same two probe fields.
        if (!Running())
            internetReachabilityCheck_ =
                client_.StartRoutine(InternetReachabilityCheck(this), "InternetReachabilityCheck");
        return;
    }
    // A stopped routine does not reach the clean-up at the end of its pass, so the icon is hidden
    // and the probes are dropped here.
    if (Running()) client_.StopRoutine(internetReachabilityCheck_);
    ShowBadConnection(false);
    ForgetProbes();
    internetReachabilityCheck_ = {};
}

bool IngameConnectionWatch::Running() const {
    return internetReachabilityCheck_ && internetReachabilityCheck_.IsRunning();
}

std::int32_t IngameConnectionWatch::Limit() {
    return SceneLoaded(ZuE_GAMESCENE_TYPE::LobbyScene) ? IngameClient::LobbyRequestTimeout
                                                        : IngameClient::IngameRequestTimeout;
}

bool IngameConnectionWatch::IsOverdue(const IngameRequest& request, std::int32_t limitMs) {
    return request.Elasped().TotalMilliseconds() > static_cast<double>(limitMs);
}

bool IngameConnectionWatch::OldestOverdue(std::int32_t limitMs) const {
    const auto& requests = client_.PendingRequests();
    // Only the front is looked at, so the result relies on the pending list being kept oldest
    // first.
    return !requests.empty() && IsOverdue(*requests.front(), limitMs);
}

const std::shared_ptr<HttpRequest>& IngameConnectionWatch::Probe(int index) const {
    return index == 0 ? probe1_ : probe2_;
}

void IngameConnectionWatch::SendProbes() {
    // The earlier pair goes first, so the second round is judged by its own replies alone.
    ForgetProbes();
    const std::string& page =
        ApiConstants::IsLocationChina() ? ApiConstants::InternetReachabilityChinaURL : ApiConstants::InternetReachabilityURL;
    probe1_ = StartProbe(page);
    std::string status;
    try {
        status = ApiConstants::Url("/status");
    } catch (const std::exception& error) {
        ZuLogger::LogError(pf::Format("[InternetReachabilityCheck] no status address: {0}", error.what()));
    }
    // With no status address probe2_ stays null, which ProbeOk does not accept: this pair cannot
    // show the network to be up, and only a reply to the pending request can still end the pass as
    // online.
    probe2_ = status.empty() ? nullptr : StartProbe(status);
}

void IngameConnectionWatch::ForgetProbes() {
    for (auto* probe : {&probe1_, &probe2_}) {
        if (*probe && !HttpRequestStatesExtensions::IsFinal((*probe)->State())) (*probe)->Abort();
        probe->reset();
    }
}

void IngameConnectionWatch::ShowBadConnection(bool show) {
    // Each role is looked up anew on every call, and an absent one is simply skipped.
    if (auto* battle = dw::RoleOf<dw::ConnectionBattleScreens>()) battle->ShowBadConnection(show);
    if (auto* spectator = dw::RoleOf<dw::ConnectionSpectatorScreens>()) spectator->ShowBadConnection(show);
}

void IngameConnectionWatch::ShowReconnectUI(bool show) {
    if (auto* battle = dw::RoleOf<dw::ConnectionBattleScreens>())
        battle->ShowReconnect(show, IngameClient::RECONNECT_TIMEOUT);
    if (auto* spectator = dw::RoleOf<dw::ConnectionSpectatorScreens>())
        spectator->ShowReconnect(show, IngameClient::RECONNECT_TIMEOUT);
}

pf::Routine IngameConnectionWatch::InternetReachabilityCheck(IngameConnectionWatch* self) {
    IngameClient& client = self->client_;
    for (;;) {
        // Yielding first gives each `continue` below a frame's pause; without it the loop would
        // spin inside a single frame.
        co_yield nullptr;
        if (client.isReconnecting || client.PendingRequests().empty()) continue;
        // Read once for the whole pass, so a scene change halfway does not alter what answered()
        // compares against.
        const std::int32_t limit = Limit();
        if (!self->OldestOverdue(limit)) continue;

        client.BlockControl(false);
        // disconnectCount() returns a reference, so this raises the stored counter. It goes up
        // once per pass, not once per frame while the probes run.
        const int count = ++OvikLatencyLogger::disconnectCount();
        ZuLogger::DebugHighlight(
            pf::Format("[InternetReachabilityCheck] Bad Network... disconnectCoint = {0}", count));
        if (ZuFirebase* crashLog = ZuFirebase::Instance()) crashLog->Log("RequestTimeOut || ");

        if (SceneLoaded(ZuE_GAMESCENE_TYPE::LobbyScene)) {
            self->OnRequestTimeout();
            continue;
        }

        self->ShowBadConnection(true);
        // True when the list is empty or when the request now at the front is still inside the
        // limit, so a reply counts even if newer requests wait behind it.
        const auto answered = [self, limit] { return !self->OldestOverdue(limit); };
        const auto probesOk = [self] { return ProbeOk(self->probe1_) && ProbeOk(self->probe2_); };
        self->SendProbes();
        bool online = false;
        float deadline = pf::Time::TimeSinceStart() + FirstProbeSeconds;
        // This window does not look at ProbeFailed: a probe that fails after 0.1 s still leaves
        // the rest of the 2 s for the reply before a new pair is sent.
        while (pf::Time::TimeSinceStart() < deadline) {
            if (probesOk() || answered()) {
                online = true;
                break;
            }
            co_yield nullptr;
        }
        if (!online) {
            self->SendProbes();
            deadline = pf::Time::TimeSinceStart() + SecondProbeSeconds;
            while (pf::Time::TimeSinceStart() < deadline) {
                if (probesOk() || answered()) {
                    online = true;
                    break;
                }
                // One failed probe settles the second window, as probesOk() can no longer become
                // true. The test comes after answered(), so a reply seen in the same frame wins.
                if (ProbeFailed(self->probe1_) || ProbeFailed(self->probe2_)) break;
                co_yield nullptr;
            }
        }

        if (!online) {
            ZuLogger::Debug("[InternetReachabilityCheck] Internet is offline.");
            self->ShowBadConnection(false);
            self->ForgetProbes();
            self->OnRequestTimeout();
            continue;
        }

        // This wait matters when only the probes succeeded: the network works but the socket may
        // be dead. If the reply itself set online, the loop ends on its first turn.
        deadline = pf::Time::TimeSinceStart() + GraceSeconds;
        bool expired = true;
        while (pf::Time::TimeSinceStart() < deadline) {
            if (answered()) {
                expired = false;
                break;
            }
            co_yield nullptr;
        }
        // The loop can end on its deadline right after a yield, without looking again, so
        // answered() is asked once more before the socket is given up.
        if (expired && !answered()) {
            ZuLogger::LogError("[InternetReachabilityCheck] WebSokect is expired.");
            self->OnRequestTimeout();
        }
        self->ShowBadConnection(false);
        self->ForgetProbes();
    }
}

void IngameConnectionWatch::OnRequestTimeout() {
    if (client_.isReconnecting) return;
    ZuLogger::Debug("[OnRequestTimeout] request timeout trying count over. start reconnect.");
    client_.ReleaseWebSocket(true);
    client_.Reconnect();
}

// --- The reconnect cycle -------------------------------------------------------

void IngameConnectionWatch::Reconnect() {
    ZuLogger::Debug("IngameClinet [[Reconnect]]");
    // Tested before isReconnecting, so in these two scenes the box is shown even during a cycle,
    // and no attempt is counted.
    if (SceneLoaded(ZuE_GAMESCENE_TYPE::LobbyScene) || SceneLoaded(ZuE_GAMESCENE_TYPE::StartScene)) {
        ShowTextsToStart(kRestartMessage, kWatchNotice);
        return;
    }
    const ZuE_GAME_MODE mode = ZuGameManager::Instance().p_modeStatus();
    if (client_.isReconnecting || mode == ZuE_GAME_MODE::PLAYEND) {
        ZuLogger::Debug(pf::Format(
            "[Reconnect] retrun; isReconnecting = {0} or  ZuGameManager.Instance.p_modeStatus = {1}",
            client_.isReconnecting, PfEnumTable(mode).ToString(mode)));
        return;
    }
    // Sits before the count, so no sixth unasked attempt is made. If no popup could ask at all, a
    // count that began at 0 stands at 15 here: ten one-second attempts and five late ones.
    if (unaskedAttempts_ >= UnaskedAttempts) {
        // The last attempt nobody was asked for has failed: the game restarts,
        // and nothing more is counted until the player has left.
        ZuLogger::LogError(pf::Format("[Reconnect] {0} attempts failed with nobody to ask: the game restarts",
                                      client_.ReconnectTryCount));
        client_.isReconnecting = true;
        ShowReconnectUI(false);
        ShowTextsToStart(kRestartMessage, kWatchNotice);
        return;
    }
    // No method of this class sets this count back, whereas unaskedAttempts_ returns to 0 when a
    // popup does ask. A count of 10 still takes the one-second path; 11 is the first to reach the
    // popup.
    ++client_.ReconnectTryCount;
    client_.isReconnecting = true;
    ZuLogger::Debug("Retry Count: " + std::to_string(client_.ReconnectTryCount));
    if (client_.ReconnectTryCount < PopupFromAttempt) {
        unaskedAttempts_ = 0;
        StartDelayedAttempt(DelayCallSeconds);
        return;
    }
    auto* battle = dw::RoleOf<dw::ConnectionBattleScreens>();
    if (battle) {
        // A popup that cannot show confirms at once, inside this call: that
        // attempt is paced as one nobody was asked for.
        asking_ = true;
        confirmedWhileAsking_ = false;
        // The popup may be confirmed long after this call returns, so the handler keeps a pf::Ref
        // and looks the client up again instead of capturing this.
        const pf::Ref<IngameClient> client(&client_);
        battle->ErrorPopup(LocalizationDB::Dynamic(kNetworkErrorTitle), LocalizationDB::Dynamic(kNetworkErrorMessage),
                           [client] {
                               IngameClient* live = client.Get();
                               if (!live) return;
                               IngameConnectionWatch& self = live->Watch();
                               // asking_ is true only while ErrorPopup is still on the stack. A
                               // confirm in that span is just noted: running the attempt here
                               // could fail, call Reconnect and open the popup again, nesting
                               // deeper each time.
                               if (self.asking_) self.confirmedWhileAsking_ = true;
                               else self.ReconnectInternal();
                           });
        asking_ = false;
        // No confirm yet means the attempt now waits for the player, with isReconnecting left set
        // so that nothing else starts one.
        if (!confirmedWhileAsking_) {
            unaskedAttempts_ = 0;
            return;
        }
        ZuLogger::LogError("[Reconnect] the popup could not ask: the attempt waits its turn");
    } else {
        ZuLogger::LogError("[Reconnect] no error popup: the attempt waits its turn");
    }
    // Raised before it is used, so the first unasked attempt gets nth = 1 and waits 2 s.
    ++unaskedAttempts_;
    StartDelayedAttempt(UnaskedDelaySeconds(unaskedAttempts_));
}

void IngameConnectionWatch::StartDelayedAttempt(float seconds) {
    // Replacing the waiting routine keeps two attempts from coming due side by side.
    client_.StopRoutine(delayCall_);
    delayCall_ = client_.StartRoutine(DelayCall(this, seconds), "DelayCall");
}

pf::Routine IngameConnectionWatch::DelayCall(IngameConnectionWatch* self, float seconds) {
    ZuLogger::Debug("[Reconnect / delayCall]");
    co_await pf::WaitForSeconds(seconds);
    // Exact float comparison works here because the constant is passed through without arithmetic.
    if (seconds == DelayCallSeconds) ZuLogger::Debug("[Reconnect / delayCall] in one second");
    else ZuLogger::Debug(pf::Format("[Reconnect / delayCall] in {0} seconds", seconds));
    self->ReconnectInternal();
}

void IngameConnectionWatch::ReconnectInternal() {
    ZuLogger::Debug("[ReconnectInternal] ");
    auto* battle = dw::RoleOf<dw::ConnectionBattleScreens>();
    if (battle && battle->SessionExists()) {
        battle->ShowReconnect(true, IngameClient::RECONNECT_TIMEOUT);
        battle->LeaveFightForReconnect();
        // In the tutorial the attempt ends with a box and no request to the server. Coming from
        // Reconnect, isReconnecting is still set, so the watch stays idle behind the box.
        if (dw::TutorialRunning()) {
            if (auto* box = MessageBox(kTutorialMessage))
                box->ShowMessageFromGameText(kTutorialMessage, kTutorialTitle, ZuE_MESSAGE_BOX_TYPE::ERROR_OK,
                                             ToStartScene);
            return;
        }
    }
    if (auto* spectator = dw::RoleOf<dw::ConnectionSpectatorScreens>())
        spectator->ShowReconnect(true, IngameClient::RECONNECT_TIMEOUT);

    using Result = BattleApi::BattleRunningResult;
    RequestDelegate::RequestPtr running;
    try {
        running = BattleApi::BattleRunning();
    } catch (const std::exception& error) {
        // No usable REST root: the attempt failed as an HTTP failure would.
        ZuLogger::Log(pf::Format("[ReconnectInternal] Error: {0}", error.what()));
        // Must come before Reconnect, which would otherwise take this attempt as still under way
        // and return without starting the next.
        client_.isReconnecting = false;
        Reconnect();
        return;
    }
    const pf::Ref<IngameClient> client(&client_);
    RequestDelegate::request<Result>(
        std::move(running), false, [client](std::optional<RequestDelegateError> error, std::optional<Result> result) {
            IngameClient* live = client.Get();
            if (!live) return;
            IngameConnectionWatch& self = live->Watch();
            if (error) {
                // No running battle is a final answer that another attempt would not change, so
                // the cycle stops at the box with isReconnecting still set. Any other error goes
                // back to Reconnect.
                if (error->type == RequestDelegateError::Type::server &&
                    error->errorType == ErrorType::NO_RUNNING_BATTLE_EXISTS) {
                    self.ShowReconnectUI(false);
                    ShowTextsToStart(kGameOverMessage, kGameOverTitle);
                    return;
                }
                ZuLogger::Log(pf::Format("[ReconnectInternal] Error: {0}", error->message));
                live->isReconnecting = false;
                self.Reconnect();
                return;
            }
            self.ShowReconnectUI(false);
            // A success without a body becomes a default Result instead of an access to an empty
            // optional.
            const Result reply = result.value_or(Result{});
            dw::IngameClientOwner* facade = live->gameObject()->GetComponent<dw::IngameClientOwner>();
            if (!facade) facade = dw::IngameClientOwner::Newest();
            if (!facade) {
                ZuLogger::LogError("[ReconnectInternal] no battle socket to rejoin through");
                return;
            }
            // isReconnecting stays set here, since the attempt lasts until the rejoin is settled;
            // RejoinFailed picks up the cycle if it fails.
            facade->StartRejoinRoom(reply.battleHost, false, reply.isChatRestricted);
        });
}

void IngameConnectionWatch::RejoinFailed(const std::string& why) {
    ZuLogger::LogError(pf::Format("[ReconnectInternal] rejoin failed: {0}", why));
    client_.isReconnecting = false;
    Reconnect();
}
