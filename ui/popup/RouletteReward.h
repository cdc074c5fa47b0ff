#pragma once
// The point roulette's reward board: the old and the new board's entries
// (type and amount), filled when first used, and the item view of one entry.
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf::ui {
class Label;
class Sprite;
} // namespace pf::ui

class RouletteRewardData {
public:
    enum class Type { Gem = 0, Gold = 1, SupplyBox = 2, Character = 3 };

    struct Entry {
        Type type = Type::Gem;
        int amount = 0;
        // The looked-up, formatted title; "?" for a type that is none of the four.
        std::string title() const;
        std::string spriteName() const;
    };

    static std::vector<Entry>& oldRouletteReward();
    static std::vector<Entry>& newRouletteReward();
    static void addOld(Entry entry) { oldRouletteReward().push_back(entry); }
    static void addNew(Entry entry) { newRouletteReward().push_back(entry); }
};

class RouletteRewardItem : public pf::ScriptBehaviour {
public:
    void Awake() override;
    // Sprite from the entry, pixel-perfect, the label its title.
    void Init(const RouletteRewardData::Entry& entry);

    pf::Ref<pf::ui::Sprite> sprite;
    pf::Ref<pf::ui::Label> label; // "Label_Ani_Roulette_VornPoint_Reward"
};
