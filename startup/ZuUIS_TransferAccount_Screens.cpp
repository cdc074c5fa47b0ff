/*
 * Wires up the screens that explain the transfer and pass the player on. Their buttons either move
 * to another screen with ChangeUI, open a link from the old-account result, or leave through the
 * root's RunExitCall. Apart from the notice's toggle they keep no state of their own: result,
 * provider and root are asked for when needed. A missing result or root turns the link or exit
 * into a no-op. Migration_Android is the one whose layout depends on data, and it decides that in
 * _SetUI.
 */
#include "startup/ZuUIS_TransferAccount_Screens.h"

#include "core/app/ZuObjectFinder.h"
#include "data/player/ZuPlayerInfo.h"
#include "net/api/TransferAccountApi.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/Toggle.h"

namespace {

using Provider = Duskwarden::Model::AuthProvider;

// Gates the step from the migration notice to Migration_IOS. A further provider that should be let
// through has to be added here, and also in the back handler of the code entry, which makes the
// same test itself.
bool IsMobtech(Provider provider) { return provider == Provider::MOBTECH_QQ || provider == Provider::MOBTECH_SMS; }

} // namespace

// --- NoticeTransfer_Android ---

void ZuUIS_TransferAccount_NoticeTransfer_Android::_OnBackPopup() {
    if (ZuUIS_TransferAccount* root = p_root()) root->RunExitCall();
}

void ZuUIS_TransferAccount_NoticeTransfer_Android::_SetUI() {
    BindButton("Button_Android", "CT_Mig03", [this] {
        // The lambda asks for the result at the click, so the button can be bound before a result
        // exists.
        if (const OldAuthCheckResult* result = Result())
            OpenLink(result->pandrelDownloadAndroid, "ZuUIS_TransferAccount_NoticeTransfer_Android.Button_Android");
    });
    BindButton("Button_Code", "CT_Mig05", [this] { ChangeUI(ZuE_TRANSFER_TYPE::CodeIssue); });
    BindButton("Button_Help", "", [this] {
        if (const OldAuthCheckResult* result = Result())
            OpenLink(result->pandrelDetail, "ZuUIS_TransferAccount_NoticeTransfer_Android.Button_Help");
    });
    SetLabel("Label_Title", "CT_Mig01");
    SetLabel("Label_Desc", "CT_Mig02");
}

void ZuUIS_TransferAccount_NoticeTransfer_Android::_Show() { ZuUIS_TransferAccount_Base::_Show(); }
void ZuUIS_TransferAccount_NoticeTransfer_Android::_Close() { ZuUIS_TransferAccount_Base::_Close(); }

// --- NoticeTransfer_IOS ---

void ZuUIS_TransferAccount_NoticeTransfer_IOS::_OnBackPopup() {
    if (ZuUIS_TransferAccount* root = p_root()) root->RunExitCall();
}

void ZuUIS_TransferAccount_NoticeTransfer_IOS::_SetUI() {
    // Unlike Button_Android on the other notice, this button opens no store page: it leads to the
    // code issue and shares the text key CT_Mig05 with that notice's Button_Code.
    BindButton("Button_IOS", "CT_Mig05", [this] { ChangeUI(ZuE_TRANSFER_TYPE::CodeIssue); });
    BindButton("Button_Help", "", [this] {
        if (const OldAuthCheckResult* result = Result())
            OpenLink(result->pandrelDetail, "ZuUIS_TransferAccount_NoticeTransfer_IOS.Button_Help");
    });
    SetLabel("Label_Title", "CT_Mig01");
    SetLabel("Label_Desc", "CT_Mig04");
}

void ZuUIS_TransferAccount_NoticeTransfer_IOS::_Show() { ZuUIS_TransferAccount_Base::_Show(); }
void ZuUIS_TransferAccount_NoticeTransfer_IOS::_Close() { ZuUIS_TransferAccount_Base::_Close(); }

// --- NoticeMigration ---

void ZuUIS_TransferAccount_NoticeMigration::_OnBackPopup() {
    if (ZuUIS_TransferAccount* root = p_root()) root->RunExitCall();
}

void ZuUIS_TransferAccount_NoticeMigration::_SetUI() {
    // The call both returns the toggle and fills _toggleCheck, which OnChange_Check and _Show read
    // later. If the child is not found, no handler is added and both of those do nothing with it.
    if (auto* toggle = ZuObjectFinder::FindComponent(gameObject(), "Button_Check", _toggleCheck, false))
        pf::ui::EventDelegate::Add(toggle->onChange, pf::ui::EventDelegate([this] { OnChange_Check(); }));
    BindButton("Button_Migration", "Pd_Mig03", [this] {
        // For any other provider the click has no effect, and the player leaves by Button_Enter or
        // back.
        if (IsMobtech(p_provider())) ChangeUI(ZuE_TRANSFER_TYPE::Migration_IOS);
    });
    BindButton("Button_Enter", "Pd_Mig04", [this] {
        if (ZuUIS_TransferAccount* root = p_root()) root->RunExitCall();
    });
    SetLabel("Label_Title", "Pd_Mig01");
    SetLabel("Label_Desc", "Pd_Mig02");
    SetLabel("Label_MigrationDesc", "Pd_Mig03_add");
    SetLabel("Label_EnterDesc", "Pd_Mig04_add");
    SetLabel("Label_CheckDesc", "Pd_Mig18");
    // Hiding comes after the binding. The reference and the handler stay in place, so _Show still
    // resets the toggle and showing it again needs no other wiring.
    SetChildActive("Button_Check", false);
    SetChildActive("Label_CheckDesc", false);
}

void ZuUIS_TransferAccount_NoticeMigration::OnChange_Check() {
    // Copies the toggle's present value instead of flipping the stored flag, so the two can't get
    // out of step. With no toggle the stored flag keeps its value.
    if (pf::ui::Toggle* toggle = _toggleCheck.Get()) ZuPlayerInfo::Get().p_transferAccountSave = toggle->Value();
}

void ZuUIS_TransferAccount_NoticeMigration::_Show() {
    // Reset before the base shows the screen, so a tick from an earlier visit isn't carried over.
    if (pf::ui::Toggle* toggle = _toggleCheck.Get()) toggle->Set(false);
    ZuUIS_TransferAccount_Base::_Show();
}

void ZuUIS_TransferAccount_NoticeMigration::_Close() { ZuUIS_TransferAccount_Base::_Close(); }

// --- Migration_Android ---

void ZuUIS_TransferAccount_Migration_Android::_OnBackPopup() { ChangeUI(ZuE_TRANSFER_TYPE::NoticeMigration); }

void ZuUIS_TransferAccount_Migration_Android::_SetUI() {
    const OldAuthCheckResult* result = Result();
    // True only for a result with at least one nickname; no result counts the same as an empty
    // list. It is worked out here and not in _Show, so a result that changes later doesn't alter
    // the buttons or the text until _SetUI runs again.
    const bool hasAccounts = result && !result->wholeNicknameList.empty();
    pf::SceneObject* migration =
        BindButton("Button_Migration", "Pd_Mig06", [this] { ChangeUI(ZuE_TRANSFER_TYPE::SelectUserAccount); });
    // Hidden when there is nothing to choose from, so the account list can't be opened empty from
    // here.
    if (migration) migration->SetActive(hasAccounts);
    pf::SceneObject* useCode = BindButton("Button_UseCode", "Pd_Mig07", [this] { ChangeUI(ZuE_TRANSFER_TYPE::CodeEnter); });
    if (useCode && !hasAccounts) {
        // Only the height is kept: a button at (120, -60, 0) moves to (0, -60, 0). The position is
        // local, so x = 0 is the parent's origin, not necessarily the middle of the display.
        const pf::Vector3 at = useCode->transform()->LocalPosition();
        useCode->transform()->SetLocalPosition(pf::Vector3(0.f, at.y, 0.f));
    }
    // Uses the same flag as the buttons, so the text fits the choices offered; Pd_Mig08 is also
    // the text of Migration_IOS, where the code is the only way on.
    SetLabel("Label_Desc", hasAccounts ? "Pd_Mig05" : "Pd_Mig08");
}

void ZuUIS_TransferAccount_Migration_Android::_Show() { ZuUIS_TransferAccount_Base::_Show(); }
void ZuUIS_TransferAccount_Migration_Android::_Close() { ZuUIS_TransferAccount_Base::_Close(); }

// --- Migration_IOS ---

void ZuUIS_TransferAccount_Migration_IOS::_OnBackPopup() { ChangeUI(ZuE_TRANSFER_TYPE::NoticeMigration); }

void ZuUIS_TransferAccount_Migration_IOS::_SetUI() {
    // Despite the shared child name, this does the work of Button_UseCode on Migration_Android,
    // with the same text key and the same target; it does not lead to the account list.
    BindButton("Button_Migration", "Pd_Mig07", [this] { ChangeUI(ZuE_TRANSFER_TYPE::CodeEnter); });
    SetLabel("Label_Desc", "Pd_Mig08");
}

void ZuUIS_TransferAccount_Migration_IOS::_Show() { ZuUIS_TransferAccount_Base::_Show(); }
void ZuUIS_TransferAccount_Migration_IOS::_Close() { ZuUIS_TransferAccount_Base::_Close(); }
