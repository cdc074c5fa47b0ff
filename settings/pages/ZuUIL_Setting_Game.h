#pragma once
// The settings popup's game page: the greeting and the last words other
// players see in battle (sent together as WatchWord and LastWord, each
// checked first: unchanged or empty sends nothing, a character outside the
// speech set or a banned word is refused with its message), and seven
// display and alert switches kept on the device. The animated-character
// switch has the lobby's home screen, while it is shown, draw its character
// again once its message is closed.
//
// Decided: a failed send is told with the failure box and the server's
// message, not only logged; the stored texts and the inputs stay as they were.
#include <string>

#include "settings/pages/ZuUIL_SettingBase.h"

namespace pf {
class SceneObject;
namespace ui {
class InputField;
}
} // namespace pf

class ZuUIL_Setting_Game : public ZuUIL_SettingBase {
public:
    static constexpr const char* SPECIAL_KEY = "특수문자가 포함되어 있습니다.";
    static constexpr const char* BANNED_KEY = "금지 단어가 포함되어 있습니다.";
    static constexpr const char* GREETING_DONE_KEY = "전투대사가 변경 되었습니다.";
    static constexpr const char* LAST_WORD_DONE_KEY = "유언이 변경되었습니다.";
    static constexpr const char* FAILED_KEY = "실패";

    static void BuildPage(pf::SceneObject& root);

    ZuE_SettingType GetSettingType() const override { return ZuE_SettingType::Game; }
    void Awake() override;
    void Start() override;
    void Show() override { SetWord(); }

    void OnClick_Btn_WatchWord();
    void OnClick_Btn_LastWord();
    // Flips the switch's stored value and tells the player; index into the
    // page's switch table (0 Live2D ... 6 UseNewNavi).
    void OnClickSwitch(int index);

    // Whether a typed text may be sent; a refusal shows its message.
    static bool CheckWord(const std::string& text);
    void SetWord();

private:
    void SendWord(bool greeting);

    pf::Ref<pf::ui::InputField> inputWatchWord;
    pf::Ref<pf::ui::InputField> inputLastWord;
};
