/*
 * Connects a photo or voice view's buttons to its fold-out text and to codex sound playback. Bind
 * looks up the widgets and installs the click handlers, Show loads content in the folded state,
 * and the handlers then toggle it. Both parts build on the same fold-out text, and the voice part
 * also remembers which sound its button plays.
 */
#include "features/codex/codex/CodexMediaParts.h"

#include <utility>

#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/app/ZuObjectFinder.h"
#include "core/sound/ZuSoundManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextureWidget.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"

pf::Texture* CodexPicture(const std::string& name) {
    // Without a registered resources role the result is null, and the photo part then sets no
    // texture.
    auto* resources = dw::RoleOf<dw::CoreResources>();
    return resources && !name.empty() ? resources->LoadTexture(name, true) : nullptr;
}

void CodexFoldOutText::Bind(pf::SceneObject* panel) {
    _panel = pf::Ref<pf::SceneObject>(panel);
    if (!panel) return;
    ZuObjectFinder::FindComponent(panel, "ScrollView", _scrollView, false);
    ZuObjectFinder::FindComponent(panel, "Label", _label, false);
}

void CodexFoldOutText::Show(std::string text) {
    // Folds first, so a panel left open by the previous entry does not show the new text until
    // Toggle opens it.
    ZuUIComponent::SetActive(_panel.Get(), false);
    if (pf::ui::Label* label = _label.Get()) label->SetText(std::move(text));
}

void CodexFoldOutText::Toggle() {
    pf::SceneObject* panel = _panel.Get();
    if (!panel) return;
    panel->SetActive(!panel->ActiveSelf());
    // Read again after the flip: true here means the panel has just opened, so closing it leaves
    // the scroll position alone.
    if (panel->ActiveSelf())
        if (pf::ui::ScrollView* view = _scrollView.Get()) view->ResetPosition();
}

// The click handler keeps a raw pointer to this part, so the part must stay at the same address
// after Bind; copying or moving it would not carry the handler along.
void CodexPhotoPart::Bind(pf::ScriptBehaviour& owner) {
    pf::SceneObject* go = owner.gameObject();
    ZuObjectFinder::FindComponent(go, "Texture_Photo", _texture, false);
    _tip.Bind(ZuObjectFinder::FindChild(go, "Tip"));
    // The part lives in the view, so the view's handle keeps it valid.
    ZuUIButton::EventClick(go, "Button_Tip", [view = pf::Ref<pf::ScriptBehaviour>(&owner), this] {
        if (view) _tip.Toggle();
    });
}

void CodexPhotoPart::Show(const std::string& picture, std::string caption) {
    if (pf::ui::TextureWidget* texture = _texture.Get()) texture->SetMainTexture(CodexPicture(picture));
    _tip.Show(std::move(caption));
}

// Goes through Show so that clearing also folds the caption.
void CodexPhotoPart::Clear() { Show("", ""); }

void CodexVoicePart::Bind(pf::ScriptBehaviour& owner) {
    pf::SceneObject* go = owner.gameObject();
    _log.Bind(ZuObjectFinder::FindChild(go, "Log"));
    _playIcon = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Sprite_Play"));
    _stopIcon = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Sprite_Stop"));
    // Both handlers copy this handle and test it before they touch the part, which is a member of
    // the view.
    const pf::Ref<pf::ScriptBehaviour> view(&owner);
    ZuUIButton::EventClick(go, "Button_Log", [view, this] {
        if (view) _log.Toggle();
    });
    ZuUIButton::EventClick(go, "Button_Play", [view, this] {
        if (view) TogglePlay();
    });
}

void CodexVoicePart::Show(std::string transcript, ZuE_CODEX_SOUND_TYPE soundType, std::int32_t soundCode) {
    _log.Show(std::move(transcript));
    // Only remembers the sound. TogglePlay reads both fields when the button is clicked.
    _soundType = soundType;
    _soundCode = soundCode;
}

void CodexVoicePart::Clear() {
    _log.Show("");
    // Must precede the resets below: TogglePlay stops the sound by _soundType, and resetting first
    // would ask for None to be stopped. The flag check matters too, since toggling an idle part
    // would start playback.
    if (_isPlaying) TogglePlay();
    _soundType = ZuE_CODEX_SOUND_TYPE::None;
    _soundCode = 0;
}

void CodexVoicePart::TogglePlay() {
    // Flipped first; the icons and the sound call below follow the new state. From idle it becomes
    // true, so the stop icon shows and the sound starts.
    _isPlaying = !_isPlaying;
    ZuUIComponent::SetActive(_playIcon.Get(), !_isPlaying);
    ZuUIComponent::SetActive(_stopIcon.Get(), _isPlaying);
    if (_isPlaying)
        ZuSoundManager::Instance().PlayCodexSound(_soundType, _soundCode);
    else
        ZuSoundManager::Instance().StopCodexSound(_soundType);
}
