#pragma once
// The HUD's six-slot inventory ring: whether it may turn, which slot is in
// view, and the switch between the normal and the quick inventory. A type
// change updates the HUD's quick mark and refills its slots from the
// player's inventory, keeping the new type (the refill is locked against
// switching back). The ring also shakes with a refusal text, which goes to
// the action log in the refusal colour.
#include <cstdint>
#include <string>

#include "core/app/ComponentInstance.h"
#include "platform/lib/EnumTable.h"

class InventoryRotate : public ComponentInstance<InventoryRotate> {
public:
    PF_ENUM_IN_CLASS(InventoryType, std::int32_t, (Normal, 0), (Quick, 1));
    static constexpr float VibrateDuration = 0.5f;

    InventoryRotate() = default;
    InventoryRotate(const InventoryRotate& other) : ComponentInstance(other) {}

    void Update() override;

    bool isRotateOn = true;
    InventoryType p_inventoryType() const { return inventoryType_; }
    bool EqualInventoryType(InventoryType type) const { return inventoryType_ == type; }
    // Ignored while a change runs; the same type changes nothing.
    void ChangeInventoryType(InventoryType type);
    // Switches to the other type.
    void PowerChangeInventoryType();
    // Turns the ring so that slot 0 to 5 is in view; other numbers are ignored.
    void SetInventoryPosition(int slot);
    int p_slotInView() const { return slotInView_; }
    // The action-log line "[DD5817FF]{text}[-]" and a shake of 0.5 s.
    void Vibrate(const std::string& text);
    bool p_isVibrating() const { return vibrateLeft_ > 0; }

private:
    InventoryType inventoryType_ = InventoryType::Normal;
    bool changing_ = false;
    int slotInView_ = 0;
    float vibrateLeft_ = 0;
};
