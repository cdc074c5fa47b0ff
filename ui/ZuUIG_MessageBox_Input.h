#pragma once
// The message box with a one-line text input ("PopupInput"): it shows only
// ZuMessageBoxInfo_Input requests (others are refused, ZuUIG_BoxBase.h).
//
// - Showing: the title (hidden when empty) and the message; OK's label is the
//   looked-up textOK; cancel shows only for the types whose name holds
//   "CANCEL" or "NO", labelled with the looked-up textCancel; the input is
//   emptied and given the request's keyboard type; the close button follows
//   the back-key rule. The panel's depth and layer stay as they are.
// - OK checks the entered name (CheckName). Passed: the handler gets OK, then
//   the change callback the text, the input is emptied and the box closes.
//   Failed: the global message box shows the looked-up failure as an
//   ERROR_OK box carrying this request's handler (so the caller hears
//   ERROR_OK once the player confirms it), this box closes and the text is
//   not passed on.
#include <functional>
#include <string>

#include "platform/engine/Object.h"
#include "ui/ZuUIG_MessageBox.h"

namespace pf::ui {
class InputField;
class Label;
class Sprite;
} // namespace pf::ui

class ZuUIG_MessageBox_Input : public ZuUIG_MessageBox {
public:
    // The name rules, first match wins; the text key of the failure, or
    // empty when the name passes:
    // - a line feed: "개행문자 입력은 불가능합니다."
    // - only valid characters (StringUtil.IsValiddStr) and no space: a banned
    //   word (SwearWordManager) "금지 단어가 포함되어 있습니다."; fewer than 2
    //   UTF-16 units or a weighted length above 16 (StringUtil.IsOverSizeANSI)
    //   "최소 2자 ~ 최대 8자 이내로 입력해주세요."
    // - anything else: "특수문자나 공백은 불가능합니다."
    static std::string CheckName(const std::string& text);

    pf::ui::InputField* p_input() const { return _input.Get(); }

    // The input box's template: the message box's parts and "PopupInput"
    // with its label and "Sprite_Bg".
    static void BuildTemplate(pf::SceneObject& root);

protected:
    void _OnCreate() override;
    bool _Accepts(const ZuMessageBoxInfo& request) const override;
    void _ShowMessage(const ZuMessageBoxInfo& request) override;
    void _OnClick_OK() override;

    void FindInput();
    void ResetInput(int keyboardType);
    static void AddInputTemplate(pf::SceneObject& root);

    pf::Ref<pf::ui::InputField> _input;
    pf::Ref<pf::ui::Label> _lblInput;
    pf::Ref<pf::ui::Sprite> _sprInputBg;
    std::function<void(const std::string& text)> _onChangeCallback;
};
