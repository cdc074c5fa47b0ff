/*
 * Holds the two reward lists of a roulette and shows one entry as a sprite with a title. The lists
 * are shared by the whole program and handed out by reference, so added entries stay for later
 * readers. An item must have run Awake before Init, which otherwise finds no widgets to fill.
 */
#include "ui/popup/RouletteReward.h"

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace {
using Type = RouletteRewardData::Type;
} // namespace

std::vector<RouletteRewardData::Entry>& RouletteRewardData::oldRouletteReward() {
    // Built on the first call only; addOld appends to this same list, so one call makes it seven
    // entries long.
    static std::vector<Entry> list{{Type::Gem, 300},  {Type::SupplyBox, 20}, {Type::Gem, 20},
                                   {Type::SupplyBox, 3}, {Type::Gold, 400},  {Type::Gold, 100}};
    return list;
}

std::vector<RouletteRewardData::Entry>& RouletteRewardData::newRouletteReward() {
    static std::vector<Entry> list{{Type::Character, 1}, {Type::Gem, 500},  {Type::SupplyBox, 30},
                                   {Type::Gem, 130},     {Type::Gold, 5000}, {Type::SupplyBox, 15}};
    return list;
}

std::string RouletteRewardData::Entry::title() const {
    switch (type) {
        case Type::Gem: return LocalizationDB::StringFormat("보석 {0}개", amount);
        case Type::Gold: return LocalizationDB::StringFormat("금화 {0}개", amount);
        case Type::SupplyBox: return LocalizationDB::StringFormat("보급상자 3종 각 {0}개씩", amount);
        case Type::Character: return LocalizationDB::StringFormat("랜덤 캐릭터{0}종", amount);
    }
    // Reached only by a value outside the enum.
    return "?";
}

std::string RouletteRewardData::Entry::spriteName() const {
    switch (type) {
        case Type::Gem: return "Lobby_Shop_Item_GMIP002";
        case Type::Gold: return "Lobby_Shop_Item_GDGM002";
        case Type::SupplyBox: return "Fx_VornPoint_Icon_box";
        case Type::Character: break;
    }
    // Character shares this sprite with values outside the enum.
    return "Fx_VornPoint_Icon_polar";
}

void RouletteRewardItem::Awake() {
    sprite = pf::Ref<pf::ui::Sprite>(GetComponent<pf::ui::Sprite>());
    label = pf::Ref<pf::ui::Label>(
        ZuObjectFinder::FindComponent<pf::ui::Label>(gameObject(), "Label_Ani_Roulette_VornPoint_Reward", false));
}

void RouletteRewardItem::Init(const RouletteRewardData::Entry& entry) {
    if (pf::ui::Sprite* s = sprite.Get()) {
        s->SetSpriteName(entry.spriteName());
        // Has to follow the sprite name, since the size is taken from the sprite now set.
        s->MakePixelPerfect();
    }
    if (pf::ui::Label* l = label.Get()) l->SetText(entry.title());
}
