#pragma once
// The settings popup's basic page: the text and voice languages (sent to
// the server as AppLanguage and VoiceLanguage, then a restart from the start
// scene), the push switch (sent to the server), the notch switch and the
// music, effects, notch and lobby-blur sliders (kept on the device, 0..1),
// and the account tools: logout, terms, coupons, the community and help
// menus (help leading to the account deletion) and the transfer of the
// account to or from another device. With IsHideContents the community,
// send, get, help and coupon buttons and the device title stay hidden.
//
// - A coupon is sent without its dashes as one escaped path segment; one
//   that is empty after that, or that holds "/", is dropped with a log line.
// - The transfer codes travel escaped and stay out of the log (the request
//   log hides the taken code; the page logs neither).
//
// Decided: a language or voice change whose request fails is taken back on
// the device and told with the failure box, so the device never shows a
// language the server did not store.
#include <functional>
#include <string>
#include <vector>

#include "core/text/SupportLanguage.h"
#include "net/api/UserApi.h"
#include "platform/engine/Object.h"
#include "settings/pages/ZuUIL_SettingBase.h"

namespace pf {
class SceneObject;
namespace ui {
class Slider;
}
} // namespace pf

class ZuPushHandler_Android;
class ZuUIComboBox;
class ZuUIToggleOnOff;

class ZuUIL_Setting_Basic : public ZuUIL_SettingBase {
public:
    static constexpr const char* COUPON_TITLE_KEY = "쿠폰 입력하기";
    static constexpr const char* COUPON_SUBTITLE_KEY = "쿠폰 번호를 입력해주세요.";
    static constexpr const char* COUPON_CONTENTS_KEY = "[FF7070]유효한 쿠폰번호를 입력할 경우 우편함으로 아이템이 지급됩니다.[-]";
    static constexpr const char* COUPON_FAILED_KEY = "상품 지급에 실패하였습니다.";
    static constexpr const char* COUPON_DONE_KEY = "상품 지급이 완료되었습니다.";
    static constexpr const char* FAILED_KEY = "실패";
    static constexpr const char* SEND_TITLE_KEY = "다른 기기로 보내기";
    static constexpr const char* SEND_SUBTITLE_KEY = "이 화면을 유지한 상태에서,\\n새 {0} 기기에서 \"가져오기\"를 선택해주세요.";
    static constexpr const char* SEND_CODE_KEY = "새 기기에 다음 코드를 입력하세요.";
    static constexpr const char* SEND_CONTENTS_KEY = "계정연동경고문";
    static constexpr const char* GET_TITLE_KEY = "다른 기기에서 가져오기";
    static constexpr const char* GET_SUBTITLE_KEY = "{0} 기기 화면에 표시 된 인증코드를 입력해주세요.";
    static constexpr const char* GET_CONTENTS_KEY =
        "[eb3d3e]주의: 다른 기기에서 데이터를 가져올 경우, 현재 {0}({1})의 데이터는 사라집니다.\\n 한 기기마다 하나의 계정만 "
        "연동되며 취소될 수 없습니다.[-]";
    static constexpr const char* GET_WARNING_KEY = "주의: 연동 후에는 현재 기기에서 7일간 결제를 할 수 없습니다.";
    static constexpr const char* WRONG_CODE_KEY = "코드가 맞지 않습니다. 잘못 입력했거나 유효기간이 지났는지 확인해주세요.";
    static constexpr const char* MOVED_KEY = "계정 이전에 성공했습니다. 게임을 재시작합니다.";
    static constexpr const char* SUCCESS_KEY = "성공";
    static constexpr const char* DEVICES = "IOS, Steam";
    static constexpr const char* LOGOUT_ASK_KEY = "로그아웃 하시겠습니까?";
    static constexpr const char* LOGOUT_TITLE_KEY = "로그아웃";
    static constexpr const char* NOTICE_KEY = "알림";
    static constexpr const char* MOBILE_ONLY_KEY = "모바일 기기에서만 클릭하세요";
    static constexpr const char* PUSH_ON_KEY =
        "푸시 알림을 켰습니다. 기기의 설정을 통해\\n더스크워든의 알림을 허용으로 변경해주세요";
    static constexpr const char* ASK_WITHDRAWAL_KEY = "DELETE_ACCOUNT_01";
    // The text-language choices in the drop-down's order, then the voices'.
    static const std::vector<SupportLanguage>& LanguageChoices();
    static const std::vector<SupportLanguage>& VoiceChoices();

    // The page's controls under `root`.
    static void BuildPage(pf::SceneObject& root);

    ZuE_SettingType GetSettingType() const override { return ZuE_SettingType::Basic; }
    void Awake() override;
    void Start() override;
    void Show() override;
    void Close() override;

    void OnClick_Btn_Logout();
    void OnClick_Btn_Coupon();
    void OnClick_Btn_SendOtherDevice();
    void OnClick_Btn_GetOtherDevice();
    void ChangeLangeage(SupportLanguage language);
    void ChangeVoice(SupportLanguage language);
    void OnClick_Btn_IngameNotch();
    void OnClick_Btn_Push();
    void OnClick_Btn_Terms();
    void OnClick_Btn_Community();
    void OnClick_Btn_Help();
    void OnClickVolumeBgm(float value);
    void OnClickVolumeFx(float value);
    void OnClickNotch(float value);
    void OnClickLobbyBlur(float value);

    // The typed coupon as it is sent: dashes removed; empty when it is not
    // to be sent (nothing left, or a "/").
    static std::string CouponCode(const std::string& typed);
    void SendCoupon(const std::string& typed);
    void ReceiveCode(const std::string& code);

    ZuUIComboBox* p_comboLanguage() const { return comboLanguage.Get(); }
    ZuUIComboBox* p_comboVoice() const { return comboVoice.Get(); }
    ZuUIToggleOnOff* p_togglePush() const { return togglePush.Get(); }

private:
    void CheckWithdrawal();
    void UpdatePushState(bool isOn);
    void RequestUserSetting(UserSettingType kind, const std::string& value, std::function<void()> then,
                            std::function<void()> failed);
    void ChangeLanguageOf(bool voice, SupportLanguage language);

    pf::Ref<ZuUIComboBox> comboLanguage;
    pf::Ref<ZuUIComboBox> comboVoice;
    pf::Ref<ZuUIToggleOnOff> togglePush;
    pf::Ref<ZuUIToggleOnOff> toggleIngameNotch;
    pf::Ref<pf::SceneObject> goHelpNewIcon;
    pf::Ref<pf::ui::Slider> sliderBGM;
    pf::Ref<pf::ui::Slider> silderFX;
    pf::Ref<pf::ui::Slider> silderNotch;
    pf::Ref<pf::ui::Slider> silderLobbyBlur;
    // The push handler in use, a component of the page's object.
    pf::Ref<ZuPushHandler_Android> pushHandler;
};
