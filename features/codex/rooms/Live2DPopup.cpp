/*
 * Passes motion names to a skin renderer set from outside and places the popup against the
 * research room's panel. Open finds the parts, restores the unmirrored layout and sets a click
 * block shared by the skin renderers; Close lifts that block, so the two belong in pairs. Reverse
 * mirrors whatever positions are current, without measuring the panel again.
 */
#include "features/codex/rooms/Live2DPopup.h"

#include "core/app/ZuObjectFinder.h"
#include "core/config/ZuUserConfig.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "features/codex/rooms/ZuUIL_ResearchRoom.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"

namespace {

// Mirrors the local x and the x scale.
void MirrorWithScale(pf::Transform& transform) {
    const pf::Vector3 at = transform.LocalPosition();
    transform.SetLocalPosition({-at.x, at.y, at.z});
    // Flips the sign of the x scale and forces y and z to 1. A part at x = 540 with scale 1 goes
    // to -540 with scale -1, and a second call brings it back.
    transform.SetLocalScale({-transform.LocalScale().x, 1.f, 1.f});
}

} // namespace

// Keeps references that are already set. popupPanel and scrollView are looked up first because the
// frame and the content are searched below them.
void Live2DPopup::FindChildren() {
    pf::SceneObject* go = gameObject();
    if (!scrollView) scrollView = pf::Ref<pf::ui::ScrollView>(GetComponentInChildren<pf::ui::ScrollView>(true));
    if (!popupPanel) popupPanel = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "PopupPanel"));
    if (!popupFrame && popupPanel)
        popupFrame = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(popupPanel.Get(), "Frame"));
    if (!contentWidget && scrollView)
        ZuObjectFinder::FindComponent(scrollView->gameObject(), "WrapContent", contentWidget, false);
    if (!reverseButton) reverseButton = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Reverse"));
}

// Without the research room, its panel or popupPanel, positions and scales stay as they are. With
// the right edge at 800 and the cutout on, the frame goes to 700 and a content 300 wide to 700 -
// 150 = 550.
void Live2DPopup::Reset() {
    auto* room = ZuUIManager::Instance().p_researchRoom<ZuUIL_ResearchRoom>();
    auto* panel = room ? room->gameObject()->GetComponent<pf::ui::Panel>() : nullptr;
    if (!panel || !popupPanel) return;
    pf::Vector3 corners[4];
    panel->GetWorldCorners(corners);
    pf::Transform* space = popupPanel->transform();
    if (popupFrame) {
        pf::Vector3 at = space->InverseTransformPoint({corners[2].x, 0.f, 0.f});
        if (ZuUserConfig::Instance().GetDisplayCutout()) at.x -= CUTOUT_OFFSET;
        popupFrame->transform()->SetLocalPosition(at);
        // Unit scale, here and on the button, takes back an earlier Reverse, so an opening does
        // not start with mirrored parts.
        popupFrame->transform()->SetLocalScale({1.f, 1.f, 1.f});
        if (contentWidget)
            contentWidget->transform()->SetLocalPosition({at.x - float(contentWidget->Width() / 2), 0.f, 0.f});
    }
    if (reverseButton) {
        const pf::Vector3 at = space->InverseTransformPoint({corners[0].x, 0.f, 0.f});
        reverseButton->transform()->SetLocalPosition({at.x, 0.f, 0.f});
        reverseButton->transform()->SetLocalScale({1.f, 1.f, 1.f});
    }
}

void Live2DPopup::Open() {
    FindChildren();
    Reset();
    gameObject()->SetActive(true);
    isOpen = true;
    if (scrollView) scrollView->ResetPosition();
    // The flag is static and not tied to this popup's renderer, so it stays set until something
    // clears it, which Close does.
    dw::ISkinRenderer::clickCallbackBlock = true;
}

void Live2DPopup::Close() {
    gameObject()->SetActive(false);
    isOpen = false;
    dw::ISkinRenderer::clickCallbackBlock = false;
}

void Live2DPopup::Reverse() {
    if (popupFrame) MirrorWithScale(*popupFrame->transform());
    if (contentWidget) {
        pf::Transform* content = contentWidget->transform();
        const pf::Vector3 at = content->LocalPosition();
        // Only the position is mirrored; a negative x scale would show the buttons' content
        // reversed.
        content->SetLocalPosition({-at.x, at.y, at.z});
    }
    if (reverseButton) MirrorWithScale(*reverseButton->transform());
}

// An empty slot makes the call do nothing, so the buttons may be pressed before a renderer is set.
void Live2DPopup::Play(const char* state) {
    if (dw::ISkinRenderer* renderer = skinRenderer.Get()) renderer->PlayMotion(state, 0.f);
}

// The strings reach PlayMotion unchanged, so their spelling and mixed case matter. They do not
// always follow the method name: Play_Damaged sends "damage".
void Live2DPopup::Play_Idle() { Play("Idle"); }
void Live2DPopup::Play_Touch() { Play("touch"); }
void Live2DPopup::Play_Surprise() { Play("E_surprise"); }
void Live2DPopup::Play_Success() { Play("E_success"); }
void Live2DPopup::Play_Failed() { Play("E_failed"); }
void Live2DPopup::Play_Attack() { Play("attack"); }
void Live2DPopup::Play_Damaged() { Play("damage"); }
void Live2DPopup::Play_Rest() { Play("E_rest"); }
void Live2DPopup::Play_Victory() { Play("victory"); }
