/*
 * Runs a popup from opening to hidden: SetData takes depths, activates and fades in, while Close
 * fades out and ends in CompleteClose. The open count ties each fade-out to the opening it belongs
 * to. All popups share one list of depth holders, from which the manager's counter is worked out
 * again whenever a popup gives its depths back. Initialize has to run before the first opening,
 * since it finds the fade control and wires the close buttons.
 */
#include "ui/ZuUIPopup.h"

#include <algorithm>
#include <vector>

#include "core/app/ZuObjectFinder.h"
#include "core/sound/ZuSoundManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/Panel.h"

namespace {

// The popups holding panel depths at present (destroyed ones read as none).
std::vector<pf::Ref<ZuUIPopup>>& Holders() {
    // One list for all popups, made on first use; an entry is a reference and does not keep its
    // popup alive.
    static std::vector<pf::Ref<ZuUIPopup>> holders;
    return holders;
}

// Also drops the entries of destroyed popups, so the list does not gather dead references.
void Forget(const ZuUIPopup* popup) {
    auto& holders = Holders();
    std::erase_if(holders, [popup](const pf::Ref<ZuUIPopup>& held) { return !held || held.Get() == popup; });
}

// The object's own panel, then for each child in order its panel or, when
// it has none, the panels below it; hidden objects included.
void CollectPanels(pf::Transform* t, std::vector<pf::ui::Panel*>& out) {
    for (int i = 0; i < t->ChildCount(); ++i) {
        pf::Transform* child = t->GetChild(i);
        if (auto* panel = child->gameObject()->GetComponent<pf::ui::Panel>()) out.push_back(panel);
        else CollectPanels(child, out);
    }
}

void PlayFx(ZuE_SOUND_FX_TYPE type) { ZuSoundManager::Instance().PlayFx(type); }

} // namespace

// _OnCreate runs last, so a derived popup finds the fade control and the close buttons already in
// place.
void ZuUIPopup::Initialize() {
    _fade = dw::LiveSlotOf(dw::FindOrAddFade(*gameObject()));
    SetCloseButton("Sprite_Black");
    SetCloseButton("Button_Close");
    _OnCreate();
}

void ZuUIPopup::SetCloseButton(std::string_view name) {
    pf::SceneObject* child = ZuObjectFinder::FindChild(gameObject(), name);
    if (!child) return;
    auto* button = child->GetComponent<pf::ui::Button>();
    if (!button) button = child->AddComponent<pf::ui::Button>();
    // The click handler holds a reference rather than a bare pointer, so a click after the popup
    // is destroyed does nothing.
    pf::Ref<ZuUIPopup> self(this);
    pf::ui::EventDelegate::Add(button->onClick, pf::ui::EventDelegate([self] {
                                   if (!self) return;
                                   PlayFx(ZuE_SOUND_FX_TYPE::UI_BTN);
                                   self->Close();
                               }));
}

void ZuUIPopup::SetData(const std::any& data) {
    ++openCount_;
    closing_ = false;
    SetPanelDepth();
    // Activation has to come before PlayFade, as no fade runs on a hidden object.
    gameObject()->SetActive(true);
    ZuUIPopupManager::Instance().ActivePopup(this, true);
    PlayFx(ZuE_SOUND_FX_TYPE::UI_POPUP_OPEN);
    _SetData(data);
    if (dw::IUIFade* fade = _fade.Get()) fade->PlayFade(0.0f, 1.0f, FADE_TIME, {});
}

void ZuUIPopup::Close() {
    ZuUIPopupManager::Instance().ActivePopup(this, false);
    _PlayCloseSound();
    closing_ = true;
    // The flag alone is not enough: if opening 1 is closed, reopened as 2 and closed again,
    // closing_ is true once more, but the first fade still carries 1 and is turned away.
    const unsigned openCount = openCount_;
    dw::IUIFade* fade = _fade.Get();
    if (!fade) {
        CompleteClose(openCount);
        return;
    }
    // No fade runs on a hidden object: a popup that is closed already has
    // nothing to fade out or finish, one hidden with its screen finishes now.
    if (!gameObject()->ActiveInHierarchy()) {
        if (gameObject()->ActiveSelf()) CompleteClose(openCount);
        return;
    }
    pf::Ref<ZuUIPopup> self(this);
    fade->PlayFade(1.0f, 0.0f, FADE_TIME, [self, openCount] {
        if (self) self->CompleteClose(openCount);
    });
}

void ZuUIPopup::CompleteClose(unsigned openCount) {
    // Reopened since (or completed by an earlier fade): nothing to finish.
    if (!closing_ || openCount != openCount_) return;
    closing_ = false;
    _Close();
    ReturnPopupDepth();
    gameObject()->SetActive(false);
}

// The derived popup's hook may take the key first; a hidden popup leaves it to others, and a
// visible one closes.
bool ZuUIPopup::OnBack() {
    if (_OnBack()) return true;
    if (!gameObject()->ActiveInHierarchy()) return false;
    Close();
    return true;
}

void ZuUIPopup::_PlayCloseSound() { PlayFx(ZuE_SOUND_FX_TYPE::UI_POPUP_CLOSE); }

void ZuUIPopup::SetPanelDepth() {
    // Giving back its own range first keeps a reopened popup from stacking on itself: a lone popup
    // with two panels at 20 and 21 starts at 20 again, not 22.
    ReturnPopupDepth();
    _topDepth = ZuUIPopupManager::Instance().p_depth();
    RefreshPanelDepth();
}

// Numbering continues from _topDepth, and all panels are numbered again, not just new ones. Two
// panels opened at 20 get 20 and 21; after CreateUI adds a third, the three get 22 to 24,
// _topDepth is 25 and _depthCount is 5.
void ZuUIPopup::RefreshPanelDepth() {
    std::vector<pf::ui::Panel*> panels;
    if (auto* own = GetComponent<pf::ui::Panel>()) panels.push_back(own);
    CollectPanels(transform(), panels);
    if (panels.empty()) return;
    for (pf::ui::Panel* panel : panels) {
        panel->SetDepth(_topDepth);
        ++_depthCount;
        ++_topDepth;
    }
    ZuUIPopupManager::Instance().set_p_depth(_topDepth);
    // Removing before adding keeps one entry per popup however often the depths are refreshed.
    Forget(this);
    Holders().emplace_back(this);
}

void ZuUIPopup::ReturnPopupDepth() {
    if (_depthCount < 1) return;
    _depthCount = 0;
    Forget(this);
    // With one popup on 20 and 21 (top 22) and a later one on 22 and 23 (top 24), closing the
    // earlier one leaves the counter at 24; closing the later one first brings it down to 22.
    int top = 0;
    for (const pf::Ref<ZuUIPopup>& held : Holders())
        if (held && held->_depthCount > 0) top = std::max(top, held->_topDepth);
    // 0 reads as the first popup depth.
    ZuUIPopupManager::Instance().set_p_depth(top);
}

void ZuUIPopup::OnDestroy() {
    ReturnPopupDepth();
    Forget(this);
    ScriptBehaviour::OnDestroy();
}
