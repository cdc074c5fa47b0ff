#pragma once
// The voting popup ("UIL_Vote_Voting_Popup"): how many vote tickets to cast
// for the chosen character. The count starts at 0 at each opening, never
// goes above the owned tickets, and a step below 0 shakes the input and
// keeps the count; the confirm button is enabled only for a count above 0.
// Confirming outside a voting period is refused with a box and sends
// nothing; a vote the server took closes the popup, refreshes the bar's
// counters and says "투표 성공". A failed vote keeps the popup and its count.
//
// Decided: a typed count that is not a whole number (the input may let
// other characters through) keeps the count as it was; a whole number too
// large to hold counts as more than the owned tickets.
#include <any>
#include <cstdint>
#include <string>

#include "ui/ZuUIPopup.h"

namespace pf {
class SceneObject;
namespace ui {
class InputField;
class TextureWidget;
} // namespace ui
} // namespace pf
class ZuUIButton;

class ZuUIL_Vote_Voting_Popup : public ZuUIPopup {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_Vote_Voting_Popup";
    static constexpr const char* SUCCESS_KEY = "투표 성공";
    static constexpr const char* NOT_ALLOWED_KEY = "VOTE_ERROR_NOT_ALLOWED_USE_TIME";

    static void BuildTemplate(pf::SceneObject& root);

    // Negative: shakes the input, the count stays. Otherwise the count,
    // clamped to the owned tickets.
    void SetCount(std::int64_t count);
    void UpdateUI_CountInput();

    void OnSubmit_Input();
    void OnPress_Btn_Minus(bool isPressed);
    void OnPress_Btn_Plus(bool isPressed);
    void OnClick_Btn_Min() { SetCount(0); }
    void OnClick_Btn_Max() { SetCount(OwnedTickets()); }
    void OnClick_Btn_Plus10() { SetCount(static_cast<std::int64_t>(_curCount) + 10); }
    void OnClick_Btn_Plus100() { SetCount(static_cast<std::int64_t>(_curCount) + 100); }
    void OnClick_Btn_Plus1000() { SetCount(static_cast<std::int64_t>(_curCount) + 1000); }
    void OnClick_Btn_Confirm();

    // The vote tickets of the signed-in user; 0 before sign-in.
    static std::int32_t OwnedTickets();

    std::int32_t p_curCount() const { return _curCount; }
    std::int32_t p_voteSkinCode() const { return _voteSkinCode; }
    pf::ui::InputField* p_countInput() const { return _countInput.Get(); }
    ZuUIButton* p_confirmBtn() const { return _confirmBtn.Get(); }
    // Counts the shakes of the input (a refused step).
    int p_shakeCount() const { return _shakeCount; }

protected:
    void _OnCreate() override;
    void _SetData(const std::any& data) override;
    void _Close() override;
    bool _OnBack() override { return false; }

private:
    pf::Ref<pf::ui::TextureWidget> _characterTexture;
    pf::Ref<pf::ui::InputField> _countInput;
    pf::Ref<ZuUIButton> _confirmBtn;
    std::int32_t _curCount = 0;
    std::int32_t _voteSkinCode = 0;
    int _shakeCount = 0;
};
