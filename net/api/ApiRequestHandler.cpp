/*
 * Keeps the default headers of the HTTP traffic in step with the session, and turns the outcome of
 * a finished request into log lines and message boxes. Rebuilding the session header ends in
 * SetSessionRule, which remembers the host and port of the rule in force so that the next call can
 * remove it. On the reply side, the decoding template in the header calls HandleHttpError,
 * OnUnhandledException or HandleErrorAction; they show a box and leave a change of scene, the
 * store or quitting to its answer. The chosen provider and the rule's host and port are static,
 * shared by the whole process.
 */
#include "net/api/ApiRequestHandler.h"

#include "core/app/ZuGameManager.h"
#include "core/sound/ZuSoundManager.h"
#include "core/app/ZuNetworkManager.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "net/api/NetBattleSocket.h"
#include "net/api/NetSessionData.h"
#include "core/app/Roles.h"
#include "net/api/ApiConstants.h"
#include "net/api/ApiErrorHandler.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/lib/Base64.h"
#include "platform/lib/Uri.h"

using Tolvane::Http::HttpRequest;
using Tolvane::Http::HttpRequestFactory;
using Tolvane::Http::HttpResultStates;

namespace {

// A lookup key, not finished text: ShowText resolves it itself, and ShowKeys hands it to the box
// as the title key.
const std::string kRequestNotice = "알림";
// The key contains a backslash followed by the letter n, not a line break. It is passed on as a
// lookup key, so its spelling matters character by character.
const std::string kRequestFailedText = "서버 요청이 실패했습니다.\\n네트워크 상태를 점검해주세요.";

// May be null, so callers test it. Without a box the message is dropped and its OK action never
// runs.
dw::IMessageBox* RequestBox() { return ZuUIManager::Instance().p_messageBox<dw::IMessageBox>(); }

// The box's OK (a one-button box answers OK or ERROR_OK) runs the action.
Callback_MESSAGE_BOX OnAnswer(std::function<void()> action) {
    // An empty action gives an empty callback rather than a wrapper that would call an empty
    // std::function, which throws.
    if (!action) return {};
    return [action = std::move(action)](ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
        if (answer != ZuE_MESSAGE_BOX_CONFIRM_TYPE::CANCEL) action();
    };
}

// A text as it stands, titled with the text of "알림".
void ShowText(const std::string& message, std::function<void()> onOk) {
    if (auto* box = RequestBox())
        box->ShowMessage(message, LocalizationDB::Dynamic(kRequestNotice), ZuE_MESSAGE_BOX_TYPE::ERROR_OK,
                         OnAnswer(std::move(onOk)));
}

// A message key and a title key, both looked up.
void ShowKeys(const std::string& messageKey, const std::string& titleKey, std::function<void()> onOk) {
    if (auto* box = RequestBox())
        box->ShowMessageFromGameText(messageKey, titleKey, ZuE_MESSAGE_BOX_TYPE::ERROR_OK, OnAnswer(std::move(onOk)));
}

// The address goes through LoggableUrl and not into the log as it stands.
std::string Where(HttpRequest& req) {
    return "method=" + req.Method() + ", url=" + ApiConstants::LoggableUrl(req.Url());
}

} // namespace

// ---- the shared headers -----------------------------------------------------

std::string ApiRequestHandler::EncodeSession(const std::string& json) { return pf::Base64::Encode(json); }

std::string ApiRequestHandler::LoggableSession(const Session& session) {
    // Works on a copy, so the session that goes into the header keeps its real key. The mask is
    // set only when a key exists, which lets the log still tell a session with a key from one
    // without.
    Session shown = session;
    if (shown.sessionKey) shown.sessionKey = "***";
    return pf::ToJson(shown);
}

void ApiRequestHandler::Init() {
    HttpRequestFactory::SetHeader("Accept", std::string("*/*"));
    InitSessionHeader();
}

void ApiRequestHandler::SetAuthProvider(AuthProvider provider) {
    // Must be stored before the rebuild, which reads it. The rebuild uses shard 0 and no key, so
    // choosing a provider also replaces a logged-in session header with one from before log-in.
    _authProvider = provider;
    InitSessionHeader(0, std::nullopt);
}

void ApiRequestHandler::SetSessionRule(const std::string& value) {
    // The previous session rule goes first: the REST root may have changed.
    if (sessionHost) HttpRequestFactory::SetHeader(sessionHost, sessionPort, "X-Yv-Session", std::nullopt);
    // Both are cleared before the parse. If the root then fails to parse, no stale host remains
    // and the next call has no rule to remove.
    sessionHost.reset();
    sessionPort.reset();
    auto root = pf::Uri::TryParse(ApiConstants::RootHttpsUrl);
    if (!root) {
        ZuLogger::LogWarning("[ApiRequestHandler] no session header: the REST root is not an address");
        return;
    }
    sessionHost = root->host();
    sessionPort = root->port();
    HttpRequestFactory::SetHeader(sessionHost, sessionPort, "X-Yv-Session", value);
}

void ApiRequestHandler::InitSessionHeader() {
    const auto* player = dw::RoleOf<dw::NetSessionData>();
    // The role or its session may be missing; both cases fall back to shard 0 without a key. That
    // overload sets the user agent too, so returning early leaves no header out.
    std::optional<std::string> json = player ? player->SessionJson() : std::nullopt;
    if (!json) {
        InitSessionHeader(0, std::nullopt);
        return;
    }
    HttpRequestFactory::SetHeader("User-Agent", "Duskwarden/" + ApiConstants::AppClientVersion);
    SetSessionRule(EncodeSession(*json));
}

void ApiRequestHandler::InitSessionHeader(int shardNum, const std::optional<std::string>& sessionKey) {
    Session session = Session::Create(shardNum, sessionKey);
    // NONE means that no provider was chosen here, and then the network manager's provider is
    // used.
    const AuthProvider provider =
        _authProvider != AuthProvider::NONE ? _authProvider : ZuNetworkManager::Instance().GetAuthProvider();
    session.setAuthProvider(provider);
    ZuLogger::Log("Session => " + LoggableSession(session));
    // The header carries the unmasked session; only the log line above uses the masked copy.
    const std::string value = EncodeSession(pf::ToJson(session));
    HttpRequestFactory::SetHeader("User-Agent", "Duskwarden/" + session.appVersion);
    SetSessionRule(value);
    ZuLogger::Log("<====================== Now Session authProvider ===> " + PfEnumTable(provider).ToString(provider));
}

// ---- decoding a finished request --------------------------------------------

void ApiRequestHandler::LogResult(HttpRequest& req) {
    std::shared_ptr<Tolvane::Http::HttpResponseBody> body = req.ResponseBody();
    // A request can end without a body, for example when no reply came; it is then logged as 0
    // bytes.
    const std::int64_t length = body ? body->DownloadedLength() : 0;
    ZuLogger::Log("<color=#00FF7F>[API: RESULT]</color> status=" + std::to_string(req.StatusCode()) + ", " +
                  std::to_string(length) + " bytes");
}

// Serves both unreadable cases of the decoder: JSON that throws while being read, and JSON without
// a result code. Only the length of the reply is logged.
void ApiRequestHandler::LogUnreadable(HttpRequest& req, const std::string& resultType) {
    std::shared_ptr<Tolvane::Http::HttpResponseBody> body = req.ResponseBody();
    const std::int64_t length = body ? body->DownloadedLength() : 0;
    ZuLogger::LogWarning("HttpRequest json exception : " + Where(req) + ", resultType=" + resultType +
                         ", responseLength=" + std::to_string(length));
}

// NONE: the box shows the server's message; which conditions hold decides
// what its OK does, tested in this order. LOGIN and FORCEUPDATE have boxes
// of their own, BATTLE_RESUME rejoins the battle, the rest show nothing.
void ApiRequestHandler::HandleErrorAction(int errorType, ErrorAction action, const std::string& msg) {
    ZuLogger::Log("[HandleErrorAction] :: " + PfEnumTable(action).ToString(action) + " || " + msg);
    switch (action) {
    case ErrorAction::NONE: {
        ZuGameManager& game = ZuGameManager::Instance();
        // The order of these tests matters. In a loaded battle scene every code, even 10002 or
        // 9998, leads to the start scene, so the socket teardown and the quit further down are
        // reached only outside battle.
        if (game.IsLoadedBattleScene() || errorType == 9000) {
            ShowText(msg, [this] { GoToStartScene(); });
        } else if (errorType == 10002) {
            // The socket is destroyed at once, before the box is answered. The box has no action,
            // so the player stays on the present screen.
            if (auto* battle = dw::RoleOf<dw::NetBattleSocket>()) battle->DestroyBattleSocket();
            ShowText(msg, {});
        } else if (errorType == 9998) {
            ShowText(msg, [] { ZuGameManager::Instance().QuitApplication(); });
        } else if (ZuUIManager::Instance().p_curUIScene() == ZuE_UI_SCENE::L_GameWaiting) {
            // The waiting screen is left by a plain scene change; unlike GoToStartScene, this does
            // not stop the music.
            ShowText(msg, [] { ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::StartScene); });
        } else {
            ShowText(msg, {});
        }
        break;
    }
    case ErrorAction::LOGIN: Login(errorType, msg); break;
    case ErrorAction::FORCEUPDATE: ForceUpdate(msg); break;
    case ErrorAction::BATTLE_RESUME:
        ApiErrorHandler::RejoinBattle();
        break;
    default: break;
    }
}

void ApiRequestHandler::Login(int errorType, const std::string&) {
    // The loaded scene is tested before the code, so 9061 on the start scene gives the log-in
    // failure text and a retry, not the expired-session text. The server's own message is not
    // shown in either case.
    if (ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::StartScene))
        ShowKeys("로그인 실패", kRequestNotice, [this] { ReTryLogin(); });
    else if (errorType == 9061)
        ShowKeys("서버와 세션이 만료", kRequestNotice, [this] { GoToStartScene(); });
    else
        ShowKeys("로그인 실패", kRequestNotice, [this] { GoToStartScene(); });
}

void ApiRequestHandler::ForceUpdate(const std::string&) {
    ShowKeys("새로운 버전으로 업데이트가 필요합니다.", kRequestNotice, [] { ZuGameManager::Instance().OpenStore(); });
}

// Picks the box by result state. Redirects, client errors and aborts share the box titled with the
// status code, while server errors and timeouts have their own.
void ApiRequestHandler::HandleHttpError(HttpRequest& req) {
    const std::string status = std::to_string(req.StatusCode());
    // The reply's text is left out of these lines (see Decided).
    switch (req.ResultState()) {
    case HttpResultStates::Redirected:
        ZuLogger::LogWarning("HttpRequest redirected : " + Where(req));
        OnUnhandledException(status);
        break;
    case HttpResultStates::ClientError:
        ZuLogger::LogWarning("HttpRequest client error : " + Where(req) + ", statusCode=" + status);
        OnUnhandledException(status);
        break;
    case HttpResultStates::ServerError:
        ZuLogger::LogWarning("HttpRequest server error : " + Where(req) + ", statusCode=" + status);
        OnServerError();
        break;
    case HttpResultStates::Aborted:
        ZuLogger::LogWarning("HttpRequest aborted : " + Where(req));
        OnUnhandledException(status);
        break;
    case HttpResultStates::TimedOut:
        ZuLogger::Log("HttpRequest timed out : " + Where(req));
        OnTimedOut();
        break;
    case HttpResultStates::Exception:
        ZuLogger::LogWarning("HttpRequest exception : " + Where(req));
        // Without an exception text this case ends with a log line and no box.
        if (req.ExceptionText().empty()) {
            ZuLogger::Log("[Exception] = Null");
            break;
        }
        ZuLogger::LogError(req.ExceptionText());
        OnUnhandledException(status);
        OnExceptionError();
        break;
    default: ZuLogger::Log("[CHECK DEBUG HANDLE HTTP ERROR]"); break;
    }
}

void ApiRequestHandler::OnUnhandledException(const std::string& statusCode) {
    // The decoder passes an empty code for an unreadable reply, which gives the fixed title; a
    // status of 403 gives "403 : OnUnhandledException". The title is shown as built, and only the
    // message is looked up.
    const std::string title = statusCode.empty() ? "[404]OnUnhandledException" : statusCode + " : OnUnhandledException";
    if (auto* box = RequestBox())
        box->ShowMessage(LocalizationDB::Dynamic("통신 에러가 발생했습니다"), title, ZuE_MESSAGE_BOX_TYPE::ERROR_OK,
                         OnAnswer([this] { GoToStartScene(); }));
}

void ApiRequestHandler::OnServerError() { ShowKeys(kRequestFailedText, "서버 에러", [this] { GoToStartScene(); }); }
void ApiRequestHandler::OnTimedOut() { ShowKeys(kRequestFailedText, "요청 시간 초과", [this] { GoToStartScene(); }); }
void ApiRequestHandler::OnExceptionError() { ShowKeys(kRequestFailedText, "네트워크 오류", [this] { GoToStartScene(); }); }

void ApiRequestHandler::ReTryLogin() {
    // Changing to the start scene while it is loaded restarts its step queue.
    ZuGameManager& game = ZuGameManager::Instance();
    // The answer can come after the scene has changed. The check is therefore made again here, and
    // away from the start scene nothing happens.
    if (game.IsLoadedScene(ZuE_GAMESCENE_TYPE::StartScene)) game.ChangeScene(ZuE_GAMESCENE_TYPE::StartScene);
}

// Has no scene check, unlike ReTryLogin: it stops the music and changes scene wherever the player
// is.
void ApiRequestHandler::GoToStartScene() {
    ZuSoundManager::Instance().StopBgm();
    ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::StartScene);
}
