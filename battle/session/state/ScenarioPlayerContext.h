#pragma once
// The local player of a scripted tutorial battle, played without a game
// server: it starts from an empty level-1 record and keeps its bag and
// equipment itself. The item popup, the corpse, crafting and character
// panels call its item actions instead of sending requests while no battle
// facade exists; each answers false for a refused action, which the popup
// treats as such.
//
// A full bag holds 6 stacks: taking a 7th, or an exchange or an unequip
// that would make one, is refused.
//
// Decided:
// - Equipping over a taken slot with a full bag is refused before the new
//   item leaves the bag, so a refusal never loses the item.
// - An item without a row in the item table is not equipped (an error is
//   logged; the answer is false).
// - Using an equipable item answers whether it was equipped, so a refused
//   exchange is not reported to the popup as done.
#include <cstdint>
#include <memory>
#include <string>

#include "battle/session/state/PlayerContext.h"

class ScenarioPlayerContext : public PlayerContext {
public:
    static constexpr const char* kClassName = "ScenarioPlayerContext";
    static constexpr std::size_t kMaxBagItems = 6;

    explicit ScenarioPlayerContext(IngameEventManager& eventManager);
    ~ScenarioPlayerContext() override;

    // The record becomes the held one; attack and defence become its totals
    // and both bonuses 0.
    void SetFieldCharacter(std::shared_ptr<FieldCharacter> record);
    // The base update; bare hands count as PUNCH when the record names no
    // weapon kind and nothing is equipped.
    void UpdateFieldCharacter(std::shared_ptr<FieldCharacter> record) override;

    // Raises OnUpdateBattleAbility with attack and defence plus their bonuses.
    void UpdateBattleAbility();
    using PlayerContext::UpdateBattleAbility;
    void UpdateBattleAbilityOffence(float value);
    void UpdateBattleAbilityDefence(float value);

    // ---- the item actions ----
    // Appends the item and turns the inventory ring to it; false with a full bag.
    bool AddItem(const Duskwarden::Model::FieldItem& item);
    // Removes the first stack of the item's code; false without one.
    bool RemoveItem(const Duskwarden::Model::FieldItem& item);
    // One of the first stack of that code used up (the stack goes with its
    // last one); false without one.
    bool SubItem(std::int32_t itemCode);
    // Into the slot of its kind; the item held there goes to the bag.
    bool EquipItem(const Duskwarden::Model::FieldItem& item);
    // The slot's item to the bag; false when the slot is empty or the bag full.
    bool UnEquipItem(Duskwarden::Model::ItemType itemType);
    // Equips an equipable item; eats or drinks food (refused, with the popup's
    // message, at full health or stamina); anything else is logged.
    bool UseItem(const Duskwarden::Model::FieldItem& item);

    float currentOffence = 0;
    float currentDefence = 0;
    float addOffence = 0;
    float addDefence = 0;

private:
    // The popup's shake with the text of a key.
    void Refuse(const std::string& key) const;
};
