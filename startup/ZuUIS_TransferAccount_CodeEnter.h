#pragma once
// The transfer-code entry: "Button_Migration" sends the code typed into
// "CordInput" for the old identity; a wrong or expired code shows the
// failure box, a right one clears the stored encrypted user number (so the
// login starts afresh with the moved account) and runs the exit action.
// "Button_CS" opens the customer-support page. The input empties on every
// show. Back returns to the MobTech migration choice for MobTech identities,
// otherwise does nothing.
//
// Decided: the code is checked before anything is sent
// (TransferAccountApi::IsValidCode, after trimming the white space a paste
// brings): a code of the wrong length or with other characters shows the
// same failure box as a wrong code, and no request leaves. An empty input
// does nothing, as before.
#include "startup/ZuUIS_TransferAccount.h"

namespace pf::ui {
class InputField;
}

class ZuUIS_TransferAccount_CodeEnter : public ZuUIS_TransferAccount_Base {
public:
    struct EnterCodeRequestResult {
        bool success = false;
    };

    static constexpr const char* FailMessageKey =
        "코드가 맞지 않습니다. 잘못 입력했거나 유효기간이 지났는지 확인해주세요.";
    static constexpr const char* FailTitleKey = "실패";

    ZuUIS_TransferAccount_CodeEnter() = default;
    ZuUIS_TransferAccount_CodeEnter(const ZuUIS_TransferAccount_CodeEnter& other)
        : ZuUIS_TransferAccount_Base(other) {}

    ZuE_TRANSFER_TYPE GetType() const override { return ZuE_TRANSFER_TYPE::CodeEnter; }
    void _OnBackPopup() override;
    void _SetUI() override;
    void _Show() override;
    void _Close() override;

    void OnClick_Migration();
    // The reply's effect.
    void OnEnterResult(const EnterCodeRequestResult& result);

private:
    pf::Ref<pf::ui::InputField> _input;
};
