// A status effect made from its skill row: the stat changes its keywords
// give (sign, multiplier, stacks, the holder's lost HP), reading them back,
// the turns and the step at which it acts, and the classes that compute a
// value of their own.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "expedition/battle/skills/effects/ZuPvEEffectSkillTypes.h"
#include "expedition/battle/skills/effects/ZuPvESkillEffects.h"
#include "tests/expedition/EffectFixture.h"

namespace {

using Duskwarden::PvE::ZuPvECharacter;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_ALMA_LADRON;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_ARCHAEOLOGICAL_ANALYSIS;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_CONCENRATION;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_NEURASTHENIA;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_ONAIR;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_TOUGH;
using Duskwarden::PvE::ZuPvESkillEffectBase;
using Duskwarden::PvE::ZuPvETeam;
using dwtest::EffectFixture;
using dwtest::Status;
using Side = ZuPvETeam::TeamID;

using EffectTest = EffectFixture;

// Copies the effect's stat map in its iteration order, so comparing the result with an expected
// list fails on a missing key, an extra key, a wrong value or a different order.
std::vector<std::pair<Status, float>> Entries(const ZuPvESkillEffectBase& effect) {
    std::vector<std::pair<Status, float>> out;
    for (const auto& [key, value] : effect.p_dicCharacterStatus) out.emplace_back(key, value);
    return out;
}

// Each keyword text of the row adds one entry holding the effect value. For keywords with a plus
// and a minus key the sign picks between them, and only values above 0 count as plus. A text that
// is no known keyword still adds an entry, under NONE, while an empty text adds nothing.
TEST_F(EffectTest, KeywordsPickTheKeyBySignAndTheTextsAreProcessedFirstThenSecond) {
    struct Case {
        const char* what;
        std::int32_t subType;
        std::string sub1, sub2;
        float value;
        std::vector<std::pair<Status, float>> map;
    };
    // Example: FINISH_DP_RESULT with -1 goes under MINUS_FINAL_DEFENCE_RATE, and
    // FINISH_DP_RESULT_STATIC under MINUS_FINAL_DEFENCE. The suffix must therefore be matched as
    // part of the whole word, or the flat change would land on the rate.
    const Case cases[] = {
        {"0 is not positive", 101, "GUARD_RATE", "", 0.f, {{Status::MINUS_GUARD_RATE, 0.f}}},
        {"negative", 101, "GUARD_RATE", "", -0.2f, {{Status::MINUS_GUARD_RATE, -0.2f}}},
        {"positive", 104, "CRITICAL_HAPPEN", "", 0.1f, {{Status::PLUS_CRITICAL_RATE, 0.1f}}},
        {"static is not the rate",
         103,
         "FINISH_AP_RESULT_STATIC",
         "FINISH_AP_RESULT",
         5.f,
         {{Status::PLUS_FINAL_OFFENCE, 5.f}, {Status::PLUS_FINAL_OFFENCE_RATE, 5.f}}},
        {"defence pair",
         101,
         "FINISH_DP_RESULT",
         "FINISH_DP_RESULT_STATIC",
         -1.f,
         {{Status::MINUS_FINAL_DEFENCE_RATE, -1.f}, {Status::MINUS_FINAL_DEFENCE, -1.f}}},
        {"food whatever the sign, FOOD itself under NONE",
         101,
         "ITEM_CATEGORY",
         "FOOD",
         -0.3f,
         {{Status::PLUS_FOOD_EFFECT_INCREASE, -0.3f}, {Status::NONE, -0.3f}}},
        {"another category", 101, "ITEM_CATEGORY", "WEAPON", 0.3f, {{Status::NONE, 0.3f}}},
        {"case-sensitive", 101, "guard_rate", "", 0.3f, {{Status::NONE, 0.3f}}},
        {"one key, the later text wins", 101, "TOP_MASTERY", "TOP_MASTERY", 0.5f, {{Status::PLUS_MASTERY_RATE, 0.5f}}},
        {"not a stat sub type", 102, "GUARD_RATE", "", 0.5f, {}},
        {"no keywords", 101, "", "", 0.5f, {}},
    };
    const auto holder = Unit(Side::RED);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto effect = Made(holder, holder, Row(c.subType, c.value, c.sub1, c.sub2));
        EXPECT_EQ(Entries(*effect), c.map);
    }
}

TEST_F(EffectTest, AnIntegerParameterMultipliesAndStacksReplaceBoth) {
    const auto holder = Unit(Side::RED);
    ExpeditionSkillData row = Row(101, 0.1f, "DECR_DMG_RATE");
    // 0.1 * 3 = 0.3. The multiplier counts only when the box holds an integer; the string "3"
    // below is not parsed and leaves 0.1.
    EXPECT_FLOAT_EQ(Made(holder, holder, row, pf::Box(3))->GetCharacterStatusValue(Status::PLUS_DECR_DMG_RATE), 0.3f);
    EXPECT_FLOAT_EQ(
        Made(holder, holder, row, pf::Box(std::string("3")))->GetCharacterStatusValue(Status::PLUS_DECR_DMG_RATE), 0.1f)
        << "a parameter of another kind is ignored";
    // Skill type 601 makes this a stack row. Its stack count then takes the place of the boxed
    // integer: 0.1 * 2 = 0.2, neither 0.3 from the parameter nor 0.6 from both.
    row.skillType = 601;
    row.initialStack = 2;
    row.maxStack = 9;
    EXPECT_FLOAT_EQ(Made(holder, holder, row, pf::Box(3))->GetCharacterStatusValue(Status::PLUS_DECR_DMG_RATE), 0.2f);
}

TEST_F(EffectTest, AStackRowCountsItsStacksUpToTheMaximum) {
    const auto holder = Unit(Side::RED);
    ExpeditionSkillData row = Row(101, 0.1f, "FINISH_AP_RESULT");
    row.skillType = 601;
    row.initialStack = 3;
    row.maxStack = 4;
    const auto effect = Made(holder, holder, row);
    EXPECT_FLOAT_EQ(effect->GetCharacterStatusValue(Status::PLUS_FINAL_OFFENCE_RATE), 0.3f);
    // 3 + 5 would be 8; the count is cut to the maximum of 4 rather than the call being refused,
    // and the value follows as 0.1 * 4 = 0.4.
    effect->AddStack(5);
    EXPECT_EQ(effect->p_stackCount(), 4);
    EXPECT_FLOAT_EQ(effect->GetCharacterStatusValue(Status::PLUS_FINAL_OFFENCE_RATE), 0.4f);

    // Through the unit: refused once at the maximum, and for a timed effect.
    holder->AddEffect(effect);
    // The unit looks the effect up by skill group and answers false when nothing can be added,
    // unlike the direct call above, which clips.
    EXPECT_FALSE(holder->AddStack(row.skillGroupId, 1));
    row.initialStack = 5; // may start above the maximum
    EXPECT_EQ(Made(holder, holder, row)->p_stackCount(), 5);
    auto timed = Row(101, 0.1f, "GUARD_RATE");
    // Row gives every row group 50, so the timed effect needs a group of its own; otherwise the
    // call below could reach the stack effect instead.
    timed.skillGroupId = 51;
    holder->AddEffect(Made(holder, holder, timed));
    EXPECT_FALSE(holder->AddStack(51, 1));
    // The refused calls left the held effect at 4 stacks. Changing the row's initial stack above
    // did not touch it either, since each effect was made from its own copy of the row.
    EXPECT_FLOAT_EQ(holder->GetEffectValue(Status::PLUS_FINAL_OFFENCE_RATE), 0.4f);
}

TEST_F(EffectTest, TheLostHpShareIsTakenAtCreationAndKept) {
    const auto holder = Unit(Side::RED);
    ASSERT_FLOAT_EQ(holder->p_MaxHP, 200.f);
    holder->SetHP(150);
    // The holder has lost 50 of 200 HP, a share of 0.25, and the row's value divides it: 0.25 /
    // 0.1 = 2.5. The LOSE_MY_HP_RATE text is itself no stat, so the same number also appears under
    // NONE.
    const auto effect = Made(holder, holder, Row(101, 0.1f, "GUARD_RATE", "LOSE_MY_HP_RATE"));
    EXPECT_EQ(Entries(*effect),
              (std::vector<std::pair<Status, float>>{{Status::PLUS_GUARD_RATE, 2.5f}, {Status::NONE, 2.5f}}));
    // Computed anew at 10 HP the share would be 0.95 and the value 9.5; staying at 2.5 shows that
    // later damage or healing does not change a running effect.
    holder->SetHP(10);
    EXPECT_FLOAT_EQ(effect->GetCharacterStatusValue(Status::PLUS_GUARD_RATE), 2.5f);
    // A zero divisor gives no share rather than an infinite one.
    EXPECT_FLOAT_EQ(Made(holder, holder, Row(101, 0.f, "GUARD_RATE", "LOSE_MY_HP_RATE"))
                        ->GetCharacterStatusValue(Status::MINUS_GUARD_RATE),
                    0.f);
}

// Execute needs both an equal step and a turn count above 0. ALL is no wildcard: it matches only
// when ALL itself is passed. A permanent effect, with duration -1, does not act here either; its
// stat changes are read through the map instead.
TEST_F(EffectTest, ItActsOnlyAtExactlyItsStepAndWhileTurnsRemain) {
    const auto holder = Unit(Side::RED);
    struct Case {
        const char* what;
        ExpeditionSkillStep rowStep;
        std::int32_t duration;
        ExpeditionSkillStep step;
        bool acts;
    };
    const Case cases[] = {
        {"its step", ExpeditionSkillStep::START_MY_TURN, 1, ExpeditionSkillStep::START_MY_TURN, true},
        {"another step", ExpeditionSkillStep::START_MY_TURN, 1, ExpeditionSkillStep::END_MY_TURN, false},
        {"an ALL row at another step", ExpeditionSkillStep::ALL, 1, ExpeditionSkillStep::START_MY_TURN, false},
        {"an ALL row at ALL", ExpeditionSkillStep::ALL, 2, ExpeditionSkillStep::ALL, true},
        {"no turns left", ExpeditionSkillStep::START_MY_TURN, 0, ExpeditionSkillStep::START_MY_TURN, false},
        {"permanent", ExpeditionSkillStep::START_MY_TURN, -1, ExpeditionSkillStep::START_MY_TURN, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpeditionSkillData row = Row(101, 0.1f, "GUARD_RATE");
        row.skillStep = c.rowStep;
        row.duration = c.duration;
        EXPECT_EQ(Made(holder, holder, row)->Execute(c.step), c.acts);
    }
    // The null pointer selects the overload that takes a hit rather than a step; without a hit
    // there is nothing to act on and it answers false.
    EXPECT_FALSE(Made(holder, holder, Row(101, 0.1f))->Execute(nullptr)) << "no hit";
}

// Only counts above 0 go down. A permanent effect must stay at -1, and a finished one at 0,
// because a drop from 0 to -1 would turn it into a permanent effect.
TEST_F(EffectTest, ATurnIsRemovedOnlyWhileAnyRemain) {
    const auto holder = Unit(Side::RED);
    for (const auto& [duration, after] : {std::pair{2, 1}, {1, 0}, {0, 0}, {-1, -1}}) {
        ExpeditionSkillData row = Row(101, 0.1f);
        row.duration = duration;
        const auto effect = Made(holder, holder, row);
        effect->RemvoeOneTurn();
        EXPECT_EQ(effect->p_turnCount(), after) << duration;
    }
}

TEST_F(EffectTest, TheRecordNamesTheGiverWeaklyAndTheGiversSide) {
    auto giver = Unit(Side::BLUE);
    const auto holder = Unit(Side::RED);
    const auto effect = Made(giver, holder, Row(101, 0.1f));
    EXPECT_EQ(effect->p_giveUser(), giver);
    EXPECT_EQ(effect->p_target(), holder);
    EXPECT_EQ(effect->p_giveTeamID(), Side::BLUE);
    EXPECT_EQ(effect->objId(), 20004);
    // This was the last owner of the giver, so a null giver afterwards proves that the effect does
    // not keep the unit alive. The side is read through the giver and is lost with it, which is
    // why it is optional.
    giver.reset();
    EXPECT_EQ(effect->p_giveUser(), nullptr);
    EXPECT_EQ(effect->p_giveTeamID(), std::nullopt);
    // Without a detail row: no icon, name or description, and not on screen.
    EXPECT_EQ(effect->GetIconName(), "");
    EXPECT_EQ(effect->GetSkillName(), "");
    EXPECT_FALSE(effect->p_uiActiveEffect());
}

// Sub types outside the first list have no behaviour object, and null is a normal answer for them.
// A stat row such as 101 works through its map alone, so code using GetSkillType has to allow for
// null.
TEST_F(EffectTest, TheRowsSubTypeChoosesTheBehaviour) {
    const auto holder = Unit(Side::RED);
    for (const std::int32_t subType : {102, 301, 401, 801, 901})
        EXPECT_NE(Made(holder, holder, Row(subType, 1.f))->GetSkillType(), nullptr) << subType;
    for (const std::int32_t subType : {0, 101, 201, 1001})
        EXPECT_EQ(Made(holder, holder, Row(subType, 1.f))->GetSkillType(), nullptr) << subType;
}

// ---- the classes with values of their own ----

TEST_F(EffectTest, ArchaeologicalAnalysisCountsTheGradesOfTheHoldersItems) {
    using Duskwarden::Model::ItemGrade;
    using Duskwarden::Model::ItemType;
    ItemDB::Model items;
    // The helper writes into items by reference, so it must not be called after the table has been
    // moved into GameDB below.
    const auto item = [&](std::int32_t code, ItemType type, ItemGrade grade) {
        ItemData row;
        row.code = code;
        row.itemTypeCode = static_cast<std::int32_t>(type);
        row.itemGrade = grade;
        row.initialBundleQty = 1;
        items.items.push_back(row);
    };
    item(71, ItemType::HEAD_PROTECTOR, ItemGrade::EPIC);
    item(72, ItemType::ARM_PROTECTOR, ItemGrade::COMMON);
    item(73, ItemType::CHEST_PROTECTOR, ItemGrade::COMMON);
    // The grades come from this table, so it has to be in place before the holder puts the pieces
    // on and the stacks are read.
    GameDB::set_item(std::make_shared<ItemDB>(std::move(items)));

    const auto holder = Unit(Side::RED);
    ExpeditionSkillData row = Row(101, 2.f, "FINISH_DP_RESULT_STATIC");
    row.maxStack = 15;
    const auto effect = Made<ZuPvESkillEffect_EFFECT_ARCHAEOLOGICAL_ANALYSIS>(holder, holder, row);
    // The effect is made before anything is worn, and the same object answers 15 after equipping.
    // The count is worked out from the holder's current items on each read, not stored at
    // creation.
    EXPECT_EQ(effect->p_stackCount(), 0) << "no equipment";
    for (const std::int32_t code : {71, 72, 73}) {
        Duskwarden::Model::FieldItem worn;
        worn.item = code;
        worn.quantity = 1;
        holder->EquipFieldItem(worn);
    }
    EXPECT_EQ(effect->p_stackCount(), 15) << "22 points, capped";
    // The row's value times the capped stacks: 2 * 15 = 30. Uncapped it would be 2 * 22 = 44.
    EXPECT_FLOAT_EQ(effect->GetCharacterStatusValue(Status::PLUS_FINAL_DEFENCE), 30.f);
    EXPECT_FLOAT_EQ(effect->GetCharacterStatusValue(Status::PLUS_FINAL_OFFENCE), 0.f) << "not in the map";
}

// Neither class needs skill type 601 to use the row's initial stack. They differ in which keys are
// multiplied: with 0.05 and 4 stacks, TOUGH gives 0.2 on the defence rate only, NEURASTHENIA on
// both keys of the row.
TEST_F(EffectTest, StackClassesMultiplyTheirStoredStacksOnTheirKeys) {
    const auto holder = Unit(Side::RED);
    ExpeditionSkillData row = Row(101, 0.05f, "FINISH_DP_RESULT", "CRITICAL_HAPPEN");
    row.initialStack = 4;
    const auto tough = Made<ZuPvESkillEffect_EFFECT_TOUGH>(holder, holder, row);
    EXPECT_FLOAT_EQ(tough->GetCharacterStatusValue(Status::PLUS_FINAL_DEFENCE_RATE), 0.2f);
    EXPECT_FLOAT_EQ(tough->GetCharacterStatusValue(Status::PLUS_CRITICAL_RATE), 0.05f) << "the row's own value";
    const auto neurasthenia = Made<ZuPvESkillEffect_EFFECT_NEURASTHENIA>(holder, holder, row);
    EXPECT_FLOAT_EQ(neurasthenia->GetCharacterStatusValue(Status::PLUS_FINAL_DEFENCE_RATE), 0.2f);
    EXPECT_FLOAT_EQ(neurasthenia->GetCharacterStatusValue(Status::PLUS_CRITICAL_RATE), 0.2f);
    EXPECT_FLOAT_EQ(neurasthenia->GetCharacterStatusValue(Status::PLUS_HIT_RATE), 0.f) << "not in the map";
}

// The value is a share of another unit's stat: half of defence 40 is 20, half of offence 60 is 30.
// The source is neither giver nor holder, so it can only come from the boxed list; the holder's
// own offence of 30 would give 15.
TEST_F(EffectTest, AlmaLadronReadsTheFirstUnitOfItsList) {
    const auto holder = Unit(Side::RED);
    const auto source = Unit(Side::BLUE, ZuPvETeam::CharacterID::FIRST, 30001); // offence 60, defence 40
    const ExpeditionSkillData row = Row(101, 0.5f, "FINISH_DP_RESULT_STATIC", "FINISH_AP_RESULT_STATIC");
    using Units = std::vector<std::shared_ptr<ZuPvECharacter>>;
    const auto withList = Made<ZuPvESkillEffect_EFFECT_ALMA_LADRON>(holder, holder, row, pf::Box(Units{source}));
    EXPECT_FLOAT_EQ(withList->GetCharacterStatusValue(Status::PLUS_FINAL_DEFENCE), 20.f);
    EXPECT_FLOAT_EQ(withList->GetCharacterStatusValue(Status::PLUS_FINAL_OFFENCE), 30.f);
    // The list may be boxed by value or behind a shared pointer, and both forms must be unpacked,
    // or the effect would fall back to the plain 0.5 of the row.
    const auto shared = Made<ZuPvESkillEffect_EFFECT_ALMA_LADRON>(holder, holder, row,
                                                                  pf::Box(std::make_shared<Units>(Units{source})));
    EXPECT_FLOAT_EQ(shared->GetCharacterStatusValue(Status::PLUS_FINAL_OFFENCE), 30.f);
    const auto empty = Made<ZuPvESkillEffect_EFFECT_ALMA_LADRON>(holder, holder, row, pf::Box(Units{}));
    EXPECT_FLOAT_EQ(empty->GetCharacterStatusValue(Status::PLUS_FINAL_DEFENCE), 0.5f) << "the row's own value";
}

TEST_F(EffectTest, ConcentrationDrawsOnlyBetweenTheCertainties) {
    const auto holder = Unit(Side::RED);
    const auto concentration = [&](float p) {
        return Made<ZuPvESkillEffect_EFFECT_CONCENRATION>(holder, holder, Row(1201, p));
    };
    // The captured log shows whether a random number was drawn. The count also spans the making of
    // the effects, so creating one must not write a line either.
    const std::size_t before = lines.size();
    EXPECT_TRUE(concentration(1.5f)->GetBoolValue());
    EXPECT_TRUE(concentration(1.f)->GetBoolValue());
    EXPECT_FALSE(concentration(0.f)->GetBoolValue());
    EXPECT_EQ(lines.size(), before) << "no draw, no trace";
    // The answer is left unchecked because it depends on the draw; only the trace is certain. This
    // has to come after the three sure cases, whose check needs an unchanged line count.
    concentration(0.5f)->GetBoolValue();
    EXPECT_GT(lines.size(), before) << "a draw is traced";
    EXPECT_EQ(Made<ZuPvESkillEffect_EFFECT_ONAIR>(holder, holder, Row(0, 0))->GetEffectUIPrefName(), "EffectUI_ON_AIR");
    // The sub type and a value of 1 are not enough: the chance is evaluated by the derived class,
    // so the same row made as a plain effect stays false.
    EXPECT_FALSE(Made(holder, holder, Row(1201, 1.f))->GetBoolValue()) << "the base answers no";
}

} // namespace
