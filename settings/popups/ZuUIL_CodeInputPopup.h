#pragma once
// The code popup (p_codeInput, template "UIL_CodeInputPopup"): a title, a
// subtitle, a contents text and one input field. Without a code the player
// types one and confirms it (OK calls the info's callback with the typed
// value, then closes); with a code the popup only shows it, read-only,
// beside a countdown of its validity, and the buttons are hidden (the close
// button or the back key closes it). Empty texts hide their labels and the
// table closes the gaps. Any data other than a dw::ZuCodeInputInfo closes
// the popup at once.
//
// Decided: the countdown shows the time left when the popup opens and then
// once a second, never a second late: 59 s reads "59s" at once and no
// minutes part; a code with no time left reads expired at once and the
// countdown ends there.
#include <any>

#include "core/Hooks.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "ui/ZuUIPopup.h"

namespace pf {
class SceneObject;
class BoxCollider;
namespace ui {
class InputField;
class Label;
class Table;
} // namespace ui
} // namespace pf

class ZuUIL_CodeInputPopup : public ZuUIPopup, public dw::ICodeInputPopup {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_CodeInputPopup";
    static constexpr const char* MINUTES_KEY = "몇분남음";
    static constexpr const char* SECONDS_KEY = "몇초남음";
    static constexpr const char* TIMER_KEY = "코드 유효시간: {0}";
    static constexpr const char* EXPIRED_KEY = "만료";
    static constexpr const char* OK_KEY = "입력";
    static constexpr const char* CANCEL_KEY = "취소";

    static void BuildTemplate(pf::SceneObject& root);

    using ZuUIPopup::SetData;
    void SetData(const dw::ZuCodeInputInfo& info) override { ZuUIPopup::SetData(std::any(info)); }

    void OnClick_Btn_OK();
    void OnClick_Btn_Cancel() { Close(); }

    // The timer label's text for this many whole seconds left.
    static std::string TimerText(int secondsLeft);

    const dw::ZuCodeInputInfo& p_info() const { return info; }
    pf::ui::Label* p_lblTimer() const { return lblTimer.Get(); }
    pf::ui::InputField* p_input() const { return input.Get(); }

protected:
    void _OnCreate() override;
    void _SetData(const std::any& data) override;
    void _Close() override;

private:
    void SetTimer();
    pf::Routine ProcessExpireTime();

    pf::Ref<pf::ui::Label> lblTitle;
    pf::Ref<pf::ui::Label> lblSubTitle;
    pf::Ref<pf::ui::Label> lblContents;
    pf::Ref<pf::ui::Label> lblTimer;
    pf::Ref<pf::ui::Table> tb;
    pf::Ref<pf::ui::InputField> input;
    pf::Ref<pf::BoxCollider> boxInput;
    pf::Ref<pf::SceneObject> goButton;
    int expireSeconds = 0;
    float validTimeLeft = 0.0f;
    dw::ZuCodeInputInfo info;
};
