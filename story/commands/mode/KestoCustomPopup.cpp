/*
 * Dresses a confirmation popup and runs the callback that belongs to the clicked button. Init sets
 * textures and labels and connects the buttons, OpenPopup replaces the text and both callbacks
 * before showing the object, and cancel or close hides it again. Applying does not hide the popup
 * by itself. A callback may destroy the popup, so both click methods check a reference to it
 * before touching members again.
 */
#include "story/commands/mode/KestoCustomPopup.h"

#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/Text.h"
#include "platform/engine/Animator.h"
#include "platform/engine/SceneObject.h"

namespace ZovuzaPass::Story {

namespace {

void Skin(pf::canvas::RawImage* image, const char* textureName) {
    if (!image) return;
    auto* resources = dw::RoleOf<dw::CoreResources>();
    // A failed load sets a null texture, so the image does not keep its earlier one.
    image->SetTexture(resources ? resources->LoadTexture(textureName, true) : nullptr);
}

} // namespace

void KestoCustomPopup::Init() {
    Skin(backgroundImage.Get(), POPUP_PANEL_TEXTURE);
    Skin(okButtonImage.Get(), OK_BUTTON_TEXTURE);
    Skin(cancelButtonImage.Get(), CANCEL_BUTTON_TEXTURE);
    Skin(closeButtonImage.Get(), CLOSE_BUTTON_TEXTURE);
    if (applyLabel) applyLabel->SetText(LocalizationDB::Dynamic("확인"));
    if (cancelLabel) cancelLabel->SetText(LocalizationDB::Dynamic("취소"));
    // Init can be repeated to refresh textures and labels, but a second set of handlers would run
    // the callbacks twice per click.
    if (handlersAttached_) return;
    handlersAttached_ = true;
    if (applyButton) applyButton->onClick().Add(this, &KestoCustomPopup::ApplyPopup);
    if (cancelButton) cancelButton->onClick().Add(this, &KestoCustomPopup::CancelPopup);
    if (closeButton) closeButton->onClick().Add(this, &KestoCustomPopup::CancelPopup);
}

void KestoCustomPopup::OpenPopup(const std::string& text, std::function<void()> applyCallback,
                                 std::function<void()> cancelCallback) {
    if (label) label->SetText(text);
    OnApply = std::move(applyCallback);
    OnCancel = std::move(cancelCallback);
    gameObject()->SetActive(true);
}

void KestoCustomPopup::ApplyPopup() {
    ZuLogger::Debug("[ZovuzaPopup.ApplyPopup] ApplyPopup");
    const pf::Ref<KestoCustomPopup> self(this);
    // The copy keeps the running callback alive even if it calls OpenPopup and so replaces
    // OnApply. An empty callback is skipped.
    if (const std::function<void()> apply = OnApply) apply();
    if (self) PlayScaleTween(applyButton.Get());
}

void KestoCustomPopup::CancelPopup() {
    ZuLogger::Debug("[ZovuzaPopup.ApplyPopup] CancelPoup");
    const pf::Ref<KestoCustomPopup> self(this);
    if (const std::function<void()> cancel = OnCancel) cancel();
    if (!self) return;
    // Played while the button still shows: an inactive animator plays nothing.
    PlayScaleTween(cancelButton.Get());
    gameObject()->SetActive(false);
}

void KestoCustomPopup::PlayScaleTween(pf::canvas::Button* button) {
    if (!button || !button->gameObject()->ActiveInHierarchy()) return;
    if (auto* animator = button->GetComponent<pf::Animator>()) animator->Play(BUTTON_SCALE_TWEEN);
}

} // namespace ZovuzaPass::Story
