#pragma once
// The HUD's six-slot inventory ring. A finger drags it over the touch area
// and, on release, it settles on the nearest of four resting values; the game
// turns it to show a slot; a switch between the normal and the quick
// inventory spins it once while its sprites change colour, then writes the
// switch to the action log and refills the slots (the refill is locked
// against switching back); a refusal shakes it and writes the reason.
//
// The ring's value v turns the ring by -v * 180 degrees about z and every slot
// box by +v * 180, so the slots' contents stay upright.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/app/ComponentInstance.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector.h"
#include "platform/lib/EnumTable.h"

namespace pf {
class SceneObject;
class Transform;
} // namespace pf
namespace pf::tween {
class Tween;
} // namespace pf::tween
namespace pf::ui {
class Sprite;
} // namespace pf::ui

class InventoryRotate : public ComponentInstance<InventoryRotate> {
public:
    PF_ENUM_IN_CLASS(InventoryType, std::int32_t, (Normal, 0), (Quick, 1));

    static constexpr int kSlotCount = 6;
    static constexpr std::array<float, 4> kRestingValues{0.25f, 0.5f, 0.75f, 1.0f};
    static constexpr float kMinValue = -0.15f;
    static constexpr float kMaxValue = 1.4f;
    // Drag below this (either way) is a finger resting, not turning.
    static constexpr float kDragThreshold = 0.05f;
    static constexpr float kDragFactor = 0.03f;
    static constexpr int kSnapSteps = 6;
    static constexpr float kSnapShare = 0.3f;
    static constexpr float kTypeChangeDuration = 0.25f;
    static constexpr float kSpinTarget = -1.75f;
    static constexpr float VibrateDuration = 0.5f;
    static constexpr int kWheelSensitivity = 5;
    static constexpr float kWheelThreshold = 0.001f;
    static constexpr float kWheelSnapDelay = 0.05f;
    static constexpr const char* kColliderTag = "InventoryCollider";

    InventoryRotate() = default;
    InventoryRotate(const InventoryRotate& other) : ComponentInstance(other) {}

    // The ring's parts under this object: "InvenScroll" with "Inven_01" ..
    // "Inven_06" (each with "Inven_BG"), "Spr_BG_L", "Spr_BG_R",
    // "InvenSlots/Inven_0n/Spr_InvenFull" and the touch area "InvenCollider".
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    bool isRotateOn = true;
    InventoryType p_inventoryType() const { return inventoryType_; }
    bool EqualInventoryType(InventoryType type) const { return inventoryType_ == type; }
    // Ignored while a type change spins; the same type changes nothing.
    void ChangeInventoryType(InventoryType type);
    // Switches to the other type.
    void PowerChangeInventoryType();
    // Turns the ring at once so that slot 0 to 5 is in view; other numbers
    // are ignored. During a type-change spin the latest request waits for
    // the spin's end.
    void SetInventoryPosition(int slot);
    int p_slotInView() const { return slotInView_; }
    void ActiveCollider(bool active);
    void SetRotateStatus(bool flagOn) { isRotateOn = flagOn; }
    // The action-log line "[DD5817FF]{text}[-]" and a shake of the ring.
    void Vibrate(const std::string& text);
    bool p_isVibrating() const;
    // The mouse wheel's turning, for screens that call it once a frame: a
    // step turns by the sensitivity, and the ring settles once the wheel has
    // rested for a moment.
    void UpdateMouseWheel();

    // The value the ring rests on (the one snapping starts from).
    float p_scrollValue() const { return f_Scrollval; }
    // The value the ring shows now (while snapping or spinning it differs).
    float p_shownValue() const { return shownValue_; }
    int p_selectNear() const { return m_nSelectNearNum; }
    bool p_isChangingType() const { return isRotateInvenForChangeInvenType; }

    // The index of the resting value nearest to `value`; a tie keeps the
    // lower one.
    static int NearestResting(float value);

private:
    void TurnTo(float value);
    // A moving finger at a screen point over the touch area turns the ring.
    void DragAt(pf::Vector2 screenPoint);
    void SnapToNearest();
    pf::Routine Snap(float from, int stop);
    pf::Routine TypeChangeEffect(InventoryType type);
    pf::Routine Spin();
    pf::Routine ColourChange(InventoryType type);
    void PaintColours(float share, InventoryType type);
    void EndSpin();
    void AfterTypeChange(InventoryType type);

    pf::Ref<pf::Transform> scroll_;
    std::array<pf::Ref<pf::Transform>, kSlotCount> scrollBox_;
    std::array<pf::Ref<pf::ui::Sprite>, 2> bgSprites_;
    std::array<pf::Ref<pf::ui::Sprite>, kSlotCount> slotInnerSprites_;
    std::array<pf::Ref<pf::ui::Sprite>, kSlotCount> slotOuterSprites_;
    std::array<pf::Ref<pf::ui::Sprite>, kSlotCount> bulletSprites_;
    pf::Ref<pf::SceneObject> collider_;
    std::shared_ptr<pf::tween::Tween> shake_;

    InventoryType inventoryType_ = InventoryType::Normal;
    bool isRotateInvenForChangeInvenType = false;
    std::function<void()> rotateInven_cb;
    float lastWheelTime = 0;
    float GetAxisVal = 0;
    float f_Scrollval = 0.25f;
    float shownValue_ = 0.25f;
    int m_nSelectNearNum = -1;
    int slotInView_ = 0;
};
