/*
 * Guards the account withdrawal behind a typed nickname and a second question. Control runs as a
 * chain of callbacks: OnClickButton compares the name and asks, an OK answer calls SendWithdrawal,
 * and a successful reply shows a last message whose closing runs ForgetDeletedPlayer.
 * BuildTemplate and _OnCreate are tied together by the child names, so a renamed part must change
 * in both.
 */
#include "settings/popups/ZuUIL_NickCheckPopup.h"

#include <optional>
#include <string>

#include "core/app/CoreTutorial.h"
#include "core/app/Roles.h"
#include "core/app/ZuGameManager.h"
#include "core/config/ZuGameConfig.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/User.h"
#include "net/api/EndpointApi.h"
#include "net/api/RequestDelegate.h"
#include "net/api/UserApi.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"

namespace {

using NickBox = ZuE_MESSAGE_BOX_TYPE;
using NickAnswer = ZuE_MESSAGE_BOX_CONFIRM_TYPE;

constexpr int kNickCheckDepth = 10;

pf::SceneObject* NickCheckChild(pf::SceneObject& parent, const char* name) {
    return pf::CreateChild(parent, name, pf::TemplateRoot::UI);
}

// Shows the localized text of the key. Without a message box the handler does not run, so the step
// that waits on the answer, be it the request or the clean-up, does not happen either.
void NickCheckBox(const char* key, NickBox type, std::function<void(NickAnswer)> handler = nullptr) {
    if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
        box->ShowMessage(LocalizationDB::Dynamic(key), "", type, std::move(handler));
    else ZuLogger::LogError("[ZuUIL_NickCheckPopup] no message box");
}

// Everything of the deleted player this device keeps, in the order the
// next start relies on, then the start scene.
void ForgetDeletedPlayer() {
    if (auto* tutorial = dw::RoleOf<dw::CoreTutorial>()) tutorial->ResetForDeletedAccount();
    ZuGameConfig::Set(ZuUIL_NickCheckPopup::SDROOM_GUIDE_KEY, false);
    ZuUserConfig::Instance().SaveEncryptedUserNum("");
    ZuPlayerInfo::Get().isFirstLobby = true;
    ZuUIPopupManager::Instance().Clear();
    ZuSoundManager::Instance().StopBgm();
    // Comes last, when the stored values, the popups and the music have been dealt with.
    ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::StartScene);
}

} // namespace

void ZuUIL_NickCheckPopup::BuildTemplate(pf::SceneObject& root) {
    // A panel of its own, which takes the popups' next depth when shown, so
    // the popup draws and takes touches above the popups it opens from.
    root.AddComponent<pf::ui::Panel>();
    // The window under the controls takes a touch between them, so nothing
    // beneath the popup answers it.
    dw::templates::Hit<pf::ui::Sprite>(root, "Window", 0, 0, 700, 420, 0, pf::TemplateRoot::UI);
    // The prompt over the name field and its confirm button, the close
    // button at the window's top right corner.
    dw::templates::Caption(root, "TextLabel", 0, 120, kNickCheckDepth);
    // The sprite takes the touch, while the InputField added to the same object writes into a
    // Label child made for it.
    auto* field = dw::templates::Hit<pf::ui::Sprite>(root, "NameInput", 0, 40, 400, 60, kNickCheckDepth,
                                                     pf::TemplateRoot::UI);
    pf::SceneObject* input = field->gameObject();
    input->AddComponent<pf::ui::InputField>()->label =
        pf::Ref<pf::ui::Label>(NickCheckChild(*input, "Label")->AddComponent<pf::ui::Label>());
    dw::templates::Button(root, "ConfirmButton", 0, -80, kNickCheckDepth, false);
    // The caption hangs under the button built just above, so that call must come first: the
    // result of Find is used unchecked. Its depth of 11 puts it over the button's 10.
    dw::templates::Caption(*root.transform()->Find("ConfirmButton")->gameObject(), "ConfirmLabel", 0, 0,
                           kNickCheckDepth + 1);
    dw::templates::Hit<pf::ui::Sprite>(root, "Button_Close", 300, 180, 60, 60, kNickCheckDepth,
                                       pf::TemplateRoot::UI);
    root.AddComponent<ZuUIL_NickCheckPopup>();
}

void ZuUIL_NickCheckPopup::_OnCreate() {
    pf::SceneObject* self = gameObject();
    nameInput = pf::Ref<pf::ui::InputField>(
        ZuUIComponent::FindComponent<pf::ui::InputField>(self->transform(), "NameInput", true));
    ZuUIComponent::SetLabel(self->transform(), "TextLabel", LocalizationDB::Dynamic(PROMPT_KEY));
    ZuUIComponent::SetLabel(self->transform(), "ConfirmLabel", LocalizationDB::Dynamic("확인"));
    // The handlers hold a Ref and test it before use, rather than capture a bare this that might
    // outlive the popup.
    pf::Ref<ZuUIL_NickCheckPopup> me(this);
    ZuUIButton::EventClick(self, "ConfirmButton", [me] {
        if (me) me->OnClickButton();
    });
    ZuUIButton::EventClick(self, "Button_Close", [me] {
        if (me) me->OnClickCloseButton();
    });
}

// The data is ignored; the account is read from ZuPlayerInfo at the click, not at the opening.
void ZuUIL_NickCheckPopup::_SetData(const std::any&) {
    if (nameInput) nameInput->SetDefaultText(LocalizationDB::Dynamic(PROMPT_KEY));
}

void ZuUIL_NickCheckPopup::_Close() {
    // Drops the typed name, so the next opening has to be confirmed by typing it again.
    if (nameInput) nameInput->SetValue("");
}

void ZuUIL_NickCheckPopup::OnClickButton() {
    const auto& user = ZuPlayerInfo::Get().p_user();
    // The order matters: user and field are tested before they are dereferenced. A missing user or
    // field gets the same message as a wrong name. The comparison is exact, so "ann" does not pass
    // for "Ann".
    if (!user || !nameInput || nameInput->Value() != user->nickname) {
        NickCheckBox(WRONG_KEY, NickBox::ERROR_OK);
        return;
    }
    pf::Ref<ZuUIL_NickCheckPopup> me(this);
    NickCheckBox(ASK_KEY, NickBox::OK_CANCEL, [me](NickAnswer answer) {
        if (me && answer == NickAnswer::OK) me->SendWithdrawal();
    });
}

void ZuUIL_NickCheckPopup::SendWithdrawal() {
    UserApi::RequestPtr request = UserApi::Withdrawal();
    // Leaves before ShowLoading, since no reply would come to hide the loading display again.
    if (!request) return;
    dw::endpoint::ShowLoading();
    // The reply handler captures nothing of the popup, so it can finish after the popup has
    // closed. It hides the loading display before it looks at the error, so both outcomes clear
    // it.
    RequestDelegate::request<UserApi::WithdrawalResult>(
        std::move(request), false, [](std::optional<RequestDelegateError> error, auto) {
            dw::endpoint::HideLoading();
            if (error) {
                ZuLogger::LogError("[ZuUIL_NickCheckPopup.OnClickButton] " + error->message);
                return;
            }
            // Any answer runs the clean-up, because the account is already withdrawn by then.
            NickCheckBox(DONE_KEY, NickBox::OK, [](NickAnswer) { ForgetDeletedPlayer(); });
        });
}
