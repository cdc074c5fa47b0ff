// The battle's small records: hand cards (cost, usability, labels), played
// cards with their user, the history records a unit files, and the passive
// requests.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "expedition/battle/records/ZuPvEPassiveSimpleInfo.h"
#include "expedition/session/units/ZuPvEBattleRecords.h"
#include "tests/expedition/RecordsTestUnits.h"

namespace {

using Duskwarden::PvE::ZuE_DAMAGE_TYPE;
using Duskwarden::PvE::ZuPvEDamageData;
using Duskwarden::PvE::ZuPvEPassiveSimpleInfo;
using Duskwarden::PvE::ZuPvESimpleCardInfo;
using Duskwarden::PvE::ZuPvESimpleDamageHPLog;
using Duskwarden::PvE::ZuPvESimpleDamageLog;
using Duskwarden::PvE::ZuPvESimpleUseCardInfo;
using Duskwarden::PvE::ZuPvESimpleUseCardLog;
using Duskwarden::PvE::ZuPvETeam;
using dwtest::RecordsTestUnits;
using Kind = ZuPvESimpleCardInfo::ZuE_CARD_TYPE;

using RecordsTest = RecordsTestUnits;

// Fields not set here keep their defaults. `costs` pairs a level with its cost, and an empty list
// makes a row with no listed cost at all, for tests where the cost does not matter. Cards are
// built from the row's address, so each test holds the row in a local declared ahead of them.
ExpeditionCardData CardRow(std::int32_t id, ZuE_CARD_TYPE type, std::vector<std::pair<std::int32_t, std::int32_t>> costs) {
    ExpeditionCardData row;
    row.cardId = id;
    row.cardType = type;
    for (const auto& [level, cost] : costs) row.costPerLevel.Add(level, cost);
    return row;
}

// The quantity of 2 differs on purpose from the expected cost: an Item card costs 1 however many
// items the bag entry holds.
Duskwarden::Model::FieldItem BagItem(std::int32_t code) {
    Duskwarden::Model::FieldItem item;
    item.item = code;
    item.quantity = 2;
    return item;
}

// Laid on a unit with AddEffectOf, this sub type alone makes its Skill cards unusable. The unit
// grade 201 in the test rows is a separate value.
constexpr ExpeditionSkillSubType kStun = 201;

// A Skill card looks its cost up by its own level. The row lists levels 1 and 3, so level 2 falls
// in the gap and costs 1; it does not borrow the 2 or 4 of its neighbours. A missing row is a
// different case and costs 0.
TEST_F(RecordsTest, TheCostOfAHandCard) {
    const auto owner = Unit();
    const ExpeditionCardData row = CardRow(12, ZuE_CARD_TYPE::SKILL_COMBAT, {{1, 2}, {3, 4}});
    const struct {
        const char* what;
        ZuPvESimpleCardInfo card;
        std::int32_t cost;
    } cases[] = {
        {"level 1 at its listed cost", ZuPvESimpleCardInfo(12, owner, &row, 1), 2},
        {"level 3 at its listed cost", ZuPvESimpleCardInfo(12, owner, &row, 3), 4},
        {"a level the row lists no cost for", ZuPvESimpleCardInfo(12, owner, &row, 2), 1},
        {"a Skill card without row", ZuPvESimpleCardInfo(12, owner, nullptr, 2), 0},
        {"an Item card", ZuPvESimpleCardInfo(6001, BagItem(6001)), 1},
        {"no card at all", ZuPvESimpleCardInfo(), 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.card.GetCost(), c.cost) << c.what;
        // The play takes a shared card, so the case's card is copied. Its cost must match the hand
        // card's in every case, the fallbacks included.
        const ZuPvESimpleUseCardInfo play(std::make_shared<ZuPvESimpleCardInfo>(c.card), owner);
        EXPECT_EQ(play.p_cost(), c.cost) << c.what;
    }
    EXPECT_EQ(ZuPvESimpleCardInfo(12, owner, &row).p_level(), 1) << "level 1 unless given";
    EXPECT_EQ(ZuPvESimpleCardInfo(6001, BagItem(6001)).p_level(), 1);
}

// Two sources of action cost are told apart here. A Skill card reads its owner's and ignores the
// argument, while an Item card has no owner and depends on the argument.
TEST_F(RecordsTest, WhetherAHandCardIsUsableAndTheCostLeftAfterIt) {
    // Only level 1 has a cost, which is the level a card gets when none is given. The owner with 5
    // is therefore left with 5 - 3 = 2.
    const ExpeditionCardData row = CardRow(12, ZuE_CARD_TYPE::SKILL_COMBAT, {{1, 3}});
    const auto ready = Unit();
    ready->SetActionCost(5);
    const auto exact = Unit();
    exact->SetActionCost(3);
    const auto short_ = Unit();
    short_->SetActionCost(2);
    const auto stunned = Unit();
    // 9 is well above the cost of 3, so only the effect can explain the refusal.
    stunned->SetActionCost(9);
    AddEffectOf(*stunned, kStun);

    const struct {
        const char* what;
        ZuPvESimpleCardInfo card;
        // The values work against the owner's: 0 where the owner can pay and 99 where it cannot. A
        // Skill card that read the argument would fail these cases.
        std::int32_t given; // the action cost the caller passes
        bool usable;
        // GetCostAfterUseCard takes no argument. A refused Skill card reports the owner's action
        // cost unchanged (2 and 9), and a card without owner reports 0.
        std::int32_t after;
    } cases[] = {
        {"an owner with more than the cost", ZuPvESimpleCardInfo(12, ready, &row), 0, true, 2},
        {"an owner with the cost exactly", ZuPvESimpleCardInfo(12, exact, &row), 0, true, 0},
        {"an owner one short", ZuPvESimpleCardInfo(12, short_, &row), 99, false, 2},
        {"a stunned owner keeps its action cost", ZuPvESimpleCardInfo(12, stunned, &row), 99, false, 9},
        {"a Skill card without owner", ZuPvESimpleCardInfo(12, nullptr, &row), 99, false, 0},
        {"an Item card with action cost", ZuPvESimpleCardInfo(6001, BagItem(6001)), 1, true, 0},
        {"an Item card without", ZuPvESimpleCardInfo(6001, BagItem(6001)), 0, false, 0},
        {"no card", ZuPvESimpleCardInfo(), 5, false, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.card.IsUsableCard(c.given), c.usable) << c.what;
        EXPECT_EQ(c.card.GetCostAfterUseCard(), c.after) << c.what;
    }
    // An Item card asks nothing of any unit, however it is held.
    const ZuPvESimpleCardInfo food(6001, BagItem(6001));
    stunned->SetActionCost(0);
    EXPECT_TRUE(food.IsUsableCard(1));
    // The cost of an Item card is 1, so a negative amount is refused just like the 0 in the table
    // above.
    EXPECT_FALSE(food.IsUsableCard(-1));
}

// The label follows the item's type, and for AMMO also what it loads: 10001 and 10002 share a type
// and differ only in ARROW and BULLET. Other types, unknown codes and missing rows give an empty
// text, not a key.
TEST_F(RecordsTest, TheKindLabelAndTextsOfAHandCard) {
    const ExpeditionCardData row = CardRow(12, ZuE_CARD_TYPE::SKILL_COMBAT, {});
    const struct {
        const char* what;
        ZuPvESimpleCardInfo card;
        std::string label; // a missing key reads as the key
    } cases[] = {
        {"health food", ZuPvESimpleCardInfo(6001, BagItem(6001)), "PVE_BATTLE_CARD_FOOD_LABEL_01"},
        {"stamina food", ZuPvESimpleCardInfo(7001, BagItem(7001)), "PVE_BATTLE_CARD_FOOD_LABEL_01"},
        {"arrows", ZuPvESimpleCardInfo(10001, BagItem(10001)), "PVE_BATTLE_CARD_ARROW_LABEL_01"},
        {"bullets", ZuPvESimpleCardInfo(10002, BagItem(10002)), "PVE_BATTLE_CARD_BULLET_LABEL_01"},
        {"an item neither food nor ammunition", ZuPvESimpleCardInfo(13001, BagItem(13001)), ""},
        {"an item without row", ZuPvESimpleCardInfo(99999, BagItem(99999)), ""},
        {"a Skill card's row", ZuPvESimpleCardInfo(12, Unit(), &row), "PVE_BATTLE_CARD_COMBAT_LABEL_01"},
        {"a Skill card without row", ZuPvESimpleCardInfo(12, Unit(), nullptr), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.card.GetCardTypeName(), c.label) << c.what;

    // The level is part of the description's key but not of the name's, so level 2 shows up only
    // in the second text.
    const ZuPvESimpleCardInfo level2(12, Unit(), &row, 2);
    EXPECT_EQ(level2.GetCardName(), "CARDNAME/EXPEDITION/12");
    EXPECT_EQ(level2.GetCardDesc(), "CARDDESC/EXPEDITION/12/2");
}

// The hand number 40 differs from the row's id 12, so a mix-up of the two would show.
TEST_F(RecordsTest, APlayedCardsUserAndRow) {
    const auto owner = Unit();
    const auto first = Unit();
    const auto second = Unit();
    const ExpeditionCardData row = CardRow(12, ZuE_CARD_TYPE::SKILL_COMBAT, {{2, 3}});
    const auto skill = std::make_shared<ZuPvESimpleCardInfo>(40, owner, &row, 2);
    const auto food = std::make_shared<ZuPvESimpleCardInfo>(6001, BagItem(6001));

    const ZuPvESimpleUseCardInfo skillPlay(skill, ZuPvESimpleUseCardInfo::UnitList{first, second});
    EXPECT_EQ(skillPlay.p_user(), owner) << "a Skill card is played by its owner";
    EXPECT_EQ(skillPlay.p_cardNum(), 40);
    EXPECT_EQ(skillPlay.p_cardType(), ZuE_CARD_TYPE::SKILL_COMBAT);
    EXPECT_EQ(skillPlay.p_level(), 2);
    EXPECT_EQ(skillPlay.p_cost(), 3);
    EXPECT_EQ(skillPlay.p_target().size(), 2u);

    // The targets are listed in reverse order of creation, which ties the user to the list's first
    // position.
    ZuPvESimpleUseCardInfo foodPlay(food, ZuPvESimpleUseCardInfo::UnitList{second, first});
    EXPECT_EQ(foodPlay.p_user(), second) << "an item card is used by its first target";
    EXPECT_EQ(foodPlay.p_cardType(), ZuE_CARD_TYPE::NONE) << "an item card has no row";
    // The user of an item play follows the current target list, so emptying the list leaves no
    // user.
    foodPlay.SetTargetList({});
    EXPECT_EQ(foodPlay.p_user(), nullptr);

    // A team target is kept apart from the unit targets. The unit list stays empty, and an item
    // card then has no first target to be its user.
    const ZuPvESimpleUseCardInfo teamPlay(food, std::make_shared<ZuPvETeam>());
    EXPECT_TRUE(teamPlay.p_target().empty());
    EXPECT_EQ(teamPlay.p_targetTeam().size(), 1u);
    EXPECT_EQ(teamPlay.p_user(), nullptr);
    const ZuPvESimpleUseCardInfo empty;
    EXPECT_EQ(empty.p_user(), nullptr);
    EXPECT_EQ(empty.p_data(), nullptr);
    EXPECT_EQ(empty.p_cost(), 1);
}

TEST_F(RecordsTest, APlayedCardIsLoggedWithItsUsersSideAndSlot) {
    const auto owner = Unit();
    owner->SetTeamID(ZuPvETeam::TeamID::BLUE);
    owner->SetCharacterID(ZuPvETeam::CharacterID::THIRD);
    const auto target = Unit();
    const ExpeditionCardData row = CardRow(12, ZuE_CARD_TYPE::NORMAL, {});
    target->SetTargetCardLog(4, ZuPvESimpleUseCardInfo(std::make_shared<ZuPvESimpleCardInfo>(40, owner, &row), target));
    const auto* logs = target->FindTargetLog(4);
    // Stops the test before `front()` is reached on a null or empty list.
    ASSERT_TRUE(logs && logs->size() == 1u);
    const ZuPvESimpleUseCardLog& log = logs->front();
    EXPECT_EQ(log.p_cardID(), 12) << "the row's card id, not the hand number";
    EXPECT_EQ(log.p_turn(), 4);
    EXPECT_TRUE(log.IsUser(ZuPvETeam::TeamID::BLUE, ZuPvETeam::CharacterID::THIRD));
    // This check and the next each change one half of the pair, so a match needs both the side and
    // the slot.
    EXPECT_FALSE(log.IsUser(ZuPvETeam::TeamID::RED, ZuPvETeam::CharacterID::THIRD));
    EXPECT_FALSE(log.IsUser(ZuPvETeam::TeamID::BLUE, ZuPvETeam::CharacterID::FIRST));

    // An item card without targets has no user, so nobody is its user.
    const ZuPvESimpleUseCardLog none(
        ZuPvESimpleUseCardInfo(std::make_shared<ZuPvESimpleCardInfo>(6001, BagItem(6001)),
                               ZuPvESimpleUseCardInfo::UnitList{}),
        1);
    // Even the NONE slot must not match a record that has no user.
    EXPECT_FALSE(none.IsUser(ZuPvETeam::TeamID::RED, ZuPvETeam::CharacterID::NONE));
    // An item card has no row to take a card id from, so the id is 0.
    EXPECT_EQ(none.p_cardID(), 0);
}

TEST_F(RecordsTest, AHitRecordCarriesTheHitAsDealt) {
    const auto attacker = Unit();
    attacker->SetTeamID(ZuPvETeam::TeamID::BLUE);
    attacker->SetCharacterID(ZuPvETeam::CharacterID::SECOND);
    const auto open = Unit();
    const auto immune = Unit();
    AddEffectOf(*immune, ZuPvEDamageData::kImmuneSubType);

    // Maximum, before and after HP. The record repeats these figures as given, which is why the
    // blocked hit below can share them.
    const ZuPvESimpleDamageHPLog hp(100, 80, 70);
    const ZuPvESimpleDamageLog dealt(
        ZuPvEDamageData(ExpeditionSkillStep::USE_CARD_DAMAGE_1, attacker, open, 10.7f, 3, true, true), hp);
    // The fraction is dropped, not rounded: 10.7 becomes 10, where rounding would give 11.
    EXPECT_FLOAT_EQ(dealt.p_damage(), 10);
    EXPECT_TRUE(dealt.p_isCriticalHit());
    EXPECT_TRUE(dealt.p_isGuard());
    EXPECT_EQ(dealt.p_turn(), 3);
    EXPECT_TRUE(dealt.IsAttacker(ZuPvETeam::TeamID::BLUE, ZuPvETeam::CharacterID::SECOND));
    EXPECT_FALSE(dealt.IsAttacker(ZuPvETeam::TeamID::BLUE, ZuPvETeam::CharacterID::FIRST));
    // The target was never put on a side, so RED is the side a new unit starts on.
    EXPECT_EQ(dealt.p_targetTeamID(), ZuPvETeam::TeamID::RED);
    EXPECT_FLOAT_EQ(dealt.p_targetMaxHP(), 100);
    EXPECT_FLOAT_EQ(dealt.p_beforeTargetHP(), 80);
    EXPECT_FLOAT_EQ(dealt.p_afterTargetHP(), 70);

    // The same hit on the immune unit: the damage falls to 0, and the critical and guard flags are
    // cleared although both are passed as true.
    const ZuPvESimpleDamageLog blocked(
        ZuPvEDamageData(ExpeditionSkillStep::USE_CARD_DAMAGE_1, attacker, immune, 10.7f, 3, true, true), hp);
    EXPECT_FLOAT_EQ(blocked.p_damage(), 0);
    EXPECT_FALSE(blocked.p_isCriticalHit());
    EXPECT_FALSE(blocked.p_isGuard());
}

// A request can be built from targets with an end callback, from targets with an item, or from
// hits. The parts a form does not carry read as null or as an empty list.
TEST_F(RecordsTest, APassiveRequestCallsItsEndOnFinish) {
    // The callback captures this counter by reference, so it is declared before the request.
    int ends = 0;
    const auto unit = Unit();
    ZuPvEPassiveSimpleInfo request(ExpeditionSkillStep::START_MY_TURN, {unit}, [&ends] { ++ends; });
    EXPECT_EQ(request.p_step(), ExpeditionSkillStep::START_MY_TURN);
    ASSERT_EQ(request.p_listTarget().size(), 1u);
    EXPECT_EQ(request.p_itemData(), nullptr);
    EXPECT_EQ(request.p_listTotalDamage(), nullptr);
    request.Finish();
    EXPECT_EQ(ends, 1);

    ItemData food;
    food.code = 6001;
    ZuPvEPassiveSimpleInfo item(ExpeditionSkillStep::USE_INVENTORY_ITEM, {unit}, &food, {});
    ASSERT_NE(item.p_itemData(), nullptr);
    EXPECT_EQ(item.p_itemData()->code, 6001);
    item.Finish(); // no end callback: nothing to call

    ZuPvEPassiveSimpleInfo hits(ExpeditionSkillStep::TARGET_DEAD, {ZuPvEDamageData(unit, 5, ZuE_DAMAGE_TYPE::ATTACK)});
    ASSERT_NE(hits.p_listTotalDamage(), nullptr);
    EXPECT_EQ(hits.p_listTotalDamage()->size(), 1u);
    // The units named in the hits are not copied to the target list; a reader has to take them
    // from the hits.
    EXPECT_TRUE(hits.p_listTarget().empty());
    hits.Finish();
}

} // namespace
