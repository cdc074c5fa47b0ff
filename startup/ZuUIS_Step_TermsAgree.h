#pragma once
// The terms step: a player whose user record already says agreed passes; any
// other sees the start screen's terms box, and once both documents are agreed
// the agreement goes to the server (POST "/users/{userNum}", the user's
// settings with the terms setting true, without the HTTP error box).
//
// - Error: the whole step runs again after the delayed call (delay 1); the
//   box is not asked again, its two flags are still set.
// - Success: the user record is updated from the reply and the step ends.
//
// Decided: while an agreement is on its way, a second finish of the box
// sends nothing, so the server is asked once per try.
#include "startup/ZuUIS_StepBase.h"

class ZuUIS_Step_TermsAgree : public ZuUIS_StepBase {
public:
    E_STEP_TYPE GetStepType() const override { return E_STEP_TYPE::TermsAgree; }

    // Agreements sent by this step (each try counts one).
    int p_sentCount() const { return sent_; }

protected:
    void _Execute() override;

private:
    void SendAgreement();
    bool sending_ = false;
    int sent_ = 0;
};
