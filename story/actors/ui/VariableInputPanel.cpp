/*
 * Takes a typed value from the input field and stores it in the script variable named by the last
 * Show. OnShow subscribes to the button and the field; OnHide and OnRemove unsubscribe. Text
 * changes enable or disable the button, and a click runs SubmitAsync, which sets the variable,
 * moves the script on if asked, and hides the panel.
 */
#include "story/actors/ui/VariableInputPanel.h"

#include "platform/engine/SceneObject.h"
#include "platform/lib/TextUtil.h"
#include "story/engine/Engine.h"
#include "story/engine/common/ObjectUtils.h"
#include "story/engine/script/ScriptPlayer.h"
#include "story/engine/variables/CustomVariableManager.h"

namespace Kestrova {

ScriptPlayer* VariableInputPanel::Player() { return Engine::GetService<ScriptPlayer>(); }
CustomVariableManager* VariableInputPanel::VariableMngr() { return Engine::GetService<CustomVariableManager>(); }

void VariableInputPanel::OnCreate() {
    ScriptableUIBehaviour::OnCreate();
    ObjectUtils::AssertRequiredObjects(this, {ObjectUtils::Required::Of(inputField),
                                              ObjectUtils::Required::Of(summaryText),
                                              ObjectUtils::Required::Of(submitButton)});
    if (submitButton) submitButton->SetInteractable(false);
}

void VariableInputPanel::OnShow() {
    ScriptableUIBehaviour::OnShow();
    // Drops earlier subscriptions first, so a repeated OnShow leaves one handler per control.
    Unsubscribe();
    if (submitButton) {
        subscribedButton_ = submitButton;
        submitToken_ = submitButton->onClick().Add([this] { SubmitAsync().Forget(); });
    }
    if (inputField) {
        subscribedField_ = inputField;
        inputToken_ = inputField->onValueChanged().Add([this](const std::string& text) { HandleInputChanged(text); });
    }
}

void VariableInputPanel::OnHide() {
    ScriptableUIBehaviour::OnHide();
    Unsubscribe();
}

void VariableInputPanel::OnRemove() {
    Unsubscribe();
    ScriptableUIBehaviour::OnRemove();
}

void VariableInputPanel::Unsubscribe() {
    // Goes by the controls actually subscribed to, since the public fields may have been
    // reassigned in the meantime.
    if (subscribedButton_) subscribedButton_->onClick().Remove(submitToken_);
    if (subscribedField_) subscribedField_->onValueChanged().Remove(inputToken_);
    subscribedButton_.Reset();
    subscribedField_.Reset();
}

void VariableInputPanel::RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) {
    ScriptableUIBehaviour::RemapClonedReferences(remap);
    // The copy constructor takes over the source's references; here each is passed through remap
    // for the clone.
    pf::RemapClonedRef(inputField, remap);
    pf::RemapClonedRef(summaryText, remap);
    pf::RemapClonedRef(submitButton, remap);
}

void VariableInputPanel::Show(const std::string& variableName, const std::string& summary, bool playOnSubmit) {
    variableName_ = variableName;
    playOnSubmit_ = playOnSubmit;
    // Allows one submission again: SubmitAsync sets the flag and never clears it.
    submitting_ = false;
    if (summaryText) {
        summaryText->SetText(summary);
        summaryText->gameObject()->SetActive(!pf::IsNullOrWhiteSpace(summary));
    }
    ScriptableUIBehaviour::Show();
}

void VariableInputPanel::HandleInputChanged(const std::string& text) {
    if (submitButton) submitButton->SetInteractable(!pf::IsNullOrWhiteSpace(text));
}

pf::Task<void> VariableInputPanel::SubmitAsync() {
    if (submitting_ || !inputField || pf::IsNullOrWhiteSpace(inputField->text())) co_return;
    submitting_ = true;
    if (CustomVariableManager* variables = VariableMngr()) variables->SetVariableValue(variableName_, inputField->text());
    if (playOnSubmit_) {
        // The panel may be destroyed during the await, so this reference decides afterwards
        // whether Hide can still be called. Player is static and needs no panel. Without
        // playOnSubmit_ nothing is awaited and no check is needed.
        pf::Ref<VariableInputPanel> self(this);
        if (ScriptPlayer* player = Player()) {
            co_await player->SelectNextAsync();
            // The engine may have gone while the player moved on.
            if (ScriptPlayer* still = Player()) still->Play();
        }
        if (!self) co_return;
    }
    Hide();
}

} // namespace Kestrova
