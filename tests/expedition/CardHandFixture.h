/*
 * Prepares a battle screen whose card hand can be dealt real cards and watched from both sides.
 * SetUp replaces the card and skill tables, then builds two units that own cards from them, and
 * only then takes the hand from the screen. Cases make cards with Skill or ItemCard and send them
 * with ToHand or Deal, which speak as the battle controller and wait for the bus. Numbers and
 * ItemOf read what the hand then holds, while Got reads what it sent to others.
 */
#pragma once
// The battle screen's card hand and drag cursor on the seeded battle's
// scene: skill rows that merge (card 21 combat and 22 field, each with skills
// at levels 1 to 3; card 23 combat with no level 3), two player units in the
// first and second slot, a stun effect, and an orthographic UI camera that
// maps screen (W/2 + x, H/2 + y) to world (x, y).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/tables/ExpeditionCardDB.h"
#include "data/tables/GameDB.h"
#include "expedition/explore/scene/ZuUIP_ToastMsgUI.h"
#include "expedition/screens/battle/ZuPvECursorUI.h"
#include "expedition/screens/battle/ZuUIP_BattleUI_CardUI.h"
#include "expedition/session/units/ZuPvESkillEffectBase.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "tests/expedition/BattleScreenFixture.h"

namespace dwtest::bscreen {

using Duskwarden::PvE::ZuPvECursorUI;
using Duskwarden::PvE::ZuUIP_ToastMsgUI;
using Duskwarden::PvE::ZuPvESimpleCardInfo;
using Duskwarden::PvE::ZuUIP_BattleUI_CardUI;
using Duskwarden::PvE::ZuUIP_BattleUI_CardUI_Item;
using Duskwarden::PvE::ZuUIP_BattleUI_CardUI_SkillCardItem;
using CardKind = ZuPvESimpleCardInfo::ZuE_CARD_TYPE;
using HandCard = std::shared_ptr<ZuPvESimpleCardInfo>;
using HandCards = std::vector<HandCard>;

// An effect that counts as a stun through its row's subtype alone; it adds no behaviour of its
// own.
class HandStunEffect : public Duskwarden::PvE::ZuPvESkillEffectBase {
public:
    explicit HandStunEffect(ExpeditionSkillData row) : ZuPvESkillEffectBase(std::move(row)) {}
    static std::shared_ptr<HandStunEffect> Make() {
        ExpeditionSkillData row;
        row.expeditionSkillId = 90;
        row.skillGroupId = 90;
        row.skillSubType = ZuPvECharacter::kStunSubType;
        return std::make_shared<HandStunEffect>(row);
    }
};

// The hand belongs to the screen and is only borrowed here, while the units are shared with the
// cards made from them.
class CardHandFixture : public BattleScreenFixture {
protected:
    static constexpr std::int32_t kCombat = 21;
    static constexpr std::int32_t kField = 22;
    static constexpr std::int32_t kShortCombat = 23;

    void SetUp() override {
        BattleScreenFixture::SetUp();
        // A failed ASSERT in the base only leaves the base's own SetUp. Without this check the
        // code below would go on with a half-built screen.
        if (HasFatalFailure()) return;
        ExpeditionCardDB::Model cards;
        const auto row = [](std::int32_t id, ZuE_CARD_TYPE type, int levels) {
            ExpeditionCardData card;
            card.cardId = id;
            card.cardType = type;
            card.targetType = ExpeditionSkillTargetType::ENEMY;
            // Levels start at 1 and each one names the skill of the same number, so three levels
            // give skills 1, 2 and 3. A card built with two levels has no entry for level 3.
            for (int level = 1; level <= levels; ++level) {
                card.skillForCardLevel.Add(level, {level});
                // The screen's own card is free, the merging cards cost 1 at each level.
                card.costPerLevel.Add(level, id == kScreenCard ? 0 : 1);
            }
            return card;
        };
        cards.expeditionCard = {row(kScreenCard, ZuE_CARD_TYPE::NORMAL, 1), row(kCombat, ZuE_CARD_TYPE::SKILL_COMBAT, 3),
                                row(kField, ZuE_CARD_TYPE::SKILL_FIELD, 3),
                                row(kShortCombat, ZuE_CARD_TYPE::SKILL_COMBAT, 2)};
        // Has to be in place before the units are made, since Row looks cards up in this table and
        // its result is dereferenced there.
        GameDB::set_expeditionCard(std::make_shared<ExpeditionCardDB>(std::move(cards)));
        ExpeditionSkillDB::Model skills;
        // These ids are the ones the card levels refer to, so the loop must reach the highest
        // level used above.
        for (int id = 1; id <= 3; ++id) {
            ExpeditionSkillData skill;
            skill.expeditionSkillId = id;
            skills.expeditionSkill.push_back(skill);
        }
        GameDB::set_expeditionSkill(std::make_shared<ExpeditionSkillDB>(std::move(skills)));

        // The order fixes the indexes used by Skill: units[0] stands in the first slot, units[1]
        // in the second.
        for (auto slot : {ZuPvETeam::CharacterID::FIRST, ZuPvETeam::CharacterID::SECOND}) {
            auto unit = std::make_shared<ZuPvECharacter>(*GameDB::expeditionUnit()->Find(1, 201), 0.f);
            unit->SetCharacterID(slot);
            unit->SetActionCost(5);
            unit->p_CardData.push_back(*Row(kCombat));
            units.push_back(unit);
        }
        hand = screen->p_cardUI();
        ASSERT_NE(hand, nullptr);
        for (const char* key : {"PVE_BATTLE_STUN_TM", "PVE_BATTLE_ACTION_COST_LACKING_TM"})
            LocalizationDB::localData[key] = key;
    }
    void TearDown() override {
        GameDB::set_expeditionSkill(nullptr);
        BattleScreenFixture::TearDown();
    }

    static const ExpeditionCardData* Row(std::int32_t id) { return GameDB::expeditionCard()->FindCardData(id); }
    // The unit is an unchecked index, so only 0 and 1 are valid. An id missing from the table
    // gives a card without a row.
    HandCard Skill(std::int32_t number, std::size_t unit, std::int32_t id, std::int32_t level) const {
        return std::make_shared<ZuPvESimpleCardInfo>(number, units[unit], Row(id), level);
    }
    static HandCard ItemCard(std::int32_t number) {
        Duskwarden::Model::FieldItem item;
        item.item = 32001;
        item.quantity = 1;
        return std::make_shared<ZuPvESimpleCardInfo>(number, item);
    }
    // What the battle logic sends the hand, settled on the bus.
    void ToHand(Id id, std::vector<pf::Box> param = {}) {
        ZuPvEScene::RegistEvent(id, Obj::BATTLE_CONTROLLER, Obj::BATTLE_CARD_UI, std::move(param));
        // The message is queued, not delivered on the spot; the frames let it arrive before the
        // case looks at the hand.
        Frames(2);
    }
    void Deal(const HandCards& cards, bool clear = false) {
        ToHand(Id::BATTLE_CARD_UI_CREATE_CARD, {pf::Box(cards), pf::Box(clear)});
    }
    // The hand's card numbers of a kind, in hand order.
    std::vector<std::int32_t> Numbers(CardKind kind) const {
        std::vector<std::int32_t> out;
        // A held entry without a card is reported as -1, so empty places stay visible and the
        // positions still match the hand.
        for (const auto& held : hand->p_cards(kind)) out.push_back(held.card ? held.card->p_cardNum() : -1);
        return out;
    }
    ZuUIP_BattleUI_CardUI_Item* ItemOf(CardKind kind, std::int32_t number) const {
        // An item may be gone or carry no card, so both are checked before its number is read.
        // Null is the answer when no item shows that card.
        for (const auto& item : hand->p_cardItems(kind))
            if (item.Get() && item->p_data() && item->p_data()->p_cardNum() == number) return item.Get();
        return nullptr;
    }
    // Messages any sender put on the bus for that receiver.
    std::vector<ZuEventMessage> Got(Obj receiver, Id id) {
        // Returns copies, so a result stays valid when later messages arrive.
        std::vector<ZuEventMessage> out;
        for (const ZuEventMessage& m : received[receiver])
            if (m.eventId == static_cast<std::int32_t>(id)) out.push_back(m);
        return out;
    }

    ZuUIP_BattleUI_CardUI* hand = nullptr;
    std::vector<Unit> units;
};

} // namespace dwtest::bscreen
