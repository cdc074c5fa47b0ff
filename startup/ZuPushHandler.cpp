/*
 * Sends the push setting to the server and shows through isDone when the exchange is over. Both
 * handlers share SendPushState and differ in what they do at the end: Android only sets isDone,
 * while iOS also clears isSelectedAgreement. On iOS a return to the app or a time-out in
 * WaitSelectedAgreement can set isDone as well.
 */
#include "startup/ZuPushHandler.h"

#include <optional>
#include <utility>

#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "net/api/RequestDelegate.h"
#include "net/api/UserApi.h"
#include "platform/engine/Time.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"

// finish marks the end of the attempt whatever its outcome; callback runs only on success.
void ZuPushHandler::SendPushState(bool isOn, std::function<void()> finish, std::function<void()> callback) {
    ZuLogger::Log(pf::Format("[GameInitializeEntry_Push.ModifyPushState] isOn = {0}", isOn));
    const auto& user = ZuPlayerInfo::Get().p_user();
    if (!user) {
        // Nobody signed in: there is no setting to send; finish so nothing waits.
        ZuLogger::LogError("[GameInitializeEntry_Push.ModifyPushState] no user record");
        if (finish) finish();
        return;
    }
    UserModifyModel modify(*user);
    modify.SetProperty(UserSettingType::Push, UserModifyModel::Value(isOn));
    RequestDelegate::request<UserApi::ModifyResult>(
        UserApi::modify(user->userNum, modify), true,
        [finish = std::move(finish), callback = std::move(callback)](std::optional<RequestDelegateError> error,
                                                                       std::optional<UserApi::ModifyResult> result) {
            if (error || !result) {
                auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>();
                if (!box) {
                    if (finish) finish();
                    return;
                }
                // finish is left to the box's answer, so isDone stays false while the message is
                // open.
                box->ShowMessageFromGameText("푸시 등록에 실패했습니다. 로비 - 설정 - 푸시알림을 통해 변경해주세요.", "알림",
                                             ZuE_MESSAGE_BOX_TYPE::ERROR_OK,
                                             [finish](ZuE_MESSAGE_BOX_CONFIRM_TYPE) {
                                                 if (finish) finish();
                                             });
                return;
            }
            // Updated first, so that finish and callback find the new user data; finish then runs
            // before callback, which can rely on isDone being set.
            ZuPlayerInfo::Get().UpdateUserData(result->user);
            if (finish) finish();
            if (callback) callback();
        });
}

void ZuPushHandler_Android::UpdatePushState(bool isOn, std::function<void()> callback) {
    // Reset before sending: with no user record finish runs inside the call, and a later reset
    // would undo it.
    isDone = false;
    // The reply may come after this handler is destroyed; the reference then yields null and
    // nothing is written.
    pf::Ref<ZuPushHandler_Android> self(this);
    SendPushState(isOn, [self] {
        if (auto* handler = self.Get()) handler->isDone = true;
    }, std::move(callback));
}

// Clearing the selection lets OnApplicationPause take the next return to the app as a new one.
void ZuPushHandler_Ios::Done() {
    isDone = true;
    isSelectedAgreement = false;
}

void ZuPushHandler_Ios::UpdatePushState(bool isOn, std::function<void()> callback) {
    isDone = false;
    pf::Ref<ZuPushHandler_Ios> self(this);
    SendPushState(isOn, [self] {
        if (auto* handler = self.Get()) handler->Done();
    }, std::move(callback));
}

void ZuPushHandler_Ios::OnApplicationPause(bool pause) {
    ZuLogger::Log(pf::Format("[ZuPushHandler_Ios.OnApplicationPause] isRegistered = {0}, pause = {1}", IsRegistered(),
                             pause));
    if (pause || isSelectedAgreement) return;
    isSelectedAgreement = true;
    if (!isDone) Done();
}

pf::Routine ZuPushHandler_Ios::WaitSelectedAgreement(float maxWaitingTime) {
    float elapsed = 0.0f;
    for (;;) {
        co_await pf::WaitForFixedUpdate{};
        // Tested before the time is added, so a selection made during the last step wins over the
        // time-out.
        if (isSelectedAgreement) {
            ZuLogger::Log("[GameInitializeEntry_Push.WaitSelectedAgreement] isSelectedAgreement ");
            if (!isDone) Done();
            co_return;
        }
        elapsed += pf::Time::DeltaTime();
        // The limit itself is still within time: with steps of 0.5 and a limit of 1.0, the third
        // step (1.5) ends the wait.
        if (elapsed > maxWaitingTime) {
            ZuLogger::LogWarning("[GameInitializeEntry_Push.WaitSelectedAgreement] wait time out");
            if (!isDone) Done();
            co_return;
        }
    }
}
