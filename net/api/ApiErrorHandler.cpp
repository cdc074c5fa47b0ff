/*
 * Turns failed requests into message boxes and follow-up steps. OnServerError first offers the
 * numeric code to HandleErrorType, whose switch holds the codes with behaviour of their own and
 * whose table kRows holds the plain ones; if that returns false, the server's error action
 * decides. OnHttpError covers transport failures and can offer to send the request again. The box
 * helpers record a box through Note before showing it, so lastBox and boxCount are filled even
 * when no message box exists. Screens, shop and session data are reached through roles, which may
 * be null.
 */
#include "net/api/ApiErrorHandler.h"

#include <exception>
#include <memory>
#include <utility>

#include "core/app/ZuGameManager.h"
#include "core/app/ZuNetworkManager.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/records/ErrorType.h"
#include "core/app/Roles.h"
#include "net/api/NetBattleSocket.h"
#include "net/api/NetLobbyScreens.h"
#include "net/api/NetSessionData.h"
#include "net/api/NetShopState.h"
#include "net/api/NetStartScene.h"
#include "net/api/BattleApi.h"
#include "net/api/RequestDelegate.h"
#include "net/api/UserApi.h"
#include "platform/engine/Application.h"

using Tolvane::Http::HttpResultStates;

namespace {

using BoxType = ZuE_MESSAGE_BOX_TYPE;
using Confirm = ZuE_MESSAGE_BOX_CONFIRM_TYPE;
using BoxKind = ApiErrorHandler::BoxKind;

// The Korean texts double as localisation keys, so changing one character here breaks the lookup.
// The doubled backslash in kRequestFailed puts a backslash and an "n" into the key, not a line
// break.
constexpr const char* kNotice = "알림";
constexpr const char* kFailure = "실패";
constexpr const char* kBuy = "구매하기";
constexpr const char* kCancel = "취소";
constexpr const char* kSessionExpired = "서버와 세션이 만료";
constexpr const char* kRequestFailed = "서버 요청이 실패했습니다.\\n네트워크 상태를 점검해주세요.";
constexpr const char* kCommunicationError = "통신 에러가 발생했습니다";

// Fetched for each box and not kept, so a message box that appears or goes away later is noticed.
// The box helpers test the result for null.
dw::IMessageBox* MessageBox() { return ZuUIManager::Instance().p_messageBox<dw::IMessageBox>(); }

void HideLoading() {
    if (auto* loading = ZuUIManager::Instance().p_loading<dw::ILoadingOverlay>()) loading->Show(false, 0.0f);
}

// Tests against CANCEL instead of listing the confirming answers, so OK and ERROR_OK both count,
// whichever box type sent them.
bool IsConfirm(Confirm answer) { return answer != Confirm::CANCEL; }

// Plain functions, so that they convert to std::function wherever Then, OnConfirm and FollowUpOf
// need a follow-up.
void ToStartScene() { ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::StartScene); }
void Quit() { ZuGameManager::Instance().QuitApplication(); }
void OpenStore() { ZuGameManager::Instance().OpenStore(); }

// The handler of a one-button box: the follow-up on any answer.
Callback_MESSAGE_BOX Then(std::function<void()> followUp) {
    return [followUp = std::move(followUp)](Confirm) {
        // The test allows an empty follow-up, as table rows with FollowUp::None produce; calling
        // an empty std::function would throw.
        if (followUp) followUp();
    };
}
// The handler of a two-button box: the follow-up on the confirm button.
Callback_MESSAGE_BOX OnConfirm(std::function<void()> followUp) {
    return [followUp = std::move(followUp)](Confirm answer) {
        if (IsConfirm(answer) && followUp) followUp();
    };
}

void ShowLobbyBackground() {
    if (auto* lobby = dw::RoleOf<dw::NetLobbyScreens>()) lobby->ShowLobbyBackground();
}

// Shop route A: the lobby, its background, then the shop's in-app tab.
void ShopRouteA() {
    ZuUIManager& ui = ZuUIManager::Instance();
    ui.ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None);
    ShowLobbyBackground();
    ui.ChangeScene(ZuE_UI_SCENE::L_Shop, ZuE_UI_PART::L_Shop_IAP);
}

bool IsWebAddress(const std::string& url) {
    auto startsWith = [&](std::string_view scheme) {
        // The comparison refuses a bare scheme, so at least one character must follow it. It also
        // keeps the index below within the text.
        if (url.size() <= scheme.size()) return false;
        for (std::size_t i = 0; i < scheme.size(); ++i) {
            char c = url[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != scheme[i]) return false;
        }
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

void OpenDmmPay() {
    dw::IUrlTable* links = ZuGameManager::Instance().p_URL();
    // A missing table yields an empty address, which the next check refuses, so one branch covers
    // both cases.
    const std::string url = links ? links->GetUrl("dmmPay") : std::string();
    // The address is table data, and OpenURL would receive any scheme found there. This check
    // limits it to web pages.
    if (!IsWebAddress(url)) {
        ZuLogger::LogWarning("[ApiErrorHandler] dmmPay is no web address; not opened");
        return;
    }
    pf::Application::OpenURL(url);
}

// Code 9161, after the box: the default potential skill becomes the active
// one, once the potential list has been requested again.
void ResetExpiredPotential() {
    // Captures nothing, so it can be copied into the callback of the list request and run after
    // this function has returned.
    auto change = [] {
        // Read when the list reply arrives, not when the box is answered, because the player may
        // have changed screens in between. In the waiting room the lobby role makes the change and
        // no request is sent from here.
        if (ZuUIManager::Instance().p_curUIScene() == ZuE_UI_SCENE::L_GameWaiting) {
            if (auto* lobby = dw::RoleOf<dw::NetLobbyScreens>())
                lobby->ChangeWaitingRoomPotential(ApiErrorHandler::DefaultPotentialSkillId);
            return;
        }
        UserApi::RequestChangePotentialSkill(ApiErrorHandler::DefaultPotentialSkillId,
                                             [](const UserApi::ChangePotentialSkillResult& result) {
                                                 // Stores the id from the reply instead of the
                                                 // requested default, so the session follows what the
                                                 // server activated.
                                                 if (auto* player = dw::RoleOf<dw::NetSessionData>())
                                                     player->SetSelectPotentialSkillId(result.activatedPotentialSkillId);
                                                 // Read again, because a second round trip to the
                                                 // server lies between this point and the test above.
                                                 const ZuE_UI_SCENE shown = ZuUIManager::Instance().p_curUIScene();
                                                 auto* lobby = dw::RoleOf<dw::NetLobbyScreens>();
                                                 if ((shown == ZuE_UI_SCENE::L_GameReady ||
                                                      shown == ZuE_UI_SCENE::L_Tournament) &&
                                                     lobby)
                                                     lobby->RefreshPotentialWidget(static_cast<int>(shown));
                                             });
    };
    // The list in the reply is not used here. The request only sets the order: the change starts
    // after the list has been answered.
    UserApi::RequestPotentialList([change](const UserApi::PotentialSkillListResult&) { change(); });
}

// The rows that are one box of a text key with at most a return to the start
// scene or a quit as follow-up.
enum class Form { Plain, Titled, Nothing };
enum class FollowUp { None, StartScene, Quit };
// One table-driven error code. The key and title are localisation keys, and the title is read only
// for Form::Titled. Both hidesLoading and result apply to each form, Form::Nothing included.
struct Row {
    std::int32_t code;
    Form form;
    const char* key;
    const char* title;
    BoxType type;
    bool hidesLoading;
    FollowUp followUp;
    // What HandleErrorType returns for this code. With false the box is still shown, but
    // OnServerError then goes on to the error action, as for 9209.
    bool result;
};

constexpr BoxType OK = BoxType::OK;
constexpr BoxType EOK = BoxType::ERROR_OK;
// FindRow takes the first match, so a second row with the same code would have no effect;
// otherwise the order means nothing. A code that has a case in HandleErrorType does not reach this
// table. For example, 9155 shows a titled box and then returns to the start scene, while 9070
// shows nothing and returns true, which ends the handling silently.
constexpr Row kRows[] = {
    {9061, Form::Titled, kSessionExpired, kNotice, EOK, false, FollowUp::StartScene, true},
    {9065, Form::Plain, "입장이 제한된 유저입니다.", nullptr, EOK, false, FollowUp::None, true},
    {9070, Form::Nothing, nullptr, nullptr, EOK, false, FollowUp::None, true},
    {9071, Form::Nothing, nullptr, nullptr, EOK, false, FollowUp::None, true},
    {9081, Form::Plain, "SB_EXPERIENCE_SKIN_11", nullptr, EOK, false, FollowUp::None, true},
    {9083, Form::Plain, "이미 보유중인 캐릭터입니다.", nullptr, OK, false, FollowUp::None, true},
    {9084, Form::Plain, "이미 보유중인 스킨입니다.", nullptr, OK, false, FollowUp::None, true},
    {9087, Form::Plain, "회복 단계부터\\n출전이 가능합니다.", nullptr, EOK, false, FollowUp::None, true},
    {9088, Form::Plain, "이미 라이브2D가 활성화된 스킨입니다.", nullptr, EOK, false, FollowUp::None, true},
    {9120, Form::Plain, "유효하지 않은 쿠폰 번호입니다.", nullptr, EOK, false, FollowUp::None, true},
    {9121, Form::Plain, "사용할 수 없는 쿠폰입니다.", nullptr, EOK, false, FollowUp::None, true},
    {9124, Form::Plain, "사용할 수 없는 쿠폰입니다.", nullptr, EOK, false, FollowUp::None, true},
    {9122, Form::Plain, "이미 사용한 쿠폰입니다.", nullptr, EOK, false, FollowUp::None, true},
    {9123, Form::Plain, "쿠폰 유효 기간이 만료되었습니다.", nullptr, EOK, false, FollowUp::None, true},
    {9125, Form::Plain, "사용할 수 없는 채널입니다.", nullptr, EOK, false, FollowUp::None, true},
    {9136, Form::Plain, "크레딧부족", nullptr, OK, false, FollowUp::None, true},
    {9137, Form::Plain, "마일리지부족", nullptr, OK, false, FollowUp::None, true},
    {9138, Form::Plain, "액세스코드부족", nullptr, OK, false, FollowUp::None, true},
    {9139, Form::Plain, "토너먼트 포인트가 부족합니다", nullptr, OK, false, FollowUp::None, true},
    {9141, Form::Plain, "VOTE_VOTING_LACK_POPUP", nullptr, OK, false, FollowUp::None, true},
    {9142, Form::Plain, "VOTE_VOTE_STAMP_LACK_POPUP", nullptr, OK, false, FollowUp::None, true},
    {9143, Form::Plain, "PVE_LACKING_POINT_POPUP_LABEL_01", nullptr, OK, true, FollowUp::None, true},
    {9153, Form::Titled, "팀전 잠재력으로 참가할 수 없습니다.", kNotice, EOK, false, FollowUp::None, true},
    {9155, Form::Titled, "판매 기간 종료", kNotice, EOK, false, FollowUp::StartScene, true},
    {9156, Form::Titled, "한번만 구매가능한 상품입니다.", kFailure, EOK, false, FollowUp::None, true},
    {9157, Form::Titled, "하루에 한번만 구매가능한 상품입니다.", kFailure, EOK, false, FollowUp::None, true},
    {9158, Form::Titled, "최대 70일을 초과하여 구매할 수 없습니다.", kFailure, EOK, false, FollowUp::None, true},
    {9160, Form::Plain, "TITLE_ITEM_01", nullptr, OK, true, FollowUp::None, true},
    {9199, Form::Titled, "ARTBOOK_RESERVATION_POPUP_DESC_01", "ARTBOOK_RESERVATION_POPUP_TITLE_01", OK, true,
     FollowUp::None, true},
    {9200, Form::Plain, "해당 아이템이 존재하지 않습니다.", nullptr, EOK, false, FollowUp::None, true},
    {9201, Form::Plain, "사용할 수 없는 아이템입니다.", nullptr, EOK, false, FollowUp::None, true},
    {9202, Form::Plain, "아이템 수량이 부족합니다.", nullptr, EOK, false, FollowUp::None, true},
    {9203, Form::Plain, "이미 소유하고 있는 아이템입니다.", nullptr, EOK, false, FollowUp::None, true},
    {9204, Form::Plain, "라이브2D 활성화 가능 스킨이 아닙니다.", nullptr, EOK, false, FollowUp::None, true},
    {9205, Form::Plain, "구입할 수 없는 아이템입니다.", nullptr, EOK, false, FollowUp::None, true},
    {9206, Form::Plain, "VOTE_ERROR_NOT_ALLOWED_USE_TIME", nullptr, EOK, false, FollowUp::None, true},
    {9209, Form::Plain, "VOTE_ERROR_NOT_EXACT_PHASE", nullptr, EOK, false, FollowUp::None, false},
    {9220, Form::Plain, "소유하지 않은 아이템입니다.", nullptr, EOK, false, FollowUp::None, true},
    {9250, Form::Titled, "코드가 맞지 않습니다. 잘못 입력했거나 유효기간이 지났는지 확인해주세요.", kFailure, EOK,
     false, FollowUp::None, true},
    {9251, Form::Titled, "코드가 맞지 않습니다. 잘못 입력했거나 유효기간이 지났는지 확인해주세요.", kFailure, EOK,
     false, FollowUp::None, true},
    {9252, Form::Titled, "TRANSFER_PROHIBITION", kFailure, EOK, false, FollowUp::None, true},
    {9261, Form::Plain, "등록되지 않은 유저입니다.", nullptr, EOK, false, FollowUp::None, true},
    {9280, Form::Plain, "점검 준비중입니다.", nullptr, EOK, false, FollowUp::None, true},
    {9281, Form::Plain, "점검 중입니다.", nullptr, EOK, false, FollowUp::None, true},
    {9400, Form::Plain, "구매 불가", nullptr, OK, true, FollowUp::None, true},
    {9401, Form::Plain, "아이템 수량이 부족합니다.", nullptr, OK, true, FollowUp::None, true},
    {9402, Form::Plain, "예외 오류", nullptr, OK, true, FollowUp::None, true},
    {9404, Form::Plain, "PVE_EXPEDITION_GAME_DATA_EXCEPTION_01", nullptr, OK, true, FollowUp::None, true},
    {9500, Form::Plain, "없는 PRODUCT ID 입니다", nullptr, OK, false, FollowUp::None, true},
    {9501, Form::Plain, "없는 PRODUCT 입니다", nullptr, OK, false, FollowUp::None, true},
    {9502, Form::Plain, "해당 유저의 상품이 아닙니다", nullptr, OK, false, FollowUp::None, true},
    {9503, Form::Plain, "더 이상 새로고침할 수 없습니다", nullptr, OK, false, FollowUp::None, true},
    {9504, Form::Plain, "이미 구매했습니다", nullptr, OK, false, FollowUp::None, true},
    {9600, Form::Plain, "DNA가 존재하지 않습니다", nullptr, OK, false, FollowUp::None, true},
    {9601, Form::Plain, "DNA 수량이 부족합니다", nullptr, OK, false, FollowUp::None, true},
    {10001, Form::Plain, "서버에 접속할 수 없습니다", nullptr, EOK, false, FollowUp::None, true},
    {10003, Form::Plain, "방이 차서 들어갈 수 없습니다.", nullptr, EOK, false, FollowUp::None, true},
    {10008, Form::Plain, "랭크대전에 사용할 수 없는 캐릭터입니디다.", nullptr, EOK, false, FollowUp::None, true},
    {10009, Form::Plain, "VOZU_CustomGameLobby_CGCreate_Private_Password_Guide", nullptr, EOK, false,
     FollowUp::None, true},
    {10100, Form::Plain, "미니리그에 참여중이 아닙니다.", nullptr, EOK, false, FollowUp::None, true},
    {10101, Form::Plain, "아직 미니리그 기간이 진행중입니다.", nullptr, EOK, false, FollowUp::None, true},
    {10102, Form::Plain, "지난 리그의 보상을 아직 수령하지 않았습니다.", nullptr, EOK, false, FollowUp::None, true},
    {10350, Form::Plain, "TOURNAMENT_SP_07", nullptr, OK, true, FollowUp::None, true},
    {10351, Form::Plain, "TOURNAMENT_SP_03", nullptr, OK, true, FollowUp::None, true},
    {10352, Form::Plain, "TOURNAMENT_SP_06", nullptr, OK, true, FollowUp::None, true},
    {10353, Form::Plain, "TOURNAMENT_SP_04", nullptr, OK, true, FollowUp::None, true},
    {10354, Form::Nothing, nullptr, nullptr, EOK, false, FollowUp::None, true},
    {10355, Form::Plain, "TOURNAMENT_SP_05", nullptr, OK, true, FollowUp::None, true},
    {10356, Form::Plain, "TOURNAMENT_SP_15", nullptr, OK, true, FollowUp::None, true},
    {10357, Form::Plain, "TOURNAMENT_SP_14", nullptr, OK, true, FollowUp::None, true},
    {30001, Form::Plain, "이미 계정 이전이 예약된 유저입니다.", nullptr, EOK, false, FollowUp::None, true},
    {60001, Form::Nothing, nullptr, nullptr, EOK, false, FollowUp::None, true},
    {60002, Form::Nothing, nullptr, nullptr, EOK, false, FollowUp::None, true},
};

// Null means the code is not in the table. A found pointer refers to static data and stays valid.
const Row* FindRow(std::int32_t code) {
    for (const Row& row : kRows)
        if (row.code == code) return &row;
    return nullptr;
}

std::function<void()> FollowUpOf(FollowUp followUp) {
    switch (followUp) {
    case FollowUp::StartScene: return ToStartScene;
    case FollowUp::Quit: return Quit;
    case FollowUp::None: break;
    }
    // FollowUp::None gives an empty function, which Then accepts and skips.
    return {};
}

} // namespace

void ApiErrorHandler::Note(Box box) {
    lastBox = std::move(box);
    // lastBox keeps only the newest box, so two equal boxes in a row can be told apart only by
    // this count.
    ++boxCount;
}

// --- the box forms: each notes the box, then hands it to the global message
// box (skipped while there is none) ---

namespace {

ApiErrorHandler::Box MakeBox(BoxKind kind, std::int32_t code, BoxType type) {
    ApiErrorHandler::Box box;
    box.kind = kind;
    box.code = code;
    box.type = type;
    return box;
}

// The note's onConfirm: the handler given the confirming answer of the box's
// type (unless the box set its own).
void NoteConfirm(ApiErrorHandler::Box& box, const Callback_MESSAGE_BOX& handler) {
    // A box without a handler leaves onConfirm empty, which records that confirming it leads
    // nowhere. The retry box sets its own step beforehand and keeps it.
    if (box.onConfirm || !handler) return;
    const bool isError = box.type == BoxType::ERROR_OK || box.type == BoxType::ERROR_OK_CANCEL ||
                         box.type == BoxType::ERROR_YES_NO;
    // IsConfirm accepts both values; the distinction gives a handler the answer that matches the
    // box's type.
    const Confirm answer = isError ? Confirm::ERROR_OK : Confirm::OK;
    // Copies the handler, so the caller can still move its own into the message box.
    box.onConfirm = [handler, answer] { handler(answer); };
}

// Message and title looked up as keys; no title key: the plain box.
void ShowKey(ApiErrorHandler::Box box, const char* key, const char* titleKey, Callback_MESSAGE_BOX handler,
             void (*note)(ApiErrorHandler::Box)) {
    // Records the key itself, whereas ShowText and ShowCustom record the text that appears on
    // screen.
    box.message = key;
    if (titleKey) box.title = titleKey;
    NoteConfirm(box, handler);
    // Read before the box is moved into the note, because the type is needed again below.
    const BoxType type = box.type;
    note(std::move(box));
    dw::IMessageBox* target = MessageBox();
    // The handler is dropped here, so without a message box the follow-up does not run by itself;
    // it remains reachable through the noted onConfirm.
    if (!target) return;
    if (titleKey) target->ShowMessageFromGameText(key, titleKey, type, std::move(handler));
    else target->ShowMessageFromGameText(key, type, std::move(handler));
}

// Texts shown as given.
void ShowText(ApiErrorHandler::Box box, const std::string& message, const std::string& title,
              Callback_MESSAGE_BOX handler, void (*note)(ApiErrorHandler::Box)) {
    box.message = message;
    box.title = title;
    NoteConfirm(box, handler);
    const BoxType type = box.type;
    note(std::move(box));
    if (dw::IMessageBox* target = MessageBox()) target->ShowMessage(message, title, type, std::move(handler));
}

// Texts and button labels shown as given.
void ShowCustom(ApiErrorHandler::Box box, const std::string& message, const std::string& title,
                const std::string& okText, const std::string& cancelText, Callback_MESSAGE_BOX handler,
                void (*note)(ApiErrorHandler::Box)) {
    box.message = message;
    box.title = title;
    box.okText = okText;
    box.cancelText = cancelText;
    NoteConfirm(box, handler);
    const BoxType type = box.type;
    note(std::move(box));
    if (dw::IMessageBox* target = MessageBox())
        target->ShowCustomMessage(message, title, okText, cancelText, type, std::move(handler));
}

// The two-button box of the missing currencies: keys looked up, "구매하기" and "취소".
void ShowBuyBox(ApiErrorHandler::Box box, const char* key, std::function<void()> onBuy,
                void (*note)(ApiErrorHandler::Box)) {
    // Looks the keys up here because ShowCustom shows its texts as given. Cancelling runs no step,
    // since OnConfirm reacts only to the confirm button.
    ShowCustom(std::move(box), LocalizationDB::Dynamic(key), LocalizationDB::Dynamic(kNotice),
               LocalizationDB::Dynamic(kBuy), LocalizationDB::Dynamic(kCancel), OnConfirm(std::move(onBuy)), note);
}

} // namespace

// --- entries ---

bool ApiErrorHandler::OnServerError(std::int32_t errorType, ErrorAction errorAction, const std::string& message) {
    // The code goes before the action, so a code with its own box suppresses the general box of
    // the action. For example, 9061 sent with LOGIN shows the session box once, from the table.
    if (HandleErrorType(errorType, message, errorAction)) return true;
    // Starts out as the LOGIN box; the other cases that show it overwrite the kind first.
    // BATTLE_RESUME leaves it unused, because RejoinBattle notes a box of its own.
    Box box = MakeBox(BoxKind::SessionExpired, errorType, BoxType::ERROR_OK);
    box.action = errorAction;
    switch (errorAction) {
    case ErrorAction::LOGIN:
        ShowKey(std::move(box), kSessionExpired, kNotice, Then(ToStartScene), &Note);
        return true;
    case ErrorAction::FORCEUPDATE:
        box.kind = BoxKind::ForceUpdate;
        ShowKey(std::move(box), "새로운 버전으로 업데이트가 필요합니다.", kNotice, Then(OpenStore), &Note);
        return true;
    case ErrorAction::BATTLE_RESUME:
        // Only starts the rejoin. In the lobby the result comes from a later reply, so true here
        // does not mean that a battle was found.
        RejoinBattle();
        return true;
    case ErrorAction::SERVER_ERROR:
        box.kind = BoxKind::ServerError;
        // Shows a fixed text, with the code's enumeration name as the title; the server's message
        // is not displayed.
        ShowText(std::move(box), "ServerError", ErrorTypeName(errorType), {}, &Note);
        return true;
    case ErrorAction::CHECK:
        box.kind = BoxKind::ServerCheck;
        // The language is read when the box is answered: Korean quits, every other language calls
        // GotoCummunityAndStartScene.
        ShowText(std::move(box), message, LocalizationDB::Dynamic(kNotice), Then([] {
                     if (LocalizationDB::language == SupportLanguage::Korean) Quit();
                     else ZuGameManager::Instance().GotoCummunityAndStartScene();
                 }),
                 &Note);
        return true;
    case ErrorAction::UPDATE_REQUIRED:
        box.kind = BoxKind::UpdateRequired;
        // The same follow-up as FORCEUPDATE, but with the server's own message instead of a
        // localisation key.
        ShowText(std::move(box), message, LocalizationDB::Dynamic(kNotice), Then(OpenStore), &Note);
        return true;
    default:
        // An action without a case, NONE for instance, adds no box and reports the error as not
        // handled.
        return false;
    }
}

bool ApiErrorHandler::HandleErrorType(std::int32_t errorType, const std::string& message) {
    return HandleErrorType(errorType, message, ErrorAction::NONE);
}

bool ApiErrorHandler::HandleErrorType(std::int32_t errorType, const std::string& message, ErrorAction noted) {
    // Stamps the code and the action on each box made in this function. Both are captured by
    // value.
    auto make = [errorType, noted](BoxType type) {
        Box box = MakeBox(BoxKind::Code, errorType, type);
        box.action = noted;
        return box;
    };
    auto* player = dw::RoleOf<dw::NetSessionData>();
    // Without session data nobody counts as an administrator, so the ban boxes are shown.
    auto isAdmin = [player] { return player && player->IsAdmin(); };
    ZuUIManager& ui = ZuUIManager::Instance();

    switch (errorType) {
    case 9000: // UNKNOWN_ERROR
        ShowText(make(BoxType::ERROR_OK), message, LocalizationDB::Dynamic(kNotice), Then(ToStartScene), &Note);
        return true;
    case 9020: // AUTH_ALREADY_EXIST
        // The placeholder {0} occurs twice, and the single argument fills both places.
        ShowText(make(BoxType::ERROR_OK),
                 LocalizationDB::StringFormat("이미 다른 {0} ID와 연동되어 있으므로 가져올 수 없어요.\\n\\n계정은 단 "
                                              "하나의 {0} ID와 연결할 수 있어요.",
                                              "QQ or SMS"),
                 "", {}, &Note);
        return true;
    case 9062: // USER_IDENTIFY_FAILED
        // The logout happens at once, while quitting waits for the box to be answered.
        if (auto* start = dw::RoleOf<dw::NetStartScene>()) start->MobtechLogout();
        ShowKey(make(BoxType::ERROR_OK), "유저 정보가 없습니다.", nullptr, Then(Quit), &Note);
        return true;
    case 9063: // NO_USER_EXISTS
        // Drops the stored user number before the box appears, so the start scene reached
        // afterwards does not find the number the server did not recognise.
        ZuUserConfig::Instance().RemoveEncryptedUserNum();
        ShowKey(make(BoxType::ERROR_OK), "유저 정보가 일치하지 않습니다.\\n다시 계정을 선택해주세요.", kNotice,
                Then(ToStartScene), &Note);
        return true;
    case 9066: // MOBTECH_SMS_WRONG_NUMBER
        ShowKey(make(BoxType::OK), "CNYV_SMS_Confirm_Auth", nullptr, {}, &Note);
        // Runs right after the box is handed over, without waiting for an answer, as the box has
        // no handler.
        if (auto* start = dw::RoleOf<dw::NetStartScene>()) start->ShowPendingSmsInput();
        return true;
    case 9131: // RACK_OF_GEM
        HideLoading();
        // In the L_SDRoom scene the purchase is offered by that screen's own popup, which does not
        // pass through Note, so lastBox and boxCount stay unchanged. Both ways lead to ShopRouteA.
        if (ui.p_curUIScene() != ZuE_UI_SCENE::L_SDRoom) {
            ShowBuyBox(make(BoxType::OK_CANCEL), "보석부족", ShopRouteA, &Note);
        } else if (auto* shop = dw::RoleOf<dw::NetShopState>()) {
            shop->ShowSDRoomPurchasePopup(LocalizationDB::Dynamic("보석부족"), LocalizationDB::Dynamic(kNotice),
                                          ShopRouteA, [] {}, LocalizationDB::Dynamic(kBuy));
        }
        return true;
    case 9132: // RACK_OF_GOLD
        HideLoading();
        // Unlike 9131, this shows the same box in every scene.
        ShowBuyBox(make(BoxType::OK_CANCEL), "금화부족", ShopRouteA, &Note);
        return true;
    case 9133: // RACK_OF_VORNPOINT
        // Goes directly to the shop's in-app tab, without the lobby step of ShopRouteA.
        ShowBuyBox(make(BoxType::OK_CANCEL), "포인트부족_상점이동", [] {
            ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Shop, ZuE_UI_PART::L_Shop_IAP);
        }, &Note);
        return true;
    case 9135: // RACK_OF_EXPERIMENT_MEMORY
        HideLoading();
        ShowBuyBox(make(BoxType::OK_CANCEL), "SB_IP_21", [] {
            // The scene and the role are fetched inside the handler because it runs when the
            // player answers, possibly long after the error.
            ZuUIManager& now = ZuUIManager::Instance();
            auto* shop = dw::RoleOf<dw::NetShopState>();
            // The popup is closed before the scene changes, while the scene it belongs to is still
            // the current one.
            if (now.p_curUIScene() == ZuE_UI_SCENE::L_ZovuzaPass_Detail && shop) shop->CloseZovuzaPassPurchasePopup();
            // The same path as ShopRouteA, except that it ends on the item tab.
            now.ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None);
            ShowLobbyBackground();
            now.ChangeScene(ZuE_UI_SCENE::L_Shop, ZuE_UI_PART::L_Shop_Item);
        }, &Note);
        return true;
    case 9140: // RACK_OF_TOURNAMENT_TICKET
        // Both buttons have label keys of their own and the title is empty, so ShowBuyBox with its
        // fixed labels does not fit here.
        ShowCustom(make(BoxType::ERROR_OK_CANCEL), LocalizationDB::Dynamic("TOURNAMENT_SP_08"), "",
                   LocalizationDB::Dynamic("TOURNAMENT_SP_08_1"), LocalizationDB::Dynamic("TOURNAMENT_SP_08_2"),
                   OnConfirm([] {
                       ShowLobbyBackground();
                       ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Shop, ZuE_UI_PART::L_Shop_Item);
                   }),
                   &Note);
        return true;
    case 9151: // INVALID_PROMOTION
        ShowKey(make(BoxType::ERROR_OK), "저런, 할인 판매 기간이 종료되었습니다.", kFailure, Then([] {
                    // Runs on any answer, so the promotions are refreshed only after the player
                    // has responded to the notice.
                    if (auto* shop = dw::RoleOf<dw::NetShopState>()) shop->UpdatePromotions();
                }),
                &Note);
        return true;
    case 9154: // NOT_PURCHASABLE_POTENTIAL_SKILL
        ShowText(make(BoxType::ERROR_OK), message, "", {}, &Note);
        return true;
    case 9161: // EXPIRED_POTENTIAL_SKILL
        HideLoading();
        ShowKey(make(BoxType::OK), "LOBBY_START_READY_SP_POTENTIAL_EXPIRED", nullptr, Then(ResetExpiredPotential),
                &Note);
        return true;
    case 9260: // IS_BAN_MODE
        // An administrator gets no box, and the false return lets OnServerError go on to the error
        // action.
        if (isAdmin()) return false;
        ShowKey(make(BoxType::ERROR_OK), "사용할 수 없는 모드입니다.", nullptr, {}, &Note);
        return true;
    case 9262: // BAN_CHARACTER_SELECTED
        if (isAdmin()) return false;
        ShowKey(make(BoxType::ERROR_OK), "사용할수 없는 캐릭터입니다.", nullptr, {}, &Note);
        // Happens without waiting for the answer. The early return above means that an
        // administrator's invitation is not cleared.
        if (player) player->ClearInvitation();
        return true;
    case 9998: // APACHE_ERROR
        // The language selects the box itself: Korean gets a single button that quits, the others
        // a choice of two.
        if (LocalizationDB::language == SupportLanguage::Korean) {
            ShowText(make(BoxType::ERROR_OK), message, "", Then(Quit), &Note);
        } else {
            ShowCustom(make(BoxType::ERROR_OK_CANCEL), message, "", LocalizationDB::Dynamic("네이버카페"),
                       LocalizationDB::Dynamic("확인"), [](Confirm answer) {
                           // Both answers have a step here, so OnConfirm, which ignores a cancel,
                           // cannot be used.
                           if (IsConfirm(answer)) ZuGameManager::Instance().GotoCummunityAndStartScene();
                           else Quit();
                       },
                       &Note);
        }
        return true;
    case 10002: // INVALID_BATTLE_ROOM_KEY
        // Cleared before the box is shown, so that later code does not find the room key the
        // server has just refused.
        ZuNetworkManager::Instance().secretRoomKey.clear();
        ShowKey(make(BoxType::ERROR_OK), "방을 찾을 수 없습니다.", nullptr, {}, &Note);
        return true;
    case 50050: // DMM_NOT_ENOUGH_POINT
        ShowCustom(make(BoxType::ERROR_OK_CANCEL), LocalizationDB::Dynamic("DMM 포인트가 부족합니다."),
                   LocalizationDB::Dynamic(kNotice), LocalizationDB::Dynamic("충전"), LocalizationDB::Dynamic(kCancel),
                   OnConfirm(OpenDmmPay), &Note);
        return true;
    case 50099: // DMM_SESSION_EXPIRE: the platform's own quit, at once
        ShowKey(make(BoxType::ERROR_OK), "DMM 세션 만료", kNotice, Then([] { pf::Application::Quit(); }), &Note);
        return true;
    default:
        break;
    }

    const Row* row = FindRow(errorType);
    // An unknown code shows nothing and returns false, which leaves the decision to the error
    // action.
    if (!row) return false;
    // Stands before the form test, so a row can hide the overlay whether or not it shows a box.
    if (row->hidesLoading) HideLoading();
    // SESSION_EXPIRED shows the box of the LOGIN action, and is noted as such.
    ApiErrorHandler::Box box = make(row->type);
    if (row->code == 9061) box.kind = BoxKind::SessionExpired;
    // Form::Nothing skips the note along with the box, so lastBox still describes the previous
    // error.
    if (row->form != Form::Nothing)
        ShowKey(std::move(box), row->key, row->form == Form::Titled ? row->title : nullptr,
                Then(FollowUpOf(row->followUp)), &Note);
    return row->result;
}

bool ApiErrorHandler::OnHttpError(HttpResultStates state, const std::string& msg, std::function<void()> reTryRequet) {
    const auto* player = dw::RoleOf<dw::NetSessionData>();
    // The retry box needs a request to send again, the IsReTry switch, and a session that permits
    // the popup. If one is missing, the one-button form takes over and the re-send function is
    // discarded.
    if (!reTryRequet || !IsReTry || !player || !player->IsRetryRequestPopup()) return OnHttpError(state, msg);
    const auto number = static_cast<int>(state);
    // Depends on the order of the enumeration: the failure states must lie between Redirected and
    // Exception. A state outside that range gets no box and returns false.
    if (number < static_cast<int>(HttpResultStates::Redirected) || number > static_cast<int>(HttpResultStates::Exception))
        return false;

    // Serves the three named states below; the default branch replaces it together with the title.
    std::string message = LocalizationDB::Dynamic(kRequestFailed);
    std::string title;
    switch (state) {
    case HttpResultStates::ServerError: title = LocalizationDB::Dynamic("서버 에러"); break;
    case HttpResultStates::TimedOut: title = LocalizationDB::Dynamic("요청 시간 초과"); break;
    case HttpResultStates::Exception: title = LocalizationDB::Dynamic("네트워크 오류"); break;
    default:
        message = LocalizationDB::Dynamic(kCommunicationError);
        // The state's name goes into the title untranslated, for example
        // "[Aborted]OnUnhandledException" if ToString gives the enumerator's name.
        title = "[" + Tolvane::Http::ToString(state) + "]OnUnhandledException";
        break;
    }
    // The re-send runs once, however often the box answers.
    auto pending = std::make_shared<std::function<void()>>(std::move(reTryRequet));
    std::function<void()> resend = [pending] {
        if (!*pending) return;
        // Taken out and cleared before the call, so a resend triggered while the request starts
        // finds nothing to run. The explicit null is needed because the state of a moved-from
        // std::function is unspecified.
        std::function<void()> run = std::move(*pending);
        *pending = nullptr;
        run();
    };
    Box box = MakeBox(BoxKind::HttpError, 0, BoxType::ERROR_OK_CANCEL);
    box.state = state;
    box.offersRetry = true;
    // Set before ShowCustom so that NoteConfirm leaves it alone; the note then holds the re-send
    // directly and not the two-way handler.
    box.onConfirm = resend;
    ShowCustom(std::move(box), message, title, LocalizationDB::Dynamic("재시도"), LocalizationDB::Dynamic(kCancel),
               [resend](Confirm answer) {
                   // Declining is not neutral here: it returns to the start scene, so the handler
                   // needs both branches.
                   if (IsConfirm(answer)) resend();
                   else ToStartScene();
               },
               &Note);
    return true;
}

bool ApiErrorHandler::OnHttpError(HttpResultStates state, const std::string& /*msg*/) {
    Box box = MakeBox(BoxKind::HttpError, 0, BoxType::ERROR_OK);
    box.state = state;
    // Each box below leads to the start scene on any answer, since this form has no request to
    // send again.
    switch (state) {
    case HttpResultStates::ServerError:
        ShowKey(std::move(box), kRequestFailed, "서버 에러", Then(ToStartScene), &Note);
        return true;
    case HttpResultStates::TimedOut:
        ShowKey(std::move(box), kRequestFailed, "요청 시간 초과", Then(ToStartScene), &Note);
        return true;
    case HttpResultStates::Exception:
        ShowKey(std::move(box), kRequestFailed, "네트워크 오류", Then(ToStartScene), &Note);
        return true;
    case HttpResultStates::Redirected:
    case HttpResultStates::ClientError:
    case HttpResultStates::Aborted:
        // ShowText does not look keys up, so the message is translated here. The title is
        // assembled from the state's name and has no key.
        ShowText(std::move(box), LocalizationDB::Dynamic(kCommunicationError),
                 "[" + Tolvane::Http::ToString(state) + "]OnUnhandledException", Then(ToStartScene), &Note);
        return true;
    default:
        // A state without a case shows no box and is reported as not handled.
        return false;
    }
}

void ApiErrorHandler::RejoinBattle() {
    ZuLogger::DebugHighlight("-------------[ApiErrorHandler.RejoinBattle]-----------------");
    ZuGameManager& game = ZuGameManager::Instance();
    // The start scene resumes the battle by itself, so no request is sent from here. In the lobby
    // the server is asked first, and in any other scene the call has no effect.
    if (game.IsLoadedScene(ZuE_GAMESCENE_TYPE::StartScene)) {
        if (auto* start = dw::RoleOf<dw::NetStartScene>()) start->StartRunningGame();
        return;
    }
    if (!game.IsLoadedScene(ZuE_GAMESCENE_TYPE::LobbyScene)) return;

    using Result = BattleApi::BattleRunningResult;
    RequestDelegate::RequestPtr running;
    try {
        running = BattleApi::BattleRunning();
    } catch (const std::exception& error) {
        // No usable REST root (before the server is chosen): nothing to ask.
        ZuLogger::LogException(error);
        return;
    }
    // Passes false to turn the runner's error handling off, since the callback shows its own box
    // for a failure.
    RequestDelegate::request<Result>(
        std::move(running), false, [](std::optional<RequestDelegateError> error, std::optional<Result> result) {
            Box box = MakeBox(BoxKind::Rejoin, 0, BoxType::ERROR_OK);
            if (error) {
                // The code is known only for a failure; a note about a successful query keeps 0.
                box.code = static_cast<std::int32_t>(error->errorType);
                // The code is compared only when the error came from the server. Anything else
                // shows the error's own message under the failure title.
                if (error->type == RequestDelegateError::Type::server &&
                    error->errorType == ErrorType::NO_RUNNING_BATTLE_EXISTS)
                    ShowKey(std::move(box), "게임이 이미 종료되었습니다.", kFailure, Then(ToStartScene), &Note);
                else
                    ShowText(std::move(box), error->message, LocalizationDB::Dynamic(kFailure), Then(ToStartScene),
                             &Note);
                return;
            }
            // An empty reply is treated as a default-constructed result, so the box is still
            // shown. The handler captures a copy, because the reply is gone by the time the player
            // answers.
            const Result running = result.value_or(Result{});
            ShowKey(std::move(box), "진행중인 게임으로 재접속합니다.", kNotice, Then([running] {
                        // Looked up when the box is answered, so the handler uses the role present
                        // at that moment and not one from the time of the reply.
                        auto* battle = dw::RoleOf<dw::NetBattleSocket>();
                        ZuNetworkManager& network = ZuNetworkManager::Instance();
                        // A battle already under way is rejoined with its host and the chat
                        // restriction. A matched room that has not started needs the user number,
                        // room key and seat key instead.
                        if (running.isStarted) {
                            pf::Component* socket = network.CreateSocket<pf::Component>("Ingame_Socket_Rejoin");
                            // The socket or the role may be null; the rejoin then ends here
                            // without another box.
                            if (socket && battle)
                                battle->StartRejoinRoom(*socket, running.battleHost, false, running.isChatRestricted);
                            return;
                        }
                        const auto* player = dw::RoleOf<dw::NetSessionData>();
                        // Missing session data and a missing sign-in both give nullopt, so one
                        // test covers them.
                        const std::optional<std::int64_t> userNum = player ? player->SignedInUserNum() : std::nullopt;
                        // Checked before CreateSocket, so that no socket is created for a join
                        // that cannot be made.
                        if (!userNum) {
                            ZuLogger::LogError("[ApiErrorHandler.RejoinBattle] no signed-in user to join the room");
                            return;
                        }
                        pf::Component* socket = network.CreateSocket<pf::Component>("Ingame_Socket_RejoinMatched");
                        if (socket && battle)
                            battle->JoinMatchedRoom(*socket, false, *userNum, running.roomKey, running.battleHost,
                                                    running.battleSeatKey);
                    }),
                    &Note);
        });
}

bool ApiErrorHandler::IsResendSafe(std::string_view method) {
    auto is = [method](std::string_view name) {
        // Equal length is required first, which keeps method[i] within range and rules out a mere
        // prefix such as "GE".
        if (method.size() != name.size()) return false;
        for (std::size_t i = 0; i < name.size(); ++i) {
            char c = method[i];
            // Folds ASCII letters only, so "get" matches "GET". The names passed in must be upper
            // case.
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            if (c != name[i]) return false;
        }
        return true;
    };
    // These are methods HTTP defines as idempotent: repeating one is meant to leave the server in
    // the same state as sending it once. POST, PATCH and unknown names give false, because a
    // repeat could, for example, place a second order.
    return is("GET") || is("HEAD") || is("PUT") || is("DELETE") || is("OPTIONS");
}

std::string ApiErrorHandler::ErrorTypeName(std::int32_t code) {
    const ErrorType type = static_cast<ErrorType>(code);
    return PfEnumTable(type).ToString(type);
}

void ApiErrorHandler::ResetForTests() {
    // Restored along with the notes because it is shared static state: a test that switched
    // retries off would otherwise take the retry box away from the next one.
    IsReTry = true;
    lastBox.reset();
    boxCount = 0;
}
