/*
 * Takes a typed code along one path: the click handler trims and checks it, a request carries it
 * together with the old identity's user number, and OnEnterResult acts on the reply. A malformed
 * code and a refused one both end in ShowFailure, so the player reads the same message for either.
 * _SetUI has to run first, because it fills the input reference that _Show and the click handler
 * read; while that reference is empty, both skip the input.
 */
#include "startup/ZuUIS_TransferAccount_CodeEnter.h"

#include <string>

#include "core/app/ZuObjectFinder.h"
#include "core/config/ZuUserConfig.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "net/api/EndpointApi.h"
#include "net/api/TransferAccountApi.h"
#include "platform/lib/Ascii.h"
#include "platform/ui/InputField.h"

PF_JSON_FIELDS(ZuUIS_TransferAccount_CodeEnter::EnterCodeRequestResult, success);

namespace {

using Provider = Duskwarden::Model::AuthProvider;

void ShowFailure() {
    if (dw::IMessageBox* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
        box->ShowMessageFromGameText(ZuUIS_TransferAccount_CodeEnter::FailMessageKey,
                                     ZuUIS_TransferAccount_CodeEnter::FailTitleKey, ZuE_MESSAGE_BOX_TYPE::ERROR_OK,
                                     nullptr);
}

} // namespace

void ZuUIS_TransferAccount_CodeEnter::_OnBackPopup() {
    const Provider provider = p_provider();
    if (provider == Provider::MOBTECH_QQ || provider == Provider::MOBTECH_SMS)
        ChangeUI(ZuE_TRANSFER_TYPE::Migration_IOS);
}

void ZuUIS_TransferAccount_CodeEnter::_SetUI() {
    ZuObjectFinder::FindComponent(gameObject(), "CordInput", _input, false);
    BindButton("Button_Migration", "Pd_Mig06", [this] { OnClick_Migration(); });
    BindButton("Button_CS", "Pd_Mig14", [this] {
        // Looked up at the click, not when the button is bound, so the link comes from the result
        // held at that moment; without one the click does nothing.
        if (const OldAuthCheckResult* result = Result())
            OpenLink(result->pandrelCs, "ZuUIS_TransferAccount_CodeEnter.Button_CS");
    });
    SetLabel("Label_Title", "Pd_Mig09");
    SetLabel("Label_Desc", "Pd_Mig10");
    SetLabel("Label_Desc_2", "Pd_Mig13");
}

void ZuUIS_TransferAccount_CodeEnter::_Show() {
    if (pf::ui::InputField* input = _input.Get()) input->SetValue("");
    ZuUIS_TransferAccount_Base::_Show();
}

void ZuUIS_TransferAccount_CodeEnter::_Close() { ZuUIS_TransferAccount_Base::_Close(); }

void ZuUIS_TransferAccount_CodeEnter::OnClick_Migration() {
    pf::ui::InputField* input = _input.Get();
    // This tests the raw text. Three typed spaces get past it, become "" in the trim below and are
    // then judged by IsValidCode instead of being ignored.
    if (!input || input->Value().empty()) return;
    const std::string code(pf::ascii::Trim(input->Value()));
    if (!TransferAccountApi::IsValidCode(code)) {
        ZuLogger::LogWarning("[ZuUIS_TransferAccount_CodeEnter.OnClick_Migration] malformed code, not sent");
        ShowFailure();
        return;
    }
    // Read after the code check, so a malformed code gets its failure box even when there is no
    // old account; a missing account is only logged.
    const OldAuthCheckResult* result = Result();
    if (!result) {
        ZuLogger::LogError("[ZuUIS_TransferAccount_CodeEnter.OnClick_Migration] no old account");
        return;
    }
    pf::Ref<ZuUIS_TransferAccount_CodeEnter> self(this);
    dw::endpoint::Request<EnterCodeRequestResult>(
        TransferAccountApi::enter(result->userIdentity.userNum, code),
        [self](const EnterCodeRequestResult& reply) {
            // The Ref is asked again when the reply comes, since the screen may be gone by then; a
            // captured raw pointer could dangle.
            if (auto* screen = self.Get()) screen->OnEnterResult(reply);
        },
        {}, false);
}

void ZuUIS_TransferAccount_CodeEnter::OnEnterResult(const EnterCodeRequestResult& result) {
    if (!result.success) {
        ShowFailure();
        return;
    }
    // Cleared before the exit action, so whatever that action starts no longer finds the old
    // number. A refused code returns above and leaves the number stored.
    ZuUserConfig::Instance().RemoveEncryptedUserNum();
    if (ZuUIS_TransferAccount* root = p_root()) root->RunExitCall();
}
