/*
 * Turns a message into a Task<bool> that completes with the player's choice. ConfirmAsync creates
 * the completion source in pending_, shows the panel and starts the AwaitAnswer routine; the
 * button events only store a value in userConfirmed_, which the routine polls once a frame. Answer
 * is the one place that completes an open request, and OnHide and OnRemove go through it too, so a
 * waiting caller gets a result. The dialog buttons at the end rewrite their labels through the
 * localization service's event.
 */
#include "story/actors/ui/ConfirmationPanel.h"

#include "core/log/ZuLogger.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Wait.h"
#include "story/engine/Engine.h"
#include "story/engine/common/ObjectUtils.h"
#include "story/engine/input/InputManager.h"
#include "story/engine/localization/LocalizationManager.h"

namespace Kestrova {

std::string ConfirmationConfirmButton::LabelText = "YES";
std::string ConfirmationCancelButton::LabelText = "NO";

void ConfirmationPanel::OnCreate() {
    ScriptableUIBehaviour::OnCreate();
    ObjectUtils::AssertRequiredObjects(this, {ObjectUtils::Required::Of(messageText),
                                              ObjectUtils::Required::Of(confirmButton),
                                              ObjectUtils::Required::Of(cancelButton)});
}

void ConfirmationPanel::OnShow() {
    ScriptableUIBehaviour::OnShow();
    if (auto* input = Engine::GetService<InputManager>()) {
        input->AddBlockingUI(this, {});
        registered_ = true;
    }
    // Drops the handlers of an earlier OnShow that no OnHide followed; otherwise the new tokens
    // would overwrite the old ones and those handlers could no longer be removed.
    Unsubscribe();
    if (confirmButton) {
        subscribedConfirm_ = confirmButton;
        confirmToken_ = confirmButton->OnButtonClicked.Add([this] { Confirm(); });
    }
    if (cancelButton) {
        subscribedCancel_ = cancelButton;
        cancelToken_ = cancelButton->OnButtonClicked.Add([this] { Cancel(); });
    }
}

void ConfirmationPanel::OnHide() {
    ScriptableUIBehaviour::OnHide();
    Answer(false);
    if (registered_) {
        if (auto* input = Engine::GetService<InputManager>()) input->RemoveBlockingUI(this);
        registered_ = false;
    }
    Unsubscribe();
}

// The input service keeps the panel by address: it must not stay there.
void ConfirmationPanel::OnRemove() {
    Answer(false);
    if (registered_) {
        if (auto* input = Engine::GetService<InputManager>()) input->RemoveBlockingUI(this);
        registered_ = false;
    }
    Unsubscribe();
    ScriptableUIBehaviour::OnRemove();
}

// Works from the references stored at subscription, not from confirmButton and cancelButton, which
// are public and may have been replaced since. Resetting them makes a second call, as when
// OnRemove follows OnHide, do nothing.
void ConfirmationPanel::Unsubscribe() {
    if (subscribedConfirm_) subscribedConfirm_->OnButtonClicked.Remove(confirmToken_);
    if (subscribedCancel_) subscribedCancel_->OnButtonClicked.Remove(cancelToken_);
    subscribedConfirm_.Reset();
    subscribedCancel_.Reset();
}

// A copied panel starts with the source's references; this points them at the copy's own objects.
// The subscribed buttons are left out because the copy constructor does not carry them over.
void ConfirmationPanel::RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) {
    ScriptableUIBehaviour::RemapClonedReferences(remap);
    pf::RemapClonedRef(messageText, remap);
    pf::RemapClonedRef(confirmButton, remap);
    pf::RemapClonedRef(cancelButton, remap);
}

void ConfirmationPanel::Confirm() {
    if (IsVisible()) userConfirmed_ = true;
}

void ConfirmationPanel::Cancel() {
    if (IsVisible()) userConfirmed_ = false;
}

pf::Task<bool> ConfirmationPanel::ConfirmAsync(const std::string& message) {
    if (IsVisible() || pending_) return pf::Task<bool>::FromResult(false);
    // Tested before pending_ is created, so this refusal leaves no open request behind that would
    // make later calls decline.
    if (!IsActiveAndEnabled()) {
        ZuLogger::LogError("Confirmation dialog `" + gameObject()->Name() + "` is inactive and cannot ask.");
        return pf::Task<bool>::FromResult(false);
    }
    userConfirmed_.reset();
    if (messageText) messageText->SetText(message);
    pending_ = std::make_shared<pf::TaskCompletionSource<bool>>();
    pf::Task<bool> answer = pending_->Task();
    Show();
    StartRoutine(AwaitAnswer(), "AwaitAnswer");
    return answer;
}

pf::Routine ConfirmationPanel::AwaitAnswer() {
    while (pending_) {
        co_await pf::WaitForEndOfFrame{};
        // Empty means no click yet, which is not the same as a stored false: after Cancel the
        // optional holds false, so the loop goes on past this line with confirmed = false.
        if (!userConfirmed_) continue;
        const bool confirmed = *userConfirmed_;
        userConfirmed_.reset();
        Hide();
        Answer(confirmed);
    }
}

void ConfirmationPanel::Answer(bool confirmed) {
    if (!pending_) return;
    // pending_ is emptied before the result is set, so code that resumes inside TrySetResult does
    // not find this request still open, and a later Answer returns at the check above.
    std::shared_ptr<pf::TaskCompletionSource<bool>> pending = std::move(pending_);
    pending->TrySetResult(confirmed);
}

// --- the buttons ---

void ConfirmationDialogueButton::OnCreate() {
    ScriptableLabeledButton::OnCreate();
    WriteLabel();
}

void ConfirmationDialogueButton::OnShow() {
    ScriptableLabeledButton::OnShow();
    if (auto* localization = Engine::GetService<LocalizationManager>()) {
        localeToken_ = localization->OnLocaleChanged.Add([this](const std::string&) { WriteLabel(); });
        subscribed_ = true;
    }
}

void ConfirmationDialogueButton::OnHide() {
    ScriptableLabeledButton::OnHide();
    // Without the service at OnShow no token was stored, so there is nothing to remove.
    if (!subscribed_) return;
    if (auto* localization = Engine::GetService<LocalizationManager>())
        localization->OnLocaleChanged.Remove(localeToken_);
    subscribed_ = false;
}

void ConfirmationDialogueButton::WriteLabel() {
    KestroCommon::LabeledButton* button = UIComponent();
    if (pf::canvas::Text* label = button ? button->Label() : nullptr) label->SetText(LabelValue());
}

} // namespace Kestrova
