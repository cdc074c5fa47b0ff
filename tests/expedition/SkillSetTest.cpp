// The unit classes' skill sets: which script and effect class answers an id,
// the boss sets' raised ids, the sets that answer nothing, and the basic
// attacks that no set answers.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "data/tables/ExpeditionUnitDB.h"
#include "expedition/battle/skills/effects/ZuPvESkillEffects.h"
#include "expedition/battle/skills/scripts/ZuPvESkillScripts.h"
#include "expedition/battle/skills/sets/ZuPvESkillSets.h"

namespace dwtest {
namespace {

using Duskwarden::PvE::ZuPvESkill_ADD_ATK_BALCI;
using Duskwarden::PvE::ZuPvESkill_ADD_BLOODING;
using Duskwarden::PvE::ZuPvESkill_ADD_Check;
using Duskwarden::PvE::ZuPvESkill_ATTACK_BASE;
using Duskwarden::PvE::ZuPvESkill_BASIC_ATK_DMG;
using Duskwarden::PvE::ZuPvESkill_EFFECT_CHEER_UP;
using Duskwarden::PvE::ZuPvESkill_EFFECT_LEEHUAZI;
using Duskwarden::PvE::ZuPvESkill_JUDGEMENT;
using Duskwarden::PvE::ZuPvESkill_KEEP_PAIN_STACK_REMOVE;
using Duskwarden::PvE::ZuPvESkill_RECOVERY_ACTION_COST_MYSELF_PHONY_DEAL_01;
using Duskwarden::PvE::ZuPvESkillCharacterBase;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_ADJUSTING;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_ALMA_LADRON;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_ARCHAEOLOGICAL_ANALYSIS;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_ARCHAEOLOGICAL_DISCOVERY;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_ARDENT_WILL;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_ARSON;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_BLAZE;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_BLOOD_FEST;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_BLOOD_TRANSFUSION;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_BLOODING;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_CLUTH_HITTER;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_CONCENRATION;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_CONSERVATION_OBJECT;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_CONTRE_ATTAQUE;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_COOKING;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_DISSONANCE;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_DOGFIGHT;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_DRAW_CARD;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_DUENDE;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_EFFECT_REVENGE;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_ENEMY_PHONY_DEAL;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_ENHANCE_VF;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_GROGGY;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_HOMERUN;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_HUNTERS_SIGHT;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_HUNTING_TIME;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_INJECTION_VF;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_JUSTICE;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_KEEP_PAIN;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_KEEP_PAIN_DP_DOWN;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_KEEP_PAIN_START_FULL_STACK;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_LADRON_DE_ALMAS;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_LEEHUAZI_STACK;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_LIVER_BREAK;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_MALICE;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_MANZAK;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_MARIONETTE;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_NEURASTHENIA;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_NO_MERCY;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_NO_MERCY_CRITICAL_HAPPEN;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_NOODY_FINGERS;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_OCTAGON_FEVER;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_ONAIR;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_PEACE_ZONE;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_PLAY_DEAD;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_PROMOTION;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_PROMOTION_ATK_UP;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_PULLING_STRINGS;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_RURAD_TOUCH;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_SHRINE_OF_CRRPUTION;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_SLOWED;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_STIGMA;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_STUNT_ACTING;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_SUBSCRIBE;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_TOUGH;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_TOY;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_UNNERVED;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_WEAPON_POLISHING;
using Duskwarden::PvE::ZuPvESkillSetTable;

// Unit classes whose sets make skills. The gaps matter as well: 5 and 8 lie between listed ids and
// are asserted below to have no set at all. A class that gains a set belongs in one of these
// lists, or the sweeps over all classes pass it by.
constexpr std::int32_t kCharacterClasses[] = {1,  2,  3,  4,  6,  7,  9,  10, 11, 14, 18, 20, 21, 22, 23, 24, 25, 26,
                                              27, 28, 29, 31, 35, 37, 38, 39, 41, 43, 45, 46, 47, 20001, 20011, 20021};
// Each entry is 30000 plus a class of kCharacterClasses, 30028 being the boss of 28. The boss test
// subtracts 30000 and uses the resulting set at once, so an entry whose character has no set would
// dereference null there.
constexpr std::int32_t kBossClasses[] = {30001, 30003, 30004, 30007, 30021, 30026, 30028, 30043};
// These classes do get a set object, unlike 10010, but both of its factory methods answer null for
// the ids swept. Having no set and having a set that answers nothing are separate outcomes in
// these tests.
constexpr std::int32_t kSilentClasses[] = {10001, 10002, 10003, 10004, 10005, 10006, 10007, 10008, 10009};
// Past every id a set answers, raised ones included.
constexpr ExpeditionSkillId kSweepEnd = 61000;

// Joins the three lists into 34 + 8 + 9 = 51 classes. The lists share no id, so a sweep meets each
// class once.
std::vector<std::int32_t> SkillSetTestAllClasses() {
    std::vector<std::int32_t> all(std::begin(kCharacterClasses), std::end(kCharacterClasses));
    all.insert(all.end(), std::begin(kBossClasses), std::end(kBossClasses));
    all.insert(all.end(), std::begin(kSilentClasses), std::end(kSilentClasses));
    return all;
}

// Builds a fresh set from a row on which only the class is filled in, and answers null for a class
// that has none. The row is a local that dies on return, while the first test reads p_unitData()
// afterwards, so a set must not merely refer to the row it was given.
std::unique_ptr<ZuPvESkillCharacterBase> SkillSetOf(std::int32_t unitClass) {
    ExpeditionUnitData row;
    row.unitClass = unitClass;
    return ZuPvESkillCharacterBase::Create(unitClass, row);
}

// The class of what a set made, or void's for none.
template <class T>
std::type_index SkillSetTestKind(const std::shared_ptr<T>& made) {
    // For a polymorphic class, typeid of the dereferenced pointer gives the dynamic type, so a
    // pointer to a base still names the class that was made. The null test has to come first, as
    // an empty shared_ptr may not be dereferenced. No object has type void, so it cannot be
    // mistaken for a real answer.
    return made ? std::type_index(typeid(*made)) : std::type_index(typeid(void));
}

TEST(SkillSetTest, EveryUnitClassWithSkillsHasItsSetAndOthersNone) {
    for (const std::int32_t unitClass : SkillSetTestAllClasses()) {
        const auto set = SkillSetOf(unitClass);
        // An assertion rather than an expectation, because the next line dereferences the set.
        ASSERT_NE(set, nullptr) << unitClass;
        EXPECT_EQ(set->p_unitData().unitClass, unitClass);
    }
    // Near misses rather than arbitrary numbers: 5 and 8 are gaps between characters, 30002 is
    // character 2 plus 30000 although it has no boss, 10010 follows the last silent class, and
    // 20002 sits next to 20001. Zero and -1 lie below the first class.
    for (const std::int32_t unitClass : {0, 5, 8, 30000, 30002, 10010, 20002, -1})
        EXPECT_EQ(SkillSetOf(unitClass), nullptr) << unitClass;
    // The basic attack comes from a static call that needs neither a set nor a unit class, which
    // is why the tests below can demand that no set makes it.
    EXPECT_EQ(SkillSetTestKind(ZuPvESkillCharacterBase::CreateAttackBase()), typeid(ZuPvESkill_ATTACK_BASE));
}

// The table pins where ranges begin and end by pairing answered ids with neighbours that are not:
// for class 14, 111 and 113 give a script while 110 and 114 give none. A boundary that moves by
// one id fails here.
TEST(SkillSetTest, IdsAnswerTheirClassesAtTheEdgesOfTheirRanges) {
    const std::type_index none = typeid(void);
    const struct {
        std::int32_t unitClass;
        ExpeditionSkillId id;
        // True asks CreateEffectSkill, false asks CreateSkill. The two are separate lookups: for
        // class 20, id 3102 makes a script through one and nothing through the other.
        bool effect;
        // The exact class expected, so a class derived from it would not match. The type of void
        // stands for a null answer.
        std::type_index kind;
    } cases[] = {
        // The same ids in two sets: CATHY's basic attack is nobody else's.
        {14, 110, false, none},
        {14, 111, false, typeid(ZuPvESkill_BASIC_ATK_DMG)},
        {14, 113, false, typeid(ZuPvESkill_BASIC_ATK_DMG)},
        {14, 114, false, none},
        {1, 111, false, none},
        {1, 113, false, none},
        {14, 50201, false, typeid(ZuPvESkill_ADD_BLOODING)},
        {14, 50206, true, typeid(ZuPvESkillEffect_EFFECT_BLOODING)},
        {14, 50207, true, none},
        // Single ids, not ranges.
        {11, 2711, false, typeid(ZuPvESkill_BASIC_ATK_DMG)},
        {11, 2712, false, typeid(ZuPvESkill_BASIC_ATK_DMG)},
        {11, 2713, false, none},
        {11, 2720, false, none},
        {11, 2732, false, typeid(ZuPvESkill_BASIC_ATK_DMG)},
        {11, 2733, false, none},
        {20, 3111, false, typeid(ZuPvESkill_BASIC_ATK_DMG)},
        {20, 3112, false, none},
        {20, 3131, false, typeid(ZuPvESkill_BASIC_ATK_DMG)},
        // An effect's id that is a script row of the same set.
        {20, 3102, false, typeid(ZuPvESkill_EFFECT_LEEHUAZI)},
        {20, 3102, true, none},
        {20, 3103, true, typeid(ZuPvESkillEffect_EFFECT_LEEHUAZI_STACK)},
        {38, 1702, true, typeid(ZuPvESkill_EFFECT_CHEER_UP)},
        {27, 50300, true, typeid(ZuPvESkillEffect_EFFECT_KEEP_PAIN)},
        {27, 305, false, typeid(ZuPvESkill_KEEP_PAIN_STACK_REMOVE)},
        {41, 2326, false, typeid(ZuPvESkill_ADD_ATK_BALCI)},
        {41, 2327, false, none},
        {23, 2243, false, typeid(ZuPvESkill_RECOVERY_ACTION_COST_MYSELF_PHONY_DEAL_01)},
        {47, 2902, true, typeid(ZuPvESkillEffect_EFFECT_CONCENRATION)},
        {39, 2632, true, typeid(ZuPvESkillEffect_EFFECT_ONAIR)},
        // The class of the giver decides: ZIVIDU does not carry CHIARA's stigma.
        {21, 1202, true, typeid(ZuPvESkillEffect_EFFECT_STIGMA)},
        {1, 1202, true, none},
        // Boss sets: the raised ids only.
        {30028, 10521, false, typeid(ZuPvESkill_ADD_Check)},
        {30028, 521, false, none},
        {28, 521, false, typeid(ZuPvESkill_ADD_Check)},
        {28, 10521, false, none},
        {30028, 10522, true, typeid(ZuPvESkillEffect_EFFECT_DRAW_CARD)},
        {30007, 11813, true, typeid(ZuPvESkillEffect_EFFECT_EFFECT_REVENGE)},
        {30021, 11223, false, typeid(ZuPvESkill_BASIC_ATK_DMG)},
        {30021, 11231, false, typeid(ZuPvESkill_JUDGEMENT)},
        {30021, 11233, false, typeid(ZuPvESkill_JUDGEMENT)},
        {30021, 11234, false, none},
    };
    for (const auto& c : cases) {
        const auto set = SkillSetOf(c.unitClass);
        ASSERT_NE(set, nullptr) << c.unitClass;
        // Both branches are reduced to a type_index, so one comparison serves the two factories
        // whatever pointer types they return, and a null answer takes the same path as a real one.
        const std::type_index made = c.effect ? SkillSetTestKind(set->CreateEffectSkill(c.id))
                                              : SkillSetTestKind(set->CreateSkill(c.id));
        // A mismatch is reported without ending the loop, so one run shows all the wrong rows. The
        // text of name() depends on the compiler, so it is only printed and never compared.
        EXPECT_EQ(made, c.kind) << "class " << c.unitClass << (c.effect ? " effect " : " skill ") << c.id << ": "
                                << made.name();
    }
}

// A boss set is measured against its character's set instead of a list: id n of the character must
// give the same class as n + kBossIdRaise of the boss. For example, 521 of class 28 and 10521 of
// class 30028 both make ZuPvESkill_ADD_Check. A change to one of the two sets therefore has to be
// carried over to the other.
TEST(SkillSetTest, BossSetsAnswerTheirCharactersIdsRaisedAndNeverTheOwnOnes) {
    for (const std::int32_t boss : kBossClasses) {
        // Boss 30028 less 30000 gives character 28. This offset is between unit classes;
        // kBossIdRaise is a different one, between skill ids.
        const auto character = SkillSetOf(boss - 30000);
        const auto raised = SkillSetOf(boss);
        int answered = 0;
        // The bound is put on the raised id, so both the id and its raised twin stay below
        // kSweepEnd. Going by the pair 521 and 10521 the raise is 10000, so id ends at 50999 and
        // up at 60999.
        for (ExpeditionSkillId id = 0; id + ZuPvESkillSetTable::kBossIdRaise < kSweepEnd; ++id) {
            const ExpeditionSkillId up = id + ZuPvESkillSetTable::kBossIdRaise;
            const auto own = SkillSetTestKind(character->CreateSkill(id));
            // Types are compared because each call makes a new object and the pointers would
            // differ. Ids that neither set answers pass as void against void, so the gaps have to
            // line up too. Asserting stops at the first mismatch instead of repeating it for
            // thousands of ids.
            ASSERT_EQ(SkillSetTestKind(raised->CreateSkill(up)), own) << boss << " skill " << up;
            ASSERT_EQ(SkillSetTestKind(raised->CreateEffectSkill(up)),
                      SkillSetTestKind(character->CreateEffectSkill(id)))
                << boss << " effect " << up;
            // The remaining checks are about ids the character's CreateSkill does answer.
            if (own == typeid(void)) continue;
            ++answered;
            // The two id ranges must stay apart in both directions: 521 asked of the boss and
            // 10521 asked of the character both give null.
            EXPECT_EQ(raised->CreateSkill(id), nullptr) << boss << " answers its character's " << id;
            EXPECT_EQ(character->CreateSkill(up), nullptr) << boss - 30000 << " answers the boss's " << up;
        }
        // Guards against an empty pass, since two sets that answered nothing would have agreed on
        // every id above.
        EXPECT_GT(answered, 0) << boss;
    }
    // ZAHIR gives no effect object, nor does his boss.
    for (const std::int32_t unitClass : {3, 30003})
        for (ExpeditionSkillId id = 0; id < kSweepEnd; ++id)
            ASSERT_EQ(SkillSetOf(unitClass)->CreateEffectSkill(id), nullptr) << unitClass << " " << id;
}

// Two sweeps: the silent classes over the whole id range, then all classes over a handful of ids
// that no set may claim.
TEST(SkillSetTest, AnimalsMonstersAndTheBasicAttacksGetNothing) {
    for (const std::int32_t unitClass : kSilentClasses) {
        const auto set = SkillSetOf(unitClass);
        for (ExpeditionSkillId id = 0; id < kSweepEnd; ++id) {
            // Asserted, because a set that wrongly answered a long range would otherwise report
            // each id of it.
            ASSERT_EQ(set->CreateSkill(id), nullptr) << unitClass << " " << id;
            ASSERT_EQ(set->CreateEffectSkill(id), nullptr) << unitClass << " " << id;
        }
    }
    for (const std::int32_t unitClass : SkillSetTestAllClasses()) {
        const auto set = SkillSetOf(unitClass);
        // The last three lie outside what the sweeps cover: -1 and INT32_MIN below zero, INT32_MAX
        // far past kSweepEnd. Arithmetic on an id, such as taking off a boss raise, would meet its
        // overflow limits there.
        for (const ExpeditionSkillId id : {0, 1, 2, 3, 11, 12, 13, -1, INT32_MIN, INT32_MAX}) {
            EXPECT_EQ(set->CreateSkill(id), nullptr) << unitClass << " " << id;
            EXPECT_EQ(set->CreateEffectSkill(id), nullptr) << unitClass << " " << id;
        }
    }
}

TEST(SkillSetTest, TheSetsMakeTheEffectClassesOfTheEffectsModuleAndEveryScriptButTheBasicAttack) {
    // The list is checked from both ends: an effect made but not listed fails the assertion in the
    // loop, and one listed but never made fails the comparison after it.
    // ZuPvESkill_EFFECT_CHEER_UP belongs here although it is named like a script, because class 38
    // makes it through CreateEffectSkill for id 1702.
    const std::set<std::type_index> effectClasses = {
        typeid(ZuPvESkillEffect_EFFECT_ADJUSTING), typeid(ZuPvESkillEffect_EFFECT_LADRON_DE_ALMAS),
        typeid(ZuPvESkillEffect_EFFECT_ARCHAEOLOGICAL_DISCOVERY), typeid(ZuPvESkillEffect_EFFECT_ARDENT_WILL),
        typeid(ZuPvESkillEffect_EFFECT_ARSON), typeid(ZuPvESkillEffect_EFFECT_BLAZE),
        typeid(ZuPvESkillEffect_EFFECT_BLOODING), typeid(ZuPvESkillEffect_EFFECT_BLOOD_FEST),
        typeid(ZuPvESkillEffect_EFFECT_BLOOD_TRANSFUSION), typeid(ZuPvESkillEffect_EFFECT_CLUTH_HITTER),
        typeid(ZuPvESkillEffect_EFFECT_CONSERVATION_OBJECT), typeid(ZuPvESkillEffect_EFFECT_CONTRE_ATTAQUE),
        typeid(ZuPvESkillEffect_EFFECT_COOKING), typeid(ZuPvESkillEffect_EFFECT_DISSONANCE),
        typeid(ZuPvESkillEffect_EFFECT_DOGFIGHT), typeid(ZuPvESkillEffect_EFFECT_DRAW_CARD),
        typeid(ZuPvESkillEffect_EFFECT_DUENDE), typeid(ZuPvESkillEffect_EFFECT_EFFECT_REVENGE),
        typeid(ZuPvESkillEffect_EFFECT_ENEMY_PHONY_DEAL), typeid(ZuPvESkillEffect_EFFECT_ENHANCE_VF),
        typeid(ZuPvESkillEffect_EFFECT_RURAD_TOUCH), typeid(ZuPvESkillEffect_EFFECT_GROGGY),
        typeid(ZuPvESkillEffect_EFFECT_HOMERUN), typeid(ZuPvESkillEffect_EFFECT_HUNTERS_SIGHT),
        typeid(ZuPvESkillEffect_EFFECT_HUNTING_TIME), typeid(ZuPvESkillEffect_EFFECT_INJECTION_VF),
        typeid(ZuPvESkillEffect_EFFECT_JUSTICE), typeid(ZuPvESkillEffect_EFFECT_KEEP_PAIN),
        typeid(ZuPvESkillEffect_EFFECT_KEEP_PAIN_START_FULL_STACK), typeid(ZuPvESkillEffect_EFFECT_KEEP_PAIN_DP_DOWN),
        typeid(ZuPvESkillEffect_EFFECT_LEEHUAZI_STACK), typeid(ZuPvESkillEffect_EFFECT_LIVER_BREAK),
        typeid(ZuPvESkillEffect_EFFECT_MALICE), typeid(ZuPvESkillEffect_EFFECT_MANZAK),
        typeid(ZuPvESkillEffect_EFFECT_MARIONETTE), typeid(ZuPvESkillEffect_EFFECT_NOODY_FINGERS),
        typeid(ZuPvESkillEffect_EFFECT_NO_MERCY), typeid(ZuPvESkillEffect_EFFECT_NO_MERCY_CRITICAL_HAPPEN),
        typeid(ZuPvESkillEffect_EFFECT_OCTAGON_FEVER), typeid(ZuPvESkillEffect_EFFECT_PEACE_ZONE),
        typeid(ZuPvESkillEffect_EFFECT_PLAY_DEAD), typeid(ZuPvESkillEffect_EFFECT_PROMOTION),
        typeid(ZuPvESkillEffect_EFFECT_PROMOTION_ATK_UP), typeid(ZuPvESkillEffect_EFFECT_PULLING_STRINGS),
        typeid(ZuPvESkillEffect_EFFECT_SHRINE_OF_CRRPUTION), typeid(ZuPvESkillEffect_EFFECT_SLOWED),
        typeid(ZuPvESkillEffect_EFFECT_STIGMA), typeid(ZuPvESkillEffect_EFFECT_STUNT_ACTING),
        typeid(ZuPvESkillEffect_EFFECT_SUBSCRIBE), typeid(ZuPvESkillEffect_EFFECT_TOY),
        typeid(ZuPvESkillEffect_EFFECT_UNNERVED), typeid(ZuPvESkillEffect_EFFECT_WEAPON_POLISHING),
        typeid(ZuPvESkill_EFFECT_CHEER_UP), typeid(ZuPvESkillEffect_EFFECT_ARCHAEOLOGICAL_ANALYSIS),
        typeid(ZuPvESkillEffect_EFFECT_ALMA_LADRON), typeid(ZuPvESkillEffect_EFFECT_NEURASTHENIA),
        typeid(ZuPvESkillEffect_EFFECT_TOUGH), typeid(ZuPvESkillEffect_EFFECT_ONAIR),
        typeid(ZuPvESkillEffect_EFFECT_CONCENRATION)};
    // Sets of types, so a class made for many ids, or by a character and its boss alike, counts
    // once.
    std::set<std::type_index> effectsMade, scriptsMade;
    for (const std::int32_t unitClass : SkillSetTestAllClasses()) {
        const auto set = SkillSetOf(unitClass);
        for (ExpeditionSkillId id = 0; id < kSweepEnd; ++id) {
            if (const auto effect = set->CreateEffectSkill(id)) {
                // Fails on the spot with the unit class and the id, which the comparison of whole
                // sets at the end could not tell.
                ASSERT_TRUE(effectClasses.count(typeid(*effect)))
                    << unitClass << " " << id << " " << typeid(*effect).name();
                effectsMade.insert(typeid(*effect));
            }
            // Scripts are only gathered here and then checked by number, so the first set to make
            // a new script class raises the expected 119.
            if (const auto script = set->CreateSkill(id)) scriptsMade.insert(typeid(*script));
        }
    }
    EXPECT_EQ(effectsMade, effectClasses);
    // Every script class is some set's but the basic attack, which the skill
    // engine makes itself.
    EXPECT_EQ(scriptsMade.size(), 119u);
    // The count cannot show which classes were made, so the basic attack is ruled out separately.
    EXPECT_FALSE(scriptsMade.count(typeid(ZuPvESkill_ATTACK_BASE)));
}

TEST(SkillSetTest, EveryCallMakesANewObject) {
    const auto set = SkillSetOf(28);
    const auto first = set->CreateSkill(521);
    const auto second = set->CreateSkill(521);
    ASSERT_NE(first, nullptr);
    // Both pointers are still held at this point, so no address can have been freed and reused:
    // different addresses mean different objects.
    EXPECT_NE(first, second);
    // Both temporaries live until the end of the statement, so the second object cannot land on
    // the address of the first. Two null answers would compare equal, so this also fails if 503 is
    // not answered.
    EXPECT_NE(set->CreateEffectSkill(503), set->CreateEffectSkill(503));
    EXPECT_NE(ZuPvESkillCharacterBase::CreateAttackBase(), ZuPvESkillCharacterBase::CreateAttackBase());
}

} // namespace
} // namespace dwtest
