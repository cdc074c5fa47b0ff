// The skill scripts on a small battle: the user alone on the blue side (an
// ally joins where a case needs one), two enemies on the red side. A
// recording skill type action shows what an action would aim at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/ExpeditionCardDB.h"
#include "expedition/battle/ZuFormula.h"
#include "expedition/battle/ZuPvEBattleData.h"
#include "expedition/battle/records/ZuPvEPassiveSimpleInfo.h"
#include "expedition/battle/skills/ZuPvESkillBase.h"
#include "expedition/battle/skills/effects/ZuPvESkillEffects.h"
#include "expedition/battle/skills/scripts/ZuPvESkillScripts.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "tests/expedition/EffectFixture.h"
#include "tests/expedition/RecordsTestUnits.h"

namespace dwtest {
namespace {

using Duskwarden::PvE::ZuE_DAMAGE_TYPE;
using Duskwarden::PvE::ZuE_EVENT_MESSAGE_ID;
using Duskwarden::PvE::ZuPvEBattleData;
using Duskwarden::PvE::ZuPvEDamageData;
using Duskwarden::PvE::ZuPvEPassiveSimpleInfo;
using Duskwarden::PvE::ZuPvESimpleCardInfo;
using Duskwarden::PvE::ZuPvESimpleUseCardInfo;
using Duskwarden::PvE::ZuPvESkill_ADD_ALMA_LADRON;
using Duskwarden::PvE::ZuPvESkill_ADD_BLAZE;
using Duskwarden::PvE::ZuPvESkill_ADD_KEEP_PAIN;
using Duskwarden::PvE::ZuPvESkill_ADD_SHRINE_OF_CRRPUTION;
using Duskwarden::PvE::ZuPvESkill_ATTACK_BASE;
using Duskwarden::PvE::ZuPvESkill_BASIC_ATK_DMG;
using Duskwarden::PvE::ZuPvESkill_JUDGEMENT;
using Duskwarden::PvE::ZuPvESkill_PASSIVE_ADD_ARCHAEOLOGICAL_DISCOVERY;
using Duskwarden::PvE::ZuPvESkill_PASSIVE_ADD_ARSON;
using Duskwarden::PvE::ZuPvESkill_PASSIVE_ADD_ATK_BLOOD_VEIL;
using Duskwarden::PvE::ZuPvESkill_PASSIVE_ADD_BLOOD_TRANSFUSION;
using Duskwarden::PvE::ZuPvESkill_PASSIVE_ADD_LEEHUAZI;
using Duskwarden::PvE::ZuPvESkill_PASSIVE_ADD_MALICE;
using Duskwarden::PvE::ZuPvESkill_PASSIVE_ADD_PEACE_MAKER;
using Duskwarden::PvE::ZuPvESkill_PASSIVE_ADD_REVENGE;
using Duskwarden::PvE::ZuPvESkillBase;
using Duskwarden::PvE::ZuPvESkillEffect_EFFECT_ALMA_LADRON;
using Duskwarden::PvE::ZuPvESkillTypeBase;
using Units = std::vector<std::shared_ptr<ZuPvECharacter>>;

// OneAgainstTwo receives this number and Hit stamps it into the hits it builds, so the battle and
// its hits are set up with the same turn.
constexpr std::int32_t kScriptTestTurn = 2;
// Row puts this type into its rows. The factory installed in SetUp ignores the type it is asked
// for, so any value would lead to the recording action.
constexpr ExpeditionSkillType kScriptTestAddEffect = 201;

// Keeps a reference to the fixture's list because the script owns the action and may be gone when
// a test looks. ExecuteSkill assigns instead of appending, so the list shows the latest execution
// alone.
class SkillScriptTestType : public ZuPvESkillTypeBase {
public:
    explicit SkillScriptTestType(Units& aimed) : aimed_(aimed) {}
    bool ExecuteSkill() override {
        aimed_ = p_listTarget();
        return true;
    }

private:
    Units& aimed_;
};

// A function template gives one plain function pointer signature for all script classes, which
// lets tables store the constructor as data. It needs a script class that can be built without
// arguments.
template <class Script>
std::unique_ptr<ZuPvESkillBase> SkillScriptTestMake() {
    return std::make_unique<Script>();
}

class SkillScriptTest : public RecordsTestUnits {
protected:
    // The units must exist before OneAgainstTwo places them.
    void SetUp() override {
        RecordsTestUnits::SetUp();
        user = Unit();
        a = Unit();
        b = Unit();
        OneAgainstTwo(battle, user, a, b, kScriptTestTurn);
        // The hook is reached through a static call and outlives the test, while the lambda
        // captures this fixture. TearDown has to clear it, or a later test could call into a
        // destroyed object.
        ZuPvESkillBase::SkillTypeCreate() = [this](ExpeditionSkillType) {
            return std::make_unique<SkillScriptTestType>(aimed);
        };
    }
    void TearDown() override { ZuPvESkillBase::SkillTypeCreate() = nullptr; }

    // Unit only creates a character; joining the blue team is a separate step. Cases that need a
    // lone user simply don't call this.
    std::shared_ptr<ZuPvECharacter> AddAlly() {
        auto ally = Unit();
        battle.GetTeam(ZuPvETeam::TeamID::BLUE)->AddCharacter(ally);
        return ally;
    }
    // The default NONE suits tests that hand their targets to Init. Tests that want targets taken
    // from the battle pass ENEMY_TEAM instead.
    static ExpeditionSkillData Row(ExpeditionSkillTargetType target = ExpeditionSkillTargetType::NONE) {
        ExpeditionSkillData row;
        row.expeditionSkillId = 900;
        row.skillType = kScriptTestAddEffect;
        row.expeditionTargetType = target;
        return row;
    }
    // The script set up for a card use (`card` may be none) with those hits.
    void Init(ZuPvESkillBase& script, std::shared_ptr<ZuPvESimpleUseCardInfo> card = nullptr,
              const std::vector<ZuPvEDamageData>& hits = {}, Units targets = {},
              const ExpeditionSkillData& row = Row()) {
        // The list is moved into a new shared vector, so a caller cannot change the script's
        // targets afterwards. A test that needs to do so calls Initialize itself. The battle goes
        // in by address and must outlive the script.
        script.Initialize(row, user, std::make_shared<Units>(std::move(targets)), std::move(card), &battle);
        // An empty list means SetDamageData is not called at all, which leaves the script as
        // Initialize set it up.
        if (!hits.empty()) script.SetDamageData(hits);
    }
    // The same unit is both the owner of the card and the one playing it. With no row the card
    // carries no card data, a case the Leehuazi test relies on. The row is passed by pointer, so
    // it has to outlive the card.
    static std::shared_ptr<ZuPvESimpleUseCardInfo> CardOf(const std::shared_ptr<ZuPvECharacter>& by,
                                                          const ExpeditionCardData* row = nullptr) {
        return std::make_shared<ZuPvESimpleUseCardInfo>(std::make_shared<ZuPvESimpleCardInfo>(1, by, row), by);
    }
    // The attacker comes first and the unit struck second, the same order the damage record takes.
    static ZuPvEDamageData Hit(const std::shared_ptr<ZuPvECharacter>& from, const std::shared_ptr<ZuPvECharacter>& on,
                               ExpeditionSkillStep step, float damage = 10) {
        return ZuPvEDamageData(step, from, on, damage, kScriptTestTurn, false, false);
    }
    // Counts matching lines, not matches, over the whole log so far. A caller interested in one
    // action has to take the difference of two counts.
    std::size_t ErrorsWith(std::string_view text) const {
        const auto errors = log.Errors();
        return static_cast<std::size_t>(std::count_if(errors.begin(), errors.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }

    // Held by value, so a test can reset it by assignment while its address, which scripts
    // receive, stays the same.
    ZuPvEBattleData battle;
    // Nothing clears this between runs within one test, so a test that runs a second script must
    // empty it first.
    Units aimed;
    std::shared_ptr<ZuPvECharacter> user, a, b;
};

using Step = ExpeditionSkillStep;
using Test = bool (ZuPvESkillBase::*)() const;

// A script class, the base test it adds (none: it always may run) and its wait.
struct SkillScriptTestKind {
    const char* name;
    std::unique_ptr<ZuPvESkillBase> (*make)();
    // Null stands for a script without a condition of its own; the loop then expects true.
    Test test;
    // Serves two checks: p_playTime must report it in all the battles, and Run must return it when
    // the conditions hold.
    float playTime;
};

// One name yields both the label for failure messages and the script class, so the two cannot
// drift apart.
#define DW_SCRIPT_KIND(Name, TestFn, Seconds)                                                                          \
    SkillScriptTestKind { #Name, &SkillScriptTestMake < Duskwarden::PvE::ZuPvESkill_##Name>, TestFn, Seconds }

// Rows are grouped by the base test they add. A new script needs just one row here to be checked
// in all the battles below.
const SkillScriptTestKind kSkillScriptTestKinds[] = {
    DW_SCRIPT_KIND(ADD2_NEURASTHENIA, &ZuPvESkillBase::IsMyTurn, 0.f),
    DW_SCRIPT_KIND(PASSIVE_ADD_HUNTERS_SIGHT, &ZuPvESkillBase::IsMyTurn, 0.f),
    DW_SCRIPT_KIND(PASSIVE_ADD_MALICE, &ZuPvESkillBase::IsMyTurn, 0.f),
    DW_SCRIPT_KIND(PASSIVE_ADD_PEACE_MAKER, &ZuPvESkillBase::IsMyTurn, 1.f),
    DW_SCRIPT_KIND(PASSIVE_ADD_PUNISHMENT, &ZuPvESkillBase::IsMyTurn, 1.f),
    DW_SCRIPT_KIND(PASSIVE_ADD_UNNERVED, &ZuPvESkillBase::IsMyTurn, 0.f),
    DW_SCRIPT_KIND(PASSIVE_ADD_NO_MERCY, &ZuPvESkillBase::IsUseCard, 0.f),
    DW_SCRIPT_KIND(PASSIVE_ADD_STIGMA, &ZuPvESkillBase::IsUseCard, 0.f),
    DW_SCRIPT_KIND(PASSIVE_REMOVE_LEEHUAZI, &ZuPvESkillBase::IsUseCard, 0.f),
    DW_SCRIPT_KIND(RECOVERY_RELEASE_VF, &ZuPvESkillBase::IsUseCard, 0.f),
    DW_SCRIPT_KIND(PASSIVE_ADD_MARIONETTE, &ZuPvESkillBase::IsEnemyUseCard, 0.f),
    DW_SCRIPT_KIND(PASSIVE_ADD_KEEP_PAIN, &ZuPvESkillBase::IsGetDamage, 0.f),
    DW_SCRIPT_KIND(PASSIVE_ADD_REVENGE, &ZuPvESkillBase::IsGetDamage, 0.f),
    DW_SCRIPT_KIND(PASSIVE_KEEP_PAIN_RECOVERY, &ZuPvESkillBase::IsGetDamage, 0.f),
    DW_SCRIPT_KIND(PASSIVE_ADD_ATK_BLOOD_VEIL, &ZuPvESkillBase::IsOurTeamDamage, 0.5f),
    DW_SCRIPT_KIND(PASSIVE_ADD_BLOOD_TRANSFUSION, &ZuPvESkillBase::IsOurTeamDamage, 0.f),
    DW_SCRIPT_KIND(PASSIVE_ADD_INJECTION_VF, &ZuPvESkillBase::IsOurTeamDamage, 0.f),
    DW_SCRIPT_KIND(PASSIVE_ADD_PLAY_DEAD, &ZuPvESkillBase::IsMyDead, 0.5f),
    DW_SCRIPT_KIND(PASSIVE_RECOVORY_PLAY_DEAD, &ZuPvESkillBase::IsMyDead, 0.5f),
    DW_SCRIPT_KIND(ADD_KEEP_PAIN, nullptr, 0.f),
    DW_SCRIPT_KIND(ADD_BLAZE, nullptr, 0.f),
    DW_SCRIPT_KIND(ATTACK_BASE, nullptr, 0.f),
    DW_SCRIPT_KIND(BASIC_ATK_DMG, nullptr, 0.f),
    DW_SCRIPT_KIND(EFFECT_LEEHUAZI, nullptr, 0.f),
    DW_SCRIPT_KIND(JUDGEMENT, nullptr, 0.f),
    DW_SCRIPT_KIND(PASSIVE_ADD_COOKING, nullptr, 0.f),
    DW_SCRIPT_KIND(REMOVE_REVENGE, nullptr, 0.f),
};
#undef DW_SCRIPT_KIND

// Each added test is asked in battles that tell the six tests apart; a class
// must agree with its test in every one, and a class without one always runs.
TEST_F(SkillScriptTest, AddedConditionsFollowTheirTestAndRunReturnsTheWaitOnlyWhenMet) {
    auto ally = AddAlly();
    const struct {
        const char* name;
        ZuPvETeam::TeamID turn;
        // A function instead of a finished card, so each script gets a card of its own. The
        // lambdas that return nullptr give an empty pointer, meaning no card was played.
        std::function<std::shared_ptr<ZuPvESimpleUseCardInfo>()> card;
        // The steps matter as well as the units: one battle hits the user at step 1 and an enemy
        // at step 2, so the user's hit is not part of the latest step.
        std::vector<ZuPvEDamageData> hits;
        // Written to the user for each battle, so the 0 of "user killed" does not leak into "own
        // turn, nothing played", which sets 100 again.
        float userHP;
    } battles[] = {
        {"own card, no hits", ZuPvETeam::TeamID::BLUE, [&] { return CardOf(user); }, {}, 100},
        {"ally's card, hit on the ally", ZuPvETeam::TeamID::BLUE, [&] { return CardOf(ally); },
         {Hit(a, ally, Step::USE_CARD_DAMAGE_1)}, 100},
        {"enemy card hits the user", ZuPvETeam::TeamID::RED, [&] { return CardOf(a); },
         {Hit(a, user, Step::USE_CARD_DAMAGE_1)}, 100},
        {"user hit only at an earlier step", ZuPvETeam::TeamID::RED, [] { return nullptr; },
         {Hit(a, user, Step::USE_CARD_DAMAGE_1), Hit(user, b, Step::USE_CARD_DAMAGE_2)}, 100},
        {"user killed", ZuPvETeam::TeamID::RED, [] { return nullptr; },
         {Hit(a, user, Step::USE_CARD_DAMAGE_2, 500)}, 0},
        {"own turn, nothing played", ZuPvETeam::TeamID::BLUE, [] { return nullptr; }, {}, 100},
    };
    for (const auto& kind : kSkillScriptTestKinds) {
        for (const auto& fight : battles) {
            // Battle and user are shared by all the combinations, so turn and HP are overwritten
            // before the script is asked anything.
            battle.ChangeTurn(fight.turn);
            user->SetHP(fight.userHP);
            // A new script for each pair keeps hits and cards of the previous battle out of this
            // one.
            const auto script = kind.make();
            Init(*script, fight.card(), fight.hits);
            // The expected value comes from the base test on the same script, so this checks
            // agreement with that test and not the test's own answer. The get() is needed because
            // unique_ptr offers no ->* operator.
            const bool expected = kind.test ? (script.get()->*kind.test)() : true;
            EXPECT_EQ(script->IsSatisfiedConditions(), expected) << kind.name << " in " << fight.name;
            EXPECT_FLOAT_EQ(script->p_playTime(), kind.playTime) << kind.name;
            // PASSIVE_ADD_PEACE_MAKER, for example, must return 1 where IsMyTurn holds and 0
            // elsewhere. For rows with a wait of 0 both outcomes look alike here, and only the
            // condition check above tells them apart.
            EXPECT_FLOAT_EQ(script->Run(), expected ? kind.playTime : 0.f) << kind.name << " in " << fight.name;
        }
    }
}

TEST_F(SkillScriptTest, TheBasicAttacksPlayTheWeaponSoundAndOtherScriptsDoNot) {
    const struct {
        std::unique_ptr<ZuPvESkillBase> (*make)();
        // The number of new log errors expected from one Run, not a total.
        std::size_t sounds;
    } cases[] = {{&SkillScriptTestMake<ZuPvESkill_ATTACK_BASE>, 1},
                 {&SkillScriptTestMake<ZuPvESkill_BASIC_ATK_DMG>, 1},
                 {&SkillScriptTestMake<ZuPvESkill_JUDGEMENT>, 0},
                 {&SkillScriptTestMake<ZuPvESkill_PASSIVE_ADD_PEACE_MAKER>, 0}};
    // The sound engine is not started, so a weapon sound shows as its
    // player's missing-player error.
    for (const auto& c : cases) {
        // Lines logged by earlier rows are still counted, so the row is judged by the growth from
        // here on.
        const std::size_t before = ErrorsWith("_soundFx is Null");
        const auto script = c.make();
        Init(*script, CardOf(user));
        script->Run();
        EXPECT_EQ(ErrorsWith("_soundFx is Null") - before, c.sounds);
    }
}

TEST_F(SkillScriptTest, KeepPainHandsOverTheUsersKeepPainStacks) {
    // Group 4 is the one handed over. A group 4 effect with 0 stacks counts as none, group 23 is
    // ignored even with 3 stacks, and group 0 means the user gets no effect.
    const struct {
        ExpeditionSkillGroupId group;
        std::int32_t stacks;
        bool adds;
    } cases[] = {{4, 3, true}, {4, 1, true}, {4, 0, false}, {23, 3, false}, {0, 0, false}};
    for (const auto& c : cases) {
        // A new user drops the stacks given by the row before.
        user = Unit();
        // The battle is emptied too, because the old user would otherwise still stand on the blue
        // side.
        battle = ZuPvEBattleData();
        OneAgainstTwo(battle, user, a, b, kScriptTestTurn);
        if (c.group != 0) AddEffectOf(*user, 0, c.group, c.stacks);
        ZuPvESkill_ADD_KEEP_PAIN script;
        // The target a carries no stacks, so a parameter of 3 or 1 can only come from the user.
        Init(script, CardOf(user), {}, {a});
        pf::Box parameter;
        EXPECT_EQ(script.CheckAddEffectParam(parameter), c.adds) << c.group << "/" << c.stacks;
        if (c.adds) {
            EXPECT_EQ(parameter.Unbox<std::int32_t>(), c.stacks);
        } else {
            // When nothing is added the box must stay untouched, not hold a zero.
            EXPECT_TRUE(parameter.IsNull());
        }
    }
}

// The sum follows the target list literally: {a, b} gives 2 + 3 = 5, and {a, b, a} counts a twice
// for 2 + 3 + 2 = 7. A unit without stacks adds 0, so {clean, a} still gives 2.
TEST_F(SkillScriptTest, ShrineSumsTheTargetsStigmaStacksPerListEntry) {
    AddEffectOf(*a, 0, 23, 2);
    AddEffectOf(*b, 0, 23, 3);
    auto clean = Unit();
    const struct {
        Units targets;
        bool adds;
        // Read only when adds is true; the zeros in the other rows are fillers.
        std::int32_t sum;
    } cases[] = {{{a, b}, true, 5}, {{a, b, a}, true, 7}, {{clean}, false, 0}, {{}, false, 0}, {{clean, a}, true, 2}};
    for (const auto& c : cases) {
        ZuPvESkill_ADD_SHRINE_OF_CRRPUTION script;
        Init(script, CardOf(user), {}, c.targets);
        pf::Box parameter;
        EXPECT_EQ(script.CheckAddEffectParam(parameter), c.adds) << c.targets.size();
        if (c.adds) {
            EXPECT_EQ(parameter.Unbox<std::int32_t>(), c.sum);
        }
    }
}

TEST_F(SkillScriptTest, MaliceCountsAliveUnnervedEnemiesNotStacks) {
    ZuPvESkill_PASSIVE_ADD_MALICE script;
    // Neither card nor targets are given, so the count has to come from the battle itself.
    Init(script);
    pf::Box parameter;
    EXPECT_FALSE(script.CheckAddEffectParam(parameter)); // nobody unnerved

    auto fallen = Unit();
    battle.GetTeam(ZuPvETeam::TeamID::RED)->AddCharacter(fallen);
    AddEffectOf(*a, 0, 27, 4);
    AddEffectOf(*b, 0, 27, 1);
    AddEffectOf(*fallen, 0, 27, 1);
    AddEffectOf(*user, 0, 27, 1); // the user's own side does not count
    // The fallen enemy keeps its effect and its place in the red team; only its HP rules it out.
    fallen->SetHP(0);
    // The script set up before the effects existed now answers true, so it looks at the battle
    // when asked and not at Initialize.
    ASSERT_TRUE(script.CheckAddEffectParam(parameter));
    // One each for a and b. Adding up stacks would give 4 + 1 = 5 instead.
    EXPECT_EQ(parameter.Unbox<std::int32_t>(), 2);
}

TEST_F(SkillScriptTest, AlmaLadronHandsOverACopyOfTheTargetList) {
    // The test keeps its own hold on the shared list so that it can change it later, which is why
    // Init is not used here.
    auto targets = std::make_shared<Units>(Units{b, a});
    ZuPvESkill_ADD_ALMA_LADRON script;
    script.Initialize(Row(), user, targets, CardOf(user), &battle);
    pf::Box parameter;
    ASSERT_TRUE(script.CheckAddEffectParam(parameter));
    // Emptying the shared list after the hand-over shows whether the box holds its own copy; a
    // shared list would now be empty.
    targets->clear();
    const auto handed = parameter.TryObject<Units>();
    ASSERT_NE(handed, nullptr);
    // The order b, a must survive too, since the effect below depends on which unit comes first.
    EXPECT_EQ(*handed, (Units{b, a}));

    // The effect reads its first unit (final defence through the battle's formulas).
    auto tough = Unit(2, 201);
    // The unit whose defence is measured must stand first; a follows only to make the position
    // count.
    targets = std::make_shared<Units>(Units{tough, a});
    ZuPvESkill_ADD_ALMA_LADRON again;
    again.Initialize(Row(), user, targets, CardOf(user), &battle);
    pf::Box list;
    ASSERT_TRUE(again.CheckAddEffectParam(list));
    ExpeditionSkillData effectRow;
    effectRow.effectValue = 0.5f;
    ZuPvESkillEffect_EFFECT_ALMA_LADRON effect;
    // The box filled by the script goes straight into the effect, so this also checks that both
    // sides agree on the type inside it.
    effect.Initialize(ZuPvESkillEffectSimpleData(user, user, effectRow, list));
    const float defence = tough->GetFinalDefence(false);
    // With a defence of 0 the next check would hold for any factor, as 0 * 0.5 is 0.
    ASSERT_GT(defence, 0.f);
    EXPECT_FLOAT_EQ(effect.GetEffectStatusValue(ZuE_PVE_CHARACTER_STATUES_EFFECT_TYPE::PLUS_FINAL_DEFENCE),
                    defence * 0.5f);
}

TEST_F(SkillScriptTest, BlazeAndArsonAddOnlyOnTheUsersTurn) {
    const std::unique_ptr<ZuPvESkillBase> scripts[] = {std::make_unique<ZuPvESkill_ADD_BLAZE>(),
                                                       std::make_unique<ZuPvESkill_PASSIVE_ADD_ARSON>()};
    for (const auto& script : scripts) {
        // One setup serves both turns, so the script has to read the turn when it is asked.
        Init(*script, CardOf(user), {}, {a});
        for (const auto turn : {ZuPvETeam::TeamID::BLUE, ZuPvETeam::TeamID::RED}) {
            battle.ChangeTurn(turn);
            pf::Box parameter;
            EXPECT_EQ(script->CheckAddEffectParam(parameter), turn == ZuPvETeam::TeamID::BLUE);
            // On the user's turn the answer is true with an empty box: these scripts add their
            // effect without handing over a parameter.
            EXPECT_TRUE(parameter.IsNull());
        }
    }
}

TEST_F(SkillScriptTest, BloodTransfusionStacksTheWholeDamageOfItsHits) {
    auto ally = AddAlly();
    // Hits arrive inside the passive info here, the other way of giving them to a script besides
    // SetDamageData.
    const auto passive = [&](std::vector<ZuPvEDamageData> hits) {
        auto script = std::make_unique<ZuPvESkill_PASSIVE_ADD_BLOOD_TRANSFUSION>();
        script->Initialize(Row(), user, ZuPvEPassiveSimpleInfo(Step::HIT_MYSELF, std::move(hits)), &battle);
        return script;
    };
    // 12 on an enemy at one step, 7 on the ally at the last: 19, whatever the row's own stacks.
    auto script = passive({Hit(user, a, Step::USE_CARD_DAMAGE_1, 12), Hit(b, ally, Step::USE_CARD_DAMAGE_2, 7)});
    EXPECT_TRUE(script->IsSatisfiedConditions());
    // A starting value other than 0 shows that the result replaces it: 12 + 7 = 19, where adding
    // to it would give 24.
    std::int32_t stack = 5;
    ASSERT_TRUE(script->CheckAddEffectStack(stack));
    EXPECT_EQ(stack, 19);

    // Only the hit on the enemy: it does not run.
    EXPECT_FALSE(passive({Hit(user, a, Step::USE_CARD_DAMAGE_1, 12)})->IsSatisfiedConditions());

    // Without hits it adds nothing.
    ZuPvESkill_PASSIVE_ADD_BLOOD_TRANSFUSION empty;
    // Init skips SetDamageData for an empty list, so this script has never received hits.
    Init(empty);
    stack = 5;
    EXPECT_FALSE(empty.CheckAddEffectStack(stack));
}

// The row targets the enemy team, which would give both a and b. Seeing just a shows that the
// attackers replaced the row's targets, and two hits by a still give one entry.
TEST_F(SkillScriptTest, RevengeAimsAtTheUnitsThatHitTheUserEachOnce) {
    const ExpeditionSkillData row = Row(ExpeditionSkillTargetType::ENEMY_TEAM);
    ZuPvESkill_PASSIVE_ADD_REVENGE script;
    Init(script, nullptr, {Hit(a, user, Step::USE_CARD_DAMAGE_1), Hit(a, user, Step::USE_CARD_DAMAGE_1)}, {}, row);
    // The wait is 0 whether or not the script ran, so the recorded targets are the real proof.
    EXPECT_FLOAT_EQ(script.Run(), 0.f);
    EXPECT_EQ(aimed, Units{a});

    // Without hits on the user its action keeps the row's own targets.
    ZuPvESkill_PASSIVE_ADD_REVENGE idle;
    Init(idle, nullptr, {}, {}, row);
    // The first script left a in the list, which could otherwise be mistaken for a result of this
    // one.
    aimed.clear();
    // Called directly because Run asks the conditions first, and this script's condition needs a
    // hit on the user.
    idle.ExecuteSkill();
    EXPECT_EQ(aimed, (Units{a, b}));
}

TEST_F(SkillScriptTest, LeehuaziRunsForAnyCardOfItsTeamButOne) {
    auto ally = AddAlly();
    ExpeditionCardData plain;
    // Right next to the ignored id 51018, so a comparison that takes in neighbouring ids would
    // show up.
    plain.cardId = 51017;
    ExpeditionCardData ignored;
    // Taken from the script's constant, so the test follows it if the id changes; the case name
    // below spells the number out.
    ignored.cardId = ZuPvESkill_PASSIVE_ADD_LEEHUAZI::kIgnoredCardId;
    // Four things can stop the script: the ignored id, a card without a row and so without an id,
    // no card, and the other side's turn. The last case plays the plain card, so only the turn can
    // be the cause.
    const struct {
        const char* name;
        ZuPvETeam::TeamID turn;
        std::shared_ptr<ZuPvESimpleUseCardInfo> card;
        bool runs;
    } cases[] = {
        {"ally's card", ZuPvETeam::TeamID::BLUE, CardOf(ally, &plain), true},
        {"own card", ZuPvETeam::TeamID::BLUE, CardOf(user, &plain), true},
        {"card 51018", ZuPvETeam::TeamID::BLUE, CardOf(ally, &ignored), false},
        {"card without a row", ZuPvETeam::TeamID::BLUE, CardOf(ally), false},
        {"nothing played", ZuPvETeam::TeamID::BLUE, nullptr, false},
        {"the other side's turn", ZuPvETeam::TeamID::RED, CardOf(a, &plain), false},
    };
    for (const auto& c : cases) {
        battle.ChangeTurn(c.turn);
        ZuPvESkill_PASSIVE_ADD_LEEHUAZI script;
        Init(script, c.card);
        EXPECT_EQ(script.IsSatisfiedConditions(), c.runs) << c.name;
    }
}

TEST_F(SkillScriptTest, ArchaeologicalDiscoveryStopsOnceEveryTargetHoldsItsEffect) {
    ExpeditionSkillData row = Row(ExpeditionSkillTargetType::ENEMY_TEAM);
    // The row names the effect to look for by its skill id, stored in effectValue; it matches
    // effectRow below.
    row.effectValue = 2812;
    ExpeditionSkillData effectRow;
    effectRow.expeditionSkillId = 2812;
    ExpeditionSkillData otherRow;
    // An effect with a neighbouring id, to show that holding some effect is not enough.
    otherRow.expeditionSkillId = 2813;

    // Builds a new script on each call and captures by reference, so later changes to the row and
    // the units take effect.
    const auto runs = [&] {
        ZuPvESkill_PASSIVE_ADD_ARCHAEOLOGICAL_DISCOVERY script;
        Init(script, nullptr, {}, {}, row);
        return script.IsSatisfiedConditions();
    };
    EXPECT_TRUE(runs());
    // From here a holds 2812 while b gets only 2813, so one target is still without the effect.
    AddStatus(*a, {}, effectRow);
    AddStatus(*b, {}, otherRow);
    EXPECT_TRUE(runs()); // b still lacks it
    AddStatus(*b, {}, effectRow);
    EXPECT_FALSE(runs());

    // A kind that gives no targets has nobody left to discover.
    row.expeditionTargetType = ExpeditionSkillTargetType::NONE;
    EXPECT_FALSE(runs());
}

// The one script that deals hits of its own, on the expedition scene's bus.
class SkillScriptOwnHitsTest : public EffectFixture {
protected:
    // This setup installs no recording action, so the tests look at queued messages instead of an
    // aimed list.
    void SetUp() override {
        EffectFixture::SetUp();
        user = Unit(ZuPvETeam::TeamID::BLUE);
        a = Unit(ZuPvETeam::TeamID::RED, ZuPvETeam::CharacterID::FIRST, 10001);
        b = Unit(ZuPvETeam::TeamID::RED, ZuPvETeam::CharacterID::SECOND, 10001);
        OneAgainstTwo(battle, user, a, b, kScriptTestTurn);
    }
    // A damage row on the enemy team run as a passive after those hits.
    void Start(ZuPvESkillBase& script, std::vector<ZuPvEDamageData> hits) {
        ExpeditionSkillData row;
        row.expeditionSkillId = 3003;
        row.skillType = ZuPvESkillBase::kSkillTypeDamage;
        // The targets come from the row, not from the hits: a alone strikes the user, yet a and b
        // are both struck back.
        row.expeditionTargetType = ExpeditionSkillTargetType::ENEMY_TEAM;
        row.subParam1 = "MYSELF_SKILL_DMG_P";
        row.effectValue = 1;
        script.Initialize(row, user, ZuPvEPassiveSimpleInfo(Step::HIT_MYSELF, std::move(hits)), &battle);
    }
    // Keeps the queue's order, which the comparison of struck units relies on.
    static std::vector<ZuEventMessage> Of(const std::vector<ZuEventMessage>& queued, ZuE_EVENT_MESSAGE_ID id) {
        std::vector<ZuEventMessage> out;
        std::copy_if(queued.begin(), queued.end(), std::back_inserter(out),
                     [id](const ZuEventMessage& m) { return m.eventId == static_cast<std::int32_t>(id); });
        return out;
    }

    ZuPvEBattleData battle;
    std::shared_ptr<ZuPvECharacter> user, a, b;
};

TEST_F(SkillScriptOwnHitsTest, BloodVeilStrikesEveryEnemyWithEffectAttackHitsWhenItsTeamWasHit) {
    const ZuPvEDamageData onUser(Step::USE_CARD_DAMAGE_1, a, user, 10, kScriptTestTurn, false, false);
    // Marks the end of the queue, so that messages from the setup are not counted as the script's.
    std::size_t mark = Queued().size();
    ZuPvESkill_PASSIVE_ADD_ATK_BLOOD_VEIL veil;
    Start(veil, {onUser});
    EXPECT_FLOAT_EQ(veil.Run(), 0.5f);
    const std::vector<ZuEventMessage> queued = QueuedSince(mark);
    const auto damage = Of(queued, ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_ACTION_DAMAGE);
    // Must stop the test on a mismatch, since the loop below would pass silently on an empty list.
    ASSERT_EQ(damage.size(), 2u);
    Units struck;
    for (const ZuEventMessage& m : damage) {
        // Checked before param[0] is read, which an empty list would not allow.
        ASSERT_EQ(m.param.size(), 1u);
        const ZuPvEDamageData& hit = m.param[0].Unbox<ZuPvEDamageData>();
        EXPECT_EQ(hit.p_type(), ZuE_DAMAGE_TYPE::EFFECT_ATTACK);
        EXPECT_EQ(hit.p_attacker(), user);
        // Only a lower bound is set; the exact damage is not part of this test.
        EXPECT_GE(hit.p_damage(), 1.f);
        struck.push_back(hit.p_target());
    }
    // Also fixes the order and rules out a unit struck twice.
    EXPECT_EQ(struck, (Units{a, b}));
    // One attack message covers both hits; it is not sent per target.
    EXPECT_EQ(Of(queued, ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_ACTION_ATTACK).size(), 1u);

    // No hit on its team: nothing at all. A basic attack row leaves its hits
    // to the damage step.
    mark = Queued().size();
    ZuPvESkill_PASSIVE_ADD_ATK_BLOOD_VEIL idle;
    Start(idle, {ZuPvEDamageData(Step::USE_CARD_DAMAGE_1, user, a, 10, kScriptTestTurn, false, false)});
    EXPECT_FLOAT_EQ(idle.Run(), 0.f);
    ZuPvESkill_BASIC_ATK_DMG basic;
    // The same hit that made the veil strike, so the absence of damage messages is due to the
    // script and not to its input.
    Start(basic, {onUser});
    basic.Run();
    EXPECT_TRUE(Of(QueuedSince(mark), ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_ACTION_DAMAGE).empty());
}

} // namespace
} // namespace dwtest
