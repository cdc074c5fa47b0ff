#pragma once
// The followed player's item slots in the detail view: an equipment slot
// (icon, grade rings, amount and stat tooltip) for one item type, and an
// inventory slot that counts stacks instead of rounds.
//
// Decided: the amount of a loading weapon (a gun, a bow) shows the rounds
// loaded over the capacity under the slot; a stack of thrown weapons shows
// its count; an inventory slot shows a count only from two up.
#include <cstdint>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/Color.h"

namespace Duskwarden::Model {
struct FieldItem;
enum class ItemType : std::int32_t;
} // namespace Duskwarden::Model
namespace pf::ui {
class Label;
class Sprite;
class TextureWidget;
} // namespace pf::ui
class EquipmentSlotType;
class ItemData;
class OvikTooltip;

// The two rings around a slot's icon: the colour reads from the first and
// writes to both.
struct GradeCircle {
    pf::Ref<pf::ui::Sprite> grade1;
    pf::Ref<pf::ui::Sprite> grade2;

    pf::Color color() const;
    void SetColor(pf::Color color);
};

class SpectatePlayerItemSlot : public pf::ScriptBehaviour {
public:
    virtual void Clear() = 0;
    // None empties the slot.
    virtual void UpdateSlot(const Duskwarden::Model::FieldItem* item) = 0;
};

class SpectatePlayerEquipSlot : public SpectatePlayerItemSlot {
public:
    // The slot's parts under `root`: "Texture", "Grade" with "Grade/Grade (1)",
    // "Label", the slot's item type, then a slot component of type T.
    template <class T>
    static void BuildTemplate(pf::SceneObject& root, Duskwarden::Model::ItemType slot) {
        BuildParts(root, slot);
        root.AddComponent<T>();
    }

    SpectatePlayerEquipSlot() = default;
    SpectatePlayerEquipSlot(const SpectatePlayerEquipSlot& other) : SpectatePlayerItemSlot(other) {}

    void Clear() override { UpdateSlot(nullptr); }
    void UpdateSlot(const Duskwarden::Model::FieldItem* item) override;
    bool IsMatchedType(Duskwarden::Model::ItemType type) const;

    pf::Ref<pf::ui::TextureWidget> texture;
    GradeCircle grade;
    pf::Ref<pf::ui::Label> amountLabel;
    pf::Ref<OvikTooltip> tooltip;
    pf::Ref<EquipmentSlotType> slotType;

    const std::string& p_itemNum() const { return _itemNum; }
    const ItemData* p_data() const { return _data; }

protected:
    void Awake() override;
    void FindParts();

private:
    static void BuildParts(pf::SceneObject& root, Duskwarden::Model::ItemType slot);

    std::string _itemNum;
    const ItemData* _data = nullptr;
    bool partsFound_ = false;
};

class SpectatePlayerInventorySlot : public SpectatePlayerEquipSlot {
public:
    SpectatePlayerInventorySlot() = default;
    SpectatePlayerInventorySlot(const SpectatePlayerInventorySlot& other) = default;
    void UpdateSlot(const Duskwarden::Model::FieldItem* item) override;
};
