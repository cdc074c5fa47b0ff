/*
 * Takes a nickname from input to the server. The path runs from the input popup through a local
 * check, the duplicate check and a confirmation to the creation request, and ends by raising
 * nicknameFinish, which the waiting scenario step polls. Failures meet in Failed, which retries
 * after a delay or shows an error that leads back to the input. The popup and the requests may
 * answer after the dialog is gone, so their callbacks hold a pf::Ref and do nothing once it is
 * empty.
 */
#include "tutorial/scenario/intro/CreateNicknameUI.h"

#include <utility>

#include "core/app/EngineReset.h"
#include "core/log/EventLogger.h"
#include "core/log/ZuLogger.h"
#include "core/text/Korean.h"
#include "core/text/LocalizationDB.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/player/ZuPluginLogManager.h"
#include "net/api/RequestDelegate.h"
#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "ui/popup/NicknameCheck.h"
#include "ui/popup/PopUpControl.h"

namespace Scenario {

namespace {

// The string holds a backslash and an n as two characters, not a line break, and is handed to
// LocalizationDB::Dynamic in that form.
constexpr const char* kFailedMessage = "서버 요청이 실패했습니다.\\n네트워크 상태를 점검해주세요.";

// One set of requests serves all dialogs. An engine reset puts the game's own back, which also
// undoes SetRequests.
CreateNicknameUI::Requests& CurrentRequests() {
    static CreateNicknameUI::Requests requests = CreateNicknameUI::GameRequests();
    static const bool resets = (dw::OnEngineReset([] { requests = CreateNicknameUI::GameRequests(); }), true);
    (void)resets;
    return requests;
}

// T is the reply type the request is parsed to. With a null request the reply runs before Send
// returns, so callers must have their state ready before they call.
template <class T>
void Send(const std::shared_ptr<Tolvane::Http::HttpRequest>& request,
          std::function<void(std::optional<RequestDelegateError>, std::optional<T>)> reply) {
    if (!request) {
        // No signed-in user: nothing was sent, which the dialog treats as a
        // failed exchange.
        reply(RequestDelegateError(RequestDelegateError::Type::exception, "the request could not be built"),
              std::nullopt);
        return;
    }
    RequestDelegate::request<T>(request, false, std::move(reply));
}

std::string KindName(const RequestDelegateError& error) { return PfEnumTable(error.type).ToString(error.type); }

// Both parts must match: the same code in an error that is not the server's is treated as an
// ordinary failure and retried.
bool IsRefusal(const RequestDelegateError& error) {
    return error.type == RequestDelegateError::Type::server &&
           static_cast<std::int32_t>(error.errorType) == CreateNicknameUI::UNAVAILABLE_NICKNAME;
}

} // namespace

CreateNicknameUI::Requests CreateNicknameUI::GameRequests() {
    Requests requests;
    requests.check = [](const std::string& wish, CheckReply reply) {
        Send<UserApi::ExistNickNameResult>(UserApi::checkExistNickName(wish), std::move(reply));
    };
    requests.create = [](const std::string& wish, CreateReply reply) {
        Send<UserApi::NicknameModifyResult>(UserApi::createNickname(wish), std::move(reply));
    };
    return requests;
}

void CreateNicknameUI::SetRequests(Requests requests) { CurrentRequests() = std::move(requests); }

void CreateNicknameUI::Awake() {
    if (pf::Camera* camera = pf::Camera::Main())
        if (pf::Transform* found = camera->transform()->Find("PopUp"))
            popupControl = pf::Ref<PopUpControl>(found->gameObject()->GetComponent<PopUpControl>());
    if (pf::Transform* found = transform()->Find("Icon_Loading_Rotate"))
        loaddingSpr = pf::Ref<pf::ui::Sprite>(found->gameObject()->GetComponent<pf::ui::Sprite>());
    if (PopUpControl* popup = popupControl.Get()) {
        // Done before SetInstance, so the popup is set up by the time others can reach it as the
        // instance.
        popup->InitConnectObject();
        PopUpControl::SetInstance(popup);
    } else {
        ZuLogger::LogError("[CreateNicknameUI] no popup \"PopUp\" under the main camera");
    }
    SetBusy(false);
}

// For steps that cannot go on without the popup, hence the log. Steps that merely tidy up read
// popupControl directly and skip a missing popup silently.
PopUpControl* CreateNicknameUI::Popup() {
    PopUpControl* popup = popupControl.Get();
    if (!popup) ZuLogger::LogError("[CreateNicknameUI] no popup to ask in");
    return popup;
}

void CreateNicknameUI::SetBusy(bool busy) {
    if (pf::ui::Sprite* sprite = loaddingSpr.Get()) sprite->SetAlpha(busy ? 1.f : 0.f);
}

// --- the input ---

void CreateNicknameUI::OnClickShowNickNamePopUp() {
    if (PopUpControl* popup = popupControl.Get()) popup->ClearInput();
    StartRoutine(InputStep(), "InputStep");
    // The ways back to the input lead through here, so lowering the flag here is what lets the
    // player confirm again after an error or a refusal.
    isClickedRequestNickName = false;
}

pf::Routine CreateNicknameUI::InputStep() {
    // This is also reached from the popup's own buttons; the wait lets their callback return
    // before the same popup is opened again.
    co_await pf::WaitForSeconds(0.1f);
    PopUpControl* popup = Popup();
    if (!popup) co_return;
    const pf::Ref<CreateNicknameUI> self(this);
    popup->InputPopup(
        0, "", LocalizationDB::Dynamic("게임에서 사용할 이름을 정해주세요"), "확인", true,
        [self] {
            if (CreateNicknameUI* ui = self.Get()) ui->OnClickNickNameChange();
        },
        [self] {
            if (CreateNicknameUI* ui = self.Get()) ui->OnClickCancelMakeNickName();
        });
}

// Cancelling does not leave the dialog: it leads to a message whose buttons open the input again.
void CreateNicknameUI::OnClickCancelMakeNickName() {
    isClickedRequestNickName = false;
    StartRoutine(RefusalStep(), "RefusalStep");
}

pf::Routine CreateNicknameUI::RefusalStep() {
    co_await pf::WaitForSeconds(0.1f);
    ShowError(LocalizationDB::Dynamic("진행 불가"), LocalizationDB::Dynamic("닉네임을 생성해주세요."));
}

void CreateNicknameUI::ShowError(const std::string& title, const std::string& message) {
    PopUpControl* popup = Popup();
    if (!popup) return;
    const pf::Ref<CreateNicknameUI> self(this);
    // Given for both callbacks, so however the message is answered, the input comes back.
    const auto reopen = [self] {
        if (CreateNicknameUI* ui = self.Get()) ui->OnClickShowNickNamePopUp();
    };
    popup->CustomSimplePopup(PopUpControl::ButtonCountType::ONE, PopUpControl::PopupTitleType::ERROR, title, message,
                             "확인", "취소", reopen, reopen);
}

void CreateNicknameUI::OnClickNickNameChange() {
    // Ignores further taps while a wish is being handled; a second tap would start a second check.
    if (isClickedRequestNickName) return;
    ZuLogger::Log("[S Make NickName]닉네임 만들기 요청");
    isClickedRequestNickName = true;
    PopUpControl* popup = popupControl.Get();
    const std::string wish = popup ? popup->GetInputValue() : std::string();
    const pf::Ref<CreateNicknameUI> self(this);
    // On a rejected wish the flag stays up until the callback reopens the input, which lowers it.
    if (NicknameCheck::IsException(wish, [self] {
            if (CreateNicknameUI* ui = self.Get()) ui->OnClickShowNickNamePopUp();
        }))
        return;
    // A new wish starts with its full number of retries.
    reTryInitCount = 0;
    StartRoutine(CheckStep(wish), "CheckStep");
}

// --- the duplicate check ---

pf::Routine CreateNicknameUI::CheckStep(std::string wish) {
    // The wish is a by-value parameter because the routine goes on after its caller has returned;
    // a reference could be dangling by then.
    co_await pf::NextFrame{};
    // Set before the request goes out: a request that could not be built is answered inside the
    // call, and OnChecked must be the one to switch the sign off last.
    SetBusy(true);
    const pf::Ref<CreateNicknameUI> self(this);
    CurrentRequests().check(wish, [self, wish](Error error, std::optional<UserApi::ExistNickNameResult> reply) {
        if (CreateNicknameUI* ui = self.Get()) ui->OnChecked(wish, error, reply);
    });
}

void CreateNicknameUI::OnChecked(const std::string& wish, const Error& error,
                                 const std::optional<UserApi::ExistNickNameResult>& reply) {
    SetBusy(false);
    std::optional<RequestDelegateError> failure = error;
    // A reply whose purchaseResult is false means the name is taken. It becomes the same error
    // code the server uses for a refusal, so Failed handles both alike.
    if (!failure && reply && !reply->purchaseResult)
        failure = RequestDelegateError::CreateByServerError(UNAVAILABLE_NICKNAME, ErrorAction::NONE);
    // Neither error nor reply counts as a failure too, so an unanswered check cannot reach the
    // confirmation.
    if (!failure && !reply) failure = RequestDelegateError(RequestDelegateError::Type::exception, "no reply");
    if (failure) {
        ZuLogger::Debug(pf::Format("errorType = {0} / errorMsg = {1}",
                                   PfEnumTable(failure->errorType).ToString(failure->errorType), failure->message));
        const pf::Ref<CreateNicknameUI> self(this);
        // The retry repeats the check with the same wish, without asking the player again.
        Failed(*failure, "[ERROR1]", [self, wish] {
            if (CreateNicknameUI* ui = self.Get()) ui->StartRoutine(ui->CheckStep(wish), "CheckStep");
        });
        return;
    }
    ConfirmWish(wish);
}

void CreateNicknameUI::ConfirmWish(const std::string& wish) {
    PopUpControl* popup = Popup();
    if (!popup) return;
    const pf::Ref<CreateNicknameUI> self(this);
    // The particle depends on the last sound of the name, so the name is put in before ReplaceJosa
    // runs: in Korean "바다" takes "로" and "산" takes "으로".
    popup->TwoButtonAlert(
        LocalizationDB::Dynamic("닉네임 확인"),
        Korean::ReplaceJosa(LocalizationDB::StringFormat("{0}(으)로 할까요?", wish)),
        [self, wish] {
            if (CreateNicknameUI* ui = self.Get()) {
                // The duplicate check may have used up retries; the creation gets its own full
                // count.
                ui->reTryInitCount = 0;
                ui->Create(wish);
            }
        },
        [self] {
            if (CreateNicknameUI* ui = self.Get()) ui->OnClickShowNickNamePopUp();
        });
}

// --- the creation ---

void CreateNicknameUI::Create(const std::string& wish) {
    SetBusy(true);
    const pf::Ref<CreateNicknameUI> self(this);
    CurrentRequests().create(wish, [self, wish](Error error, std::optional<UserApi::NicknameModifyResult> reply) {
        if (CreateNicknameUI* ui = self.Get()) ui->OnCreated(wish, error, reply);
    });
}

void CreateNicknameUI::OnCreated(const std::string& wish, const Error& error,
                                 const std::optional<UserApi::NicknameModifyResult>& reply) {
    SetBusy(false);
    std::optional<RequestDelegateError> failure = error;
    // An empty nickname in the reply is a failure even without an error, since the player would
    // still be nameless.
    if (!failure && (!reply || reply->nickname.empty()))
        failure = RequestDelegateError(RequestDelegateError::Type::exception, "the server stored no nickname");
    if (failure) {
        ZuLogger::LogError("[S] 닉네임 변경실패");
        ZuLogger::LogError(failure->message);
        const pf::Ref<CreateNicknameUI> self(this);
        Failed(*failure, "[ERROR2]", [self, wish] {
            if (CreateNicknameUI* ui = self.Get()) ui->Create(wish);
        });
        return;
    }
    // Keeps the confirm button dead after success, so the name cannot be sent a second time.
    isClickedRequestNickName = true;
    // Keeps the name as the server returned it, not the wish that was typed.
    if (ZuPlayerInfo* player = ZuPlayerInfo::Instance(); player && player->p_user())
        player->p_user()->nickname = reply->nickname;
    else
        ZuLogger::LogError("[CreateNicknameUI] no signed-in user keeps the created nickname");
    if (PopUpControl* popup = popupControl.Get(); popup && popup->IsOpen()) popup->ClosePopUp();
    // Raised after the name is stored, so the step that follows the wait finds it in the player's
    // data.
    nicknameFinish = true;
    if (isTutorial) {
        EventLogger::Instance().LogNickNameResult(true, "");
        ZuPluginLogManager::Instance().TrackEvent(ZuPluginLogManager::ZuE_EVENT_LOG_TYPE::CompleteNickname);
    }
}

// --- failures and retries ---

void CreateNicknameUI::Failed(const RequestDelegateError& error, const std::string& prefix,
                              std::function<void()> retry) {
    // Runs for each failed attempt, so one wish with several retries leaves several entries. A
    // server error is logged with its message, other kinds by their type name.
    if (isTutorial)
        EventLogger::Instance().LogNickNameResult(
            false, error.type == RequestDelegateError::Type::server ? error.message : KindName(error));
    // Not retried, as the same name would be refused again; the player has to choose another.
    if (IsRefusal(error)) {
        ShowError(LocalizationDB::Dynamic("존재하는 닉네임"), LocalizationDB::Dynamic("닉네임이 이미 존재합니다."));
        return;
    }
    if (reTryInitCount < maxReTryCount) {
        // The first retry waits 1 second and each later one plusDelayValue longer: 1, then 1 +
        // plusDelayValue, then 1 + 2 * plusDelayValue. DelayCall raises the count after this has
        // been worked out.
        const float delay = plusDelayValue * static_cast<float>(reTryInitCount) + 1.f;
        StartRoutine(DelayCall(delay, std::move(retry)), "DelayCall");
        return;
    }
    if (isTutorial) EventLogger::Instance().LogNickNameResult(false, "retry failed");
    reTryInitCount = 0;
    // The prefix tells the two requests apart: "[ERROR1]" is the duplicate check, "[ERROR2]" the
    // creation.
    ShowError(prefix + PfEnumTable(error.errorType).ToString(error.errorType), LocalizationDB::Dynamic(kFailedMessage));
}

pf::Routine CreateNicknameUI::DelayCall(float delay, std::function<void()> action) {
    // Shows the loading sign during the wait as well; the retried request switches it on again for
    // itself.
    SetBusy(true);
    ++reTryInitCount;
    ZuLogger::Debug(
        pf::Format("[CreateNicknameUI] DelayCall - delay : {0} / reTryInitCount : {1}", delay, reTryInitCount));
    co_await pf::WaitForSeconds(delay);
    SetBusy(false);
    if (action) action();
}

// The child's name must match the one Awake looks for, and the child is made before the component
// so that Awake can find it.
void CreateNicknameUI::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>();
    pf::SceneObject* busy = pf::CreateChild(root, "Icon_Loading_Rotate", pf::TemplateRoot::UI);
    busy->AddComponent<pf::ui::Sprite>()->SetDimensions(80, 80);
    root.AddComponent<CreateNicknameUI>();
}

} // namespace Scenario
