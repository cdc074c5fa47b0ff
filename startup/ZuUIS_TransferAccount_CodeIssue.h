#pragma once
// The transfer-code issue: "Button_Generate" asks the server for a code for
// the old identity and shows it on "Label_CordOutput" with its validity
// counting down on "Label_Time" ("mm:ss", hours not shown) once a frame while
// the screen is active; at zero both labels empty. "Button_Downlode" opens
// the store page of the old identity's platform (GOOGLE: Android, APPLE:
// iOS, otherwise nothing); back returns to that platform's notice, or does
// nothing for other providers.
//
// Decided: the expiry is a moment on the wall clock (now + the seconds left),
// as the code's validity on the server is; a reply with a negative or
// non-finite time left shows the code and empties it on the next frame.
#include <string>

#include "platform/lib/DateTime.h"
#include "startup/ZuUIS_TransferAccount.h"

namespace pf::ui {
class Label;
}

class ZuUIS_TransferAccount_CodeIssue : public ZuUIS_TransferAccount_Base {
public:
    struct CreateCodeNumberResult {
        std::string validationCode;
        float validTimeLeft = 0; // seconds
    };

    ZuUIS_TransferAccount_CodeIssue() = default;
    ZuUIS_TransferAccount_CodeIssue(const ZuUIS_TransferAccount_CodeIssue& other)
        : ZuUIS_TransferAccount_Base(other) {}

    ZuE_TRANSFER_TYPE GetType() const override { return ZuE_TRANSFER_TYPE::CodeIssue; }
    void _OnBackPopup() override;
    void _SetUI() override;
    void _Show() override;
    void _Close() override;
    void Update() override;

    void OnClick_Generate();
    void OnClick_Download();
    // The reply's effect: shows the code and starts the countdown.
    void SetCode(const CreateCodeNumberResult& result);

    bool p_isCounting() const { return _counting; }

private:
    void UpdateTime();

    pf::Ref<pf::ui::Label> _lblTime;
    pf::Ref<pf::ui::Label> _lblCode;
    pf::DateTime _expiry;
    bool _counting = false;
};
