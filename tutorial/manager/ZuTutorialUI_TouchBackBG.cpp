/*
 * Wakes by finding its children by name, caching the parts it needs and hooking both buttons'
 * clicks. A child that is not found leaves its reference empty, and the setters for the depth, the
 * skip button and the alpha then do nothing.
 */
#include "tutorial/manager/ZuTutorialUI_TouchBackBG.h"

#include "core/app/ZuObjectFinder.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "tutorial/ZuTutorialManager.h"
#include "ui/base/ZuUIButton.h"

void ZuTutorialUI_TouchBackBG::Awake() {
    pf::SceneObject* self = gameObject();
    if (pf::SceneObject* anchorObject = ZuObjectFinder::FindChild(self, "TopRigth")) {
        _topRight = anchorObject->GetComponent<pf::ui::Anchor>();
        if (_topRight) _topRight->SetUiCamera(ZuUIManager::Instance().p_uiRootCamera());
        _skipPanel = anchorObject->GetComponent<pf::ui::Panel>();
    }
    if (pf::SceneObject* bg = ZuObjectFinder::FindChild(self, "BTN_TouchBG")) _sprBG = bg->GetComponent<pf::ui::Sprite>();
    // The click callbacks hold this reference and test it before each call, rather than using a
    // bare this.
    const pf::Ref<ZuTutorialUI_TouchBackBG> handle(this);
    if (ZuObjectFinder::FindChild(self, "BTN_TouchBG"))
        ZuUIButton::EventClick(self, "BTN_TouchBG", [handle] {
            if (handle) handle->OnClick();
        });
    if (ZuObjectFinder::FindChild(self, "BTN_Skip"))
        _goBtnSkip = ZuUIButton::EventClick(self, "BTN_Skip", [handle] {
            if (handle) handle->OnSkip();
        });
    // Comes after the sprite lookup, because the alpha goes through _sprBG: earlier it would find
    // no sprite and leave the prefab's alpha in place.
    SetDefaultAlpha();
}

void ZuTutorialUI_TouchBackBG::OnClick() { _touch.Raise(); }

void ZuTutorialUI_TouchBackBG::OnSkip() { ZuTutorialManager::Instance().EndTutorial(); }

void ZuTutorialUI_TouchBackBG::SetSkipDepth(int depth) {
    if (_skipPanel) _skipPanel->SetDepth(depth);
}

void ZuTutorialUI_TouchBackBG::ActiveSkipButton(bool active) {
    if (_goBtnSkip) _goBtnSkip->SetActive(active);
}

void ZuTutorialUI_TouchBackBG::SetBackgroundAlpha(float value) {
    if (_sprBG) _sprBG->SetAlpha(value);
}
