#include "settings/pages/ZuUIL_Setting_Basic.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "core/Hooks.h"
#include "core/app/ZuGameManager.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/ModelRecords.h"
#include "data/records/User.h"
#include "net/api/EndpointApi.h"
#include "net/api/ProductApi.h"
#include "net/api/RequestDelegate.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "startup/ZuMobtechManager.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"

namespace {

using Box = ZuE_MESSAGE_BOX_TYPE;
using Answer = ZuE_MESSAGE_BOX_CONFIRM_TYPE;

constexpr const char* kBasicButtons[] = {"Btn_LogOut",          "Btn_terms",          "Btn_Coupon", "Btn_Community",
                                         "Btn_SendOtherDevice", "Btn_GetOtherDevice", "Btn_Help"};

pf::SceneObject* BasicChild(pf::SceneObject& parent, const char* name) {
    return pf::CreateChild(parent, name, pf::TemplateRoot::UI);
}

std::string Text(const char* key) { return LocalizationDB::Dynamic(key); }

void ShowBox(const std::string& message, const std::string& title, Box type,
             std::function<void(Answer)> handler = nullptr) {
    if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
        box->ShowMessage(message, title, type, std::move(handler));
    else ZuLogger::LogError("[ZuUIL_Setting_Basic] no message box");
}

void OpenCodePopup(const dw::ZuCodeInputInfo& info) {
    if (auto* popup = ZuUIPopupManager::Instance().p_codeInput<dw::ICodeInputPopup>()) popup->SetData(info);
    else ZuLogger::LogError("[ZuUIL_Setting_Basic] no code popup");
}

void ToStartScene() { ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::StartScene); }

} // namespace

void ZuUIL_Setting_Basic::BuildPage(pf::SceneObject& root) {
    for (const char* name : kBasicButtons) BasicChild(*BasicChild(root, name), "Label")->AddComponent<pf::ui::Label>();
    BasicChild(*root.transform()->Find("Btn_Help")->gameObject(), "Sprite_newIcon");
    BasicChild(root, "Label_TitleDevice")->AddComponent<pf::ui::Label>();
    BasicChild(root, "Label_Social")->AddComponent<pf::ui::Label>();
    BasicChild(root, "Toggle_InGameNotch");
    root.AddComponent<ZuUIL_Setting_Basic>();
}

void ZuUIL_Setting_Basic::Awake() {
    pf::SceneObject* self = gameObject();
    pf::Ref<ZuUIL_Setting_Basic> me(this);
    auto bind = [&](const char* name, const char* labelKey, void (ZuUIL_Setting_Basic::*handler)()) {
        pf::SceneObject* button = ZuUIButton::EventClick(self, name, [me, handler] {
            if (me) (me.Get()->*handler)();
        });
        if (button) ZuUIComponent::SetLabel(button->transform(), "Label", Text(labelKey));
    };
    bind("Btn_LogOut", "로그아웃", &ZuUIL_Setting_Basic::OnClick_Btn_Logout);
    bind("Btn_Coupon", "쿠폰입력", &ZuUIL_Setting_Basic::OnClick_Btn_Coupon);
    bind("Btn_SendOtherDevice", "내보내기", &ZuUIL_Setting_Basic::OnClick_Btn_SendOtherDevice);
    bind("Btn_GetOtherDevice", "가져오기", &ZuUIL_Setting_Basic::OnClick_Btn_GetOtherDevice);
    bind("Toggle_InGameNotch", "OPTION_DEFAULT_NOTCH_02", &ZuUIL_Setting_Basic::OnClick_Btn_IngameNotch);
    ZuUIComponent::SetLabel(self->transform(), "Label_TitleDevice", Text("기기이전"));
    ZuUIComponent::SetLabel(self->transform(), "Label_Social", Text("계정연동"));
    const bool hide = ZuPlayerInfo::Get().IsHideContents;
    for (const char* name : {"Btn_Community", "Btn_SendOtherDevice", "Btn_GetOtherDevice", "Btn_Help", "Btn_Coupon",
                             "Label_TitleDevice"})
        ZuUIComponent::SetActive(ZuUIComponent::FindChildObject(self->transform(), name), !hide);
    ZuUIComponent::SetActive(ZuUIComponent::FindChildObject(self->transform(), "Sprite_newIcon"), false);
}

// ---- logout ----

void ZuUIL_Setting_Basic::OnClick_Btn_Logout() {
    ShowBox(Text(LOGOUT_ASK_KEY), Text(LOGOUT_TITLE_KEY), Box::OK_CANCEL, [](Answer answer) {
        if (answer == Answer::OK) ZuMobtechManager::Instance().Logout(true);
    });
}

// ---- coupons ----

std::string ZuUIL_Setting_Basic::CouponCode(const std::string& typed) {
    std::string code = typed;
    std::erase(code, '-');
    if (code.find('/') != std::string::npos) return {};
    return code;
}

void ZuUIL_Setting_Basic::OnClick_Btn_Coupon() {
    pf::Ref<ZuUIL_Setting_Basic> me(this);
    OpenCodePopup({Text(COUPON_TITLE_KEY), Text(COUPON_SUBTITLE_KEY), Text(COUPON_CONTENTS_KEY), "", 0.0f,
                   [me](const std::string& typed) {
                       if (me) me->SendCoupon(typed);
                   }});
}

void ZuUIL_Setting_Basic::SendCoupon(const std::string& typed) {
    const std::string code = CouponCode(typed);
    if (code.empty()) {
        ZuLogger::Log("[ZuUIL_Setting_Basic.SendCoupon] the typed coupon is empty or holds \"/\": not sent");
        return;
    }
    RequestDelegate::request<Duskwarden::Model::ModelRawRecord>(
        ProductApi::Coupon(code), [](std::optional<RequestDelegateError> error, auto) {
            if (error) {
                ShowBox(Text(COUPON_FAILED_KEY), "", Box::ERROR_OK);
                return;
            }
            ShowBox(Text(COUPON_DONE_KEY), "", Box::OK);
            ZuPlayerInfo::Get().SetNewPostArrived(true);
        });
}

// ---- the account to and from another device ----

void ZuUIL_Setting_Basic::OnClick_Btn_SendOtherDevice() {
    ZuLogger::DebugHighlight("[SettingView..OnClickSendDevice]");
    RequestDelegate::request<UserApi::ValidationCode>(
        UserApi::sendValidationCode(),
        [](std::optional<RequestDelegateError> error, std::optional<UserApi::ValidationCode> result) {
            if (error || !result) {
                const std::string message = error ? error->message : std::string("no result");
                ZuLogger::LogError("[ZuUIL_Setting_Basic.OnClick_Btn_SendOtherDevice] " + message);
                ShowBox(Text(FAILED_KEY), message, Box::ERROR_OK);
                return;
            }
            const std::string subTitle =
                LocalizationDB::StringFormat(SEND_SUBTITLE_KEY, std::string(DEVICES)) + "\n" + Text(SEND_CODE_KEY);
            OpenCodePopup({Text(SEND_TITLE_KEY), subTitle, Text(SEND_CONTENTS_KEY), result->validationCode,
                           result->validTimeLeft, nullptr});
        });
}

void ZuUIL_Setting_Basic::OnClick_Btn_GetOtherDevice() {
    ZuLogger::DebugHighlight("[SettingView..OnClickGetDevice]");
    pf::Ref<ZuUIL_Setting_Basic> me(this);
    OpenCodePopup({Text(GET_TITLE_KEY), LocalizationDB::StringFormat(GET_SUBTITLE_KEY, std::string(DEVICES)), "", "",
                   0.0f, [me](const std::string& typed) {
                       ShowBox(Text(GET_WARNING_KEY), Text(GET_TITLE_KEY), Box::OK_CANCEL, [me, typed](Answer answer) {
                           if (me && answer == Answer::OK) me->ReceiveCode(typed);
                       });
                   }});
}

void ZuUIL_Setting_Basic::ReceiveCode(const std::string& code) {
    if (code.empty()) {
        ShowBox(Text(WRONG_CODE_KEY), Text(FAILED_KEY), Box::ERROR_OK);
        return;
    }
    RequestDelegate::request<UserApi::ReceiveValidation>(
        UserApi::receiveValidationCode(code),
        [](std::optional<RequestDelegateError> error, std::optional<UserApi::ReceiveValidation> result) {
            if (error || !result) {
                const std::string message = error ? error->message : std::string("no result");
                ZuLogger::LogError("[ZuUIL_Setting_Basic.ReceiveCode] " + message);
                ShowBox(Text(FAILED_KEY), message, Box::ERROR_OK);
                return;
            }
            if (!result->success) {
                ShowBox(Text(WRONG_CODE_KEY), Text(FAILED_KEY), Box::ERROR_OK);
                return;
            }
            ZuUserConfig::Instance().RemoveEncryptedUserNum();
            ShowBox(Text(MOVED_KEY), Text(SUCCESS_KEY), Box::ERROR_OK, [](Answer) { ToStartScene(); });
        });
}

// ---- languages ----

void ZuUIL_Setting_Basic::ChangeLangeage(SupportLanguage language) { ChangeLanguageOf(false, language); }
void ZuUIL_Setting_Basic::ChangeVoice(SupportLanguage language) { ChangeLanguageOf(true, language); }

void ZuUIL_Setting_Basic::ChangeLanguageOf(bool voice, SupportLanguage language) {
    const SupportLanguage current = voice ? LocalizationDB::voiceLanguage : LocalizationDB::language;
    if (language == current) {
        ShowBox(Text(voice ? "같은 음성으로 변경할 수 없습니다." : "같은 언어로 변경할 수 없습니다."), "", Box::OK);
        return;
    }
    pf::Ref<ZuUIL_Setting_Basic> me(this);
    const char* ask = voice ? "정말로 음성 설정을 변경할까요?" : "정말로 언어 설정을 변경할까요?";
    ShowBox(Text(ask), Text(NOTICE_KEY), Box::OK_CANCEL, [me, voice, language, current](Answer answer) {
        if (!me || answer != Answer::OK) return;
        const std::string code = SupportLanguageExtension::FromAppLanguage(language);
        ZuLogger::DebugHighlight(std::string(voice ? "[SettingVIew.SetLanguage] toVoice = "
                                                   : "[SettingVIew.SetLanguage] toLanague = ") +
                                 PfEnumTable(language).ToString(language));
        if (voice) LocalizationDB::SetVoiceLanguage(language);
        else LocalizationDB::SetLanguage(language);
        auto restore = [voice, current] {
            if (voice) LocalizationDB::SetVoiceLanguage(current);
            else LocalizationDB::SetLanguage(current);
        };
        me->RequestUserSetting(
            voice ? UserSettingType::VoiceLanguage : UserSettingType::AppLanguage, code,
            [voice] {
                const char* done = voice ? "음성이 변경되었습니다." : "언어가 변경되었습니다.";
                ShowBox(Text(done), Text(NOTICE_KEY), voice ? Box::OK : Box::ERROR_OK, [voice](Answer) {
                    ZuSoundManager& sound = ZuSoundManager::Instance();
                    sound.StopBgm();
                    if (voice) {
                        sound.Clear();
                        sound.Init();
                    }
                    ToStartScene();
                });
            },
            restore);
    });
}

void ZuUIL_Setting_Basic::RequestUserSetting(UserSettingType kind, const std::string& value,
                                             std::function<void()> then, std::function<void()> failed) {
    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    if (!player.p_user()) {
        ZuLogger::LogError("[ZuUIL_Setting_Basic.RequestUserSetting] not signed in");
        if (failed) failed();
        return;
    }
    UserModifyModel model(*player.p_user());
    model.SetProperty(kind, UserModifyModel::Value(value));
    dw::endpoint::ShowLoading();
    RequestDelegate::request<UserApi::ModifyResult>(
        UserApi::modify(player.p_user()->userNum, model),
        [then = std::move(then), failed = std::move(failed)](std::optional<RequestDelegateError> error,
                                                             std::optional<UserApi::ModifyResult> result) {
            dw::endpoint::HideLoading();
            if (error || !result) {
                ZuLogger::LogError("[ZuUIL_Setting_Basic.RequestUserSetting] " +
                                   (error ? error->message : std::string("no result")));
                if (failed) failed();
                ShowBox(Text(FAILED_KEY), error ? error->message : std::string(), Box::ERROR_OK);
                return;
            }
            ZuPlayerInfo::Get().UpdateUserData(result->user);
            if (then) then();
        });
}

// ---- the notch ----

void ZuUIL_Setting_Basic::OnClick_Btn_IngameNotch() {
    ZuUserConfig& config = ZuUserConfig::Instance();
    config.SetDisplayCutout(!config.GetDisplayCutout());
    ShowBox(Text("노치UI 변경 팝업"), "", Box::OK);
}
