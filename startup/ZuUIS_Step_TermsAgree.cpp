/*
 * Passes a player whose user record already carries the agreement, and otherwise waits for the
 * terms box, sends the agreement and ends the step on a good reply. _Execute gives the box a
 * callback leading to SendAgreement, whose failed request schedules _Execute again, so the two
 * form a loop that End leaves. The callbacks hold a pf::Ref to the step, so one that arrives after
 * the step is gone does nothing.
 */
#include "startup/ZuUIS_Step_TermsAgree.h"

#include "core/log/ZuLogger.h"
#include "data/player/ZuPlayerInfo.h"
#include "net/api/RequestDelegate.h"
#include "net/api/UserApi.h"
#include "platform/engine/Object.h"
#include "startup/ZuUIS_AccessTerms.h"
#include "startup/ZuUIS_StartSceneUI.h"

void ZuUIS_Step_TermsAgree::_Execute() {
    SetStateUI("Doing terms agree.");
    const auto& user = ZuPlayerInfo::Get().p_user();
    if (user && user->termsAgree) {
        End();
        return;
    }
    ZuUIS_StartSceneUI* scene = p_scene();
    ZuUIS_AccessTerms* box = scene ? scene->p_accessTerms() : nullptr;
    if (!box) {
        ZuLogger::LogError("[ZuUIS_Step_TermsAgree._Execute] no terms box");
        return;
    }
    pf::Ref<ZuUIS_Step_TermsAgree> self(this);
    box->Show([self] {
        if (auto* step = self.Get()) step->SendAgreement();
    });
}

void ZuUIS_Step_TermsAgree::SendAgreement() {
    if (sending_) return;
    const auto& user = ZuPlayerInfo::Get().p_user();
    if (!user) {
        ZuLogger::LogError("[ZuUIS_Step_TermsAgree.SendAgreement] no user record");
        return;
    }
    UserModifyModel modify(*user);
    modify.SetProperty(UserSettingType::TermArgee, UserModifyModel::Value(true));
    sending_ = true;
    ++sent_;
    pf::Ref<ZuUIS_Step_TermsAgree> self(this);
    RequestDelegate::request<UserApi::ModifyResult>(
        UserApi::modify(user->userNum, modify), false,
        [self](std::optional<RequestDelegateError> error, std::optional<UserApi::ModifyResult> result) {
            ZuUIS_Step_TermsAgree* step = self.Get();
            if (!step) return;
            // Cleared before the outcome is looked at: the retry comes back through SendAgreement,
            // which would return at its first line while the flag was still set.
            step->sending_ = false;
            if (error || !result) {
                step->DelayCall([self] {
                    if (auto* again = self.Get()) again->_Execute();
                }, 1.0f);
                return;
            }
            ZuPlayerInfo::Get().UpdateUserData(result->user);
            step->End();
        });
}
