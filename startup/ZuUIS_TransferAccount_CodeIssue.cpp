/*
 * Fetches a transfer code for the old identity and keeps it on screen until it expires. A click on
 * generate sends the request, SetCode turns the reply's remaining seconds into an expiry moment,
 * and Update then calls UpdateTime each frame while _counting is set. UpdateTime both draws the
 * countdown and ends it, so the flag, the expiry and the two labels change together.
 */
#include "startup/ZuUIS_TransferAccount_CodeIssue.h"

#include <cmath>

#include "core/app/ZuObjectFinder.h"
#include "net/api/EndpointApi.h"
#include "net/api/TransferAccountApi.h"
#include "platform/lib/Format.h"
#include "platform/lib/TimeSpan.h"
#include "platform/ui/Label.h"

PF_JSON_FIELDS(ZuUIS_TransferAccount_CodeIssue::CreateCodeNumberResult, validationCode, validTimeLeft);

namespace {
using Provider = Duskwarden::Model::AuthProvider;
}

void ZuUIS_TransferAccount_CodeIssue::_OnBackPopup() {
    switch (p_provider()) {
    case Provider::GOOGLE: ChangeUI(ZuE_TRANSFER_TYPE::NoticeTransfer_Android); break;
    case Provider::APPLE: ChangeUI(ZuE_TRANSFER_TYPE::NoticeTransfer_IOS); break;
    default: break;
    }
}

void ZuUIS_TransferAccount_CodeIssue::_SetUI() {
    ZuObjectFinder::FindComponent(gameObject(), "Label_Time", _lblTime, false);
    ZuObjectFinder::FindComponent(gameObject(), "Label_CordOutput", _lblCode, false);
    BindButton("Button_Downlode", "CT_Mig13", [this] { OnClick_Download(); });
    BindButton("Button_Generate", "CT_Mig09", [this] { OnClick_Generate(); });
    SetLabel("Label_Title_1", "CT_Mig06");
    SetLabel("Label_Desc_01", "CT_Mig07");
    SetLabel("Label_TransferCode", "CT_Mig08");
    SetLabel("Label_Title_2", "CT_Mig11");
    SetLabel("Label_Desc_2", "CT_Mig12");
}

void ZuUIS_TransferAccount_CodeIssue::_Show() { ZuUIS_TransferAccount_Base::_Show(); }
void ZuUIS_TransferAccount_CodeIssue::_Close() { ZuUIS_TransferAccount_Base::_Close(); }

void ZuUIS_TransferAccount_CodeIssue::OnClick_Generate() {
    const OldAuthCheckResult* result = Result();
    // Without an old-account result there is no identity to send, so no request is made and a code
    // already shown stays with its countdown.
    if (!result) {
        ZuLogger::LogError("[ZuUIS_TransferAccount_CodeIssue.OnClick_Generate] no old account");
        return;
    }
    // The reply may arrive after this screen is gone: it then changes nothing.
    pf::Ref<ZuUIS_TransferAccount_CodeIssue> self(this);
    dw::endpoint::Request<CreateCodeNumberResult>(
        TransferAccountApi::create(result->userIdentity),
        [self](const CreateCodeNumberResult& reply) {
            if (auto* screen = self.Get()) screen->SetCode(reply);
        },
        {}, false);
}

void ZuUIS_TransferAccount_CodeIssue::SetCode(const CreateCodeNumberResult& result) {
    // A later reply replaces the text and the expiry together, so the countdown restarts with the
    // new code.
    if (pf::ui::Label* code = _lblCode.Get()) code->SetText(result.validationCode);
    // NaN or infinity would give no usable expiry, so it counts as 0. A finite negative value
    // passes through: -5 sets the expiry five seconds in the past. In both cases the UpdateTime
    // call below finds no time left and empties the labels.
    const double seconds = std::isfinite(result.validTimeLeft) ? result.validTimeLeft : 0.0;
    _expiry = pf::DateTime::Now().AddSeconds(seconds);
    // Set before UpdateTime, which clears it again if the code has already expired; in the other
    // order the flag would stay on until the next Update.
    _counting = true;
    UpdateTime();
}

void ZuUIS_TransferAccount_CodeIssue::Update() {
    // Until a code has arrived _expiry holds no real moment, so the flag keeps the frame update
    // away from it.
    if (_counting) UpdateTime();
}

void ZuUIS_TransferAccount_CodeIssue::UpdateTime() {
    // Taken from the clock on every call instead of summing frame times, so slow or missed frames
    // cause no drift.
    const pf::TimeSpan remaining = _expiry - pf::DateTime::Now();
    if (remaining.Ticks() <= 0) {
        _counting = false;
        if (pf::ui::Label* time = _lblTime.Get()) time->SetText("");
        if (pf::ui::Label* code = _lblCode.Get()) code->SetText("");
        return;
    }
    // Whole minutes and seconds only: 125.9 seconds left shows "02:05", and the last fraction of a
    // second shows "00:00" before the labels are emptied.
    if (pf::ui::Label* time = _lblTime.Get())
        time->SetText(pf::Format("{0:00}:{1:00}", remaining.Minutes(), remaining.Seconds()));
}

void ZuUIS_TransferAccount_CodeIssue::OnClick_Download() {
    const OldAuthCheckResult* result = Result();
    if (!result) return;
    // The provider of the old identity picks the link, not the device the game runs on.
    switch (p_provider()) {
    case Provider::GOOGLE:
        OpenLink(result->pandrelDownloadAndroid, "ZuUIS_TransferAccount_CodeIssue.OnClick_Download");
        break;
    case Provider::APPLE: OpenLink(result->pandrelDownloadIos, "ZuUIS_TransferAccount_CodeIssue.OnClick_Download"); break;
    default: break;
    }
}
