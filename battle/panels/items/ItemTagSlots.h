#pragma once
// The two tag badges of an item frame and the rules that choose its tags.
// The item popup's basic frame and the found-item frames tag an item the
// same way: navigator material, then the equipment tag, then the food tag,
// then "held"; the first two that apply take the slots, later ones are
// dropped.
#include <array>

#include "platform/engine/Object.h"

class ItemData;
class ItemPopup_Option;
namespace Duskwarden::Model {
enum class ItemOption : std::int32_t;
struct FieldItem;
} // namespace Duskwarden::Model

class ItemTagSlots {
public:
    using ItemOption = Duskwarden::Model::ItemOption;

    // Slot 0 when free, else slot 1, else the tag is dropped.
    void AddOption(ItemOption option);
    // Hands the tag to the slot's badge, which tells whether the slot is in
    // use; a slot without a badge is ignored.
    void SetTag(int slot, ItemOption option);
    // Both slots back to NONE.
    void RefreshOption();

    // The rules in their order. The held tag is asked for separately: the
    // popup's basic frame never gives it to ammunition.
    void TagNavigatorMaterial(const Duskwarden::Model::FieldItem& item);
    void TagEquipable(const Duskwarden::Model::FieldItem& item, const ItemData& row);
    void TagConsumable(const ItemData& row);
    void TagHeld(const Duskwarden::Model::FieldItem& item);

    bool IsUsed(int slot) const { return tags.at(static_cast<std::size_t>(slot)); }

    std::array<pf::Ref<ItemPopup_Option>, 2> badges;

private:
    std::array<bool, 2> tags{};
};
