/*
 * Turns a ring of six inventory slots by drag, wheel or direct choice of a slot, and switches it
 * between the normal and the quick inventory. f_Scrollval holds the ring's position, and TurnTo
 * turns a value into angles without storing it there, so animations can pass through values in
 * between. A released drag or a wheel at rest ends in a snap to the nearest resting value. A type
 * change runs a spin and a colour fade side by side; a flag blocks further changes and postpones
 * slot requests until EndSpin clears it.
 */
#include "battle/session/hud/InventoryRotate.h"

#include <algorithm>
#include <cmath>

#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/state/Ingame.h"
#include "core/config/GlobalConfig.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ColorMath.h"
#include "platform/engine/Input.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Physics.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Sprite.h"
#include "ui/studio/ColorHandler.h"

namespace {

// A missing root, object or component gives an empty reference instead of a failure, so the code
// that uses these sprites tests them first.
template <class T>
pf::Ref<T> ComponentUnder(pf::Transform* root, const std::string& path) {
    pf::Transform* at = root ? root->Find(path) : nullptr;
    return at ? pf::Ref<T>(at->gameObject()->GetComponent<T>()) : pf::Ref<T>();
}

// Index 0 gives "Inven_01" and 5 gives "Inven_06". The number is a single character, so this works
// up to index 8.
std::string SlotName(int index) { return std::string("Inven_0") + static_cast<char>('1' + index); }

// The colours of the quick inventory; the normal one is white.
const pf::Color& QuickOuter() {
    // The text is parsed once, on first use, and the same colour is handed out from then on.
    static const pf::Color colour = ColorHandler::HexadecimalToColor("#5F8FFF");
    return colour;
}
const pf::Color& QuickInner() {
    static const pf::Color colour = ColorHandler::HexadecimalToColor("#A2BEFF");
    return colour;
}
const pf::Color& QuickBullet() {
    static const pf::Color colour = ColorHandler::HexadecimalToColor("#94B6FF");
    return colour;
}

} // namespace

void InventoryRotate::Awake() {
    ComponentInstance::Awake();
    pf::Transform* root = transform();
    scroll_ = pf::Ref<pf::Transform>(root->Find("InvenScroll"));
    for (int i = 0; i < kSlotCount; ++i) {
        const std::string slot = SlotName(i);
        if (scroll_) scrollBox_[i] = pf::Ref<pf::Transform>(scroll_->Find(slot));
        slotInnerSprites_[i] = ComponentUnder<pf::ui::Sprite>(scroll_.Get(), slot);
        slotOuterSprites_[i] = ComponentUnder<pf::ui::Sprite>(scroll_.Get(), slot + "/Inven_BG");
        bulletSprites_[i] = ComponentUnder<pf::ui::Sprite>(root, "InvenSlots/" + slot + "/Spr_InvenFull");
    }
    bgSprites_[0] = ComponentUnder<pf::ui::Sprite>(root, "Spr_BG_L");
    bgSprites_[1] = ComponentUnder<pf::ui::Sprite>(root, "Spr_BG_R");
    if (pf::Transform* area = root->Find("InvenCollider")) collider_ = pf::Ref<pf::SceneObject>(area->gameObject());
}

void InventoryRotate::Start() {
    const pf::Vector3 origin = GlobalConfig::InitPos;
    // Whatever this first drag does to the position, the next line puts the ring at slot 0.
    DragAt({origin.x, origin.y});
    SetInventoryPosition(0);
    if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->ChangeInvenTypeSprite(static_cast<int>(inventoryType_));
}

void InventoryRotate::Update() {
    // Switching the collider off through ActiveCollider also stops touches here, both the dragging
    // and the snap on release.
    if (!isRotateOn || !collider_ || !collider_->ActiveInHierarchy()) return;
    for (const pf::Touch& touch : pf::Input::Touches()) {
        if (touch.phase == pf::TouchPhase::Moved) DragAt(touch.position);
        else if (touch.phase == pf::TouchPhase::Ended) SnapToNearest();
    }
}

void InventoryRotate::OnDisable() {
    // A hidden ring's routines end without another step; a spin cut short
    // must not keep blocking type changes, and its refill still happens.
    if (isRotateInvenForChangeInvenType) {
        EndSpin();
        PaintColours(1.f, inventoryType_);
        AfterTypeChange(inventoryType_);
    }
}

// The slot boxes are children of the scroll object and get the opposite angles, to offset the turn
// of the ring around them.
void InventoryRotate::TurnTo(float value) {
    shownValue_ = value;
    const pf::Vector3 turn = GlobalConfig::posV3_Init_Inven * value;
    if (scroll_) scroll_->SetLocalEulerAngles(-turn);
    for (const auto& box : scrollBox_)
        if (box) box->SetLocalEulerAngles(turn);
}

// The point decides whether the pointer is on the ring; the distance comes from the mouse axis. A
// ray that hits nothing, or an object with another tag, leaves the ring alone.
void InventoryRotate::DragAt(pf::Vector2 screenPoint) {
    pf::Camera* camera = pf::Camera::Main();
    if (!camera) return;
    pf::RaycastHit hit;
    if (!pf::Physics::Raycast(camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.f}), hit)) return;
    if (!hit.collider->gameObject()->CompareTag(kColliderTag)) return;
    GetAxisVal = pf::Input::GetAxis("Mouse Y");
    // Movement up to and including the threshold is ignored, so a finger held nearly still does
    // not make the ring tremble.
    if (GetAxisVal <= kDragThreshold && GetAxisVal >= -kDragThreshold) return;
    f_Scrollval = std::clamp(f_Scrollval + GetAxisVal * kDragFactor, kMinValue, kMaxValue);
    TurnTo(f_Scrollval);
}

// Returns the index of the closest resting value, or -1 if none is less than 1 away. On an exact
// tie the lower index wins, because a later one has to be strictly closer.
int InventoryRotate::NearestResting(float value) {
    int nearest = -1;
    float best = 1.f;
    for (int i = 0; i < static_cast<int>(kRestingValues.size()); ++i) {
        const float distance = std::fabs(value - kRestingValues[i]);
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

void InventoryRotate::SnapToNearest() {
    const int nearest = NearestResting(f_Scrollval);
    if (nearest < 0) return;
    m_nSelectNearNum = nearest;
    // Releases in quick succession each run their own snap.
    StartRoutine(Snap(f_Scrollval, nearest));
}

pf::Routine InventoryRotate::Snap(float from, int stop) {
    const float target = kRestingValues[stop];
    float value = from;
    for (int step = 0; step < kSnapSteps; ++step) {
        const float distance = target - value;
        // The step is a share of the distance still left, so the ring slows down as it nears the
        // stop.
        value += distance * kSnapShare;
        TurnTo(value);
        co_await pf::NextFrame{};
    }
    // Steps that cover a share of the rest approach the target without exactly meeting it, so the
    // position is set to it at the end.
    f_Scrollval = target;
    TurnTo(target);
}

void InventoryRotate::SetInventoryPosition(int slot) {
    if (slot < 0 || slot >= kSlotCount) return;
    if (isRotateInvenForChangeInvenType) {
        // There is room for one postponed request, so of several made during a spin the last one
        // counts. EndSpin carries it out.
        rotateInven_cb = [this, slot] { SetInventoryPosition(slot); };
        return;
    }
    // Slots 0 and 1 share the first resting value, 4 and 5 the last.
    static constexpr std::array<int, kSlotCount> kRestingOfSlot{0, 0, 1, 2, 3, 3};
    m_nSelectNearNum = kRestingOfSlot[slot];
    f_Scrollval = kRestingValues[m_nSelectNearNum];
    slotInView_ = slot;
    TurnTo(f_Scrollval);
}

void InventoryRotate::ChangeInventoryType(InventoryType type) {
    if (isRotateInvenForChangeInvenType || type == inventoryType_) return;
    // The new type is stored before the animation starts. OnDisable depends on that: it finishes
    // an interrupted change with the stored type.
    inventoryType_ = type;
    if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->ChangeInvenTypeSprite(static_cast<int>(type));
    isRotateInvenForChangeInvenType = true;
    StartRoutine(Spin(), "Spin");
    if (!StartRoutine(TypeChangeEffect(type), "TypeChangeEffect")) {
        // A ring that cannot run routines (hidden) switches at once.
        EndSpin();
        PaintColours(1.f, type);
        AfterTypeChange(type);
    }
}

void InventoryRotate::PowerChangeInventoryType() {
    ChangeInventoryType(inventoryType_ == InventoryType::Normal ? InventoryType::Quick : InventoryType::Normal);
}

// The log line and the refill wait for the colours to finish, so the slots change their content
// once the ring has its new look.
pf::Routine InventoryRotate::TypeChangeEffect(InventoryType type) {
    co_await ColourChange(type);
    AfterTypeChange(type);
}

// Reached from the finished fade, from a hidden ring that switches at once, and from OnDisable.
// The session or the HUD may be absent, so the log and the refill are guarded separately.
void InventoryRotate::AfterTypeChange(InventoryType type) {
    Ingame* session = Ingame::inst();
    if (session && session->eventManager)
        session->eventManager->MakeActionLog(
            AllLogType::LOG,
            LocalizationDB::Dynamic(type == InventoryType::Quick ? "change_inven/to_quick" : "change_inven/to_normal"));
    Ingame_Basic* hud = Ingame_Basic::inst();
    if (!hud) return;
    hud->LockChangeInventoryTypeForSetItem();
    if (session && session->player && session->player->inventory) hud->UpdateInventory(*session->player->inventory);
}

pf::Routine InventoryRotate::Spin() {
    // The spin starts from the stored position and leaves it untouched; halfway through the
    // duration the ring stands midway between there and the spin target.
    const float from = f_Scrollval;
    float elapsed = 0;
    while (elapsed < kTypeChangeDuration) {
        TurnTo(pf::Mathf::Lerp(from, kSpinTarget, elapsed / kTypeChangeDuration));
        co_await pf::NextFrame{};
        elapsed += pf::Time::DeltaTime();
    }
    EndSpin();
}

void InventoryRotate::EndSpin() {
    // The flag has to be cleared first. Otherwise the call below would postpone itself and
    // overwrite the request that is waiting.
    isRotateInvenForChangeInvenType = false;
    SetInventoryPosition(0);
    if (rotateInven_cb) {
        // The request is taken out and the slot emptied before the call, so a new request stored
        // during the call is not wiped afterwards.
        auto deferred = std::move(rotateInven_cb);
        rotateInven_cb = nullptr;
        deferred();
    }
}

pf::Routine InventoryRotate::ColourChange(InventoryType type) {
    float elapsed = 0;
    while (elapsed < kTypeChangeDuration) {
        PaintColours(elapsed / kTypeChangeDuration, type);
        co_await pf::NextFrame{};
        elapsed += pf::Time::DeltaTime();
    }
    // The last step lands short of the new colours; the change ends on them.
    PaintColours(1.f, type);
}

// A share of 0 is the old look and 1 the new one. Going to quick, 0.25 is a quarter of the way
// from white to the quick colour; going back, a quarter of the way to white.
void InventoryRotate::PaintColours(float share, InventoryType type) {
    const bool toQuick = type == InventoryType::Quick;
    const auto paint = [share, toQuick](const pf::Ref<pf::ui::Sprite>& sprite, const pf::Color& quick) {
        if (!sprite) return;
        const pf::Color& from = toQuick ? pf::ColorMath::white : quick;
        const pf::Color& to = toQuick ? quick : pf::ColorMath::white;
        sprite->SetColor(pf::ColorMath::Lerp(from, to, share));
    };
    for (const auto& sprite : bgSprites_) paint(sprite, QuickOuter());
    for (const auto& sprite : slotOuterSprites_) paint(sprite, QuickOuter());
    for (const auto& sprite : slotInnerSprites_) paint(sprite, QuickInner());
    for (const auto& sprite : bulletSprites_) paint(sprite, QuickBullet());
}

void InventoryRotate::ActiveCollider(bool active) {
    if (collider_) collider_->SetActive(active);
}

void InventoryRotate::Vibrate(const std::string& text) {
    if (Ingame* session = Ingame::inst(); session && session->eventManager)
        session->eventManager->MakeActionLog(AllLogType::LOG, "[DD5817FF]" + text + "[-]");
    // A refusal during a shake starts from the resting place, so repeated
    // shakes cannot walk the ring away from it.
    if (shake_ && shake_->IsActive()) shake_->Complete();
    shake_ = pf::tween::DOShakePosition(transform(), VibrateDuration, 5.f, 10, 90.f, false, true);
}

bool InventoryRotate::p_isVibrating() const { return shake_ && shake_->IsPlaying(); }

void InventoryRotate::UpdateMouseWheel() {
    const float wheel = pf::Input::GetAxis("Mouse ScrollWheel");
    if (wheel > kWheelThreshold || wheel < -kWheelThreshold) {
        // The direction of the wheel counts and not its speed: each call above the threshold moves
        // the ring by one fixed step.
        f_Scrollval += (wheel > 0 ? 1.f : -1.f) * kWheelSensitivity * kDragFactor;
        TurnTo(f_Scrollval);
        // The time of the last wheel step restarts the delay before the snap; 0 means that no snap
        // is due. It is reset before snapping, so one run of the wheel ends in one snap.
        lastWheelTime = pf::Time::TimeSinceStart();
    } else if (lastWheelTime > 0 && pf::Time::TimeSinceStart() - lastWheelTime >= kWheelSnapDelay) {
        lastWheelTime = 0;
        SnapToNearest();
    }
}
