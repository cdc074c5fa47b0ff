/*
 * Shows one supply window as a tappable object with a countdown. SetData binds the window's
 * record, Open needs it bound and works out the seconds left, and Progress runs them down tick by
 * tick until it closes the drone. Hiding works through the root widget's alpha alone, so a hidden
 * drone stays active and keeps counting. Close drops the binding again, which is what lets the
 * next SetData be accepted.
 */
#include "battle/panels/ZuUIB_SupplyDrone.h"

#include <algorithm>
#include <cmath>

#include "battle/panels/BattleUITemplates.h"
#include "battle/panels/ZuBattleUIService.h"
#include "battle/panels/ZuUIB_SupplyPanel.h"
#include "battle/session/skills/CastingUI.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "core/app/ZuObjectFinder.h"
#include "core/config/ZuConstants.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Animator.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "ui/base/ZuUIButton.h"

namespace {

constexpr float kHideLookSeconds = ZuConstants::Battle::SUPPLY_BOX_HIDE_SECONDS;

// Built on the first call and kept in a static reference, so later templates share one controller.
// The stop state is the default and has no clip; the other state runs only once Open plays it.
pf::AnimatorController* DroneController() {
    static pf::Ref<pf::AnimatorController> cached;
    if (!cached) {
        auto* controller = pf::AnimatorController::Create("UIB_SupplyDrone");
        auto& layer = controller->Layer(0);
        layer.AddState(std::string(ZuConstants::Battle::SUPPLY_BOX_STOP)).defaultState = true;
        layer.AddState(std::string(ZuConstants::Battle::SUPPLY_BOX_PLAY),
                       pf::AnimationClip::Create("UIB_SupplyDrone_Play", 1.f, true));
        cached = pf::Ref<pf::AnimatorController>(controller);
    }
    return cached.Get();
}

} // namespace

void ZuUIB_SupplyDrone::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::battleui;
    root.AddComponent<pf::ui::Widget>();
    LabelChild(root, "Label");
    pf::SceneObject* drone = SpriteChild(root, "Button_Supply");
    drone->AddComponent<pf::BoxCollider>();
    drone->AddComponent<pf::Animator>()->SetRuntimeAnimatorController(DroneController());
    root.AddComponent<ZuUIB_SupplyDrone>();
}

void ZuUIB_SupplyDrone::Init() {
    pf::SceneObject* self = gameObject();
    _widget = pf::Ref<pf::ui::Widget>(self->GetComponent<pf::ui::Widget>());
    ZuObjectFinder::FindComponent(self, "Label", _timeLabel, false);
    ZuObjectFinder::FindComponent(self, "Button_Supply", _animator, false);
    _supplyObject = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "Button_Supply"));
    if (!_supplyObject) return;
    // The rest pose is taken here, before Open starts the animation, so that ResetTransform can
    // put the drone back on closing.
    _originPosition = _supplyObject->transform()->LocalPosition();
    _originQuaternion = _supplyObject->transform()->LocalRotation();
    ZuUIButton::EventClick(_supplyObject.Get(), [this] { OnClickBox(); });
}

void ZuUIB_SupplyDrone::Clear() {
    if (_animator) _animator->Play(ZuConstants::Battle::SUPPLY_BOX_STOP);
    _bindBoxInfo.reset();
    _isStartSupply = false;
    _progress = 0;
    _hideProgress = 0;
    _isHide = false;
}

// A box holding another type is ignored without a log. A bound record stays until Clear, so a new
// window needs a Close in between.
void ZuUIB_SupplyDrone::SetData(const pf::Box& info) {
    const auto* box = info.TryValue<ZuSupplyBoxInfo>();
    if (!box) return;
    if (_bindBoxInfo) {
        ZuLogger::LogError("_bindBoxInfo is Not Null");
        return;
    }
    _bindBoxInfo = *box;
}

bool ZuUIB_SupplyDrone::InFight() {
    const Ingame* session = Ingame::inst();
    return session && session->game && session->game->gameStatus == GameContext::IngameStatus::Battle;
}

void ZuUIB_SupplyDrone::Open() {
    if (!_bindBoxInfo) {
        ZuLogger::LogError("_bindBoxInfo is Null");
        Close();
        return;
    }
    ZuBattleUI::Open();
    if (_animator) _animator->Play(ZuConstants::Battle::SUPPLY_BOX_PLAY);
    _isStartSupply = true;
    const SupplyTime& window = _bindBoxInfo->supplyTime;
    // With a begin of -30 and a duration of 120, 90 seconds are left; with a begin of 15 the
    // minimum is 0 and the full 120 are counted.
    _progress = std::min(window.beginSec, 0.f) + window.durationSec;
    // SetHide does nothing on an inactive object, so it has to follow the base Open. It also sets
    // the starting alpha: 0 in a fight, otherwise 1.
    SetHide(InFight());
    StartProgress();
}

void ZuUIB_SupplyDrone::Progress(float tick) {
    if (!_isStartSupply) return;
    _progress -= tick;
    // The look falls on the first tick after _hideProgress has reached the limit. In a fight the
    // drone then stays hidden, yet still runs the label and the end check below, so a countdown
    // that ends while hidden closes the drone at the next look.
    if (_isHide) {
        if (_hideProgress < kHideLookSeconds) {
            _hideProgress += tick;
            return;
        }
        _hideProgress = 0;
        if (!InFight()) SetHide(false);
    }
    // Truncation drops the fraction: 12.9 shows as 12, and 0.4 as 0.
    if (_timeLabel)
        _timeLabel->SetText(LocalizationDB::StringFormat("Supply_Timer", static_cast<int>(std::trunc(_progress))));
    if (_progress > 0) return;
    if (ZuBattleUIService* service = ZuBattleUIService::inst())
        service->CloseUI<ZuUIB_SupplyDrone>();
    else
        Close();
}

void ZuUIB_SupplyDrone::SetHide(bool isHide) {
    // Showing is refused while a fight plays. A call that passes both checks restarts the look
    // timer, so a second hide 5 seconds after the first puts the next look a whole interval later.
    if (!isHide && InFight()) return;
    if (!gameObject()->ActiveInHierarchy()) return;
    _hideProgress = 0;
    _isHide = isHide;
    if (_widget) _widget->SetAlpha(isHide ? 0.f : 1.f);
}

void ZuUIB_SupplyDrone::SetHideIfActive(bool isHide) {
    ZuBattleUIService* service = ZuBattleUIService::inst();
    ZuUIB_SupplyDrone* drone = nullptr;
    if (service && service->TryGetIsActiveUI(drone)) drone->SetHide(isHide);
}

float ZuUIB_SupplyDrone::Alpha() const { return _widget ? _widget->Alpha() : 1.f; }

void ZuUIB_SupplyDrone::Close() {
    Clear();
    StopProgress();
    ResetTransform();
    // The alpha is set directly because SetHide(false) would be refused in a fight, and a drone
    // closed while hidden would keep alpha 0.
    if (_widget) _widget->SetAlpha(1.f);
    ZuBattleUI::Close();
}

void ZuUIB_SupplyDrone::ResetTransform() {
    if (!_supplyObject) return;
    _supplyObject->transform()->SetLocalPosition(_originPosition);
    _supplyObject->transform()->SetLocalRotation(_originQuaternion);
}

void ZuUIB_SupplyDrone::OnClickBox() {
    if (CastingUI* casting = CastingUI::Instance(); casting && casting->GetRestStatus(false)) return;
    if (!_bindBoxInfo) return;
    if (ZuBattleUIService* service = ZuBattleUIService::inst())
        service->OpenUI<ZuUIB_SupplyPanel>(ZuSupplyUIInfo{_bindBoxInfo->supplyDataList, _bindBoxInfo->supplyStep});
}
