/*
 * Runs a panel of motion buttons that play on a skin renderer passed in from outside. The table in
 * buttonInfoDic drives both BuildChildren, which makes the buttons, and Init, which finds them by
 * name and ties each to its motion; a click goes through MotionState to the renderer. Init comes
 * before use, as it sets the renderer, the anchors and the click handlers. Open and Close mirror
 * each other and also change the research room's navigation and a click block shared by the
 * renderers.
 */
#include "features/codex/rooms/ZuUIL_Live2dViewer.h"

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "features/codex/rooms/ZuUIL_ResearchRoom.h"
#include "features/codex/rooms/ZuUIL_ResearchRoomItemViewer.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"

namespace {

ZuUIL_ResearchRoom* ResearchRoom() { return ZuUIManager::Instance().p_researchRoom<ZuUIL_ResearchRoom>(); }

} // namespace

const std::vector<ZuUIL_Live2dViewer::ButtonInfo>& ZuUIL_Live2dViewer::buttonInfoDic() {
    using E = ZuE_LIVE2D_EFFECT;
    // The order here is the order on screen, and buttonName is the link between creation and
    // lookup.
    static const std::vector<ButtonInfo> buttons = {
        {"Button_Idle", E::IDLE, "Idle"},          {"Button_Touch", E::TOUCH, "터치"},
        {"Button_Surprise", E::SURPRISE, "놀람"}, {"Button_Success", E::SUCCESS, "성공"},
        {"Button_Failed", E::FAILED, "실패"},     {"Button_Attack", E::ATTACK, "공격"},
        {"Button_Damaged", E::DAMAGED, "피격"},   {"Button_Rest", E::REST, "휴식"},
        {"Button_Victory", E::VICTORY, "승리"},
    };
    return buttons;
}

std::string ZuUIL_Live2dViewer::MotionState(ZuE_LIVE2D_EFFECT motion) {
    using E = ZuE_LIVE2D_EFFECT;
    switch (motion) {
    case E::IDLE: return "Idle";
    case E::TOUCH: return "touch";
    case E::SURPRISE: return "E_surprise";
    case E::SUCCESS: return "E_success";
    case E::FAILED: return "E_failed";
    case E::ATTACK: return "attack";
    case E::DAMAGED: return "damage";
    case E::REST: return "E_rest";
    case E::VICTORY: return "victory";
    // A motion without a state yields an empty name, which OnClickButton takes as nothing to play.
    default: return {};
    }
}

void ZuUIL_Live2dViewer::BuildChildren(pf::SceneObject& root) {
    using dw::templates::Button;
    constexpr int depth = 6;
    // Nine buttons 60 apart run from 240 to -240, centred on 0.
    float y = 240.f;
    for (const ButtonInfo& button : buttonInfoDic()) {
        Button(root, button.buttonName.c_str(), 0, y, depth);
        y -= 60.f;
    }
    Button(root, "Btn_Close", 120, 300, depth, false);
}

void ZuUIL_Live2dViewer::Init(dw::ISkinRenderer* skinRenderer, pf::SceneObject* leftAnchor,
                              pf::SceneObject* rightAnchor) {
    _skinRenderer = dw::LiveSlotOf(skinRenderer);
    _leftAnchor = pf::Ref<pf::SceneObject>(leftAnchor);
    _rightAnchor = pf::Ref<pf::SceneObject>(rightAnchor);
    pf::Ref<ZuUIL_Live2dViewer> self(this);
    for (const ButtonInfo& button : buttonInfoDic()) {
        const ZuE_LIVE2D_EFFECT motion = button.motion;
        // The handler holds a handle to the panel and a copy of the motion, so it does nothing
        // once the panel is gone.
        pf::SceneObject* object = ZuUIButton::EventClick(gameObject(), button.buttonName, [self, motion] {
            if (self) self->OnClickButton(motion);
        });
        // A panel without this button just lacks that motion; the others are still wired.
        if (!object) continue;
        if (auto* label = object->GetComponentInChildren<pf::ui::Label>(true))
            label->SetText(LocalizationDB::Dynamic(button.labelKey));
    }
    ZuUIButton::EventClick(gameObject(), "Btn_Close", [self] {
        if (self) self->Close();
    });
}

void ZuUIL_Live2dViewer::Open() {
    if (ZuUIL_ResearchRoom* room = ResearchRoom()) {
        room->SetActiveNavi(false);
        room->SetReverseButton(true);
    }
    // Set even when no room is found and held until Close clears it, so the panel has to be hidden
    // through Close.
    dw::ISkinRenderer::clickCallbackBlock = true;
    gameObject()->SetActive(true);
}

void ZuUIL_Live2dViewer::Close() {
    if (ZuUIL_ResearchRoom* room = ResearchRoom()) {
        room->SetActiveNavi(true);
        room->SetReverseButton(false);
    }
    dw::ISkinRenderer::clickCallbackBlock = false;
    gameObject()->SetActive(false);
}

void ZuUIL_Live2dViewer::OnClickButton(ZuE_LIVE2D_EFFECT motion) {
    // The slot is asked again at each click, since the renderer may have gone after Init.
    dw::ISkinRenderer* renderer = _skinRenderer.Get();
    if (!renderer) {
        ZuLogger::LogError("[ZuUIL_Live2dViewer.OnClickButton] _skinRenderer is Null");
        return;
    }
    const std::string state = MotionState(motion);
    if (!state.empty()) renderer->PlayMotion(state, 0.f);
}

void ZuUIL_Live2dViewer::SwapPosition() {
    ZuUIL_ResearchRoomItemViewer::SwapPanel(*gameObject(), _leftAnchor.Get(), _rightAnchor.Get());
}
