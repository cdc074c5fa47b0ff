// The item-skill scripts as a unit wearing their items runs them: the
// factory's script per skill id, the steps they answer, the counting scripts
// card by card and turn by turn (BOOM, DEVILS_SHOT, STARLIGHT, STORMWIND,
// HEARTDRINKER), the condition scripts at and past their edges, the scripts
// that change the item (TROPHY, RETURN_THROW, HUNGRY_BLADE), a missing row,
// a skill without a script, and the battle's-end clearing.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "data/model/Inventory.h"
#include "platform/lib/Format.h"
#include "platform/lib/Random.h"
#include "tests/expedition/PvEEquipFixture.h"

namespace dwtest {
namespace {

using Duskwarden::PvE::ZuE_EquipEffectStepExtension;
using Duskwarden::PvE::ZuPvESimpleUseCardInfo;

// Adds shorthand for asking a unit's effects for a value or for a run, on top of the equipment
// fixture. Main and Sub differ only in the flag that picks which of a script's two steps is being
// asked.
class PvEItemSkillScriptTest : public PvEEquipFixture {
protected:
    void TearDown() override {
        // Some tests seed the random engine, so the generator is reset before the base fixture
        // clears up, and no test inherits another's sequence.
        pf::EngineRandom::SetGenerator(nullptr);
        PvEEquipFixture::TearDown();
    }
    // The unit's skill effect of the item (its last effect).
    static ZuPvEEquipEffect& SkillEffect(ZuPvECharacter& unit) { return *unit.p_listEquipEffect().back(); }
    // Gives the value of the step, which is 0 when no effect fires. A script that fires with a
    // value of 0 therefore looks the same as one that did not, and needs Fires instead.
    static float Main(ZuPvECharacter& unit, Step step, const std::any& param = {}) {
        return unit.GetEquipSkillEffectValue(step, true, param);
    }
    static float Sub(ZuPvECharacter& unit, Step step, const std::any& param = {}) {
        return unit.GetEquipSkillEffectValue(step, false, param);
    }
    // Runs the step and reports whether an effect fired. Running can change the item, as the
    // counting scripts do, so calls cannot be repeated or reordered freely.
    static bool Fires(ZuPvECharacter& unit, Step step, bool isMainStep = true, const std::any& param = {}) {
        return unit.ExecuteEquipEffect(step, isMainStep, param);
    }
    // A thrown weapon with a skill, `quantity` in hand, at most `max` (the
    // row is made on the first call of a test).
    std::shared_ptr<ZuPvECharacter> ThrowWearer(Skill skill, std::int32_t quantity, std::int32_t max) {
        // The row is added only while code 60001 is unknown. A second call in the same test reuses
        // it, so the skill and the maximum of the first call stay in force; only the quantity may
        // differ.
        if (!Item(60001).GetItemData()) {
            ItemData row = SkillRow(60001, skill, ItemType::WEAPON, ZuE_WEAPON_TYPE::THROW);
            row.maxInventorOverlapQty = max;
            AddItems({row});
        }
        auto unit = Unit();
        FieldItem knife = Item(60001);
        knife.quantity = quantity;
        unit->EquipFieldItem(knife);
        return unit;
    }
    // Needs a weapon to be worn, as the result of the slot lookup is used without a check.
    static std::int32_t Quantity(ZuPvECharacter& unit) { return unit.GetEquipItem(ItemType::WEAPON)->quantity; }
};

TEST_F(PvEItemSkillScriptTest, EachSkillIdGetsItsOwnScriptWithItsSteps) {
    struct Case {
        Skill skill;
        Step main;
        Step sub;
    };
    // The second step is NONE for a script that works in one step. The four with two steps do
    // their counting in the main one and pay out in the other: BOOM counts at END_USE_CARD and
    // pays at ADD_DAMAGE.
    const Case cases[] = {
        {Skill::QUEENS_HEART, Step::DAMAGED, Step::NONE},
        {Skill::EXPLOSION_PROOF, Step::DAMAGE_REDUCTION_RATE, Step::NONE},
        {Skill::TROPHY, Step::LAST_ATTACK_TO_KILL, Step::NONE},
        {Skill::STARLIGHT, Step::END_USE_CARD, Step::NONE},
        {Skill::RETURN_THROW, Step::CONSUME_THROW, Step::NONE},
        {Skill::VELMIRS_SOUL, Step::ADD_DAMAGE_WHEN_USE_SPECIFIC_LEVEL_CARD, Step::NONE},
        {Skill::BOOM, Step::END_USE_CARD, Step::ADD_DAMAGE},
        {Skill::DEVILS_SHOT, Step::END_USE_CARD, Step::ABSOLUTE_CRITICAL_DAMAGE},
        {Skill::BOOMBOOMPHEW, Step::DAMAGE_REDUCTION_RATE, Step::NONE},
        {Skill::HOLOVISOR, Step::INCREASE_CRI_RATE_WHEN_PROJECTILE_ATTACK, Step::NONE},
        {Skill::AMONG_MEN_KORVAS, Step::FINAL_ADD_DAMAGE_RATE, Step::NONE},
        {Skill::DEW, Step::CONSUME_BULLET, Step::NONE},
        {Skill::SANGUINE_MIRACLE, Step::LAST_ATTACK_TO_KILL, Step::NONE},
        {Skill::HUNGRY_BLADE, Step::LAST_ATTACK_TO_KILL, Step::NONE},
        {Skill::CRIMSON_CIRCLE, Step::ADD_LIFE_STEAL_RATE, Step::NONE},
        {Skill::BAKERS_DOZEN, Step::UNLIMIT_COST_OF_FOOD, Step::NONE},
        {Skill::STORMWIND, Step::CHANGE_TURN, Step::ADD_WIDE_AREA_DAMAGE},
        {Skill::HEARTDRINKER, Step::CUMULATIVE_DAMAGE, Step::NONE},
        {Skill::UMBRELLA_MAKETH_MAN, Step::ADD_DAMAGE, Step::NONE},
        {Skill::MENACING_SPIKES, Step::ADD_DAMAGE, Step::NONE},
        {Skill::HALDRINS_BOX, Step::INCREASE_ENEMY_KILL_EXP, Step::NONE},
        {Skill::ENDLESSARROW, Step::CONSUME_ARROW, Step::NONE},
    };
    for (const Case& c : cases) {
        // The formatted enum gives the skill's identifier, which serves both as the trace label
        // and as the end of the class name looked for below.
        const std::string name = pf::Format("{0}", c.skill);
        SCOPED_TRACE(name);
        auto unit = Wearer(c.skill);
        // Exactly one effect is expected, so the last effect that SkillEffect returns is certain
        // to be the skill's.
        ASSERT_EQ(unit->p_listEquipEffect().size(), 1u);
        ZuPvEEquipEffect& effect = SkillEffect(*unit);
        ASSERT_NE(effect.p_effectSkill(), nullptr);
        // The class is named after the skill (Itanium names end a nested
        // name with "E", which keeps BOOM apart from BOOMBOOMPHEW).
        const Duskwarden::PvE::ZuPvEEquipEffectSkillBase& script = *effect.p_effectSkill();
        EXPECT_NE(std::string(typeid(script).name()).find("ZuPvEEquipEffectSkillBase_" + name + "E"), std::string::npos);
        EXPECT_EQ(effect.p_step(), c.main);
        EXPECT_EQ(effect.p_subStep(), c.sub);
        EXPECT_EQ(effect.p_skillType(), c.skill);
        EXPECT_EQ(effect.objId(), 20004);
        EXPECT_EQ(effect.p_itemCode(), SkillItemCode(c.skill));
        // Each of these skills must have a row in the sample data; a script is still made without
        // one, but then has no values to work with.
        ASSERT_NE(effect.p_effectSkill()->p_itemSkillData(), nullptr);
    }
}

TEST_F(PvEItemSkillScriptTest, OnlyTheCardUseEndStepMapsToAnExpeditionSkillStep) {
    // The remaining steps tried below give 0, so 0 means that there is no matching expedition
    // skill step.
    EXPECT_EQ(ZuE_EquipEffectStepExtension::GetExpeditionSkillStep(Step::END_USE_CARD), 400);
    for (const Step step : {Step::NONE, Step::CONSUME_THROW, Step::CUMULATIVE_DAMAGE, Step::CHANGE_TURN,
                            Step::ADD_DAMAGE_WHEN_USE_SPECIFIC_LEVEL_CARD})
        EXPECT_EQ(ZuE_EquipEffectStepExtension::GetExpeditionSkillStep(step), 0) << static_cast<int>(step);
}

TEST_F(PvEItemSkillScriptTest, TheRegistryMakesAScriptPerRegisteredSkillAndALaterRegistrationWins) {
    using Duskwarden::PvE::ZuPvEEquipEffectSkillRegistry;
    // A registry of its own, so replacing BOOM further down does not affect the scripts that worn
    // items get.
    ZuPvEEquipEffectSkillRegistry registry;
    EXPECT_EQ(registry.Create(Skill::BOOM), nullptr) << "an empty registry";
    Duskwarden::PvE::RegisterEquipEffectSkills(registry);
    for (const Skill skill : kScriptedSkills) EXPECT_NE(registry.Create(skill), nullptr) << pf::Format("{0}", skill);
    // An unknown skill gives null and not a base script, so callers have to check the result.
    EXPECT_EQ(registry.Create(kUnscriptedSkill), nullptr);
    // A DEW script is registered under BOOM. The script then made answers CONSUME_BULLET, the main
    // step of DEW in the table above, where BOOM's own would answer END_USE_CARD; that proves the
    // replacement.
    registry.Register(Skill::BOOM, []() -> std::unique_ptr<Duskwarden::PvE::ZuPvEEquipEffectSkillBase> {
        return std::make_unique<Duskwarden::PvE::ZuPvEEquipEffectSkillBase_DEW>();
    });
    const auto script = registry.Create(Skill::BOOM);
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->GetSkillStep(), Step::CONSUME_BULLET);
}

TEST_F(PvEItemSkillScriptTest, AnEffectWhoseItemIsNotWornChangesNoItem) {
    auto unit = Unit();
    // The effect exists but has no item to keep its counters on, so its item pointer is null and a
    // script must check it before counting.
    unit->AddEquipEffect(Item(SkillItemCode(Skill::STARLIGHT))); // the effects only, not the item
    ASSERT_EQ(unit->p_listEquipEffect().size(), 1u);
    ZuPvEEquipEffect& effect = SkillEffect(*unit);
    EXPECT_EQ(effect.p_fieldItemData(), nullptr);
    ASSERT_NE(effect.p_effectSkill(), nullptr);
    // Three cards would be enough for a worn STARLIGHT, whose condition is 2, to fire once.
    for (int card = 0; card < 3; ++card) EXPECT_FALSE(Fires(*unit, Step::END_USE_CARD));
    effect.ClearData(); // nothing to clear
    unit->EquipFieldItem(Item(SkillItemCode(Skill::STARLIGHT)));
    // The count starts at 0 once the item is worn, so the three earlier cards were not stored
    // anywhere.
    EXPECT_EQ(StateOf(*unit, Skill::STARLIGHT).useCardCount, 0);
}

TEST_F(PvEItemSkillScriptTest, ASkillWithoutAScriptIsLoggedAndNeverRuns) {
    auto unit = Wearer(kUnscriptedSkill);
    ASSERT_EQ(unit->p_listEquipEffect().size(), 1u);
    ZuPvEEquipEffect& effect = SkillEffect(*unit);
    EXPECT_EQ(effect.p_effectSkill(), nullptr);
    EXPECT_EQ(effect.p_step(), Step::NONE);
    // The effect's own step is NONE as well, so the step matches here, and the absent script alone
    // has to stop the run.
    EXPECT_FALSE(effect.Execute(Step::NONE, true, {}));
    EXPECT_FALSE(effect.CanExecute(true, {}));
    EXPECT_EQ(effect.GetSkillEffectValue(), 0);
    EXPECT_EQ(effect.GetSkillName(), "");
    bool logged = false;
    for (const std::string& line : log.Texts())
        logged = logged || line.find("[EquipSkill] Not Define Skill From HOMING") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(PvEItemSkillScriptTest, AScriptWithoutARowFailsItsRowChecksAndIsWorthNothing) {
    // Replaces the skill rows with a set holding only DEW, so STORMWIND keeps its script but finds
    // no row.
    LoadItemSkillElements(R"(<DEW/>)");
    // Cleared before the unit is dressed, because the failed lookup is logged while the item is
    // being put on.
    log.Clear();
    auto unit = Wearer(Skill::STORMWIND);
    // Set by hand, as there is no row to copy it from. The last check of the test shows that
    // neither the turns nor the strike attempt resets it.
    StateOf(*unit, Skill::STORMWIND).isPermanentEffect = true;
    ZuPvEEquipEffect& effect = SkillEffect(*unit);
    ASSERT_NE(effect.p_effectSkill(), nullptr);
    EXPECT_EQ(effect.p_effectSkill()->p_itemSkillData(), nullptr);
    bool logged = false;
    for (const std::string& line : log.Errors())
        logged = logged || line.find("ZuPvEItemSkillDB.Find) Not Exist STORMWIND") != std::string::npos;
    EXPECT_TRUE(logged);
    // Firing and having an effect are separate here: the turn step reports true each time, yet the
    // count stays at 0.
    for (int turn = 0; turn < 3; ++turn) EXPECT_TRUE(Fires(*unit, Step::CHANGE_TURN)) << "the check needs no row";
    EXPECT_EQ(StateOf(*unit, Skill::STORMWIND).elapsedTurnCount, 0) << "without a row the count stays";
    EXPECT_FALSE(Fires(*unit, Step::ADD_WIDE_AREA_DAMAGE, false));
    EXPECT_EQ(effect.GetSkillEffectValue(), 0);
    EXPECT_TRUE(StateOf(*unit, Skill::STORMWIND).isPermanentEffect) << "the item's flag stays as it was";
}

TEST_F(PvEItemSkillScriptTest, BoomAddsItsDamageToEveryFourthCardWithConditionThree) {
    // Sample: ConditionValue 3, Value 25; a level-2 wearer.
    auto unit = Wearer(Skill::BOOM, 100);
    // The expected damage includes the wearer's level, so the test stops at once if 100 no longer
    // gives level 2.
    ASSERT_EQ(unit->p_Level, 2);
    std::vector<int> boosted;
    for (int card = 1; card <= 12; ++card) {
        // The damage is read before the card ends, so card 4 is the first to see three finished
        // cards. It gets 25 + 2 = 27, the count starts over, and cards 8 and 12 follow in the same
        // way.
        const float added = unit->GetAddSkillDamage(nullptr); // main + sub of ADD_DAMAGE
        if (added != 0) {
            EXPECT_FLOAT_EQ(added, 25 + 2) << "Value + the wearer's level";
            boosted.push_back(card);
        }
        EXPECT_TRUE(Fires(*unit, Step::END_USE_CARD));
    }
    EXPECT_EQ(boosted, (std::vector<int>{4, 8, 12}));
}

TEST_F(PvEItemSkillScriptTest, DevilsShotMakesEveryFourthCardCritical) {
    auto unit = Wearer(Skill::DEVILS_SHOT);
    std::vector<int> critical;
    for (int card = 1; card <= 8; ++card) {
        // Asked once for each card and before the card ends, as in a battle turn: with three cards
        // counted the fourth reads 0.5 and the others read 0.
        const float sum = Sub(*unit, Step::ABSOLUTE_CRITICAL_DAMAGE);
        if (sum > 0) {
            EXPECT_FLOAT_EQ(sum, 0.5f);
            critical.push_back(card);
        }
        Fires(*unit, Step::END_USE_CARD);
    }
    EXPECT_EQ(critical, (std::vector<int>{4, 8}));
}

TEST_F(PvEItemSkillScriptTest, StarlightGrowsTheBonusEverySecondCardUntilItPassesTheCap) {
    // Sample: ConditionValue 2, Value 3, MaxValue 7.
    auto unit = Wearer(Skill::STARLIGHT);
    std::vector<std::int32_t> bonus;
    for (int card = 1; card <= 8; ++card) {
        // Here the value is read after the card ends, so the second card already shows the first
        // gain.
        Fires(*unit, Step::END_USE_CARD);
        bonus.push_back(StateOf(*unit, Skill::STARLIGHT).offenceAdd);
    }
    // The cap is checked before a gain and does not trim it. After card 4 the bonus is 6, still
    // below 7, so card 6 adds another 3 and gives 9; from then on nothing is added.
    EXPECT_EQ(bonus, (std::vector<std::int32_t>{0, 3, 3, 6, 6, 9, 9, 9}));
    EXPECT_EQ(StateOf(*unit, Skill::STARLIGHT).useCardCount, 0) << "at the cap the check counts no more";
}

TEST_F(PvEItemSkillScriptTest, StormwindStrikesOnceAfterItsTurnsAndRestartsAtTheNextTurn) {
    // Sample: ConditionValue 2, Value 0.5.
    auto unit = Wearer(Skill::STORMWIND);
    const auto strike = [&] { return Sub(*unit, Step::ADD_WIDE_AREA_DAMAGE); };
    Fires(*unit, Step::CHANGE_TURN); // turn 1
    // One turn has been counted and two are needed.
    EXPECT_EQ(strike(), 0);
    Fires(*unit, Step::CHANGE_TURN); // turn 2
    // Reading the value also uses up the strike, so the next read gives 0. A caller that asks
    // twice in one turn gets the damage only once.
    EXPECT_FLOAT_EQ(strike(), 0.5f);
    EXPECT_EQ(strike(), 0) << "one strike until the next turn";
    // The turn after a strike sets the count back to 0 and does not count itself, so turns 4 and 5
    // are needed before the next strike.
    Fires(*unit, Step::CHANGE_TURN); // turn 3 restarts the count
    EXPECT_EQ(StateOf(*unit, Skill::STORMWIND).elapsedTurnCount, 0);
    EXPECT_EQ(strike(), 0);
    Fires(*unit, Step::CHANGE_TURN); // turn 4
    EXPECT_EQ(strike(), 0);
    Fires(*unit, Step::CHANGE_TURN); // turn 5
    EXPECT_FLOAT_EQ(strike(), 0.5f);

    // Without a strike step the count goes on and the strike stays available.
    auto other = Wearer(Skill::STORMWIND);
    // The count runs past the condition to 3, so the strike is tested as reached or exceeded, not
    // as equal to 2.
    for (int turn = 0; turn < 3; ++turn) Fires(*other, Step::CHANGE_TURN);
    EXPECT_EQ(StateOf(*other, Skill::STORMWIND).elapsedTurnCount, 3);
    EXPECT_FLOAT_EQ(Sub(*other, Step::ADD_WIDE_AREA_DAMAGE), 0.5f);
}

TEST_F(PvEItemSkillScriptTest, HeartdrinkerTurnsEveryHundredDamageIntoOneStep) {
    // Sample: ConditionValue 100, Value 1.
    auto unit = Wearer(Skill::HEARTDRINKER);
    auto target = Unit();
    // The hits add up to 250. One run takes only a single step of 100 out of the store, leaving
    // 150 and a bonus of 1, even though two steps would fit.
    const std::vector<ZuPvEDamageData> big = Hits({target}, 250);
    // The hits travel as a pointer inside a std::any, which keeps the exact type, so a pointer to
    // a const vector is passed throughout and the vector has to live until the call returns.
    EXPECT_TRUE(Fires(*unit, Step::CUMULATIVE_DAMAGE, true, &big));
    EXPECT_EQ(StateOf(*unit, Skill::HEARTDRINKER).offenceAdd, 1);
    EXPECT_FLOAT_EQ(StateOf(*unit, Skill::HEARTDRINKER).cumulativeDamage, 150);
    const std::vector<ZuPvEDamageData> none;
    // An empty list of hits still lets the script work off what is stored: 150 becomes 50 and the
    // bonus rises to 2.
    EXPECT_TRUE(Fires(*unit, Step::CUMULATIVE_DAMAGE, true, &none)) << "the store still holds a step";
    EXPECT_EQ(StateOf(*unit, Skill::HEARTDRINKER).offenceAdd, 2);
    EXPECT_FLOAT_EQ(StateOf(*unit, Skill::HEARTDRINKER).cumulativeDamage, 50);
    // The remaining 50 is below 100, so nothing fires and the bonus stays at 2.
    EXPECT_FALSE(Fires(*unit, Step::CUMULATIVE_DAMAGE, true, &none));
    EXPECT_EQ(StateOf(*unit, Skill::HEARTDRINKER).offenceAdd, 2);
}

TEST_F(PvEItemSkillScriptTest, ConditionScriptsAtAndPastTheirEdges) {
    auto bareTarget = Unit();
    // Gives one target a loaded gun; the other target has no weapon at all, and the pair separates
    // the two MENACING_SPIKES cases.
    ItemData gunRow = ItemRow(60010, ItemType::WEAPON, {ItemBaseStat(ItemBaseAbility::ITEM_AP, 1)}, ZuE_WEAPON_TYPE::GUN);
    gunRow.loadableType = LoadableType::BULLET;
    gunRow.loadingCapacity = 6;
    AddItems({gunRow});
    auto armedTarget = Unit();
    armedTarget->EquipFieldItem(Item(60010, 3));
    using Duskwarden::PvE::ZuPvESimpleCardInfo;
    // The two cards differ only in their last argument, the level, so the VELMIRS_SOUL cases can
    // differ for no other reason.
    const ZuPvESimpleUseCardInfo level3(std::make_shared<ZuPvESimpleCardInfo>(12, nullptr, nullptr, 3),
                                        ZuPvESimpleUseCardInfo::UnitList{});
    const ZuPvESimpleUseCardInfo level2(std::make_shared<ZuPvESimpleCardInfo>(12, nullptr, nullptr, 2),
                                        ZuPvESimpleUseCardInfo::UnitList{});

    struct Case {
        const char* what;
        Skill skill;
        float hp; // the wearer's current HP (maximum 200)
        Step step;
        std::any param;
        float expected; // the value the step gives; 0 when it does not fire
    };
    // The HP limits include their edge: 60 of 200 is exactly 0.3 and fires, while 61 is 0.305 and
    // does not. For AMONG_MEN_KORVAS 100.9 is first cut to 100, a share of 0.5, which fires; uncut
    // it would be 0.5045 and fail. BOOMBOOMPHEW leaves its edge out: a hit of 200 gives nothing
    // and 200.5 gives 0.5. An empty parameter counts as no damage.
    const Case cases[] = {
        // EXPLOSION_PROOF: ConditionValue 0.3, Value 0.2.
        {"HP share at the limit", Skill::EXPLOSION_PROOF, 60, Step::DAMAGE_REDUCTION_RATE, 10.f, 0.2f},
        {"HP share past the limit", Skill::EXPLOSION_PROOF, 61, Step::DAMAGE_REDUCTION_RATE, 10.f, 0},
        // AMONG_MEN_KORVAS: ConditionValue 0.5, Value 0.2; the HP is truncated first.
        {"truncated HP at the limit", Skill::AMONG_MEN_KORVAS, 100.9f, Step::FINAL_ADD_DAMAGE_RATE, {}, 0.2f},
        {"HP past the limit", Skill::AMONG_MEN_KORVAS, 101, Step::FINAL_ADD_DAMAGE_RATE, {}, 0},
        // BOOMBOOMPHEW: Value 0.5 for a hit above the maximum HP.
        {"a hit of the maximum HP", Skill::BOOMBOOMPHEW, 200, Step::DAMAGE_REDUCTION_RATE, 200.f, 0},
        {"a hit above it", Skill::BOOMBOOMPHEW, 200, Step::DAMAGE_REDUCTION_RATE, 200.5f, 0.5f},
        {"no damage given", Skill::BOOMBOOMPHEW, 200, Step::DAMAGE_REDUCTION_RATE, {}, 0},
        // VELMIRS_SOUL: ConditionValue 3, Value 0.5.
        {"a card of the level", Skill::VELMIRS_SOUL, 200, Step::ADD_DAMAGE_WHEN_USE_SPECIFIC_LEVEL_CARD, &level3, 0.5f},
        {"a card of another level", Skill::VELMIRS_SOUL, 200, Step::ADD_DAMAGE_WHEN_USE_SPECIFIC_LEVEL_CARD, &level2,
         0},
        // MENACING_SPIKES: Value 15 against a bare-handed target.
        {"a bare-handed target", Skill::MENACING_SPIKES, 200, Step::ADD_DAMAGE, bareTarget.get(), 15},
        {"an armed target", Skill::MENACING_SPIKES, 200, Step::ADD_DAMAGE, armedTarget.get(), 0},
        // Always: CRIMSON_CIRCLE 0.1, HALDRINS_BOX 1.5, BAKERS_DOZEN (fires, value 0).
        {"life steal", Skill::CRIMSON_CIRCLE, 200, Step::ADD_LIFE_STEAL_RATE, {}, 0.1f},
        {"kill experience", Skill::HALDRINS_BOX, 200, Step::INCREASE_ENEMY_KILL_EXP, {}, 1.5f},
        // HOLOVISOR: Value 0.1, only with a bow, gun or thrown weapon (the wearer holds a blade).
        {"a blade", Skill::HOLOVISOR, 200, Step::INCREASE_CRI_RATE_WHEN_PROJECTILE_ATTACK, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new wearer for each case keeps HP and item counters from leaking from one case into
        // the next.
        auto unit = Wearer(c.skill);
        // HP is set after the item is put on, so the script sees exactly this value.
        unit->SetHP(c.hp);
        EXPECT_FLOAT_EQ(Main(*unit, c.step, c.param), c.expected);
    }
    auto baker = Wearer(Skill::BAKERS_DOZEN);
    // This script fires with a value of 0, which the table above could not tell from not firing,
    // so the run itself is checked.
    EXPECT_TRUE(Fires(*baker, Step::UNLIMIT_COST_OF_FOOD));
    auto queen = Wearer(Skill::QUEENS_HEART);
    EXPECT_TRUE(Fires(*queen, Step::DAMAGED)) << "fires when asked, though the battle never asks";
    // The effect answers only to its own step.
    EXPECT_FALSE(Fires(*queen, Step::DAMAGE_REDUCTION_RATE));
}

TEST_F(PvEItemSkillScriptTest, HolovisorCountsForEveryProjectileWeapon) {
    // The bow needs ammunition while the thrown weapon has no loadable type, which is what makes
    // the three cases below differ.
    ItemData bow = SkillRow(60020, Skill::HOLOVISOR, ItemType::WEAPON, ZuE_WEAPON_TYPE::BOW);
    bow.loadableType = LoadableType::ARROW;
    bow.loadingCapacity = 5;
    ItemData knife = SkillRow(60021, Skill::HOLOVISOR, ItemType::WEAPON, ZuE_WEAPON_TYPE::THROW);
    AddItems({bow, knife});
    struct Case {
        std::int32_t item;
        std::int32_t loaded;
        float expected;
    };
    // A bow with one arrow gives 0.1 and an empty bow gives 0, so the bow counts only while
    // loaded. The thrown weapon gives 0.1 with nothing loaded.
    for (const Case& c : {Case{60020, 1, 0.1f}, Case{60020, 0, 0}, Case{60021, 0, 0.1f}}) {
        auto unit = Unit();
        unit->EquipFieldItem(Item(c.item, c.loaded));
        EXPECT_FLOAT_EQ(Main(*unit, Step::INCREASE_CRI_RATE_WHEN_PROJECTILE_ATTACK), c.expected) << c.item << c.loaded;
    }
}

TEST_F(PvEItemSkillScriptTest, UmbrellaGivesValueUpToItsLevelAndValueTwoAbove) {
    // Loads a row of its own with two clearly different values, 30 and 10, and a level limit of 3.
    LoadItemSkillElements(R"(<UMBRELLA_MAKETH_MAN ConditionValue="3" Value="30" Value2="10"/>)");
    auto atLevel = Wearer(Skill::UMBRELLA_MAKETH_MAN, 200);
    auto above = Wearer(Skill::UMBRELLA_MAKETH_MAN, 300);
    // The levels sit on either side of the limit, so the test stops here if the experience needed
    // for a level changes.
    ASSERT_EQ(atLevel->p_Level, 3);
    ASSERT_EQ(above->p_Level, 4);
    // Each unit is passed as its own target, so only one level is involved in a call. Level 3
    // equals the limit and still gets 30; level 4 is the first to get 10.
    EXPECT_FLOAT_EQ(Main(*atLevel, Step::ADD_DAMAGE, atLevel.get()), 30);
    EXPECT_FLOAT_EQ(Main(*above, Step::ADD_DAMAGE, above.get()), 10);
}

TEST_F(PvEItemSkillScriptTest, KillScriptsActOnlyWhenACardFellsATarget) {
    auto fallen = Unit();
    fallen->SetHP(0);
    auto standing = Unit();
    // Felled like the character, but created from another code, so HUNGRY_BLADE can be shown to
    // look at what fell and not only at its HP.
    auto fallenAnimal = Unit(10001, 201);
    fallenAnimal->SetHP(0);
    const std::vector<ZuPvEDamageData> miss = Hits({standing});
    // The standing target comes first, so a script that looked only at the first hit would miss
    // the kill.
    const std::vector<ZuPvEDamageData> kill = Hits({standing, fallen});
    const std::vector<ZuPvEDamageData> animal = Hits({fallenAnimal});

    // HUNGRY_BLADE (Value 2): only a felled playable character counts.
    auto blade = Wearer(Skill::HUNGRY_BLADE);
    EXPECT_FALSE(Fires(*blade, Step::LAST_ATTACK_TO_KILL, true, &miss));
    EXPECT_FALSE(Fires(*blade, Step::LAST_ATTACK_TO_KILL, true, &animal));
    EXPECT_TRUE(Fires(*blade, Step::LAST_ATTACK_TO_KILL, true, &kill));
    // The two earlier calls added nothing, so the 2 comes from the single kill that counted.
    EXPECT_EQ(StateOf(*blade, Skill::HUNGRY_BLADE).offenceAdd, 2);

    // SANGUINE_MIRACLE fires for any felled target; without a scene its
    // healing event is dropped, the run itself is not.
    auto miracle = Wearer(Skill::SANGUINE_MIRACLE);
    EXPECT_FALSE(Fires(*miracle, Step::LAST_ATTACK_TO_KILL, true, &miss));
    // The value is read here and not just the firing; a felled animal is enough for this script,
    // unlike for HUNGRY_BLADE.
    EXPECT_FLOAT_EQ(Main(*miracle, Step::LAST_ATTACK_TO_KILL, &animal), 0.1f);

    // TROPHY on a blade changes nothing but fires.
    auto trophyBlade = Wearer(Skill::TROPHY);
    EXPECT_TRUE(Fires(*trophyBlade, Step::LAST_ATTACK_TO_KILL, true, &kill));
    // The blade is worn as a single item, and the throw refund must not raise that.
    EXPECT_EQ(Quantity(*trophyBlade), 1);
}

TEST_F(PvEItemSkillScriptTest, TrophyGivesAThrownWeaponOneToThreeBackWithinItsStackSize) {
    auto fallen = Unit();
    fallen->SetHP(0);
    const std::vector<ZuPvEDamageData> kill = Hits({fallen});
    // A fixed seed makes the 60 draws the same on each run, so the check that every amount turned
    // up cannot fail now and then.
    pf::EngineRandom::InitState(11);
    // Indexed by the amount gained, so there are four places and the one for 0 stays unused.
    std::vector<bool> seen(4, false);
    for (int round = 0; round < 60; ++round) {
        // A new unit each round starts again from 2. Even the largest gain gives 5, well under 10,
        // so the stack size cannot hide the amount drawn.
        auto unit = ThrowWearer(Skill::TROPHY, 2, 10);
        ASSERT_TRUE(Fires(*unit, Step::LAST_ATTACK_TO_KILL, true, &kill));
        const std::int32_t gained = Quantity(*unit) - 2;
        ASSERT_GE(gained, 1);
        ASSERT_LE(gained, 3);
        seen[static_cast<std::size_t>(gained)] = true;
    }
    EXPECT_TRUE(seen[1] && seen[2] && seen[3]);
    // From 9 even the smallest gain reaches 10, so the result is 10 whichever amount is drawn.
    auto full = ThrowWearer(Skill::TROPHY, 9, 10);
    Fires(*full, Step::LAST_ATTACK_TO_KILL, true, &kill);
    EXPECT_EQ(Quantity(*full), 10) << "held at the stack size";
}

TEST_F(PvEItemSkillScriptTest, ReturnThrowGivesBackEveryNormalThrowAndSomeGuardThrows) {
    // Sample: ConditionValue 0.3, Value 1.
    auto unit = ThrowWearer(Skill::RETURN_THROW, 5, 10);
    // The flag marks a guard throw. A normal throw does not depend on the 0.3 chance, so no seed
    // is needed yet.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(unit->ConsumeAMMO(1, false));
    EXPECT_EQ(Quantity(*unit), 5) << "each normal throw came back";

    pf::EngineRandom::InitState(5);
    int returned = 0;
    for (int i = 0; i < 1000; ++i) {
        // Set back to 5 before each throw, so a round does not depend on the one before it and the
        // weapon cannot run out over 1000 throws.
        unit->GetEquipItem(ItemType::WEAPON)->quantity = 5;
        ASSERT_TRUE(unit->ConsumeAMMO(1, true));
        // The throw takes one and a return adds one, so 5 means it came back and 4 means it did
        // not.
        if (Quantity(*unit) == 5) ++returned;
    }
    // At a chance of 0.3 about 300 of 1000 throws return. The bounds lie 60 to either side,
    // roughly four standard deviations of 14.5, so they allow for the spread yet would catch a
    // chance of 0.2 or 0.4.
    EXPECT_GT(returned, 240);
    EXPECT_LT(returned, 360);

    // A chance of 0 must never succeed, even if the draw itself is 0. The item row from the first
    // call is kept and only the skill's values change.
    LoadItemSkillElements(R"(<RETURN_THROW ConditionValue="0" Value="1"/>)");
    auto never = ThrowWearer(Skill::RETURN_THROW, 5, 10);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(never->ConsumeAMMO(1, true));
    // Five guard throws use up all five weapons, and the next throw is refused rather than taking
    // the quantity below zero.
    EXPECT_EQ(Quantity(*never), 0);
    EXPECT_FALSE(never->ConsumeAMMO(1, false)) << "nothing left to throw";
}

TEST_F(PvEItemSkillScriptTest, CountersLiveOnTheItemAndTheBattlesEndClearsThemUnlessPermanent) {
    // HEARTDRINKER is permanent in the sample, BOOM is not.
    auto unit = Wearer(Skill::BOOM);
    // Two cards leave the count at 2, below the condition of 3, so there is something left to
    // clear.
    for (int card = 0; card < 2; ++card) Fires(*unit, Step::END_USE_CARD);
    auto keeper = Wearer(Skill::HEARTDRINKER);
    auto target = Unit();
    // A total of 120 gives one step and leaves 20 in the store, so both the bonus and the
    // remainder can be checked after the clearing.
    const std::vector<ZuPvEDamageData> hits = Hits({target}, 120);
    Fires(*keeper, Step::CUMULATIVE_DAMAGE, true, &hits);
    EXPECT_TRUE(StateOf(*keeper, Skill::HEARTDRINKER).isPermanentEffect) << "copied from the row";

    SkillEffect(*unit).ClearData();
    SkillEffect(*keeper).ClearData();
    // Only the item without the permanent flag loses its counters; the other keeps its bonus of 1
    // and its remainder of 20.
    EXPECT_EQ(StateOf(*unit, Skill::BOOM).useCardCount, 0);
    EXPECT_EQ(StateOf(*keeper, Skill::HEARTDRINKER).offenceAdd, 1);
    EXPECT_FLOAT_EQ(StateOf(*keeper, Skill::HEARTDRINKER).cumulativeDamage, 20);

    // Taken off into the bag and put on again, the item brings its counters.
    for (int card = 0; card < 2; ++card) Fires(*unit, Step::END_USE_CARD);
    Duskwarden::Model::Inventory bag;
    bag.capacity = 5;
    bag.AddItem(Item(SkillItemCode(Skill::STARLIGHT)), false, false);
    // Putting on the STARLIGHT item from the bag sends the worn BOOM item back into it, so the bag
    // still holds one item, now with BOOM's count of 2.
    unit->EquipItem(&bag.FieldItems[0], &bag);
    ASSERT_EQ(bag.FieldItems.size(), 1u);
    EXPECT_EQ(bag.FieldItems[0].p_pveItemSkillData().useCardCount, 2);
    // The entry is looked up again, because the first swap changed what the bag holds at that
    // place.
    unit->EquipItem(&bag.FieldItems[0], &bag);
    EXPECT_EQ(StateOf(*unit, Skill::BOOM).useCardCount, 2);
}

} // namespace
} // namespace dwtest
